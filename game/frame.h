// One frame's steps, each an update or a draw. An update changes the world and draws
// nothing: it gets the world, and the services or the sketch where it needs them. A draw
// gets the world as const, the sketch, the display and the pictures, and changes only
// pixels. Which a step is, its parameters say; the compiler refuses it as the other. A frame
// without a display runs its updates alone: the game's rules, with nothing drawn.
#pragma once

#include <functional>
#include <type_traits>

#include "core/services.h"
#include "core/world.h"
#include "display/display.h"
#include "display/image_archive.h"

namespace qlm {

// Sees every draw as it is made, with the means to make the same draw again from any world
// onto any display: a test redraws a frame from copies of the world.
class DrawWatcher {
 public:
  using Redraw = std::function<void(const World&, const Sketch&, Display&)>;
  virtual void Drawing(const World& world, const Sketch& sketch, const Redraw& redraw) = 0;

 protected:
  ~DrawWatcher() = default;
};

class Frame {
 public:
  Frame(World& world, Sketch& sketch, Services& services, Display* display,
        const ImageArchive& pictures, DrawWatcher* watcher)
      : world_(world),
        sketch_(sketch),
        services_(services),
        display_(display),
        pictures_(pictures),
        watcher_(watcher) {}

  const World& world() const { return world_; }

  template <class Step>
  void Update(Step step) {
    if constexpr (std::is_invocable_v<Step&, World&>) {
      step(world_);
    } else if constexpr (std::is_invocable_v<Step&, World&, Services&>) {
      step(world_, services_);
    } else {
      step(world_, sketch_, services_);
    }
  }

  template <class Step>
  void Draw(Step step) {
    if (!display_) return;
    if (watcher_) {
      watcher_->Drawing(world_, sketch_, [&](const World& w, const Sketch& s, Display& d) {
        Make(step, w, s, d);
      });
    }
    Make(step, world_, sketch_, *display_);
  }

 private:
  template <class Step>
  void Make(Step& step, const World& world, const Sketch& sketch, Display& display) const {
    if constexpr (std::is_invocable_v<Step&, const World&, Display&>) {
      step(world, display);
    } else if constexpr (std::is_invocable_v<Step&, const World&, Display&, const ImageArchive&>) {
      step(world, display, pictures_);
    } else {
      step(world, sketch, display);
    }
  }

  World& world_;
  Sketch& sketch_;
  Services& services_;
  Display* display_;
  const ImageArchive& pictures_;
  DrawWatcher* watcher_;
};

}  // namespace qlm

/*
 * Keeps the pick-ups in the linked list world.Pickups, newest at the front, and lets the ship
 * collect them. A record's Kind picks its row in kKinds for sprite and message and its case in
 * ApplyEffect. Drawing and touching are both measured from ShipPoint. CollectPickups applies the
 * effect, posts the message and then has RemovePickup unlink the record.
 */
#include "scenery/pickups.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/arena.h"
#include "core/random.h"
#include "core/ships.h"
#include "display/display.h"
#include "display/draw.h"
#include "scenery/ticker.h"

namespace qlm {
namespace {

constexpr int kCell = 32;
constexpr int kReach = 32;  // the ship collects within less than this on both axes

struct PickupKind {
  Surface Display::*sheet;
  int frames;  // animation cells along the sheet's row
  int row_top;
  std::string_view message;
};

// Indexed by Kind, so a row's place must match its case in ApplyEffect; SpawnPickup draws from as
// many kinds as there are rows.
constexpr PickupKind kKinds[] = {
    {&Display::GodmodeSurface, 8, 0, "you\xB4re invulnerable"},
    {&Display::UpgradeSurface, 15, 0, "weapon upgrade collected"},
    {&Display::FirstaidSurface, 9, 0, "first aid kit collected"},
    {&Display::FirstaidSurface, 9, 32, "turbo mode"},
};
constexpr int kKindCount = std::size(kKinds);

void ApplyEffect(World& world, uint8_t kind) {
  switch (kind) {
    case 0:
      world.InvulnerableFrames = 900;
      break;
    case 1:
      if (world.LaserLevel < 4) ++world.LaserLevel;
      break;
    case 2: {
      const int32_t rating = CurrentShip(world).ShieldRating;
      // Shield is eight bits wide, so a rating of 200 fills it to 127 instead of wrapping
      // negative. A shield already at or above the rating is left alone.
      if (world.Shield < rating) world.Shield = static_cast<int8_t>(std::min(rating, 127));
      break;
    }
    case 3:
      world.TurboFrames = 200;
      break;
  }
}

// A kind the game does not know is left alone: not drawn, not collected.
bool Known(const TPickup& pickup) { return pickup.Kind < kKindCount; }

void Draw(const World& world, Display& display, const TPickup& pickup, TPoint view) {
  const PickupKind& kind = kKinds[pickup.Kind];
  // A whole cell up and left: the cell's centre lies 16 pixels left of and above the pick-up's
  // own point.
  const TPoint at = ScreenPoint(view, {pickup.X, pickup.Y}, kCell);
  // The frame clock picks the cell, so pick-ups of one kind animate in step: frame 20 of a 15-cell
  // row shows cell 5, at x 160.
  const TRect cell = XYWH(kCell * (world.FrameCount % kind.frames), kind.row_top, kCell, kCell);
  BlitFast(display.BackBuffer, at.x, at.y, display.*kind.sheet, cell, Copy::kKeyed);
}

bool Touches(const TPickup& pickup, TPoint view) {
  const int64_t dx = int64_t{pickup.X} - view.x, dy = int64_t{pickup.Y} - view.y;
  // Both ends are exclusive: 31 units away touches, 32 does not.
  return -kReach < dx && dx < kReach && -kReach < dy && dy < kReach;
}

}  // namespace

void SpawnPickup(World& world) {
  if (world.GameState != kInFlight) return;
  TPickup pickup;
  pickup.Kind = static_cast<uint8_t>(Random(world, kKindCount));
  pickup.X = static_cast<int16_t>(RandomArenaCoordinate(world));
  pickup.Y = static_cast<int16_t>(RandomArenaCoordinate(world));
  world.Pickups.push_front(pickup);
}

void SpawnDuePickup(World& world) {
  if (world.FrameCount % 1000 == 0) SpawnPickup(world);
}

void DrawPickups(const World& world, Display& display) {
  for (const TPickup& pickup : world.Pickups)
    if (Known(pickup)) Draw(world, display, pickup, world.ShipPoint);
}

void CollectPickups(World& world) {
  const TPoint view = world.ShipPoint;
  for (auto it = world.Pickups.begin(); it != world.Pickups.end();) {
    const auto next = std::next(it);  // the walk goes on as the list was linked
    const TPickup& pickup = *it;
    if (Known(pickup) && Touches(pickup, view)) {
      ApplyEffect(world, pickup.Kind);
      PostMessage(world, kKinds[pickup.Kind].message);
      // Comes last because `pickup` refers into the node that this call may free.
      RemovePickup(world, pickup);
    }
    it = next;
  }
}

void RemovePickup(World& world, const TPickup& pickup) {
  if (world.GameState != kInFlight) return;
  auto& list = world.Pickups;
  // A singly linked list can only erase the node after a given one, so `before` trails one step
  // behind.
  for (auto before = list.before_begin(), it = list.begin(); it != list.end(); before = it++) {
    // Compared by address, so another pick-up with the same kind and point is not taken instead.
    if (&*it == &pickup) {
      list.erase_after(before);
      return;
    }
  }
}

}  // namespace qlm

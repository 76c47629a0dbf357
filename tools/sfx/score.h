// The music's score: four sections of eight bars, each with its chords and, where it has
// one, its lead line. The arrangement (music.cpp) decides how each section is played.
#pragma once

#include <array>
#include <span>

namespace qlm::sfx {

struct Chord {
  int root;  // MIDI note, E3 to D4
  bool minor;
};

struct Note {
  int bar;     // within the section
  int step;    // sixteenths into the bar
  int length;  // sixteenths
  int pitch;   // MIDI note
};

enum class Part { kLaunch, kPatrol, kNebula, kAssault };

struct Section {
  Part part;
  std::array<Chord, 8> chords;
  std::span<const Note> lead;
};

inline constexpr Chord kAm{57, true}, kF{53, false}, kC{60, false}, kG{55, false}, kE{52, false},
    kDm{62, true}, kEm{52, true};

// A minor's i - VI - III - VII, turning to the dominant E at the end of the phrase.
// One bar a line.
// clang-format off
inline constexpr std::array<Note, 34> kTheme = {{
    {0, 0, 4, 76}, {0, 4, 2, 81}, {0, 6, 2, 84}, {0, 8, 4, 83}, {0, 12, 4, 81},
    {1, 0, 6, 84}, {1, 6, 2, 81}, {1, 8, 4, 77}, {1, 12, 4, 81},
    {2, 0, 4, 79}, {2, 4, 2, 76}, {2, 6, 2, 79}, {2, 8, 4, 84}, {2, 12, 4, 86},
    {3, 0, 8, 83}, {3, 8, 4, 79}, {3, 12, 4, 74},
    {4, 0, 4, 76}, {4, 4, 2, 81}, {4, 6, 2, 84}, {4, 8, 4, 83}, {4, 12, 4, 81},
    {5, 0, 6, 84}, {5, 6, 2, 81}, {5, 8, 4, 77}, {5, 12, 4, 81},
    {6, 0, 4, 86}, {6, 4, 4, 83}, {6, 8, 4, 79}, {6, 12, 4, 83},
    {7, 0, 8, 80}, {7, 8, 4, 83}, {7, 12, 4, 88}, {7, 15, 1, 86},
}};

// Long floating notes over the middle section's calmer changes.
inline constexpr std::array<Note, 11> kDrift = {{
    {0, 0, 16, 81}, {1, 0, 16, 83}, {2, 0, 16, 79}, {3, 0, 16, 76},
    {4, 0, 8, 77}, {4, 8, 8, 81}, {5, 0, 8, 79}, {5, 8, 8, 83},
    {6, 0, 16, 84}, {7, 0, 8, 86}, {7, 8, 8, 83},
}};
// clang-format on

inline constexpr std::array<Section, 4> kSections = {{
    {Part::kLaunch, {kAm, kF, kC, kG, kAm, kF, kC, kG}, {}},
    {Part::kPatrol, {kAm, kF, kC, kG, kAm, kF, kG, kE}, kTheme},
    {Part::kNebula, {kF, kG, kEm, kAm, kDm, kEm, kF, kG}, kDrift},
    {Part::kAssault, {kAm, kF, kC, kG, kAm, kF, kG, kE}, kTheme},
}};

}  // namespace qlm::sfx

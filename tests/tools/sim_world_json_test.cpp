/*
 * Checks the two directions between a World and text: AppendPathJson writes the variable a path
 * names as a JSON key and value, and SetVariable parses text into it. Both answer with an empty
 * string on success and a message otherwise, so the tests compare that result as well as the World
 * or the output. Paths are names joined by dots, with [n] for one element and [*] for all. Some
 * tables can be shown but not set.
 */
#include "tools/sim/world_json.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

// Expects success; a path that fails marks the test as failed but still returns whatever was
// written.
std::string Dump(const World& world, std::string_view name) {
  std::string out;
  EXPECT_EQ(AppendPathJson(world, name, out), "") << name;
  return out;
}

TEST(SimWorldJson, ShowsEachKindOfVariable) {
  World world;
  world.GameState = kIntro;
  world.ShipX = 5000.25;
  world.ShipPoint = {12, -3};
  // The single byte B4 has to come out as the character U+00B4 itself, while each quote mark gains
  // a backslash.
  world.PlayerName = ShortString<12>("you\xB4re \"x\"");
  // Each push goes to the front, so the pickup added last, Kind 3, is listed first.
  world.Pickups.push_front({1, 600, 700});
  world.Pickups.push_front({3, 800, 900});
  EXPECT_EQ(Dump(world, "GameState"), "\"GameState\": 10");
  EXPECT_EQ(Dump(world, "ShipX"), "\"ShipX\": 5000.25");
  EXPECT_EQ(Dump(world, "ShipPoint"), "\"ShipPoint\": [12, -3]");
  EXPECT_EQ(Dump(world, "ConfirmYesRect"), "\"ConfirmYesRect\": [200, 256, 264, 320]");
  EXPECT_EQ(Dump(world, "Ships[2].Name"), "\"Ships[2].Name\": \"Brindle Vex\"");
  EXPECT_EQ(Dump(world, "PlayerName"), "\"PlayerName\": \"you\u00B4re \\\"x\\\"\"");
  EXPECT_EQ(Dump(world, "Pickups"),
            "\"Pickups\": [{\"Kind\": 3, \"X\": 800, \"Y\": 900}, "
            "{\"Kind\": 1, \"X\": 600, \"Y\": 700}]");
  std::string unknown;
  EXPECT_NE(AppendPathJson(world, "NoSuchThing", unknown), "");
}

// The key is the path just as it was asked for, stars and indexes included, and a star gathers its
// matches into one array.
TEST(SimWorldJson, DumpsAnyPartUnderItsPath) {
  World world;
  world.Beamers = {Point16{1, 2}, Point16{3, 4}, Point16{5, 6}, Point16{7, 8}};
  // The fields are filled by position, so Age is the fifth value, 5; the empty braces leave the
  // trail at zeros.
  world.Shots[3] = {1, 2, 3, 4, 5, 6, {}};
  world.ConfirmBox.CurRect = {1, 2, 3, 4};
  world.Pickups.push_front({1, 600, 700});
  world.Pickups.push_front({3, 800, 900});
  world.Lightning[1][14] = {9, 9};
  EXPECT_EQ(Dump(world, "Beamers[*]"), "\"Beamers[*]\": [[1, 2], [3, 4], [5, 6], [7, 8]]");
  EXPECT_EQ(Dump(world, "Beamers[2]"), "\"Beamers[2]\": [5, 6]");
  EXPECT_EQ(Dump(world, "Shots[3].Age"), "\"Shots[3].Age\": 5");
  EXPECT_TRUE(Dump(world, "Shots[3]").starts_with(
      "\"Shots[3]\": {\"X\": 1, \"Y\": 2, \"Level\": 3, \"Heading\": 4, \"Age\": 5, "
      "\"Speed\": 6, \"ShotTrail\": [[0, 0], "))
      << Dump(world, "Shots[3]");
  EXPECT_EQ(Dump(world, "ConfirmBox.CurRect"), "\"ConfirmBox.CurRect\": [1, 2, 3, 4]");
  EXPECT_EQ(Dump(world, "Pickups[*].Kind"), "\"Pickups[*].Kind\": [3, 1]");
  // The star runs over the first index while the second stays at 14. Only row 1 was set, so [9, 9]
  // is the second of the five points.
  EXPECT_EQ(Dump(world, "Lightning[*][14]"),
            "\"Lightning[*][14]\": [[0, 0], [9, 9], [0, 0], [0, 0], [0, 0]]");
  std::string past_the_end;
  // Two pickups have indexes 0 and 1, so 2 is the first one refused. The output must stay
  // untouched, without even the key.
  EXPECT_EQ(AppendPathJson(world, "Pickups[2]", past_the_end), "index 2 is past the end");
  EXPECT_EQ(past_the_end, "") << "nothing half written";
}

// The value's form follows the kind of variable: one number, two for a point, four for a
// rectangle. A name is taken whole, so the space in "Ann Lee" does not split it.
TEST(SimWorldJson, SetsByEveryPathForm) {
  World world;
  EXPECT_EQ(SetVariable(world, "ShipX", "1234.5"), "");
  EXPECT_EQ(world.ShipX, 1234.5);
  EXPECT_EQ(SetVariable(world, "Shots[3].Level", "4"), "");
  EXPECT_EQ(world.Shots[3].Level, 4);
  // One value with a star goes to every element, which the loop below checks one by one.
  EXPECT_EQ(SetVariable(world, "Aliens[*].VX", "-9"), "");
  for (const TAlien& alien : world.Aliens) EXPECT_EQ(alien.VX, -9);
  EXPECT_EQ(SetVariable(world, "Beamers[2]", "5000 6000"), "");
  EXPECT_EQ(world.Beamers[2], (Point16{5000, 6000}));
  EXPECT_EQ(SetVariable(world, "Shots[0].ShotTrail[9]", "-1 -2"), "");
  EXPECT_EQ(world.Shots[0].ShotTrail[9], (TPoint{-1, -2}));
  EXPECT_EQ(SetVariable(world, "PlayerName", "Ann Lee"), "");
  EXPECT_EQ(world.PlayerName.view(), "Ann Lee");
  EXPECT_EQ(SetVariable(world, "ConfirmBox.CurRect", "1 2 3 4"), "");
  EXPECT_EQ(world.ConfirmBox.CurRect, (TRect{1, 2, 3, 4}));
  // A number that is no screen too: such a screen draws nothing.
  EXPECT_EQ(SetVariable(world, "GameState", "6"), "");
  EXPECT_EQ(world.GameState, 6);
}

// Each row needs its own reason in the message. GameState refuses 256 and -1 for their range but
// 1.5 for its fraction. A point is set as a whole, so Beamers[0].x has no parts, whereas a record
// or a table must be set piece by piece.
TEST(SimWorldJson, RejectsWhatCannotBeSet) {
  World world;
  const struct {
    const char* path;
    const char* value;
    const char* error;
  } cases[] = {
      {"Nothing", "1", "no variable Nothing"},
      {"GameState", "256", "does not fit"},
      {"GameState", "-1", "does not fit"},
      {"GameState", "1.5", "not a whole number"},
      {"ShipX", "", "expected 1 number"},
      {"ShipPoint", "1", "expected 2 number"},
      {"Shots[50].Level", "1", "past the end"},
      {"Shots[1].Nope", "1", "no field Nope"},
      {"Shots", "1", "one element at a time"},
      {"Shots[1", "1", "missing ]"},
      {"Shots.X", "1", "a table has elements, not fields"},
      {"ConfirmBox", "1", "one field at a time"},
      {"ConfirmBox[0]", "1", "a record has fields, not elements"},
      {"ShipX.Y", "1", "has no parts"},
      {"Beamers[0].x", "1", "has no parts"},
      // The tables made once are shown, not set.
      {"Ships[0].SpeedRating", "1", "made once"},
      {"DirTable[3].cos", "1", "made once"},
      {"ConfirmYesRect", "1 2 3 4", "made once"},
      {"ConfirmBox.EndRect", "1 2 3 4", "made once"},
  };
  for (const auto& c : cases) {
    const std::string error = SetVariable(world, c.path, c.value);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
  }
}

}  // namespace
}  // namespace qlm

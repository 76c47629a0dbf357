/*
 * Holds the ship table to the expected ratings of its six types, then checks how the world's ship
 * index picks a row from it.
 */
#include "core/ships.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

struct ShipCase {
  int index;
  const char* name;
  int32_t top, acceleration, braking;
  uint8_t fire_interval;
  int32_t shield;
};

TEST(Ships, EachTypeFliesAndFightsByItsRatings) {
  const ShipCase cases[] = {
      {0, "Tavrin", 240, 2, 4, 10, 60},      {1, "Oskelo", 280, 2, 4, 17, 80},
      {2, "Brindle Vex", 360, 3, 6, 12, 40}, {3, "Quorrin", 280, 2, 4, 12, 60},
      {4, "Halden Pair", 120, 1, 2, 10, 90}, {5, "Fizzcake", 200, 2, 3, 5, 50},
  };
  for (const ShipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TShip& ship = Ships[c.index];
    // A moved row fails here by name, before its ratings are compared.
    EXPECT_EQ(ship.Name.view(), c.name);
    EXPECT_EQ(TopSpeed(ship), c.top);
    EXPECT_EQ(Acceleration(ship), c.acceleration);
    EXPECT_EQ(Braking(ship), c.braking);
    EXPECT_EQ(FireIntervalOf(ship), c.fire_interval);
    EXPECT_EQ(ship.ShieldRating, c.shield);
  }
}

TEST(Ships, AnIndexOutsideTheTableReadsTheFirstType) {
  World world;
  // Both neighbours of the valid range 0 to 5 and both ends of int8_t.
  for (int8_t index : {int8_t{-1}, int8_t{6}, int8_t{127}, int8_t{-128}}) {
    world.ShipIndex = index;
    // Comparing addresses demands the table's own row, not an equal copy. int{index} prints a
    // number where int8_t would print a character.
    EXPECT_EQ(&CurrentShip(world), &Ships[0]) << int{index};
    EXPECT_EQ(CurrentShipRow(world), 0) << int{index};
  }
  world.ShipIndex = 5;
  EXPECT_EQ(CurrentShip(world).Name.view(), "Fizzcake");
  EXPECT_EQ(CurrentShipRow(world), 5);
}

}  // namespace
}  // namespace qlm

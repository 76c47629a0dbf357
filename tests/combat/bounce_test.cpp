#include "combat/bounce.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/flight.h"

namespace qlm {
namespace {

TEST(HeadingOfTest, GivesTheHeadingOneStepPastTheDirection) {
  struct Case {
    TVector v;
    double heading;
  };
  const Case cases[] = {
      {{1, 0}, 257}, {{0, 1}, 193},    {{-1, 0}, 129},
      {{0, -1}, 65}, {{1, -0.001}, 1},  // just under a full turn rounds to 256
      {{0, 0}, 193}, {{9, 9}, 225},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeadingOf(c.v), c.heading) << "(" << c.v.x << ", " << c.v.y << ")";
  }
}

TEST(VectorTest, ProjectsOntoTheDirectionOfB) {
  EXPECT_EQ(VecLength({3, -4}), 5);
  EXPECT_EQ(Dot({2, 3}, {4, -5}), -7);
  EXPECT_EQ(ScalarProjection({3, 4}, {2, 0}), 3);
  EXPECT_EQ(ScalarProjection({3, 4}, {0, 1e-10}), 1);  // too short to have a direction
  const TVector along = Projection({3, 4}, {0, -2});
  EXPECT_EQ(along.x, 0);
  EXPECT_EQ(along.y, 4);
  const TVector sum = VecAdd({1, 2}, {-3, 5});
  EXPECT_EQ(sum.x, -2);
  EXPECT_EQ(sum.y, 7);
}

TEST(VectorTest, ProjectionOntoTheZeroVectorIsZero) {
  const TVector p = Projection({3, 4}, {0, 0});
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

class BounceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.ShipX = 5000;
    w.ShipY = 5000;
  }
  // Puts the object's centre at the given offset from the ship.
  TAlien& AlienAt(double dx, double dy, int8_t vx, int8_t vy) {
    TAlien& alien = w.Aliens[3];
    alien.X = static_cast<int16_t>(w.ShipX + dx - 32);
    alien.Y = static_cast<int16_t>(w.ShipY + dy - 32);
    alien.VX = vx;
    alien.VY = vy;
    return alien;
  }
  TAsteroid& AsteroidAt(double dx, double dy) {
    TAsteroid& asteroid = w.Asteroids[7];
    asteroid.X = static_cast<int16_t>(w.ShipX + dx - 50);
    asteroid.Y = static_cast<int16_t>(w.ShipY + dy - 50);
    return asteroid;
  }

  World w;
};

TEST_F(BounceTest, RestingShipTakesTheVelocityOfTheAlienThatHitsIt) {
  w.ShipSpeed = 0;
  w.ShipHeading = 40;
  TAlien& alien = AlienAt(-30, -30, 9, 9);
  BounceOffAlien(w, 3);
  EXPECT_EQ(w.ShipSpeed, 13);
  EXPECT_EQ(w.ShipHeading, HeadingOf({9, 9}));
  EXPECT_EQ(alien.VX, 0);
  EXPECT_EQ(alien.VY, 0);
}

TEST_F(BounceTest, ShipRammingARestingAsteroidHeadOnStopsAndPushesIt) {
  // Heading 255.5 rounds to index 256, read as 0: straight along +x.
  w.ShipSpeed = 240;
  w.ShipHeading = 255.5;
  TAsteroid& asteroid = AsteroidAt(60, 0);
  BounceOffAsteroid(w, 7);
  EXPECT_EQ(w.ShipSpeed, 0);
  EXPECT_EQ(w.ShipHeading, 193);
  // 240 x 0.65 / 32 = 4.875 along heading 257, that is index 1, one step off +x.
  EXPECT_EQ(asteroid.VX, 5);
  EXPECT_EQ(asteroid.VY, 0);
}

TEST_F(BounceTest, CollisionPointIsHalfwayToTheCornerOnScreen) {
  w.ShipX = 5000;
  w.ShipY = 5000.25;
  w.Asteroids[7].X = 5011;  // (5011 + 5000) / 2 ends in .5: rounds to the even 326
  w.Asteroids[7].Y = 4950;
  BounceOffAsteroid(w, 7);
  EXPECT_EQ(w.CollisionPoint, (TPoint{326, 215}));
}

TEST_F(BounceTest, NoBounceAtOrBeyondTheRadiusOrExactlyOnTheCentre) {
  struct Case {
    double dx, dy;
  };
  for (const Case c : {Case{64, 0}, Case{0, -70}, Case{0, 0}}) {
    w.ShipSpeed = 200;
    w.ShipHeading = 64;
    TAlien& alien = AlienAt(c.dx, c.dy, -4, 7);
    w.CollisionPoint = {};
    BounceOffAlien(w, 3);
    EXPECT_EQ(w.ShipSpeed, 200) << c.dx << ", " << c.dy;
    EXPECT_EQ(w.ShipHeading, 64);
    EXPECT_EQ(alien.VX, -4);
    EXPECT_EQ(alien.VY, 7);
    EXPECT_NE(w.CollisionPoint, TPoint{});
  }
}

TEST_F(BounceTest, GlancingBlowKeepsTheShipsMotionAcrossTheLine) {
  // Ship flying along +x (heading index 0) touches an alien straight below it: the line of
  // centres is vertical, so the ship keeps its x motion and takes the alien's y motion.
  w.ShipSpeed = 100;
  w.ShipHeading = 256;
  TAlien& alien = AlienAt(0, 50, 0, -6);
  BounceOffAlien(w, 3);
  EXPECT_EQ(w.ShipSpeed, 100);  // round(|(100, -6)|) = 100
  EXPECT_EQ(w.ShipHeading, HeadingOf({100, -6}));
  EXPECT_EQ(alien.VX, 0);
  EXPECT_EQ(alien.VY, 0);  // the ship brought no y motion: it only gives the alien 0
}

}  // namespace
}  // namespace qlm

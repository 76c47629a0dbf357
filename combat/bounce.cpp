#include "combat/bounce.h"

#include <cmath>
#include <numbers>

#include "base/arith.h"
#include "core/arena.h"
#include "core/flight.h"

namespace qlm {

double Dot(TVector a, TVector b) { return a.x * b.x + a.y * b.y; }

double VecLength(TVector a) { return std::sqrt(std::fabs(a.x * a.x + a.y * a.y)); }

double ScalarProjection(TVector a, TVector b) {
  const double length = VecLength(b);
  if (std::fabs(length) <= 1e-9) return 1;
  return Dot(a, b) / length;
}

TVector Projection(TVector a, TVector b) {
  const double length = VecLength(b);
  // Onto a zero vector there is no direction; 0 / 0 would give NaN.
  if (length == 0) return {};
  const double along = ScalarProjection(a, b);
  return {along * b.x / length, along * b.y / length};
}

TVector VecAdd(TVector a, TVector b) { return {a.x + b.x, a.y + b.y}; }

double HeadingOf(TVector v) {
  using std::numbers::pi;
  double theta;
  if (v.x != 0) {
    theta = std::atan(v.y / v.x);
    if (v.x < 0) {
      theta += pi;
    } else if (v.y < 0) {
      theta += 2 * pi;
    }
  } else {
    theta = v.y >= 0 ? pi / 2 : 3 * pi / 2;
  }
  return 257 - RoundHalfEven(theta / pi * 128);
}

const TDirection& DirectionAt(int32_t heading) {
  // A bounce gives headings up to 257; modulo 256 they keep their meaning as directions.
  return DirTable[static_cast<uint32_t>(heading) % 256];
}

namespace {

struct BounceRule {
  double centre;  // from the object's X, Y to its centre
  double radius;
  double ship_factor;
  double object_factor;
};

constexpr BounceRule kAlienBounce{32, 64, 1, 1};
constexpr BounceRule kAsteroidBounce{50, 80, 1.8, 0.65};

// Ship and object exchange their velocity components along the line of centres and keep
// their own across it. The object's new velocity comes back in (vx, vy).
template <class Field>
void Bounce(World& world, const BounceRule& rule, int16_t x, int16_t y, Field& vx, Field& vy) {
  // On screen, halfway between the ship and the object's corner.
  world.CollisionPoint = {RoundHalfEven(kScreenCentre.x - world.ShipX + (x + world.ShipX) / 2),
                          RoundHalfEven(kScreenCentre.y - world.ShipY + (y + world.ShipY) / 2)};

  const TDirection& ship_dir = DirectionAt(RoundHalfEven(world.ShipHeading));
  const TVector s{ship_dir.cos * world.ShipSpeed, ship_dir.sin * world.ShipSpeed};
  const TVector o{static_cast<double>(vx), static_cast<double>(vy)};
  const TVector n{x + rule.centre - world.ShipX, y + rule.centre - world.ShipY};
  const double distance = VecLength(n);
  if (distance >= rule.radius) return;
  // The ship exactly on the centre gives no line of centres: both keep their velocities.
  if (distance == 0) return;
  const TVector t{n.y, -n.x};

  const TVector ship_new = VecAdd(Projection(o, n), Projection(s, t));
  const TVector object_new = VecAdd(Projection(s, n), Projection(o, t));

  world.ShipHeading = HeadingOf(ship_new);
  world.ShipSpeed = RoundHalfEven(VecLength(ship_new) * rule.ship_factor);

  const TDirection& object_dir = DirectionAt(static_cast<int32_t>(HeadingOf(object_new)));
  const double push = VecLength(object_new) * rule.object_factor;
  vx = static_cast<Field>(RoundHalfEven(push * object_dir.cos / 32));
  vy = static_cast<Field>(RoundHalfEven(push * object_dir.sin / 32));
}

}  // namespace

void BounceOffAlien(World& world, int slot) {
  TAlien& alien = world.Aliens[slot];
  Bounce(world, kAlienBounce, alien.X, alien.Y, alien.VX, alien.VY);
}

void BounceOffAsteroid(World& world, int slot) {
  TAsteroid& asteroid = world.Asteroids[slot];
  Bounce(world, kAsteroidBounce, asteroid.X, asteroid.Y, asteroid.VX, asteroid.VY);
}

}  // namespace qlm

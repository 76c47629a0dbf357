// The bounce of ship and object off each other when they touch, in floating point. Writes
// the ship's heading and speed besides the object's velocity.
#pragma once

#include "core/world.h"

namespace qlm {

struct TVector {
  double x = 0;
  double y = 0;
};

double Dot(TVector a, TVector b);
double VecLength(TVector a);
double ScalarProjection(TVector a, TVector b);
TVector Projection(TVector a, TVector b);
TVector VecAdd(TVector a, TVector b);
// The heading value of v's direction, a whole number from 1 to 257.
double HeadingOf(TVector v);
// DirTable[heading], the heading taken modulo 256.
const TDirection& DirectionAt(int32_t heading);

void BounceOffAlien(World& world, int slot);
void BounceOffAsteroid(World& world, int slot);

}  // namespace qlm

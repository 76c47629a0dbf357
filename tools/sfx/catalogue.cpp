/*
 * Keeps one constant table that pairs each wave's name and copy limit with the function that makes
 * it, and hands it out as a span.
 */
#include "tools/sfx/catalogue.h"

#include <array>

#include "tools/sfx/effects.h"
#include "tools/sfx/explosions.h"
#include "tools/sfx/interface.h"
#include "tools/sfx/jingle.h"
#include "tools/sfx/spares.h"

namespace qlm::sfx {

namespace {

// Fixes the explosion number at compile time, since the table's function pointers take no
// arguments.
template <int kWhich>
Mono ExplosionWave() {
  return Explosion(kWhich);
}

constexpr std::array<ArchiveWave, 15> kWaves = {{
    {"intro", 2, Intro},
    {"laser", 4, Laser},
    {"beam", 2, Beam},
    {"treffer", 2, Treffer},
    {"grind", 2, Grind},
    {"select", 2, Select},
    {"click", 2, Click},
    {"spare1", 2, Chime},
    {"spare2", 2, Warning},
    {"spare3", 2, PowerUp},
    {"spare4", 2, FlyBy},
    {"explosion1", 3, ExplosionWave<1>},
    {"explosion2", 3, ExplosionWave<2>},
    {"explosion3", 3, ExplosionWave<3>},
    {"explosion4", 3, ExplosionWave<4>},
}};

}  // namespace

std::span<const ArchiveWave> ArchiveWaves() { return kWaves; }

}  // namespace qlm::sfx

// All state of the game in one plain value, under the names the game gives it. The form owns
// one World and passes it by reference to the subsystem procedures; nothing else holds game
// state. ForEachField lists every variable once: the simulator's dump and set read it.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <forward_list>
#include <type_traits>

#include "base/types.h"

namespace qlm {

// GameState values: the screens of the frame loop.
enum Screen : uint8_t {
  kTitle = 0,
  kInFlight = 1,
  kShipChoice = 2,
  kMissionChoice = 3,
  kRanking = 4,
  kResults = 5,
  kCredits = 7,
  kIntro = 10,
};

inline constexpr int kShipTypes = 6;
inline constexpr int kShotSlots = 50;
inline constexpr int kTrailPoints = 10;
inline constexpr int kAlienSlots = 70;
inline constexpr int kAsteroidSlots = 40;
inline constexpr int kSparksPerAlien = 5;
inline constexpr int kSmokePoints = 48;
inline constexpr int kBeamerCount = 4;
inline constexpr int kBoltCount = 5;
inline constexpr int kBoltPoints = 15;
inline constexpr int kStarLayers = 6;
inline constexpr int kStarsPerLayer = 1001;
inline constexpr int kTickerLines = 6;
inline constexpr int kSparkleCount = 7;
inline constexpr int kHiscoreTables = 3;
inline constexpr int kHiscoreEntries = 11;

// A freed shot's trail point or a resting spark lies here, far off every screen.
inline constexpr TPoint kFarAway{-10000, -10000};

struct TShip {
  ShortString<15> Name;
  int32_t SpeedRating = 0;
  int32_t FireRating = 0;
  int32_t ShieldRating = 0;
  bool operator==(const TShip&) const = default;
};

struct TDirection {
  double cos = 0;
  double sin = 0;
  bool operator==(const TDirection&) const = default;
};

struct TGunPort {
  int32_t LeftX = 0;
  int32_t LeftY = 0;
  int32_t RightX = 0;
  int32_t RightY = 0;
  bool operator==(const TGunPort&) const = default;
};

struct TShot {
  int16_t X = 0;
  int16_t Y = 0;
  uint8_t Level = 0;  // 0: the slot is free
  uint8_t Heading = 0;
  uint8_t Age = 0;
  uint8_t Speed = 0;
  std::array<TPoint, kTrailPoints> ShotTrail = FarAwayTrail();
  bool operator==(const TShot&) const = default;

  static constexpr std::array<TPoint, kTrailPoints> FarAwayTrail() {
    std::array<TPoint, kTrailPoints> trail{};
    trail.fill(kFarAway);
    return trail;
  }
};

// The stages of TAlien::Dying: 0 alive, 1 to 19 exploding, 20 and more dead.
inline constexpr uint8_t kAlienAlive = 0;
inline constexpr uint8_t kAlienExploding = 1;
inline constexpr uint8_t kAlienDead = 20;

struct TAlien {
  uint8_t Kind = 0;
  int16_t X = 0;
  int16_t Y = 0;
  int8_t VX = 0;
  int8_t VY = 0;
  int8_t HitPoints = 0;
  uint8_t Dying = kAlienAlive;
  bool operator==(const TAlien&) const = default;
};

struct TAsteroid {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t VX = 0;
  int16_t VY = 0;
  bool operator==(const TAsteroid&) const = default;
};

struct TSpark {
  int32_t Heading = 0;
  int32_t Speed = 0;
  TPoint Pos = kFarAway;
  TPoint Prev = kFarAway;
  bool operator==(const TSpark&) const = default;
};

struct TPickup {
  uint8_t Kind = 0;
  int16_t X = 0;
  int16_t Y = 0;
  bool operator==(const TPickup&) const = default;
};

struct TScrmess {
  uint8_t Counter = 0;  // 0: the line is empty
  uint8_t Y = 0;
  ShortString<31> Text;
  bool operator==(const TScrmess&) const = default;
};

struct TMessagerect {
  TRect CurRect;
  uint8_t Visible = 0;
  uint8_t Step = 0;
  uint8_t Action = 0;
  uint8_t TextX = 0;
  TRect EndRect;
  ShortString<31> Prompt;
  bool operator==(const TMessagerect&) const = default;
};

struct TCreditSprite {
  TPoint Pos;
  TPoint Vel;
  bool operator==(const TCreditSprite&) const = default;
};

struct THiscoreEntry {
  int32_t Value = 0;
  ShortString<12> Name;
  std::array<uint8_t, 3> Filler{};
  bool operator==(const THiscoreEntry&) const = default;
};
using THiscoreTable = std::array<THiscoreEntry, kHiscoreEntries>;

// The name-entry box: while Visible it holds the text being typed, the caret's place in it,
// whether the whole text is selected (so that the next character replaces it), and where
// the caret and the end of the text lie in pixels from the box's left edge.
struct TNameBox {
  uint8_t Visible = 0;
  ShortString<12> Text;
  uint8_t Caret = 0;
  uint8_t Selected = 0;
  int16_t CaretX = 0;
  int16_t TextWidth = 0;
  bool operator==(const TNameBox&) const = default;
};

struct World {
  // Frame loop.
  uint8_t GameState = 0;
  int32_t FrameCount = 0;
  uint8_t FrameBusy = 0;
  int32_t NowTicks = 0;

  // The one random generator's state.
  uint64_t RandSeed = 0;

  // Settings.
  uint8_t MusicOn = 0;
  uint8_t SfxOn = 0;
  ShortString<12> PlayerName;

  // Ship types.
  std::array<TShip, kShipTypes> Ships{};
  int8_t ShipIndex = 0;

  // Flight.
  double ShipX = 0;
  double ShipY = 0;
  int32_t ShipSpeed = 0;
  int32_t TurnRate = 0;
  double ShipHeading = 0;
  uint8_t HeadingIndex = 0;
  TPoint ShipPoint;
  uint8_t ThrustKey = 0;
  uint8_t BrakeKey = 0;
  uint8_t FireKey = 0;
  int8_t TurnKey = 0;
  uint8_t FireInterval = 0;
  uint8_t FireTick = 0;
  uint8_t LaserLevel = 0;
  uint8_t TurboFrames = 0;
  uint16_t BeamCounter = 0;
  int8_t Shield = 0;
  std::array<TDirection, 256> DirTable{};
  std::array<TGunPort, 256> GunPorts{};

  // Laser shots.
  std::array<TShot, kShotSlots> Shots{};
  uint8_t ShotIndex = 0;

  // Aliens and asteroids.
  std::array<TAlien, kAlienSlots> Aliens{};
  std::array<TAsteroid, kAsteroidSlots> Asteroids{};
  int16_t AlienFrame = 0;
  uint16_t AlienFrameDown = 0;

  // Hits, damage and explosions: the five sparks of alien i are Sparks[5 i .. 5 i + 4].
  std::array<TSpark, kAlienSlots * kSparksPerAlien> Sparks{};
  uint8_t CollisionFlash = 0;
  TPoint CollisionPoint;
  std::array<Point16, kSmokePoints> SmokeTrail{};
  uint8_t SmokePhase = 0;

  // Teleporters.
  std::array<Point16, kBeamerCount> Beamers{};
  uint8_t NearBeamer = 0;
  std::array<std::array<TPoint, kBoltPoints>, kBoltCount> Lightning{};
  TPoint BeamTarget;

  // Starfield.
  std::array<std::array<TPoint, kStarsPerLayer>, kStarLayers> StarLayers{};
  uint8_t StarRow = 0;
  int32_t InvulnerableFrames = 0;
  TPoint DriftPoint;
  Point16 DriftStep;

  // Pick-ups, newest first.
  std::forward_list<TPickup> Pickups;

  // Message ticker.
  std::array<TScrmess, kTickerLines> Messages{};

  // Mouse and cursor.
  TPoint MousePos;
  uint8_t HoverItem = 0;
  int32_t MouseMoveTicks = 0;
  std::array<TPoint, kSparkleCount> SparkleTrail{};

  // Missions.
  int32_t MissionMode = 0;
  int32_t MissionStartTicks = 0;
  int32_t Score = 0;
  int32_t Kills = 0;
  uint8_t MissionCompleted = 0;

  // In-game menu.
  TMessagerect ConfirmBox;
  TRect ConfirmYesRect;
  TRect ConfirmNoRect;
  uint8_t StripOpen = 0;
  uint8_t StripHeight = 0;

  // Intro and credits.
  std::array<TPoint, 28> EmblemPoints{};
  std::array<TCreditSprite, 6> CreditSprites{};

  // High scores.
  std::array<THiscoreTable, kHiscoreTables> Hiscores{};

  // Name entry.
  TNameBox NameBox;

  bool operator==(const World&) const = default;
};

// The field lists: ForEachField(record, visit) calls visit(name, member) for every member in
// declaration order, on a const record too. The simulator's dump and set walk these lists,
// and a test checks that each lists every member of its record.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

#define QLM_FIELD(member) v(#member, r.member)

template <RecordOf<TShip> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Name); QLM_FIELD(SpeedRating); QLM_FIELD(FireRating); QLM_FIELD(ShieldRating);
}

template <RecordOf<TDirection> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(cos); QLM_FIELD(sin);
}

template <RecordOf<TGunPort> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(LeftX); QLM_FIELD(LeftY); QLM_FIELD(RightX); QLM_FIELD(RightY);
}

template <RecordOf<TShot> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(X); QLM_FIELD(Y); QLM_FIELD(Level); QLM_FIELD(Heading); QLM_FIELD(Age);
  QLM_FIELD(Speed); QLM_FIELD(ShotTrail);
}

template <RecordOf<TAlien> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Kind); QLM_FIELD(X); QLM_FIELD(Y); QLM_FIELD(VX); QLM_FIELD(VY);
  QLM_FIELD(HitPoints); QLM_FIELD(Dying);
}

template <RecordOf<TAsteroid> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(X); QLM_FIELD(Y); QLM_FIELD(VX); QLM_FIELD(VY);
}

template <RecordOf<TSpark> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Heading); QLM_FIELD(Speed); QLM_FIELD(Pos); QLM_FIELD(Prev);
}

template <RecordOf<TPickup> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Kind); QLM_FIELD(X); QLM_FIELD(Y);
}

template <RecordOf<TScrmess> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Counter); QLM_FIELD(Y); QLM_FIELD(Text);
}

template <RecordOf<TMessagerect> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(CurRect); QLM_FIELD(Visible); QLM_FIELD(Step); QLM_FIELD(Action); QLM_FIELD(TextX);
  QLM_FIELD(EndRect); QLM_FIELD(Prompt);
}

template <RecordOf<TCreditSprite> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Pos); QLM_FIELD(Vel);
}

template <RecordOf<THiscoreEntry> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Value); QLM_FIELD(Name); QLM_FIELD(Filler);
}

template <RecordOf<TNameBox> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Visible); QLM_FIELD(Text); QLM_FIELD(Caret); QLM_FIELD(Selected);
  QLM_FIELD(CaretX); QLM_FIELD(TextWidth);
}

template <RecordOf<World> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(GameState); QLM_FIELD(FrameCount); QLM_FIELD(FrameBusy); QLM_FIELD(NowTicks);
  QLM_FIELD(RandSeed); QLM_FIELD(MusicOn); QLM_FIELD(SfxOn); QLM_FIELD(PlayerName);
  QLM_FIELD(Ships); QLM_FIELD(ShipIndex); QLM_FIELD(ShipX); QLM_FIELD(ShipY);
  QLM_FIELD(ShipSpeed); QLM_FIELD(TurnRate); QLM_FIELD(ShipHeading); QLM_FIELD(HeadingIndex);
  QLM_FIELD(ShipPoint); QLM_FIELD(ThrustKey); QLM_FIELD(BrakeKey); QLM_FIELD(FireKey);
  QLM_FIELD(TurnKey); QLM_FIELD(FireInterval); QLM_FIELD(FireTick); QLM_FIELD(LaserLevel);
  QLM_FIELD(TurboFrames); QLM_FIELD(BeamCounter); QLM_FIELD(Shield); QLM_FIELD(DirTable);
  QLM_FIELD(GunPorts); QLM_FIELD(Shots); QLM_FIELD(ShotIndex); QLM_FIELD(Aliens);
  QLM_FIELD(Asteroids); QLM_FIELD(AlienFrame); QLM_FIELD(AlienFrameDown); QLM_FIELD(Sparks);
  QLM_FIELD(CollisionFlash); QLM_FIELD(CollisionPoint); QLM_FIELD(SmokeTrail);
  QLM_FIELD(SmokePhase); QLM_FIELD(Beamers); QLM_FIELD(NearBeamer); QLM_FIELD(Lightning);
  QLM_FIELD(BeamTarget); QLM_FIELD(StarLayers); QLM_FIELD(StarRow);
  QLM_FIELD(InvulnerableFrames); QLM_FIELD(DriftPoint); QLM_FIELD(DriftStep); QLM_FIELD(Pickups);
  QLM_FIELD(Messages); QLM_FIELD(MousePos); QLM_FIELD(HoverItem); QLM_FIELD(MouseMoveTicks);
  QLM_FIELD(SparkleTrail); QLM_FIELD(MissionMode); QLM_FIELD(MissionStartTicks);
  QLM_FIELD(Score); QLM_FIELD(Kills); QLM_FIELD(MissionCompleted); QLM_FIELD(ConfirmBox);
  QLM_FIELD(ConfirmYesRect); QLM_FIELD(ConfirmNoRect); QLM_FIELD(StripOpen);
  QLM_FIELD(StripHeight); QLM_FIELD(EmblemPoints); QLM_FIELD(CreditSprites); QLM_FIELD(Hiscores);
  QLM_FIELD(NameBox);
}

#undef QLM_FIELD

}  // namespace qlm

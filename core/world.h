// All state of the game in one plain value, under the names the game gives it. The form owns
// one World and passes it by reference to the subsystem procedures; nothing else holds game
// state. ForEachField lists every variable once: the simulator's dump and set read it.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>

#include "core/types.h"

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

struct TAlien {
  uint8_t Kind = 0;
  int16_t X = 0;
  int16_t Y = 0;
  int8_t VX = 0;
  int8_t VY = 0;
  int8_t HitPoints = 0;
  uint8_t Dying = 0;  // 0 alive, 1..19 exploding, 20 and more dead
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

  bool operator==(const World&) const = default;
};

// The field lists. Each visits (name, member) in declaration order.
template <class V> void ForEachField(TShip& s, V&& v) {
  v("Name", s.Name); v("SpeedRating", s.SpeedRating); v("FireRating", s.FireRating);
  v("ShieldRating", s.ShieldRating);
}
template <class V> void ForEachField(TDirection& d, V&& v) { v("cos", d.cos); v("sin", d.sin); }
template <class V> void ForEachField(TGunPort& g, V&& v) {
  v("LeftX", g.LeftX); v("LeftY", g.LeftY); v("RightX", g.RightX); v("RightY", g.RightY);
}
template <class V> void ForEachField(TShot& s, V&& v) {
  v("X", s.X); v("Y", s.Y); v("Level", s.Level); v("Heading", s.Heading); v("Age", s.Age);
  v("Speed", s.Speed); v("ShotTrail", s.ShotTrail);
}
template <class V> void ForEachField(TAlien& a, V&& v) {
  v("Kind", a.Kind); v("X", a.X); v("Y", a.Y); v("VX", a.VX); v("VY", a.VY);
  v("HitPoints", a.HitPoints); v("Dying", a.Dying);
}
template <class V> void ForEachField(TAsteroid& a, V&& v) {
  v("X", a.X); v("Y", a.Y); v("VX", a.VX); v("VY", a.VY);
}
template <class V> void ForEachField(TSpark& s, V&& v) {
  v("Heading", s.Heading); v("Speed", s.Speed); v("Pos", s.Pos); v("Prev", s.Prev);
}
template <class V> void ForEachField(TPickup& p, V&& v) { v("Kind", p.Kind); v("X", p.X); v("Y", p.Y); }
template <class V> void ForEachField(TScrmess& m, V&& v) {
  v("Counter", m.Counter); v("Y", m.Y); v("Text", m.Text);
}
template <class V> void ForEachField(TMessagerect& b, V&& v) {
  v("CurRect", b.CurRect); v("Visible", b.Visible); v("Step", b.Step); v("Action", b.Action);
  v("TextX", b.TextX); v("EndRect", b.EndRect); v("Prompt", b.Prompt);
}
template <class V> void ForEachField(TCreditSprite& c, V&& v) { v("Pos", c.Pos); v("Vel", c.Vel); }
template <class V> void ForEachField(THiscoreEntry& e, V&& v) {
  v("Value", e.Value); v("Name", e.Name); v("Filler", e.Filler);
}

template <class V> void ForEachField(World& w, V&& v) {
  v("GameState", w.GameState); v("FrameCount", w.FrameCount); v("FrameBusy", w.FrameBusy);
  v("NowTicks", w.NowTicks); v("RandSeed", w.RandSeed);
  v("MusicOn", w.MusicOn); v("SfxOn", w.SfxOn); v("PlayerName", w.PlayerName);
  v("Ships", w.Ships); v("ShipIndex", w.ShipIndex);
  v("ShipX", w.ShipX); v("ShipY", w.ShipY); v("ShipSpeed", w.ShipSpeed);
  v("TurnRate", w.TurnRate); v("ShipHeading", w.ShipHeading);
  v("HeadingIndex", w.HeadingIndex); v("ShipPoint", w.ShipPoint);
  v("ThrustKey", w.ThrustKey); v("BrakeKey", w.BrakeKey); v("FireKey", w.FireKey);
  v("TurnKey", w.TurnKey); v("FireInterval", w.FireInterval); v("FireTick", w.FireTick);
  v("LaserLevel", w.LaserLevel); v("TurboFrames", w.TurboFrames);
  v("BeamCounter", w.BeamCounter); v("Shield", w.Shield);
  v("DirTable", w.DirTable); v("GunPorts", w.GunPorts);
  v("Shots", w.Shots); v("ShotIndex", w.ShotIndex);
  v("Aliens", w.Aliens); v("Asteroids", w.Asteroids);
  v("AlienFrame", w.AlienFrame); v("AlienFrameDown", w.AlienFrameDown);
  v("Sparks", w.Sparks); v("CollisionFlash", w.CollisionFlash);
  v("CollisionPoint", w.CollisionPoint); v("SmokeTrail", w.SmokeTrail);
  v("SmokePhase", w.SmokePhase);
  v("Beamers", w.Beamers); v("NearBeamer", w.NearBeamer); v("Lightning", w.Lightning);
  v("BeamTarget", w.BeamTarget);
  v("StarLayers", w.StarLayers); v("StarRow", w.StarRow);
  v("InvulnerableFrames", w.InvulnerableFrames); v("DriftPoint", w.DriftPoint);
  v("DriftStep", w.DriftStep);
  v("Pickups", w.Pickups);
  v("Messages", w.Messages);
  v("MousePos", w.MousePos); v("HoverItem", w.HoverItem);
  v("MouseMoveTicks", w.MouseMoveTicks); v("SparkleTrail", w.SparkleTrail);
  v("MissionMode", w.MissionMode); v("MissionStartTicks", w.MissionStartTicks);
  v("Score", w.Score); v("Kills", w.Kills); v("MissionCompleted", w.MissionCompleted);
  v("ConfirmBox", w.ConfirmBox); v("ConfirmYesRect", w.ConfirmYesRect);
  v("ConfirmNoRect", w.ConfirmNoRect); v("StripOpen", w.StripOpen);
  v("StripHeight", w.StripHeight);
  v("EmblemPoints", w.EmblemPoints); v("CreditSprites", w.CreditSprites);
  v("Hiscores", w.Hiscores);
}

}  // namespace qlm

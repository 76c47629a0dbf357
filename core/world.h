// All state of the game in one plain value, under the names the game gives it, grouped by
// what it is for: the game itself, the screens' own state and the settings. The form owns
// one World and passes it by reference to the subsystem procedures; nothing else holds game
// state. The tables made once are constants beside it (core/ships.h, core/flight.h, the
// box's rectangles below); core/variables.h lists every variable for the simulator.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>

#include "base/types.h"

namespace qlm {

// GameState: the screens of the frame loop. Any other number is no screen and draws nothing.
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

// A line of the message ticker.
struct TTickerLine {
  uint8_t Counter = 0;  // 0: the line is empty
  uint8_t Y = 0;
  ShortString<31> Text;
  bool operator==(const TTickerLine&) const = default;
};

// The confirmation box of the in-game menu, growing from its icon to ConfirmBoxEndRect.
struct TConfirmBox {
  TRect CurRect;
  uint8_t Visible = 0;
  uint8_t Step = 0;
  uint8_t Action = 0;
  uint8_t TextX = 0;
  ShortString<31> Prompt;
  bool operator==(const TConfirmBox&) const = default;
};

// Where the box ends its growth, and its yes and no buttons, which take the mouse on their
// right and bottom edges too.
inline constexpr TRect ConfirmBoxEndRect{160, 120, 480, 360};
inline constexpr TRect ConfirmYesRect{200, 256, 264, 320};
inline constexpr TRect ConfirmNoRect{376, 256, 440, 320};

// HoverItem's numbers for the icons of the in-flight strip, left to right.
enum StripIcon : uint8_t {
  kSoundIcon = 11,
  kMusicIcon = 12,
  kSurrenderIcon = 13,
  kTerminateIcon = 14,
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

// The gamepad as the game last heard from it: the left stick (-32768..32767, right and down
// positive), the buttons it holds (a bit for each PadButton) and the flight actions it holds
// pressed (a bit for each FlightAction).
struct TPad {
  int16_t StickX = 0;
  int16_t StickY = 0;
  uint8_t Buttons = 0;
  uint8_t Pressed = 0;
  bool operator==(const TPad&) const = default;
};

// The game: its rules' state, from the ship and the shots to the score and the random state.
struct Gameplay {
  // Frame loop.
  Screen GameState = kTitle;
  int32_t FrameCount = 0;
  uint8_t FrameBusy = 0;
  int32_t NowTicks = 0;

  // The one random generator's state.
  uint64_t RandSeed = 0;

  // The chosen ship type.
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

  // Starfield: the layers drawn from the generator at start-up and never changed after.
  std::array<std::array<TPoint, kStarsPerLayer>, kStarLayers> StarLayers{};
  uint8_t StarRow = 0;
  int32_t InvulnerableFrames = 0;

  // Pick-ups, newest first.
  std::forward_list<TPickup> Pickups;

  // Message ticker.
  std::array<TTickerLine, kTickerLines> Messages{};

  // Missions.
  int32_t MissionMode = 0;  // the chosen mission, and the table the ranking shows
  int32_t MissionStartTicks = 0;
  int32_t Score = 0;
  int32_t Kills = 0;
  uint8_t MissionCompleted = 0;

  // High scores.
  std::array<THiscoreTable, kHiscoreTables> Hiscores{};

  bool operator==(const Gameplay&) const = default;
};

// The screens' own state: the mouse and the cursor, the gamepad, the in-game menu, the menus'
// drifting background, the intro and the credits, the name box.
struct ScreenState {
  TPoint MousePos;
  uint8_t HoverItem = 0;
  int32_t MouseMoveTicks = 0;
  std::array<TPoint, kSparkleCount> SparkleTrail{};

  TPad Pad;

  TConfirmBox ConfirmBox;
  uint8_t StripOpen = 0;
  uint8_t StripHeight = 0;

  TPoint DriftPoint;
  Point16 DriftStep;

  std::array<TPoint, 28> EmblemPoints{};
  std::array<TCreditSprite, 6> CreditSprites{};

  TNameBox NameBox;

  bool operator==(const ScreenState&) const = default;
};

// The player's settings, kept in "config.ini".
struct Settings {
  uint8_t MusicOn = 0;
  uint8_t SfxOn = 0;
  ShortString<12> PlayerName;

  bool operator==(const Settings&) const = default;
};

struct World : Gameplay, ScreenState, Settings {
  bool operator==(const World&) const = default;
};

// What a frame's drawing takes from the updates before it that is no state of the game: the
// cursor's sparkles as this frame shows them, each shaken by a random step, and whether the
// cursor shows at all.
struct Sketch {
  bool CursorShown = false;
  std::array<TPoint, kSparkleCount - 1> Sparkles{};
};

}  // namespace qlm

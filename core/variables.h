// The variables the simulator shows and sets: ForEachField(record, visit) calls
// visit(name, member) for every member of a record in declaration order, on a const record
// too. For the world it lists the variables of all three parts and, in their places, the
// tables made once, which it hands over as constants. The simulator's dump and set walk
// these lists, and a test checks that each lists every member of its record.
#pragma once

#include <concepts>
#include <type_traits>

#include "core/flight.h"
#include "core/ships.h"
#include "core/world.h"

namespace qlm {

template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

#define QLM_FIELD(member) v(#member, r.member)
#define QLM_TABLE(table) v(#table, table)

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

template <RecordOf<TTickerLine> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Counter); QLM_FIELD(Y); QLM_FIELD(Text);
}

// The box's end, a constant, keeps its place among the box's fields.
template <RecordOf<TConfirmBox> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(CurRect); QLM_FIELD(Visible); QLM_FIELD(Step); QLM_FIELD(Action); QLM_FIELD(TextX);
  v("EndRect", ConfirmBoxEndRect); QLM_FIELD(Prompt);
}

template <RecordOf<TCreditSprite> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Pos); QLM_FIELD(Vel);
}

template <RecordOf<THiscoreEntry> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Value); QLM_FIELD(Name); QLM_FIELD(Filler);
}

template <RecordOf<TPad> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(StickX); QLM_FIELD(StickY); QLM_FIELD(Buttons); QLM_FIELD(Pressed);
}

template <RecordOf<TNameBox> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(Visible); QLM_FIELD(Text); QLM_FIELD(Caret); QLM_FIELD(Selected);
  QLM_FIELD(CaretX); QLM_FIELD(TextWidth);
}

// In the order the simulator has always shown them, the three parts interleaved.
template <RecordOf<World> R, class V>
void ForEachField(R& r, V&& v) {
  QLM_FIELD(GameState); QLM_FIELD(FrameCount); QLM_FIELD(FrameBusy); QLM_FIELD(NowTicks);
  QLM_FIELD(RandSeed); QLM_FIELD(MusicOn); QLM_FIELD(SfxOn); QLM_FIELD(PlayerName);
  QLM_TABLE(Ships); QLM_FIELD(ShipIndex); QLM_FIELD(ShipX); QLM_FIELD(ShipY);
  QLM_FIELD(ShipSpeed); QLM_FIELD(TurnRate); QLM_FIELD(ShipHeading); QLM_FIELD(HeadingIndex);
  QLM_FIELD(ShipPoint); QLM_FIELD(ThrustKey); QLM_FIELD(BrakeKey); QLM_FIELD(FireKey);
  QLM_FIELD(TurnKey); QLM_FIELD(FireInterval); QLM_FIELD(FireTick); QLM_FIELD(LaserLevel);
  QLM_FIELD(TurboFrames); QLM_FIELD(BeamCounter); QLM_FIELD(Shield); QLM_TABLE(DirTable);
  QLM_TABLE(GunPorts); QLM_FIELD(Shots); QLM_FIELD(ShotIndex); QLM_FIELD(Aliens);
  QLM_FIELD(Asteroids); QLM_FIELD(AlienFrame); QLM_FIELD(AlienFrameDown); QLM_FIELD(Sparks);
  QLM_FIELD(CollisionFlash); QLM_FIELD(CollisionPoint); QLM_FIELD(SmokeTrail);
  QLM_FIELD(SmokePhase); QLM_FIELD(Beamers); QLM_FIELD(NearBeamer); QLM_FIELD(Lightning);
  QLM_FIELD(BeamTarget); QLM_FIELD(StarLayers); QLM_FIELD(StarRow);
  QLM_FIELD(InvulnerableFrames); QLM_FIELD(DriftPoint); QLM_FIELD(DriftStep); QLM_FIELD(Pickups);
  QLM_FIELD(Messages); QLM_FIELD(MousePos); QLM_FIELD(HoverItem); QLM_FIELD(MouseMoveTicks);
  QLM_FIELD(SparkleTrail); QLM_FIELD(MissionMode); QLM_FIELD(MissionStartTicks);
  QLM_FIELD(Score); QLM_FIELD(Kills); QLM_FIELD(MissionCompleted); QLM_FIELD(ConfirmBox);
  QLM_TABLE(ConfirmYesRect); QLM_TABLE(ConfirmNoRect); QLM_FIELD(StripOpen);
  QLM_FIELD(StripHeight); QLM_FIELD(EmblemPoints); QLM_FIELD(CreditSprites); QLM_FIELD(Hiscores);
  QLM_FIELD(NameBox); QLM_FIELD(Pad);
}

#undef QLM_TABLE
#undef QLM_FIELD

}  // namespace qlm

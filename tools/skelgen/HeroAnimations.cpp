/*
 * Builds the clips of the hero and of the home screen as lists of timed poses. A pose begins as
 * joint angles and then goes through the Rig solvers, which work from what is already set: torso
 * and hip first, then legs and feet, then hands, and the sword once the arm is final. Each builder
 * keys its poses on an AnimBuilder and adds face or weapon swaps and strike events at matching
 * times. Looping clips leave out a key at their full length, while one-shot clips end on one.
 * All() gathers the clips into one vector.
 */
#include "HeroAnimations.h"

#include <cmath>

#include "core/Mathf.h"

namespace {
using Rig::ArmTo;
using Rig::FootFlat;
using Rig::LegTo;
using Rig::Plant;
using Rig::SwordAt;

// One full turn in radians. Cycle phases run from 0 to 1 and are multiplied by this before they go
// into sin or cos.
constexpr float kTau = 2.0f * Mathf::PI;

// These name slots. The third argument of Show names the picture to put there, or is std::nullopt
// to empty the slot, as clips with free hands do for the weapon.
const char* kFace = "face";
const char* kWeapon = "weapon";

// Standing at ease: arms loose, feet a little apart, soles on the ground.
Pose Rest() {
  // Many clips start or end on this pose, so a change here moves their joins too. Plant comes last
  // because it sets the hip height from legs and feet that already have their final angles.
  Pose p = With(Pose{},
                {{ArmFU, 8}, {ArmFL, 14}, {ArmBU, -8}, {ArmBL, 12}, {LegFU, 5}, {LegFL, -3}, {LegBU, -5}, {LegBL, -2}});
  FootFlat(p, Side::Front);
  FootFlat(p, Side::Back);
  Plant(p);
  return p;
}

// Works on a copy, so the caller's pose keeps its own flag. Idle2 uses this to key the same pose
// held at 0 and not held at 2.05 s.
Pose Held(Pose p) {
  p.hold = true;
  return p;
}

// Both feet flat on the ground at the given x, the hip where the pose puts it.
Pose Feet(Pose p, float frontX, float backX) {
  // Set HipX and HipY before calling this: the legs are solved from the hip to fixed points, and a
  // later hip change would drag the feet along. FootFlat follows LegTo because the foot's angle
  // depends on the leg above it. Leg angles already in the pose are overwritten.
  LegTo(p, Side::Front, {frontX, Rig::kFootRadius});
  LegTo(p, Side::Back, {backX, Rig::kFootRadius});
  FootFlat(p, Side::Front);
  FootFlat(p, Side::Back);
  return p;
}

// A leg kneeling: the knee on the floor `forward` of the hip, the shin lying behind it,
// the toes tucked.
void KneelLeg(Pose& p, Side s, float forward) {
  Vector2 hip = Rig::Hip(p);
  const float kneeY = 0.075f;
  // By Pythagoras, with the thigh as the long side and the drop from hip to knee as one short
  // side, dx is the furthest the knee can be from the hip along the floor. When the hip is too
  // high for the thigh to reach the floor the difference is negative, and the max keeps sqrt from
  // giving NaN.
  float dx = std::sqrt(std::max(0.0f, Rig::kThigh * Rig::kThigh - (hip.y - kneeY) * (hip.y - kneeY)));
  // Clamps forward to the range -dx to dx, so an unreachable wish is cut back to the nearest
  // possible spot. With dx = 0 the knee is straight below the hip.
  Vector2 knee{hip.x + std::min(dx, std::max(-dx, forward)), kneeY};
  // The knee point only serves to place the ankle behind it; LegTo then finds the angles. The
  // distance is 0.97 of the shin and the ankle is 0.02 above the knee, so the shin lies almost
  // flat.
  LegTo(p, s, {knee.x - Rig::kShin * 0.97f, kneeY + 0.02f});
  FootFlat(p, s, -40);
}

// A leg of a walking or running cycle at phase ph (0..1): the thigh swings on a sine
// (furthest forward at 0.25), the knee folds in the swing around kneePeak.
struct Gait {
  // The thigh swings by thighAmp on both sides of this angle: 5 and 40 give a range of -35 to 45
  // degrees.
  float thighCenter = 5;
  float thighAmp = 40;
  // The knee keeps at least this bend and gains up to kneeAmp on top, so the defaults fold it
  // between 12 and 92 degrees.
  float kneeMin = 12;
  float kneeAmp = 80;
  // Phase at which the knee is bent most. At 0 that is when the thigh passes its centre on the way
  // forward.
  float kneePeak = 0.0f;
  // Degrees by which the toes hang at full knee fold. The foot is flat again when the fold is 0.
  float toeDrop = 30;
};

void GaitLeg(Pose& p, Side s, float ph, const Gait& g) {
  Ch thigh = s == Side::Front ? LegFU : LegBU;
  Ch shin = s == Side::Front ? LegFL : LegBL;
  // fold runs from 0 to 1 and is above 0 only within a quarter cycle of kneePeak, so the leg keeps
  // its least bend for the other half, when it carries the body. The max is needed because pow of
  // a negative number with exponent 1.5 gives NaN. As sin and cos repeat, callers may pass ph +
  // 0.5 beyond 1 without wrapping it.
  float fold = std::pow(std::max(0.0f, std::cos(kTau * (ph - g.kneePeak))), 1.5f);
  p[thigh] = g.thighCenter + g.thighAmp * std::sin(kTau * ph);
  // With the defaults, ph = 0 gives fold 1: thigh 5, shin -92, foot -30. At ph = 0.5 fold is 0:
  // thigh 5, shin -12, foot flat. At 0.25 the thigh is at 45 with the knee back to 12.
  p[shin] = -(g.kneeMin + g.kneeAmp * fold);
  FootFlat(p, s, -g.toeDrop * fold);
}

Pose Air() {
  // The shared pose of the airborne clips. Jump1 and Jump2 end on it and Land1 and Land3 start
  // from it, so jump and landing join without a jump in the limbs. It is not planted, and the hip
  // keeps its default height.
  return With(Pose{}, {{ArmFU, 60},
                       {ArmFL, 40},
                       {ArmBU, 40},
                       {ArmBL, 35},
                       {LegFU, 35},
                       {LegFL, -60},
                       {LegBU, -10},
                       {LegBL, -45},
                       {FootF, -15},
                       {FootB, -25},
                       {Torso, -4}});
}

// ---- idles

AnimBuilder Idle1() {
  AnimBuilder a("Idle1", 2.0f, true);
  Pose r = Rest();
  // The breath is a change to a copy of the rest pose. Thighs go up by 3 and 2 and shins down by 6
  // and 5, which bends the knees a little, so feet and hip height have to be solved again.
  Pose in = r;
  in[Torso] = -1.5f;
  in[Head] = 2.5f;
  in[ArmFU] += 3;
  in[ArmBU] -= 3;
  in[ArmFL] += 4;
  in[ArmBL] += 4;
  in[LegFU] += 3;
  in[LegFL] -= 6;
  in[LegBU] += 2;
  in[LegBL] -= 5;
  FootFlat(in, Side::Front);
  FootFlat(in, Side::Back);
  Plant(in);
  a.Key(0, Held(r)).Key(1.0f, Held(in));
  // The eyes stay shut for 0.12 s, from 1.45 to 1.57 s. Each swap stays until the next one, so the
  // blink needs its own return to the open face.
  a.Show(kFace, 0, "face").Show(kFace, 1.45f, "face_blink").Show(kFace, 1.57f, "face");
  return a;
}

AnimBuilder Idle2() {
  // Rests the sword on the shoulder and looks around: up ahead, then back.
  AnimBuilder a("Idle2", 2.6f, true);
  Pose r = Rest();
  // Torso is set before the hand target is read from the shoulder, so the hand stays by the
  // shoulder however far the body leans. The sword comes after ArmTo because it is held by that
  // arm.
  auto shoulder = [](float torso, float head) {
    Pose p = Rest();
    p[Torso] = torso;
    p[Head] = head;
    ArmTo(p, Side::Front, Rig::Shoulder(p) + Vector2{0.14f, -0.14f});
    SwordAt(p, 135);
    return p;
  };
  Pose ahead = shoulder(-4, 8);
  Pose ahead2 = shoulder(-5, 4);
  Pose back = shoulder(5, 6);
  back[ArmBU] = -18;
  // The rest pose is reached at 2.05 s, and the remaining 0.55 s of the loop leave the hero
  // standing, with time for the blink.
  a.Key(0, Held(r)).Key(0.45f, ahead).Key(0.95f, Held(ahead2)).Key(1.5f, Held(back)).Key(2.05f, r);
  a.Show(kFace, 0, "face").Show(kFace, 0.35f, "face_up").Show(kFace, 1.05f, "face").Show(kFace, 1.2f, "face_back");
  a.Show(kFace, 1.8f, "face").Show(kFace, 2.2f, "face_blink").Show(kFace, 2.32f, "face");
  return a;
}

AnimBuilder Idle3() {
  AnimBuilder a("Idle3", 2.8f, true);
  Pose r = Rest();
  // FootFlat with -20, and later -32, tips the feet onto their toes. Plant then lifts the hip to
  // match, so the stretch raises the whole body while the toes stay on the ground.
  Pose reach = With(r, {{ArmFU, 168}, {ArmFL, 14}, {ArmBU, 160}, {ArmBL, 18}, {Torso, 6}, {Head, 10}});
  FootFlat(reach, Side::Front, -20);
  FootFlat(reach, Side::Back, -20);
  Plant(reach);
  Pose top = With(reach, {{ArmFU, 178}, {ArmFL, 4}, {ArmBU, 172}, {ArmBL, 6}, {Torso, 11}, {Head, 14}});
  FootFlat(top, Side::Front, -32);
  FootFlat(top, Side::Back, -32);
  Plant(top);
  // Built from the rest pose and not from the stretch, so the feet are flat again without another
  // solve.
  Pose wide = With(r, {{ArmFU, 95}, {ArmFL, 8}, {ArmBU, -95}, {ArmBL, 8}, {Torso, -2}, {Head, 0}});
  a.Key(0, Held(r)).Key(0.5f, reach).Key(1.15f, Held(top)).Key(1.7f, Held(wide)).Key(2.3f, r);
  a.Show(kFace, 0, "face").Show(kFace, 0.4f, "face_happy").Show(kFace, 1.75f, "face");
  return a;
}

// ---- running and walking

// A running cycle: legs on the gait, arms against the legs, the body lowest at mid-stance
// (phases 0 and 0.5) and highest in the flight between (legs split, both feet off the ground).
AnimBuilder RunCycle(const char* name, float duration, const Gait& g, float torso, float head, float bob) {
  AnimBuilder a(name, duration, true);
  const int keys = 8;
  // Hip height of the planted first key. The other keys are offset from it and never planted,
  // because Plant would pull the flight phases back to the ground.
  float stanceHip = 0.0f;
  for (int k = 0; k < keys; ++k) {
    float ph = static_cast<float>(k) / static_cast<float>(keys);
    Pose p;
    // Twice the cycle's frequency, since one cycle holds two steps; the hip's bob uses the same
    // factor.
    p[Torso] = torso + 1.5f * std::cos(2.0f * kTau * ph);
    p[Head] = head;
    GaitLeg(p, Side::Front, ph, g);
    // The same gait half a cycle later, so one leg swings while the other carries.
    GaitLeg(p, Side::Back, ph + 0.5f, g);
    float swing = std::sin(kTau * ph);
    // The front arm takes the negative of the swing and the back arm the positive, against the leg
    // on the same side. The ranges are 20 - 32 to 20 + 32 for the sword arm and -30 to 60 for the
    // other.
    p[ArmFU] = 20 - 32 * swing;  // the sword arm swings less
    p[ArmFL] = 80 - 10 * swing;
    p[ArmBU] = 15 + 45 * swing;
    p[ArmBL] = 85 + 12 * swing;
    // Phase 0 must come first in the loop, as it sets stanceHip for the others. There the back
    // leg, at phase 0.5, is the one standing.
    if (k == 0) {
      Plant(p);
      stanceHip = p[HipY];
    }
    // The factor is 0 at phases 0 and 0.5 and 1 at 0.25 and 0.75. With a bob of 0.07 the hip is
    // 0.035 up at phase 0.125.
    p[HipY] = stanceHip + bob * (1.0f - std::cos(2.0f * kTau * ph)) * 0.5f;
    SwordAt(p, 205 + 10 * swing);
    a.Key(duration * ph, p);
  }
  return a;
}

AnimBuilder Run() {
  Gait g;
  // Uses the gait's defaults as they are, so a change to them alters this clip too, and its copy
  // for the home screen.
  AnimBuilder a = RunCycle("Run", 0.6f, g, -14, 8, 0.07f);
  a.Show(kFace, 0, "face_determined");
  return a;
}

AnimBuilder RunIce() {
  Gait g;
  g.thighCenter = 18;
  g.thighAmp = 32;
  g.kneeMin = 20;
  g.kneeAmp = 70;
  g.toeDrop = 15;
  AnimBuilder a("Run_ice", 0.48f, true);
  const int keys = 8;
  for (int k = 0; k < keys; ++k) {
    float ph = static_cast<float>(k) / keys;
    Pose p;
    p[Torso] = 9 + 3 * std::sin(kTau * ph);
    p[Head] = -6;
    GaitLeg(p, Side::Front, ph, g);
    GaitLeg(p, Side::Back, ph + 0.5f, g);
    // Arms wheel to keep balance.
    p[ArmFU] = 100 + 60 * std::sin(kTau * ph);
    // The offset of 1 radian keeps the arms from mirroring each other, so they look out of
    // control. The front arm ranges from 40 to 160 degrees and the back arm from 20 to 140.
    p[ArmBU] = 80 - 60 * std::sin(kTau * ph + 1.0f);
    p[ArmFL] = 30;
    p[ArmBL] = 30;
    // Each key is planted, unlike in RunCycle, so there is no flight and a foot stays on the
    // ground at every key.
    Plant(p);
    a.Key(0.48f * ph, p);
  }
  a.Show(kFace, 0, "face_surprised");
  return a;
}

AnimBuilder CarefulWalk() {
  Gait g;
  // A thigh swing of only 16 degrees to each side and a knee bend of at most 34 make the steps
  // short and low.
  g.thighCenter = 0;
  g.thighAmp = 16;
  g.kneeMin = 6;
  g.kneeAmp = 28;
  g.toeDrop = 8;
  // Small steps, eyes on the feet, arms out for balance with a small wobble.
  AnimBuilder b("Careful_walk", 1.2f, true);
  const int keys = 8;
  for (int k = 0; k < keys; ++k) {
    float ph = static_cast<float>(k) / keys;
    Pose p;
    p[Torso] = -5 + 2.5f * std::sin(kTau * ph);
    p[Head] = -14;
    GaitLeg(p, Side::Front, ph, g);
    GaitLeg(p, Side::Back, ph + 0.5f, g);
    p[ArmFU] = 72 + 8 * std::sin(kTau * ph);
    p[ArmFL] = 12;
    // 1.5 radians is about a quarter of a cycle, so the arms wobble one after the other.
    p[ArmBU] = -62 + 8 * std::sin(kTau * ph + 1.5f);
    p[ArmBL] = 10;
    Plant(p);
    b.Key(1.2f * ph, p);
  }
  b.Show(kFace, 0, "face_surprised");
  return b;
}

AnimBuilder Push() {
  AnimBuilder a("Push", 0.9f, true);
  Gait g;
  g.thighCenter = -8;
  g.thighAmp = 22;
  g.kneeMin = 18;
  g.kneeAmp = 35;
  g.kneePeak = 0.05f;
  g.toeDrop = 20;
  const int keys = 6;
  for (int k = 0; k < keys; ++k) {
    float ph = static_cast<float>(k) / keys;
    Pose p;
    p[Body] = -8;
    p[Torso] = -30 + 2 * std::sin(kTau * ph);
    // Turns the head back up against the lean of about -38 from Body and Torso together, so the
    // hero still looks ahead.
    p[Head] = 28;
    GaitLeg(p, Side::Front, ph, g);
    GaitLeg(p, Side::Back, ph + 0.5f, g);
    Plant(p);
    // The target is taken from this key's shoulder after Plant has set the height. The arms keep
    // the same reach while the torso sways, and reading the shoulder earlier would leave the hands
    // at an old height.
    Vector2 wall{Rig::Shoulder(p).x + 0.46f, Rig::Shoulder(p).y - 0.02f};
    ArmTo(p, Side::Front, wall);
    ArmTo(p, Side::Back, wall + Vector2{-0.02f, 0.03f});
    a.Key(0.9f * ph, p);
  }
  a.Show(kFace, 0, "face_determined").Show(kWeapon, 0, std::nullopt);
  return a;
}

// ---- jumps

Pose Crouch() {
  // The take-off pose that all four jumps start from. The hip is lowered before Feet, which bends
  // the knees to keep both soles on the ground.
  Pose p = With(Pose{}, {{Torso, -18}, {Head, 10}, {ArmFU, -35}, {ArmFL, 20}, {ArmBU, -45}, {ArmBL, 20}});
  p[HipY] = -0.22f;
  p = Feet(p, 0.1f, -0.08f);
  SwordAt(p, 200);
  return p;
}

AnimBuilder Jump1() {
  AnimBuilder a("Jump1", 0.5f, false);
  Pose up = With(Pose{}, {{ArmFU, 150},
                          {ArmFL, 20},
                          {ArmBU, 135},
                          {ArmBL, 25},
                          {LegFU, 4},
                          {LegFL, -4},
                          {LegBU, -6},
                          {LegBL, -6},
                          {FootF, -35},
                          {FootB, -40},
                          {Head, 6}});
  // Only the stretch at take-off is planted. The tuck and the fall after it keep the default hip
  // height, so the clip shapes the body but holds no rise of its own.
  Plant(up);
  Pose tuck = With(Pose{}, {{ArmFU, 130},
                            {ArmFL, 60},
                            {ArmBU, 115},
                            {ArmBL, 60},
                            {LegFU, 75},
                            {LegFL, -105},
                            {LegBU, 50},
                            {LegBL, -100},
                            {FootF, -10},
                            {FootB, -20},
                            {Torso, -8}});
  a.Key(0, Crouch()).Key(0.1f, up).Key(0.28f, tuck).Key(0.5f, Air());
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.35f, "face");
  return a;
}

AnimBuilder Jump2() {
  AnimBuilder a("Jump2", 0.55f, false);
  Pose up = With(Pose{}, {{ArmFU, 165},
                          {ArmFL, 10},
                          {ArmBU, 120},
                          {ArmBL, 20},
                          {LegFU, 10},
                          {LegFL, -5},
                          {LegBU, -8},
                          {LegBL, -8},
                          {FootF, -35},
                          {FootB, -40},
                          {Head, 8}});
  Plant(up);
  Pose split = With(Pose{}, {{ArmFU, 172},
                             {ArmFL, 5},
                             {ArmBU, -70},
                             {ArmBL, 10},
                             {LegFU, 70},
                             {LegFL, -15},
                             {LegBU, -45},
                             {LegBL, -35},
                             {FootF, 0},
                             {FootB, -30},
                             {Torso, 4},
                             {Head, 10}});
  // The split is reached at 0.3 s and marked as held, which makes it the clip's main pose.
  a.Key(0, Crouch()).Key(0.12f, up).Key(0.3f, Held(split)).Key(0.55f, Air());
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.2f, "face_happy").Show(kFace, 0.5f, "face");
  return a;
}

// Both somersaults use this ball and differ in the sign of body: Jump3 passes negative angles and
// turns forwards, Jump4 positive ones and turns backwards.
Pose Tuck(float body) {
  return With(Pose{}, {{HipY, 0.25f},
                       {Body, body},
                       {Torso, -20},
                       {Head, -10},
                       {LegFU, 115},
                       {LegFL, -135},
                       {LegBU, 105},
                       {LegBL, -130},
                       {ArmFU, 75},
                       {ArmFL, 70},
                       {ArmBU, 65},
                       {ArmBL, 75},
                       {FootF, -20},
                       {FootB, -20}});
}

AnimBuilder Jump3() {
  AnimBuilder a("Jump3", 0.7f, false);
  Pose up = With(
      Pose{},
      {{Body, -20}, {ArmFU, 160}, {ArmFL, 15}, {ArmBU, 150}, {ArmBL, 15}, {FootF, -30}, {FootB, -35}, {LegBU, -10}});
  Plant(up);
  // Added after Plant, which writes HipY itself; set earlier, the extra 0.08 would be lost.
  up[HipY] += 0.08f;
  Pose open = Air();
  open[Body] = -345;
  Pose end = Air();
  end[Body] = -360;
  // The body goes through -20, -130, -250, -345 and -360. No step reaches 180 degrees, so the
  // direction of the turn is never in doubt, and -360 looks upright without unwinding.
  a.Key(0, Crouch()).Key(0.1f, up).Key(0.24f, Tuck(-130)).Key(0.4f, Tuck(-250)).Key(0.55f, open).Key(0.7f, end);
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.55f, "face_happy");
  return a;
}

AnimBuilder Jump4() {
  AnimBuilder a("Jump4", 0.7f, false);
  Pose up = With(
      Pose{}, {{Body, 15}, {ArmFU, 170}, {ArmFL, 5}, {ArmBU, 165}, {ArmBL, 5}, {FootF, -40}, {FootB, -40}, {Head, 10}});
  Plant(up);
  up[HipY] += 0.08f;
  Pose tuck1 = Tuck(130);
  tuck1[Head] = 10;
  Pose tuck2 = Tuck(250);
  Pose open = With(Pose{}, {{Body, 340},
                            {ArmFU, 150},
                            {ArmFL, 20},
                            {ArmBU, 140},
                            {ArmBL, 20},
                            {LegFU, 20},
                            {LegFL, -30},
                            {LegBU, -5},
                            {LegBL, -20},
                            {FootF, -30},
                            {FootB, -30}});
  Pose end = open;
  end[Body] = 360;
  // The same plan as Jump3 in the other direction: 15, 130, 250, 340, 360. Opening up at 340
  // leaves only 20 degrees for the last 0.14 s, so the turn slows before the clip ends.
  a.Key(0, Crouch()).Key(0.1f, up).Key(0.26f, tuck1).Key(0.42f, tuck2).Key(0.56f, open).Key(0.7f, end);
  a.Show(kFace, 0, "face_happy");
  return a;
}

// ---- falling

AnimBuilder Fall1() {
  AnimBuilder a("Fall1", 0.8f, true);
  Pose p0 = With(Pose{}, {{ArmFU, 145},
                          {ArmFL, 25},
                          {ArmBU, 130},
                          {ArmBL, 30},
                          {LegFU, 22},
                          {LegFL, -35},
                          {LegBU, -10},
                          {LegBL, -30},
                          {FootF, -20},
                          {FootB, -30},
                          {Torso, 4},
                          {Head, 8}});
  // Built on p0, so channels not listed, such as both feet, stay the same in the two keys. One arm
  // rises as the other comes down.
  Pose p1 = With(p0, {{ArmFU, 178},
                      {ArmFL, 5},
                      {ArmBU, 100},
                      {ArmBL, 55},
                      {LegFU, 2},
                      {LegFL, -15},
                      {LegBU, 12},
                      {LegBL, -55},
                      {Torso, 8},
                      {Head, 14}});
  a.Key(0, p0).Key(0.4f, p1);
  a.Show(kFace, 0, "face_surprised");
  return a;
}

AnimBuilder Fall2() {
  AnimBuilder a("Fall2", 0.6f, true);
  // Arms wheel backwards and legs pedal: panic.
  const int keys = 6;
  for (int k = 0; k < keys; ++k) {
    float ph = static_cast<float>(k) / keys;
    Pose p;
    p[Torso] = 6;
    p[Head] = 12;
    // Each key turns the arms by another -60 degrees, and the loop's end at -360 matches its
    // start. The back arm begins at -90, half a turn from the front arm, and stays opposite to it.
    p[ArmFU] = 90 - 360 * ph;
    p[ArmFL] = 25;
    p[ArmBU] = -90 - 360 * ph;
    p[ArmBL] = 25;
    Gait g;
    g.thighCenter = 25;
    g.thighAmp = 35;
    g.kneeMin = 30;
    g.kneeAmp = 60;
    GaitLeg(p, Side::Front, ph, g);
    GaitLeg(p, Side::Back, ph + 0.5f, g);
    a.Key(0.6f * ph, p);
  }
  a.Show(kFace, 0, "face_surprised");
  return a;
}

AnimBuilder Fall3() {
  AnimBuilder a("Fall3", 0.8f, true);
  Pose p0 = With(Pose{}, {{Body, -12},
                          {ArmFU, 105},
                          {ArmFL, 30},
                          {ArmBU, -105},
                          {ArmBL, -20},
                          {LegFU, 30},
                          {LegFL, -55},
                          {LegBU, -30},
                          {LegBL, -50},
                          {FootF, -20},
                          {FootB, -35},
                          {Head, 15}});
  Pose p1 = With(p0, {{Body, -8},
                      {ArmFU, 118},
                      {ArmFL, 20},
                      {ArmBU, -92},
                      {ArmBL, -30},
                      {LegFU, 38},
                      {LegFL, -45},
                      {LegBU, -22},
                      {LegBL, -60}});
  a.Key(0, p0).Key(0.4f, p1);
  a.Show(kFace, 0, "face_happy");
  return a;
}

// ---- landing

AnimBuilder Land1() {
  AnimBuilder a("Land1", 0.45f, false);
  Pose touch = Air();
  touch[ArmFU] = 70;
  touch[ArmBU] = 50;
  touch = Feet(touch, 0.12f, -0.1f);
  // The legs were solved for the old hip height, so they are solved again once the hip is at
  // -0.06. The feet keep x 0.12 and -0.1 here and in the next two poses, so they do not slide
  // while the body sinks and rises.
  touch[HipY] = -0.06f;
  touch = Feet(touch, 0.12f, -0.1f);
  Pose deep = With(Pose{}, {{Torso, -30}, {Head, 22}, {ArmFU, 55}, {ArmFL, 35}, {ArmBU, 35}, {ArmBL, 40}});
  deep[HipY] = -0.32f;
  deep[HipX] = -0.02f;
  deep = Feet(deep, 0.12f, -0.1f);
  Pose mid = With(Pose{}, {{Torso, -12}, {Head, 10}, {ArmFU, 25}, {ArmFL, 25}, {ArmBU, 5}, {ArmBL, 25}});
  mid[HipY] = -0.1f;
  mid = Feet(mid, 0.12f, -0.1f);
  a.Key(0, touch).Key(0.1f, Held(deep)).Key(0.26f, mid).Key(0.45f, Rest());
  a.Show(kFace, 0, "face_blink").Show(kFace, 0.2f, "face");
  return a;
}

AnimBuilder Land2() {
  AnimBuilder a("Land2", 0.75f, false);
  // A hero landing: one knee down, a fist on the ground.
  Pose knee = With(Pose{}, {{Torso, -38}, {Head, 30}, {ArmBU, -70}, {ArmBL, 20}});
  // The hip goes down and back first because each solve below starts from it. The front foot is
  // set flat, the back knee goes to the floor, and the front hand is placed at y 0.06.
  knee[HipY] = -0.42f;
  knee[HipX] = -0.05f;
  LegTo(knee, Side::Front, {0.28f, Rig::kFootRadius});
  FootFlat(knee, Side::Front);
  KneelLeg(knee, Side::Back, -0.12f);
  ArmTo(knee, Side::Front, {0.2f, 0.06f});
  SwordAt(knee, 182);
  Pose rise = With(Pose{}, {{Torso, -12}, {Head, 8}, {ArmFU, 30}, {ArmFL, 30}, {ArmBU, -25}, {ArmBL, 20}});
  rise[HipY] = -0.12f;
  rise = Feet(rise, 0.16f, -0.14f);
  Pose touch = Air();
  Plant(touch);
  Pose half = With(Pose{}, {{Torso, -25}, {Head, 20}, {ArmFU, 40}, {ArmFL, 30}, {ArmBU, -50}, {ArmBL, 20}});
  half[HipY] = -0.25f;
  half = Feet(half, 0.2f, -0.16f);
  SwordAt(half, 190);
  // half is used both on the way down, at 0.06 s, and on the way up, at 0.5 s. Two equal keys at
  // 0.14 and 0.4 s keep the landing pose still in between.
  a.Key(0, touch).Key(0.06f, half).Key(0.14f, Held(knee)).Key(0.4f, Held(knee)).Key(0.5f, half).Key(0.62f, rise);
  a.Key(0.75f, Rest());
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.55f, "face");
  return a;
}

AnimBuilder Land3() {
  AnimBuilder a("Land3", 0.4f, false);
  Pose soft = With(Pose{}, {{Torso, -10}, {Head, 6}, {ArmFU, 55}, {ArmFL, 20}, {ArmBU, -45}, {ArmBL, 15}});
  soft[HipY] = -0.1f;
  soft = Feet(soft, 0.1f, -0.08f);
  // Only the upper arms differ from the rest pose, so legs and feet are already final and the last
  // key just lowers the arms.
  Pose bounce = With(Rest(), {{ArmFU, 30}, {ArmBU, -20}});
  a.Key(0, Air()).Key(0.08f, Held(soft)).Key(0.24f, bounce).Key(0.4f, Rest());
  a.Show(kFace, 0, "face_happy").Show(kFace, 0.3f, "face");
  return a;
}

// ---- balance, defeat, victory

AnimBuilder Unbalance() {
  AnimBuilder a("Unbalance", 1.3f, false);
  Pose r = Rest();
  // Leaning over the edge in front, standing on the front foot, arms wheeling backwards.
  auto tip = [](float arm, float lean) {
    // The head turns back by the full lean against body and torso. For lean = 10 that is Body -10,
    // Torso -5 and Head 10. The back arm is always half a turn from the front one, and the free
    // back leg depends on the lean as well.
    Pose p = With(Pose{}, {{Body, -lean},
                           {Torso, -lean * 0.5f},
                           {Head, lean},
                           {ArmFU, arm},
                           {ArmFL, 20},
                           {ArmBU, arm + 180},
                           {ArmBL, 20},
                           {LegBU, -35 + lean},
                           {LegBL, -50},
                           {FootB, -30}});
    LegTo(p, Side::Front, {0.12f, Rig::kFootRadius + 0.02f});
    p[LegFL] += 0.0f;
    Plant(p);
    FootFlat(p, Side::Front, -6);
    // FootFlat turned the foot after the first Plant, so the hip height is set once more for the
    // new foot angle.
    Plant(p);
    return p;
  };
  // The front arm goes through -40, -160, -280, -400 and -520. Steps of 120 stay below half a
  // turn, so the wheel keeps its direction, while the lean grows to 22 and falls back to 8.
  a.Key(0, r)
      .Key(0.15f, tip(-40, 10))
      .Key(0.35f, tip(-160, 18))
      .Key(0.55f, tip(-280, 22))
      .Key(0.75f, tip(-400, 16))
      .Key(0.95f, tip(-520, 8));
  Pose back = With(r, {{Torso, 8}, {Head, -4}, {ArmFU, 8 - 720 + 40}, {ArmBU, -8 - 720 + 30}});
  // 8 - 720 = -712 and -8 - 720 = -728 are the rest angles less two full turns. They look like the
  // rest pose, and the arms do not spin back through the turns they have made.
  a.Key(1.12f, back).Key(1.3f, With(r, {{ArmFU, 8 - 720}, {ArmBU, -8 - 720}}));
  a.Show(kFace, 0, "face_surprised").Show(kFace, 1.1f, "face_blink").Show(kFace, 1.22f, "face");
  return a;
}

AnimBuilder FallDie() {
  AnimBuilder a("Fall Die", 1.2f, false);
  Pose hit = With(Rest(), {{Body, 12}, {Torso, 8}, {Head, 22}, {ArmFU, 140}, {ArmFL, 30}, {ArmBU, 160}, {ArmBL, 30}});
  Plant(hit);
  Pose buckle = With(Pose{}, {{Body, 45},
                              {Torso, 10},
                              {Head, 15},
                              {ArmFU, 120},
                              {ArmFL, 40},
                              {ArmBU, 150},
                              {ArmBL, 30},
                              {LegFU, 40},
                              {LegFL, -60},
                              {LegBU, 20},
                              {LegBL, -70}});
  Plant(buckle);
  // On the back, head to the left: one arm flung over the head, the sword on the ground.
  Pose down = With(Pose{}, {{Body, 90},
                            {Torso, 0},
                            {Head, -6},
                            {ArmFU, 168},
                            {ArmFL, 10},
                            {ArmBU, 8},
                            {ArmBL, 10},
                            {LegFU, 12},
                            {LegFL, -25},
                            {LegBU, 30},
                            {LegBL, -50},
                            {FootF, -30},
                            {FootB, -20}});
  // With the body at 90 degrees the head is level with the hip, so the hip goes to one head radius
  // plus 0.01 above the ground. Plant is not used, as the height depends on the head here and not
  // on the feet.
  down[HipY] = -Rig::kHipHeight + Rig::kHeadRadius + 0.01f;
  SwordAt(down, 172);
  // A copy lifted by 0.05, with the head, one arm and one leg thrown up. It is keyed 0.13 s after
  // the fall, and then down is keyed again as the final pose.
  Pose bounce = down;
  bounce[HipY] += 0.05f;
  bounce[Head] = 5;
  bounce[ArmFU] = 150;
  bounce[LegFU] = 30;
  bounce[LegFL] = -45;
  a.Key(0, Rest()).Key(0.15f, hit).Key(0.45f, buckle).Key(0.75f, down).Key(0.88f, bounce).Key(1.2f, Held(down));
  a.Show(kFace, 0, "face_surprised").Show(kFace, 0.15f, "face_hurt");
  return a;
}

// Kneeling on both knees, slumped.
Pose Kneel(float slump) {
  Pose p = With(Pose{}, {{Torso, -slump}, {Head, -20}, {ArmFU, 10}, {ArmFL, 20}, {ArmBU, 0}, {ArmBL, 20}});
  // Puts the hip at thigh length plus 0.07 above the ground. KneelLeg wants the knee at 0.075, so
  // the drop is just 0.005 short of the thigh and the thighs stand almost upright.
  p[HipY] = -Rig::kHipHeight + Rig::kThigh + 0.07f;
  KneelLeg(p, Side::Front, 0.06f);
  KneelLeg(p, Side::Back, 0.0f);
  SwordAt(p, -12);  // the blade rests on the floor ahead
  return p;
}

AnimBuilder Lose() {
  AnimBuilder a("Lose", 1.5f, false);
  Pose recoil = With(Rest(), {{Body, 10}, {Torso, 12}, {Head, 18}, {ArmFU, 70}, {ArmFL, 30}, {ArmBU, 50}, {ArmBL, 30}});
  Plant(recoil);
  Pose buckle = With(Pose{}, {{Torso, -12}, {Head, -5}, {ArmFU, 30}, {ArmFL, 30}, {ArmBU, 20}, {ArmBL, 30}});
  buckle[HipY] = -0.22f;
  buckle = Feet(buckle, 0.12f, -0.08f);
  // The slump goes 28, 36, 30, 37 and 32 degrees. Hip and knees are the same in each, so only the
  // upper body heaves.
  a.Key(0, Rest()).Key(0.15f, recoil).Key(0.32f, buckle).Key(0.5f, Kneel(28)).Key(0.8f, Kneel(36));
  a.Key(1.05f, Kneel(30));
  a.Key(1.3f, Kneel(37)).Key(1.5f, Held(Kneel(32)));
  a.Show(kFace, 0, "face_hurt").Show(kFace, 0.45f, "face_sad");
  return a;
}

AnimBuilder Win1() {
  AnimBuilder a("Win1", 1.25f, false);
  Pose ready = With(Pose{}, {{Torso, -12}, {Head, 8}, {ArmFU, -20}, {ArmFL, 90}, {ArmBU, -30}, {ArmBL, 30}});
  ready[HipY] = -0.18f;
  ready = Feet(ready, 0.1f, -0.08f);
  Pose leap = With(Pose{}, {{Torso, 4},
                            {Head, 12},
                            {ArmFU, 178},
                            {ArmFL, 0},
                            {ArmBU, -40},
                            {ArmBL, 20},
                            {LegFU, 60},
                            {LegFL, -100},
                            {LegBU, 10},
                            {LegBL, -80},
                            {FootF, -20},
                            {FootB, -35}});
  // Set directly, as no foot is on the ground in the leap. The landing pose below goes back to
  // Feet.
  leap[HipY] = 0.38f;
  SwordAt(leap, 100);
  Pose land = With(Pose{}, {{Torso, -8}, {Head, 10}, {ArmFU, 175}, {ArmFL, 5}, {ArmBU, -30}, {ArmBL, 20}});
  land[HipY] = -0.14f;
  land = Feet(land, 0.12f, -0.1f);
  SwordAt(land, 95);
  Pose pose = With(Rest(), {{Torso, 3}, {Head, 10}, {ArmFU, 172}, {ArmFL, 8}, {ArmBU, -25}, {ArmBL, 25}});
  SwordAt(pose, 92);
  // The last two keys are the same pose, which keeps the sword raised from 0.9 s to the end.
  a.Key(0, Rest()).Key(0.2f, Held(ready)).Key(0.45f, leap).Key(0.68f, land).Key(0.9f, pose).Key(1.25f, Held(pose));
  a.Show(kFace, 0, "face_happy");
  return a;
}

AnimBuilder Win2() {
  AnimBuilder a("Win2", 1.4f, false);
  auto vee = [](float lift, float wave) {
    Pose p = With(Pose{}, {{Torso, 4}, {Head, 12}, {ArmFU, 125 + wave}, {ArmFL, 25}, {ArmBU, 165 - wave}, {ArmBL, 10}});
    // A lift above 0 means the hop: fixed leg angles and the hip at that height. Otherwise the hip
    // sinks by 0.06 and the feet are solved onto the ground. Zero counts as standing.
    if (lift > 0) {
      p = With(p, {{LegFU, 25}, {LegFL, -50}, {LegBU, -10}, {LegBL, -55}, {FootF, -30}, {FootB, -35}});
      p[HipY] = lift;
    } else {
      p[HipY] = -0.06f;
      p = Feet(p, 0.1f, -0.09f);
    }
    return p;
  };
  // Two hops peak at 0.35 and 0.65 s, then only the arms move. wave is added to one arm and taken
  // from the other: 14 gives 139 and 151 degrees, so they close and open like a V.
  a.Key(0, Rest()).Key(0.2f, vee(0, 0)).Key(0.35f, vee(0.18f, 10)).Key(0.5f, vee(0, 0)).Key(0.65f, vee(0.18f, 10));
  a.Key(0.8f, vee(0, -5)).Key(1.0f, vee(0, 14)).Key(1.2f, vee(0, -6)).Key(1.4f, Held(vee(0, 8)));
  a.Show(kFace, 0, "face_happy");
  return a;
}

AnimBuilder Win3() {
  AnimBuilder a("Win3", 1.6f, false);
  auto step = [](bool front) {
    Pose p = With(Pose{}, {{Torso, front ? -4.0f : 6.0f}, {Head, front ? 8.0f : 14.0f}});
    p[ArmFU] = front ? 160 : 30;
    p[ArmFL] = front ? 20 : 80;
    p[ArmBU] = front ? 30 : 160;
    p[ArmBL] = front ? 80 : 20;
    // One leg is raised by plain angles and the other is solved to a point near the hip's centre
    // and set flat. Plant then puts the hip at the right height over the standing leg. front also
    // swaps the roles of the arms.
    if (front) {
      p = With(p, {{LegFU, 70}, {LegFL, -90}, {FootF, -25}});
      LegTo(p, Side::Back, {-0.04f, Rig::kFootRadius});
      FootFlat(p, Side::Back);
    } else {
      p = With(p, {{LegBU, 60}, {LegBL, -95}, {FootB, -25}});
      LegTo(p, Side::Front, {0.04f, Rig::kFootRadius});
      FootFlat(p, Side::Front);
    }
    Plant(p);
    SwordAt(p, front ? 110.0f : 30.0f);
    return p;
  };
  Pose finale = With(Rest(), {{Torso, 5}, {Head, 12}, {ArmFU, 150}, {ArmFL, 15}, {ArmBU, 145}, {ArmBL, 15}});
  SwordAt(finale, 70);
  a.Key(0, Rest()).Key(0.22f, step(true)).Key(0.44f, step(false)).Key(0.66f, step(true)).Key(0.88f, step(false));
  a.Key(1.15f, Held(finale)).Key(1.6f, Held(finale));
  a.Show(kFace, 0, "face_happy");
  return a;
}

AnimBuilder Excited() {
  AnimBuilder a("Excited", 0.6f, true);
  auto hop = [](bool up) {
    // The near arm waves ahead of the face, not across it.
    Pose p = With(Pose{}, {{Torso, up ? 4.0f : -6.0f},
                           {Head, 12},
                           {ArmFU, up ? 128.0f : 110.0f},
                           {ArmFL, up ? 35.0f : 55.0f},
                           {ArmBU, up ? 165.0f : 140.0f},
                           {ArmBL, up ? 10.0f : 35.0f}});
    // Keep the two cases apart: Feet would stretch the legs back to the floor during a hop.
    if (up) {
      p = With(p, {{LegFU, 20}, {LegFL, -40}, {LegBU, -8}, {LegBL, -45}, {FootF, -30}, {FootB, -35}});
      p[HipY] = 0.12f;
    } else {
      p[HipY] = -0.08f;
      p = Feet(p, 0.09f, -0.08f);
    }
    return p;
  };
  // Two equal hops of 0.3 s fill the 0.6 s loop.
  a.Key(0, Held(hop(false))).Key(0.15f, hop(true)).Key(0.3f, Held(hop(false))).Key(0.45f, hop(true));
  a.Show(kFace, 0, "face_happy").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder SetFree() {
  AnimBuilder a("Set_free", 1.6f, false);
  Pose tied = With(Rest(), {{Torso, -6}, {Head, -18}});
  // The hands are placed relative to the hip, 0.13 and 0.15 behind it and slightly below, as if
  // bound behind the back. ArmTo replaces the arm angles that came from the rest pose.
  ArmTo(tied, Side::Front, Rig::Hip(tied) + Vector2{-0.13f, -0.04f});
  ArmTo(tied, Side::Back, Rig::Hip(tied) + Vector2{-0.15f, -0.02f});
  Pose burst = With(Rest(), {{Torso, 8}, {Head, 12}, {ArmFU, 120}, {ArmFL, 15}, {ArmBU, -120}, {ArmBL, 15}});
  Pose ready = With(Pose{}, {{Torso, -10}, {Head, 10}, {ArmFU, 60}, {ArmFL, 30}, {ArmBU, -60}, {ArmBL, 30}});
  ready[HipY] = -0.16f;
  ready = Feet(ready, 0.1f, -0.08f);
  Pose leap = With(Pose{}, {{Torso, 4},
                            {Head, 14},
                            {ArmFU, 160},
                            {ArmFL, 10},
                            {ArmBU, 150},
                            {ArmBL, 10},
                            {LegFU, 40},
                            {LegFL, -80},
                            {LegBU, -5},
                            {LegBL, -70},
                            {FootF, -30},
                            {FootB, -35}});
  leap[HipY] = 0.32f;
  Pose land = With(Pose{}, {{Torso, -6}, {Head, 10}, {ArmFU, 150}, {ArmFL, 15}, {ArmBU, 140}, {ArmBL, 15}});
  land[HipY] = -0.1f;
  land = Feet(land, 0.1f, -0.08f);
  Pose wave = With(Rest(), {{Torso, 3}, {Head, 12}, {ArmFU, 160}, {ArmFL, 25}, {ArmBU, 20}, {ArmBL, 20}});
  // The tied pose is keyed at 0 and 0.25 s, so it stands still before the burst. The surprised
  // face comes at 0.4 s, just ahead of the burst at 0.45 s.
  a.Key(0, Held(tied)).Key(0.25f, Held(tied)).Key(0.45f, Held(burst)).Key(0.7f, ready).Key(0.92f, leap);
  // The last key differs only in ArmFL, from 25 to -20, which makes a single wave of the hand.
  a.Key(1.12f, land).Key(1.35f, wave).Key(1.6f, Held(With(wave, {{ArmFL, -20}})));
  a.Show(kFace, 0, "face_sad").Show(kFace, 0.4f, "face_surprised").Show(kFace, 0.75f, "face_happy");
  a.Show(kWeapon, 0, std::nullopt);
  return a;
}

// ---- climbing and hanging

// Hanging by both hands from a bar or ledge at `grip`, feet off the ground.
Pose Hang(Vector2 gripF, Vector2 gripB, float swing) {
  // The hip's height is the higher grip less the reach of a straight raised arm, plus 0.01 so that
  // the arm keeps a trace of a bend. With grips at 2.1 and 1.94 the 2.1 decides, and the other arm
  // bends to reach its lower point. Callers may change the legs afterwards, but a change to hip,
  // body or torso needs ArmTo again.
  Pose p = With(
      Pose{},
      {{Body, swing}, {Head, 8}, {LegFU, 10}, {LegFL, -18}, {LegBU, -4}, {LegBL, -14}, {FootF, -30}, {FootB, -35}});
  // Raise the body until both hands reach their grip.
  p[HipY] = std::max(gripF.y, gripB.y) - (Rig::kHipHeight + Rig::kShoulder + Rig::kUpperArm + Rig::kForearm) + 0.01f;
  ArmTo(p, Side::Front, gripF);
  ArmTo(p, Side::Back, gripB);
  return p;
}

AnimBuilder ClimbUp() {
  AnimBuilder a("Climb_up", 0.4f, false);
  // Both hands keep these points in all three climbing poses while the hip goes up to 0.3 and then
  // 0.5. The ledge therefore stays still and the body moves past it.
  Vector2 ledgeF{0.36f, 1.08f};
  Vector2 ledgeB{0.32f, 1.06f};
  Pose reach = With(Pose{}, {{Torso, -18}, {Head, 14}, {LegFU, 35}, {LegFL, -40}});
  Plant(reach);
  ArmTo(reach, Side::Front, ledgeF);
  ArmTo(reach, Side::Back, ledgeB);
  Pose pull = With(
      Pose{},
      {{Torso, -35}, {Head, 25}, {LegFU, 100}, {LegFL, -125}, {LegBU, -10}, {LegBL, -30}, {FootF, -10}, {FootB, -40}});
  pull[HipY] = 0.3f;
  pull[HipX] = 0.05f;
  ArmTo(pull, Side::Front, ledgeF);
  ArmTo(pull, Side::Back, ledgeB);
  Pose over = With(Pose{}, {{Torso, -40}, {Head, 30}, {LegBU, -30}, {LegBL, -40}, {FootB, -40}});
  over[HipY] = 0.5f;
  over[HipX] = 0.16f;
  // The ledge's top is at 1.1, and adding the foot radius puts the sole and not the ankle on it.
  LegTo(over, Side::Front, {0.36f, 1.1f + Rig::kFootRadius});
  FootFlat(over, Side::Front);
  ArmTo(over, Side::Front, ledgeF);
  ArmTo(over, Side::Back, ledgeB);
  a.Key(0, Rest()).Key(0.1f, reach).Key(0.26f, pull).Key(0.4f, Held(over));
  a.Show(kFace, 0, "face_determined").Show(kWeapon, 0, std::nullopt);
  return a;
}

// Clinging to a wall in front (x = 0.3), hands up, feet against it.
Pose Cling(float handF, float handB, float footF, float footB, float breathe) {
  Pose p = With(Pose{}, {{Torso, -6}, {Head, 20}});
  // breathe moves only the hip. Hands and feet have absolute targets, so the limbs bend to make up
  // for it and the grip does not slip.
  p[HipY] = 0.35f + breathe;
  p[HipX] = 0.02f;
  const float wall = 0.28f;
  ArmTo(p, Side::Front, {wall, handF});
  // The back hand and both feet stop 0.03, 0.04 and 0.07 short of the front hand's x, so the limbs
  // do not lie on one line.
  ArmTo(p, Side::Back, {wall - 0.03f, handB});
  LegTo(p, Side::Front, {wall - 0.04f, footF});
  LegTo(p, Side::Back, {wall - 0.07f, footB});
  FootFlat(p, Side::Front, 70);
  FootFlat(p, Side::Back, 70);
  return p;
}

AnimBuilder ClimbIdle() {
  AnimBuilder a("Climb_idle", 1.2f, true);
  a.Key(0, Held(Cling(2.02f, 1.86f, 0.62f, 0.38f, 0))).Key(0.6f, Held(Cling(2.02f, 1.86f, 0.62f, 0.38f, -0.025f)));
  a.Show(kFace, 0, "face_up").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder ClimbLadder() {
  AnimBuilder a("Climb_ladder", 0.5f, true);
  // The front hand is high when the front foot is low, and the other side is the reverse. p2 swaps
  // the values of p0, and p1 and p3 are the moment when the limbs pass each other, with the hip
  // 0.04 higher.
  Pose p0 = Cling(2.08f, 1.7f, 0.44f, 0.72f, 0.0f);
  Pose p1 = Cling(1.9f, 1.9f, 0.58f, 0.58f, 0.04f);
  Pose p2 = Cling(1.7f, 2.08f, 0.72f, 0.44f, 0.0f);
  Pose p3 = Cling(1.9f, 1.9f, 0.58f, 0.58f, 0.04f);
  a.Key(0, p0).Key(0.125f, p1).Key(0.25f, p2).Key(0.375f, p3);
  a.Show(kFace, 0, "face_determined").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder MonkeyClimbIdle() {
  AnimBuilder a("Monkey_climb_idle", 1.4f, true);
  const float bar = 2.1f;
  Pose l = Hang({0.1f, bar}, {0.02f, bar}, 4);
  // Only leg angles change after Hang, so the arms it solved still reach the bar.
  l = With(l, {{LegFU, 18}, {LegBU, -8}});
  Pose r = Hang({0.1f, bar}, {0.02f, bar}, -4);
  r = With(r, {{LegFU, 4}, {LegBU, 6}, {LegFL, -26}});
  a.Key(0, Held(l)).Key(0.7f, Held(r));
  a.Show(kFace, 0, "face_up").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder MonkeyClimb() {
  // One hand forward every 0.5 s, one bar step of a unit each.
  AnimBuilder a("Monkey_climb", 1.0f, true);
  // The hand that grips drifts back from 0.42 through 0.18 to -0.12 as the body passes under it.
  // The free hand swings forward, 0.16 below the bar at mid-swing. The second half repeats the
  // first with the hands exchanged, so the loop closes.
  const float bar = 2.1f;
  Pose frontAhead = Hang({0.42f, bar}, {-0.12f, bar}, -6);
  frontAhead = With(frontAhead, {{LegFU, -15}, {LegFL, -30}, {LegBU, 25}, {LegBL, -20}});
  Pose backSwings = Hang({0.18f, bar}, {0.24f, bar - 0.16f}, 0);
  backSwings = With(backSwings, {{LegFU, 10}, {LegFL, -20}, {LegBU, 10}, {LegBL, -35}});
  Pose backAhead = Hang({-0.12f, bar}, {0.42f, bar}, -6);
  backAhead = With(backAhead, {{LegFU, 25}, {LegFL, -20}, {LegBU, -15}, {LegBL, -30}});
  Pose frontSwings = Hang({0.24f, bar - 0.16f}, {0.18f, bar}, 0);
  frontSwings = With(frontSwings, {{LegFU, 10}, {LegFL, -35}, {LegBU, 10}, {LegBL, -20}});
  a.Key(0, frontAhead).Key(0.25f, backSwings).Key(0.5f, backAhead).Key(0.75f, frontSwings);
  a.Show(kFace, 0, "face_determined").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder Hanging() {
  AnimBuilder a("Hanging", 1.6f, true);
  // The same grip points as at the start of Climb, so a climb from this pose begins with the hands
  // in place.
  Vector2 gripF{0.14f, 1.86f};
  Vector2 gripB{0.08f, 1.86f};
  Pose l = Hang(gripF, gripB, 5);
  l = With(l, {{LegFU, 14}, {LegBU, 2}});
  ArmTo(l, Side::Front, gripF);
  ArmTo(l, Side::Back, gripB);
  Pose r = Hang(gripF, gripB, -4);
  r = With(r, {{LegFU, -2}, {LegBU, -10}, {LegFL, -8}});
  ArmTo(r, Side::Front, gripF);
  ArmTo(r, Side::Back, gripB);
  a.Key(0, Held(l)).Key(0.8f, Held(r));
  a.Show(kFace, 0, "face_up").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder Climb() {
  // From hanging at a ledge to standing on it, 1.8 units higher (where the game moves the
  // hero when this ends).
  AnimBuilder a("Climb", 1.1f, false);
  // The hip rises from the hang to 0.75, 1.28 and 1.5 and ends 1.8 above the rest pose. The hands
  // keep the first grip through the pull, then move forward onto the ledge as the body comes over
  // it.
  Vector2 gripF{0.14f, 1.86f};
  Vector2 gripB{0.08f, 1.86f};
  Pose hang = Hang(gripF, gripB, 0);
  Pose pull = With(
      Pose{},
      {{Torso, -12}, {Head, 20}, {LegFU, 60}, {LegFL, -90}, {LegBU, 20}, {LegBL, -60}, {FootF, -20}, {FootB, -30}});
  pull[HipY] = 0.75f;
  ArmTo(pull, Side::Front, gripF);
  ArmTo(pull, Side::Back, gripB);
  Pose over = With(Pose{}, {{Torso, -45}, {Head, 30}, {LegBU, -20}, {LegBL, -50}, {FootB, -30}});
  over[HipY] = 1.28f;
  over[HipX] = 0.06f;
  // The ledge is at 1.8. This foot passes 0.02 above it, and the kneeling pose then sets it down
  // at exactly the foot radius.
  LegTo(over, Side::Front, {0.3f, 1.8f + Rig::kFootRadius + 0.02f});
  FootFlat(over, Side::Front);
  ArmTo(over, Side::Front, {0.24f, 1.86f});
  ArmTo(over, Side::Back, {0.18f, 1.86f});
  Pose kneel = With(Pose{}, {{Torso, -25}, {Head, 15}, {ArmFU, 30}, {ArmFL, 30}, {ArmBU, 20}, {ArmBL, 30}});
  kneel[HipY] = 1.8f - 0.3f;
  kneel[HipX] = 0.12f;
  LegTo(kneel, Side::Front, {0.34f, 1.8f + Rig::kFootRadius});
  FootFlat(kneel, Side::Front);
  LegTo(kneel, Side::Back, {-0.2f, 1.8f + 0.08f});
  FootFlat(kneel, Side::Back, -50);
  Pose stand = Rest();
  // The rest pose moved up by the full 1.8, so that once the hero has been moved, an unshifted
  // rest pose shows the same picture.
  stand[HipY] += 1.8f;
  a.Key(0, hang).Key(0.3f, pull).Key(0.58f, over).Key(0.85f, kneel).Key(1.1f, stand);
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.9f, "face").Show(kWeapon, 0, std::nullopt);
  return a;
}

AnimBuilder Dutch() {
  // A feet-first slide under a low ceiling, leaning back, the back hand skimming the floor.
  AnimBuilder a("Dutch", 0.4f, true);
  // jitter shakes hip and front foot by its own value and is scaled up for angles: 0.012 turns the
  // upper arm by 2.4 degrees and the head by about 0.5. The back foot and the skimming hand have
  // fixed targets, so they stay on the floor.
  auto slide = [](float jitter) {
    Pose p = With(Pose{}, {{Body, 62}, {Torso, 4}, {Head, -38 + jitter * 40}, {ArmFU, 95 + jitter * 200}, {ArmFL, 30}});
    p[HipY] = -Rig::kHipHeight + 0.17f + jitter;
    LegTo(p, Side::Front, {0.74f, 0.07f + jitter});
    FootFlat(p, Side::Front, 55);
    LegTo(p, Side::Back, {0.18f, 0.05f});
    FootFlat(p, Side::Back, -20);
    ArmTo(p, Side::Back, {-0.38f, 0.06f});
    return p;
  };
  a.Key(0, slide(0)).Key(0.1f, slide(0.012f)).Key(0.2f, slide(-0.004f)).Key(0.3f, slide(0.01f));
  a.Show(kFace, 0, "face_determined");
  return a;
}

AnimBuilder SitDown() {
  AnimBuilder a("Sit_down", 1.2f, true);
  // The seat sets the hip height, so Plant is not called. bob is added to both hip and hand
  // targets, which keeps the arms' reach much the same, and it tips the torso by 80 times its
  // value: 0.015 gives 1.2 degrees.
  auto seat = [](float bob, float look) {
    Pose p = With(Pose{},
                  {{Torso, -6 + bob * 80}, {Head, 6 + look}, {LegFU, 88}, {LegFL, -92}, {LegBU, 80}, {LegBL, -86}});
    p[HipY] = -0.36f + bob;
    FootFlat(p, Side::Front);
    FootFlat(p, Side::Back);
    ArmTo(p, Side::Front, {0.36f, 0.74f + bob});
    ArmTo(p, Side::Back, {0.33f, 0.72f + bob});
    return p;
  };
  a.Key(0, Held(seat(0, 0))).Key(0.3f, seat(0.015f, 6)).Key(0.6f, Held(seat(0, 10))).Key(0.9f, seat(0.015f, 4));
  a.Show(kFace, 0, "face_happy").Show(kWeapon, 0, std::nullopt);
  return a;
}

// ---- attacks (each raises "Attack" once, at the strike)

Pose Stance(float lean, float front, float back) {
  // The head turns back by 0.6 of the lean, so a lean of -14 leaves it at 8.4. Callers that change
  // the hip afterwards must call Feet again, while the arms can be set freely.
  Pose p = With(Pose{}, {{Torso, lean}, {Head, -lean * 0.6f}, {ArmBU, 30}, {ArmBL, 40}});
  p[HipY] = -0.08f;
  return Feet(p, front, back);
}

AnimBuilder Attack1() {
  // A rising slash: the blade sweeps from low behind, under, to high in front.
  AnimBuilder a("Attack1", 0.45f, false);
  // The blade goes through -160, -60, 35 and 100 degrees. The extra key at 0.15 s takes it under
  // the hand, as each step stays below half a turn. Lean and foot positions creep forward with it.
  Pose wind = Stance(10, 0.2f, -0.14f);
  wind = With(wind, {{ArmFU, -50}, {ArmFL, 15}, {ArmBU, 50}});
  SwordAt(wind, -160);
  Pose under = Stance(-8, 0.22f, -0.15f);
  under = With(under, {{ArmFU, 25}, {ArmFL, 5}, {ArmBU, 10}});
  SwordAt(under, -60);
  Pose strike = Stance(-14, 0.24f, -0.16f);
  strike = With(strike, {{ArmFU, 105}, {ArmFL, 5}, {ArmBU, -35}, {ArmBL, 30}});
  SwordAt(strike, 35);
  Pose follow = With(strike, {{ArmFU, 150}, {ArmFL, 10}, {Torso, -6}});
  SwordAt(follow, 100);
  a.Key(0, Rest()).Key(0.1f, Held(wind)).Key(0.15f, under).Key(0.2f, strike).Key(0.3f, Held(follow)).Key(0.45f, Rest());
  // Same time as the strike key. In each attack these two times must be changed together, or the
  // hit is felt before or after the blow is seen.
  a.Event(0.2f, "Attack");
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.4f, "face");
  return a;
}

AnimBuilder Attack2() {
  AnimBuilder a("Attack2", 0.5f, false);
  Pose raise = Stance(10, 0.16f, -0.12f);
  raise = With(raise, {{ArmFU, 172}, {ArmFL, 18}, {ArmBU, 60}, {ArmBL, 20}});
  // Stance left the hip at -0.08. Raising it to 0 needs a second Feet call, and chop does the same
  // at -0.2, so the blow comes down with the whole body.
  raise[HipY] = 0.0f;
  raise = Feet(raise, 0.16f, -0.12f);
  SwordAt(raise, 165);
  Pose chop = Stance(-28, 0.26f, -0.18f);
  chop[HipY] = -0.2f;
  chop = Feet(chop, 0.26f, -0.18f);
  chop = With(chop, {{ArmFU, 70}, {ArmFL, 0}, {ArmBU, -20}, {ArmBL, 30}});
  SwordAt(chop, -25);
  // chop is keyed at 0.25 and 0.35 s, so the blade rests for a moment after the strike.
  a.Key(0, Rest()).Key(0.15f, Held(raise)).Key(0.25f, chop).Key(0.35f, Held(chop)).Key(0.5f, Rest());
  a.Event(0.25f, "Attack");
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.45f, "face");
  return a;
}

AnimBuilder Attack3() {
  AnimBuilder a("Attack3", 0.6f, false);
  Pose coil = Stance(6, 0.1f, -0.16f);
  // The hip moves from -0.06 back to 0.05 and then 0.16 forward across coil, step and lunge, while
  // the front foot goes from 0.1 to 0.36 and 0.6. The step between them breaks up the long stride.
  coil[HipX] = -0.06f;
  coil[HipY] = -0.14f;
  coil = Feet(coil, 0.1f, -0.16f);
  coil = With(coil, {{ArmFU, 10}, {ArmFL, 120}, {ArmBU, 60}});
  SwordAt(coil, 0);
  Pose lunge = With(Pose{}, {{Torso, -14}, {Head, 10}, {ArmBU, -50}, {ArmBL, 20}});
  lunge[HipX] = 0.16f;
  lunge[HipY] = -0.22f;
  lunge = Feet(lunge, 0.6f, -0.38f);
  lunge = With(lunge, {{ArmFU, 88}, {ArmFL, 0}});
  SwordAt(lunge, -2);
  Pose step = With(Pose{}, {{Torso, -6}, {Head, 6}, {ArmBU, 0}, {ArmBL, 30}});
  step[HipX] = 0.05f;
  step[HipY] = -0.16f;
  step = Feet(step, 0.36f, -0.28f);
  step = With(step, {{ArmFU, 60}, {ArmFL, 40}});
  SwordAt(step, -5);
  a.Key(0, Rest()).Key(0.15f, Held(coil)).Key(0.22f, step).Key(0.28f, lunge).Key(0.42f, Held(lunge)).Key(0.6f, Rest());
  a.Event(0.28f, "Attack");
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.55f, "face");
  return a;
}

AnimBuilder AirAttack() {
  AnimBuilder a("Air attack", 0.45f, false);
  // Starts from the airborne pose and changes only what the swing needs. The clip begins and ends
  // in that pose, so it can interrupt a jump or fall and hand back to it.
  Pose raise = With(Air(),
                    {{Body, 10}, {ArmFU, 165}, {ArmFL, 20}, {LegFU, 70}, {LegFL, -110}, {LegBU, 40}, {LegBL, -100}});
  SwordAt(raise, 150);
  Pose slash = With(
      Air(),
      {{Body, -25}, {ArmFU, 55}, {ArmFL, 0}, {ArmBU, -40}, {LegFU, 50}, {LegFL, -70}, {LegBU, -20}, {LegBL, -60}});
  SwordAt(slash, -50);
  Pose end = Air();
  SwordAt(end, 0);
  a.Key(0, Air()).Key(0.1f, Held(raise)).Key(0.2f, slash).Key(0.3f, Held(slash)).Key(0.45f, end);
  a.Event(0.2f, "Attack");
  a.Show(kFace, 0, "face_determined");
  return a;
}
// ---- the home screen's figures ("Menu Movement/..."): walks, a run, idles and a jump into a
// hole in the ground

// A walking cycle: one foot always down, the body highest over the standing leg.
AnimBuilder WalkCycle(const char* name, float duration, const Gait& g, float torso, float head, float bob,
                      float armSwing) {
  AnimBuilder a(name, duration, true);
  const int keys = 8;
  float stanceHip = 0.0f;
  // Built like RunCycle, with phase 0 first because it measures the standing hip height.
  for (int k = 0; k < keys; ++k) {
    float ph = static_cast<float>(k) / static_cast<float>(keys);
    Pose p;
    p[Torso] = torso + 1.0f * std::cos(2.0f * kTau * ph);
    p[Head] = head;
    GaitLeg(p, Side::Front, ph, g);
    GaitLeg(p, Side::Back, ph + 0.5f, g);
    float swing = std::sin(kTau * ph);
    p[ArmFU] = 6 - armSwing * swing;
    p[ArmFL] = 18 - 4 * swing;
    p[ArmBU] = -6 + armSwing * swing;
    p[ArmBL] = 18 + 4 * swing;
    if (k == 0) {
      Plant(p);
      stanceHip = p[HipY];
    }
    // The plus sign turns the bob of the run around: highest at phases 0 and 0.5 and lowest at
    // 0.25 and 0.75. Split legs reach less far down, so the body has to sink there to keep the
    // feet on the ground.
    p[HipY] = stanceHip + bob * (1.0f + std::cos(2.0f * kTau * ph)) * 0.5f;
    SwordAt(p, 215 + 6 * swing);
    a.Key(duration * ph, p);
  }
  return a;
}

std::vector<AnimBuilder> MenuWalks() {
  Gait walk;
  walk.thighCenter = 2;
  walk.thighAmp = 24;
  walk.kneeMin = 6;
  walk.kneeAmp = 40;
  walk.toeDrop = 12;
  // The variants are copies of walk and change only what is listed, so an edit to walk reaches all
  // four clips unless a variant sets that field.
  Gait bouncy = walk;
  bouncy.kneeAmp = 55;
  Gait stroll = walk;
  stroll.thighAmp = 18;
  stroll.kneeAmp = 30;
  Gait march = walk;
  // Gives the thigh a range of -20 to 48 degrees and the knee a bend of up to 81, which lifts the
  // knees high.
  march.thighCenter = 14;
  march.thighAmp = 34;
  march.kneeAmp = 75;
  AnimBuilder plain = WalkCycle("Menu Movement/Walk", 1.0f, walk, -3, 2, 0.02f, 22);
  plain.Show(kFace, 0, "face");
  AnimBuilder hop = WalkCycle("Menu Movement/Walk2", 0.8f, bouncy, -5, 6, 0.06f, 30);
  hop.Show(kFace, 0, "face_happy");
  AnimBuilder slow = WalkCycle("Menu Movement/Walk3", 1.3f, stroll, 4, 10, 0.015f, 12);
  slow.Show(kFace, 0, "face").Show(kFace, 0.9f, "face_blink").Show(kFace, 1.0f, "face");
  AnimBuilder stomp = WalkCycle("Menu Movement/Walk4", 0.9f, march, -1, 4, 0.03f, 45);
  stomp.Show(kFace, 0, "face_determined");
  return {plain, hop, slow, stomp};
}

AnimBuilder JumpInHole() {
  // Crouches, leaps up, turns head down in the air and dives into the ground below its feet.
  AnimBuilder a("Menu Movement/Jump_In_MineCraft", 1.1f, false);
  // The hip carries the whole leap here: -0.2, then 0.9, 1.1, 0.05 and 0.02. The body turns from
  // upright through -120 to -175, so it is almost head down when it reaches the ground.
  Pose crouch = With(Pose{}, {{Torso, -14}, {Head, 6}, {ArmFU, -30}, {ArmFL, 40}, {ArmBU, -40}, {ArmBL, 30}});
  crouch[HipY] = -0.2f;
  crouch = Feet(crouch, 0.1f, -0.08f);
  Pose leap = With(Air(), {{ArmFU, 170}, {ArmBU, 165}, {ArmFL, 5}, {ArmBL, 5}, {Head, 10}});
  leap[HipY] = 0.9f;
  Pose turn = With(leap, {{Body, -120}, {LegFU, 20}, {LegFL, -20}, {LegBU, 10}, {LegBL, -15}});
  turn[HipY] = 1.1f;
  Pose dive = With(turn, {{Body, -175}, {LegFU, 0}, {LegFL, 0}, {LegBU, 0}, {LegBL, 0}, {ArmFU, 180}, {ArmBU, 180}});
  dive[HipY] = 0.05f;  // the head at the ground: it goes in there
  Pose gone = dive;
  gone[HipY] = 0.02f;
  // The sword is set on each pose separately because the poses were copied from one another before
  // this, and each has its own arm angles.
  SwordAt(crouch, 230);
  SwordAt(leap, 120);
  SwordAt(turn, 90);
  SwordAt(dive, 90);
  SwordAt(gone, 90);
  a.Key(0, Rest()).Key(0.2f, Held(crouch)).Key(0.45f, leap).Key(0.62f, turn).Key(0.85f, dive).Key(1.1f, Held(gone));
  a.Show(kFace, 0, "face_determined").Show(kFace, 0.45f, "face_happy");
  // Into the hole: every part is gone once the head reaches the ground.
  for (const char* slot : {"back", "upperArmB", "forearmB", "gloveB", "thighB", "shinB",     "footB",    "torso",
                           "suit", "emblem",    "thighF",   "shinF",  "footF",  "hairBack",  "head",     "helmet",
                           "face", "mask",      "hair",     "hat",    "weapon", "upperArmF", "forearmF", "gloveF"}) {
    // 0.86 s is just after the dive key at 0.85 s. Slots are cleared one by one, so a slot added
    // to the hero must be added to this list or it stays visible above the hole.
    a.Show(slot, 0.86f, std::nullopt);
  }
  return a;
}
}  // namespace

std::vector<AnimBuilder> HeroAnimations::All() {
  // The hero's clips come first and the home screen's after them, and the vector keeps this order.
  std::vector<AnimBuilder> all = {Idle1(),
                                  Idle2(),
                                  Idle3(),
                                  Run(),
                                  RunIce(),
                                  CarefulWalk(),
                                  Push(),
                                  Jump1(),
                                  Jump2(),
                                  Jump3(),
                                  Jump4(),
                                  Fall1(),
                                  Fall2(),
                                  Fall3(),
                                  Land1(),
                                  Land2(),
                                  Land3(),
                                  Unbalance(),
                                  FallDie(),
                                  Lose(),
                                  Win1(),
                                  Win2(),
                                  Win3(),
                                  Excited(),
                                  SetFree(),
                                  ClimbUp(),
                                  ClimbIdle(),
                                  ClimbLadder(),
                                  MonkeyClimbIdle(),
                                  MonkeyClimb(),
                                  Hanging(),
                                  Climb(),
                                  Dutch(),
                                  SitDown(),
                                  Attack1(),
                                  Attack2(),
                                  Attack3(),
                                  AirAttack()};
  // The home figures' moves, after the hero's own.
  std::vector<AnimBuilder> menu = {Idle1().Rename("Menu Movement/Idle1"),
                                   Idle2().Rename("Menu Movement/Idle2"),
                                   Idle3().Rename("Menu Movement/Idle3"),
                                   Win2().Rename("Menu Movement/Idle4"),
                                   Excited().Rename("Menu Movement/Idle5"),
                                   Win3().Rename("Menu Movement/Idle6"),
                                   Win1().Rename("Menu Movement/Idle7"),
                                   Run().Rename("Menu Movement/Run"),
                                   JumpInHole()};
  // The vector returned by MenuWalks lives until the loop ends, so w stays valid, and push_back
  // stores a copy of each walk.
  for (AnimBuilder& w : MenuWalks()) menu.push_back(w);
  all.insert(all.end(), menu.begin(), menu.end());
  return all;
}

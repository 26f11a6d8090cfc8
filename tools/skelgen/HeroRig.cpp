/*
 * Converts poses between joint angles and world positions. The forward functions walk outward from
 * the hip, adding each channel to its parent's world angle; the inverse ones solve for a world
 * target and subtract that parent angle to get the channel back. Nothing is stored outside the
 * Pose, so order matters: set hip, Body and Torso before reaching, the leg before its foot, and
 * the arm before the sword.
 */
#include "HeroRig.h"

#include <algorithm>
#include <cmath>

#include "core/Mathf.h"

namespace {
Vector2 Dir(float deg) { return {std::cos(deg * Mathf::Deg2Rad), std::sin(deg * Mathf::Deg2Rad)}; }
float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }
// Brings an angle into [-180, 180): 270 becomes -90 and 180 becomes -180. fmod keeps the sign of
// its input, hence the extra turn for negative results.
float Wrap(float deg) {
  float d = std::fmod(deg + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

Ch Upper(Side s, bool arm) { return arm ? (s == Side::Back ? ArmBU : ArmFU) : (s == Side::Back ? LegBU : LegFU); }
Ch Lower(Side s, bool arm) { return arm ? (s == Side::Back ? ArmBL : ArmFL) : (s == Side::Back ? LegBL : LegFL); }

float UpperArmWorld(const Pose& p, Side s) { return Rig::TorsoAngle(p) + 180.0f + p[Upper(s, true)]; }
float ForearmWorld(const Pose& p, Side s) { return UpperArmWorld(p, s) + p[Lower(s, true)]; }
// Legs hang from Body alone, so a Torso lean moves the arms and head but leaves the feet in place.
float ThighWorld(const Pose& p, Side s) { return -90.0f + p[Body] + p[Upper(s, false)]; }
float ShinWorld(const Pose& p, Side s) { return ThighWorld(p, s) + p[Lower(s, false)]; }
float FootWorld(const Pose& p, Side s) { return ShinWorld(p, s) + 90.0f + p[s == Side::Back ? FootB : FootF]; }

// Two-bone reach: world angles of the upper and lower bone from `root` to `target`.
// `bendSign` +1 turns the lower bone counter-clockwise from the upper one.
void Reach(Vector2 root, Vector2 target, float l1, float l2, float bendSign, float& upper, float& lower) {
  Vector2 d = target - root;
  // Keeps the triangle solvable and the divisor below above zero. Two 0.38 leg bones give a range
  // of 0.0001 to 0.7599, so a target out of reach leaves the limb almost straight, pointing at it.
  float dist = std::clamp(d.magnitude(), std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
  float base = AngleOf(d);
  float cosA = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2.0f * l1 * dist), -1.0f, 1.0f);
  float a = std::acos(cosA) * Mathf::Rad2Deg;
  upper = base - bendSign * a;
  Vector2 joint = root + Dir(upper) * l1;
  // Aims at the clamped point, not at `target`, so the lower bone keeps its length.
  Vector2 toTarget = root + Dir(base) * dist - joint;
  lower = AngleOf(toTarget);
}
}  // namespace

const char* Rig::BoneOf(Ch c) {
  switch (c) {
    case HipX:
    case HipY:
    case Body: return "hip";
    case Torso: return "torso";
    case Head: return "head";
    case ArmBU: return "upperArmB";
    case ArmBL: return "forearmB";
    case ArmFU: return "upperArmF";
    case ArmFL: return "forearmF";
    case Hand: return "handF";
    case LegBU: return "thighB";
    case LegBL: return "shinB";
    case FootB: return "footB";
    case LegFU: return "thighF";
    case LegFL: return "shinF";
    case FootF: return "footF";
    case kChannels: break;
  }
  return "";
}

float Rig::TorsoAngle(const Pose& p) { return 90.0f + p[Body] + p[Torso]; }
Vector2 Rig::Hip(const Pose& p) { return {p[HipX], kHipHeight + p[HipY]}; }
Vector2 Rig::Neck(const Pose& p) { return Hip(p) + Dir(TorsoAngle(p)) * kTorso; }
Vector2 Rig::Shoulder(const Pose& p) { return Hip(p) + Dir(TorsoAngle(p)) * kShoulder; }
Vector2 Rig::HeadCenter(const Pose& p) { return Neck(p) + Dir(TorsoAngle(p) + p[Head]) * kHeadCenter; }
Vector2 Rig::Elbow(const Pose& p, Side s) { return Shoulder(p) + Dir(UpperArmWorld(p, s)) * kUpperArm; }
Vector2 Rig::Wrist(const Pose& p, Side s) { return Elbow(p, s) + Dir(ForearmWorld(p, s)) * kForearm; }
Vector2 Rig::Knee(const Pose& p, Side s) { return Hip(p) + Dir(ThighWorld(p, s)) * kThigh; }
Vector2 Rig::Ankle(const Pose& p, Side s) { return Knee(p, s) + Dir(ShinWorld(p, s)) * kShin; }
float Rig::SwordAngle(const Pose& p) { return ForearmWorld(p, Side::Front) + kHandRest + p[Hand]; }

void Rig::ArmTo(Pose& p, Side s, Vector2 target) {
  float upper = 0;
  float lower = 0;
  Reach(Shoulder(p), target, kUpperArm, kForearm, 1.0f, upper, lower);
  p[Upper(s, true)] = Wrap(upper - (TorsoAngle(p) + 180.0f));
  p[Lower(s, true)] = Wrap(lower - upper);
}

void Rig::LegTo(Pose& p, Side s, Vector2 target) {
  float upper = 0;
  float lower = 0;
  Reach(Hip(p), target, kThigh, kShin, -1.0f, upper, lower);
  p[Upper(s, false)] = Wrap(upper - (-90.0f + p[Body]));
  p[Lower(s, false)] = Wrap(lower - upper);
}

void Rig::FootFlat(Pose& p, Side s, float tilt) {
  Ch c = s == Side::Back ? FootB : FootF;
  // Cleared first so FootWorld returns the angle without the foot's old offset, which would
  // otherwise be counted in the correction.
  p[c] = 0.0f;
  p[c] = Wrap(tilt - FootWorld(p, s));
}

void Rig::SwordAt(Pose& p, float worldDeg) {
  p[Hand] = 0.0f;
  // In an all-zero pose the blade stands at 270 + 60 = 330 degrees, so asking for 0 gives
  // Wrap(-330) = 30.
  p[Hand] = Wrap(worldDeg - SwordAngle(p));
}

float Rig::LowestSole(const Pose& p) {
  float lowest = 1e9f;
  for (Side s : {Side::Back, Side::Front}) {
    Vector2 a = Ankle(p, s);
    Vector2 f = Dir(FootWorld(p, s));
    for (float along : {kHeel, kToe}) lowest = std::min(lowest, (a + f * along).y - kFootRadius);
  }
  return lowest;
}

// Both soles follow HipY one for one, so a single step is exact. Ankles placed earlier by LegTo
// shift by the same amount.
void Rig::Plant(Pose& p) { p[HipY] -= LowestSole(p); }

Pose With(Pose base, std::initializer_list<std::pair<Ch, float>> values) {
  for (auto [c, v] : values) base[c] = v;
  return base;
}

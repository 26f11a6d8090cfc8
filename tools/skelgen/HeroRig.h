#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/Vector2.h"

// The hero's rig as the generator sees it: the animated channels, their bones, the bone
// lengths, and forward/inverse kinematics so poses can be written as joint angles or as
// places for hands and feet.
//
// Angles are offsets from the setup pose in degrees, counter-clockwise; the hero faces +x.
//   Body        rotates the whole figure about the hip
//   Torso, Head lean: + leans back (toward -x), - leans forward
//   Arm*U       upper arm: 0 hangs down, + swings forward and up
//   Arm*L       forearm: + bends the elbow (forearm swings forward)
//   Leg*U       thigh: 0 straight down, + swings forward (knee up)
//   Leg*L       shin: - bends the knee (shin swings back)
//   Foot*       + lifts the toes
//   Hand        turns the sword hand (front), + turns the blade up
// B is the back (far) limb, F the front (near) limb.
enum Ch {
  HipX,
  HipY,
  Body,
  Torso,
  Head,
  ArmBU,
  ArmBL,
  ArmFU,
  ArmFL,
  Hand,
  LegBU,
  LegBL,
  FootB,
  LegFU,
  LegFL,
  FootF,
  kChannels
};

enum class Side { Back, Front };

struct Pose {
  std::array<float, kChannels> v{};
  // Zero tangent at this key: the motion eases into and out of it (a held or struck pose).
  bool hold = false;

  float& operator[](Ch c) { return v[static_cast<size_t>(c)]; }
  float operator[](Ch c) const { return v[static_cast<size_t>(c)]; }
};

namespace Rig {
inline constexpr float kHipHeight = 0.80f;
inline constexpr float kTorso = 0.45f;
inline constexpr float kShoulder = 0.41f;  // along the torso
inline constexpr float kUpperArm = 0.27f;
inline constexpr float kForearm = 0.25f;
inline constexpr float kThigh = 0.38f;
inline constexpr float kShin = 0.38f;
inline constexpr float kHeadCenter = 0.19f;  // along the head bone
inline constexpr float kHeadRadius = 0.16f;
inline constexpr float kFootRadius = 0.04f;
inline constexpr float kHeel = -0.02f;  // foot capsule ends along the foot bone
inline constexpr float kToe = 0.10f;
inline constexpr float kHandRest = 60.0f;  // sword hand setup angle to the forearm

// The bone each channel moves, and whether it is the hip's translation.
const char* BoneOf(Ch c);

// World positions (feet of the setup pose at the origin).
Vector2 Hip(const Pose& p);
Vector2 Neck(const Pose& p);
Vector2 Shoulder(const Pose& p);
Vector2 HeadCenter(const Pose& p);
Vector2 Elbow(const Pose& p, Side s);
Vector2 Wrist(const Pose& p, Side s);
Vector2 Knee(const Pose& p, Side s);
Vector2 Ankle(const Pose& p, Side s);
float TorsoAngle(const Pose& p);  // world degrees
float SwordAngle(const Pose& p);  // world degrees of the blade

// Sets the arm so the wrist reaches `target` (as near as the arm allows); the elbow bends
// the natural way (forearm forward).
void ArmTo(Pose& p, Side s, Vector2 target);
// Sets the leg so the ankle reaches `target`; the knee points forward.
void LegTo(Pose& p, Side s, Vector2 target);
// Turns the foot flat (sole level) or by `tilt` degrees from flat.
void FootFlat(Pose& p, Side s, float tilt = 0.0f);
// Points the sword at a world angle by turning the hand.
void SwordAt(Pose& p, float worldDeg);
// Moves the hip up or down so the lowest sole point rests on y = 0.
void Plant(Pose& p);
// The lowest point of both soles.
float LowestSole(const Pose& p);
}  // namespace Rig

// A copy of `base` with some channels set.
Pose With(Pose base, std::initializer_list<std::pair<Ch, float>> values);

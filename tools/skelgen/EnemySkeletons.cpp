/*
 * Builds the rigs of seven creatures, each as one RigBuilder holding bones, drawn parts and
 * animations. A builder lays out its bones from the root outwards, hangs shapes on them from back
 * to front, then adds animations that move the bones by name. The bone names tie these steps
 * together, so a rename has to reach the parts and the animations too. Repeating moves use Wave,
 * one-off or frozen ones use Keys, and no animation gives the same bone and channel both. Strike
 * events share their time with the key of the blow. All() runs the builders in a fixed order.
 */
#include "EnemySkeletons.h"

#include <string>
#include <tuple>
#include <vector>

#include "Shapes.h"

namespace {
using namespace Shapes;
using Ch = Motion::Channel;

// Small details such as eyes, tusks and spikes pass thinner outlines of their own, from 0.008 to
// 0.016, because this width would fill too much of them.
constexpr double kO = 0.022;  // outline of every part, as the hero's

// A round eye with a shine, centred on its bone; `iris` tints the ball.
Json Eye(double r, const std::string& iris = kInk) {
  // The shine sits up and towards +x, the way the creatures face, at 0.35 r on both axes with a
  // radius of 0.4 r. Its far edge is about 0.495 r + 0.4 r = 0.895 r from the centre, so it stays
  // inside the ball at any size. For r = 0.035 the offset is 0.01225 and the radius 0.014.
  return Json::array({Circle(P(0, 0), r, iris, 0.012), Circle(P(r * 0.35, r * 0.35), r * 0.4, kWhite)});
}

// A line with the ink outline, for thin limbs.
Json Limb(Json points, double width, const std::string& color) {
  // Line makes the stroke first, then the outline keys are written onto the object it returned.
  // The outline stays 0.016 wide whatever the limb's width. The points come in by value, so they
  // can be moved on without emptying the caller's array.
  Json l = Line(std::move(points), width, color);
  l["outline"] = kInk;
  l["outlineWidth"] = 0.016;
  return l;
}

// ---- spider: a low, wide body on eight bent legs, red eyes and fangs.
RigBuilder Spider() {
  const char* body = "#3A2F4D";
  // The legs on the side away from the viewer use this darker tone and the near ones the body
  // colour, which is what tells the two rows apart.
  const char* far = "#2A2238";
  const char* mark = "#E0443E";
  RigBuilder r("spider");
  // Parents are added before their children, and offsets count from the parent: the fangs end up
  // at x 0.2 + 0.13 = 0.33 and y 0.38 - 0.02 - 0.08 = 0.28. The body's height of 0.38 is also the
  // drop of a leg from hip to foot, so the two must change together.
  r.Bone("body", "", 0, 0.38).Bone("abdomen", "body", -0.18, 0.05).Bone("head", "body", 0.2, -0.02);
  r.Bone("fangs", "head", 0.13, -0.08).Bone("eyes", "head", 0.08, 0.05);
  // Hip positions from front to back. The far row is shifted by -0.03 and sits 0.02 higher, so leg
  // 0 starts at x 0.13 on the far side and 0.16 on the near side, and neither row hides the other.
  // The loops for parts, gait and death use the same indices 0 to 3.
  const double legX[4] = {0.16, 0.06, -0.04, -0.14};
  for (int i = 0; i < 4; ++i) {
    r.Bone("legB" + std::to_string(i), "body", legX[i] - 0.03, 0.0);
    r.Bone("legF" + std::to_string(i), "body", legX[i], -0.02);
  }
  auto leg = [](int i, const std::string& fill) {
    // Front legs reach forward, back legs backward; the knee stands above the body.
    double reach = 0.5 - 0.3 * i;
    // Legs 0 to 3 get a reach of 0.5, 0.2, -0.1 and -0.4, so the sign alone turns the last two
    // backwards. Leg 0 has its knee at (0.3, 0.24) and its foot at (0.5, -0.38), measured from its
    // own hip.
    return Json::array({Limb(Points({{0, 0}, {reach * 0.6, 0.24}, {reach, -0.38}}), 0.04, fill)});
  };
  // Later parts cover earlier ones, so the far legs go in before the body and the near legs after
  // the eyes. Moving either loop would put a row of legs on the wrong side of the body.
  for (int i = 0; i < 4; ++i) r.Part("legB" + std::to_string(i), "legB" + std::to_string(i), leg(i, far));
  r.Part("abdomen", "abdomen",
         Json::array({Ellipse(-0.12, 0.04, 0.3, 0.24, 8, body, kO),
                      Polygon(Points({{-0.2, 0.16}, {-0.12, 0.07}, {-0.2, -0.02}, {-0.28, 0.07}}), mark),
                      Circle(P(-0.05, 0.16), 0.035, Shade(body, 1.4))}));
  r.Part("head", "head", Json::array({Circle(P(0, 0), 0.17, body, kO)}));
  r.Part("fangs", "fangs",
         Json::array({Polygon(Points({{-0.03, 0.02}, {0.04, 0.02}, {0.02, -0.09}}), "#F2EEE4", 0.012),
                      Polygon(Points({{-0.09, 0.02}, {-0.02, 0.02}, {-0.05, -0.08}}), "#F2EEE4", 0.012)}));
  // Each tuple is the centre and radius of one eye. Ball and shine are pushed as a pair, so a
  // shine covers its own ball; the 0.045 eye gets a shine of radius 0.01575, offset by 0.0135. One
  // bone carries all three eyes, so they close together.
  Json eyes = Json::array();
  for (auto [x, y, rr] :
       std::vector<std::tuple<double, double, double>>{{0, 0, 0.045}, {-0.07, 0.04, 0.032}, {0.05, 0.06, 0.028}}) {
    eyes.push_back(Circle(P(x, y), rr, mark, 0.012));
    eyes.push_back(Circle(P(x + rr * 0.3, y + rr * 0.3), rr * 0.35, kWhite));
  }
  r.Part("eyes", "eyes", eyes);
  for (int i = 0; i < 4; ++i) r.Part("legF" + std::to_string(i), "legF" + std::to_string(i), leg(i, body));

  // Neighbours in a row are half a cycle apart, and so are the two rows. legF0, legF2, legB1 and
  // legB3 swing together, since the phase of 1.0 that legB1 and legB3 get is a whole cycle and
  // equals 0. The other four swing against them.
  auto gait = [&](Motion& m, float swing) {
    for (int i = 0; i < 4; ++i) {
      float phase = (i % 2) * 0.5f;
      m.Wave("legF" + std::to_string(i), Ch::Rotate, swing, 1, phase);
      m.Wave("legB" + std::to_string(i), Ch::Rotate, swing, 1, phase + 0.5f);
    }
  };
  // The returned reference is used up before the next Animation call, so nothing here depends on
  // it staying valid after that. Keep this order when adding moves to a clip.
  Motion& walk = r.Animation("walk", 0.6f);
  gait(walk, 14);
  // The body bobs twice per leg cycle, once for each set of legs that takes the weight. Whole
  // cycle counts let the loop close without a jump.
  walk.Wave("body", Ch::MoveY, 0.02f, 2).Wave("abdomen", Ch::Rotate, 3, 1);
  Motion& run = r.Animation("run", 0.36f);
  gait(run, 22);
  run.Wave("body", Ch::MoveY, 0.03f, 2).Wave("abdomen", Ch::Rotate, 5, 1).Wave("head", Ch::Rotate, 3, 2);
  // A scale rests at 1 and not at 0, so scale waves that breathe pass 1.0 as their last argument,
  // and scale keys start from 1. Around 0 the part would be flattened.
  r.Animation("idle", 1.6f)
      .Wave("body", Ch::MoveY, 0.015f, 1)
      .Wave("abdomen", Ch::ScaleY, 0.04f, 1, 0.0f, 1.0f)
      .Wave("fangs", Ch::Rotate, 6, 2)
      .Wave("legF0", Ch::Rotate, 6, 1)
      .Blink("eyes", 1.1f);
  // Rears up, then lunges with the fangs; the bite lands at the lunge.
  r.Animation("attack", 0.5f)
      .Keys("body", Ch::Rotate, {{0, 0}, {0.18f, 14}, {0.26f, -10}, {0.5f, 0}})
      .Keys("body", Ch::MoveX, {{0, 0}, {0.18f, -0.06f}, {0.26f, 0.14f}, {0.5f, 0}})
      .Keys("fangs", Ch::Rotate, {{0, 0}, {0.18f, 25}, {0.26f, -20}, {0.5f, 0}})
      .Keys("legF0", Ch::Rotate, {{0, 0}, {0.18f, 35}, {0.26f, -10}, {0.5f, 0}})
      .Keys("legF1", Ch::Rotate, {{0, 0}, {0.18f, 20}, {0.26f, -5}, {0.5f, 0}});
  // The call names no animation, so it has to stay behind the attack's keys and before the next
  // Animation call. Its 0.26 s is the time of the lunge keys; move both or neither.
  r.Event(0.26f, "bite");
  // The recoil peaks at 0.08 s and then eases off more slowly. Each channel ends on its rest
  // value, 0 for the move and 1 for the scales, so the clip leaves the body as it found it.
  r.Animation("hit", 0.35f)
      .Keys("body", Ch::MoveX, {{0, 0}, {0.08f, -0.12f}, {0.35f, 0}})
      .Keys("body", Ch::ScaleY, {{0, 1}, {0.08f, 0.8f}, {0.35f, 1}})
      .Keys("eyes", Ch::ScaleY, {{0, 1}, {0.08f, 0.2f}, {0.3f, 1}});
  // Rolls onto its back with its legs curled.
  Motion& dead = r.Animation("dead", 0.6f);
  // The lift of 0.2 falls at 0.3 s, when the body has done 160 of its 180 degrees. Unlike attack
  // and hit, the clip ends away from rest, because this is the pose the spider stays in.
  dead.Keys("body", Ch::Rotate, {{0, 0}, {0.3f, 160}, {0.6f, 180}})
      .Keys("body", Ch::MoveY, {{0, 0}, {0.3f, 0.2f}, {0.6f, 0.1f}});
  for (int i = 0; i < 4; ++i) {
    // Near legs end at 40, 20, 0 and -20 degrees and far legs at 30, 10, -10 and -30. No two legs
    // share an angle, so the rows stay readable once the spider lies still.
    dead.Keys("legF" + std::to_string(i), Ch::Rotate, {{0, 0}, {0.4f, 40.0f - 20.0f * i}});
    dead.Keys("legB" + std::to_string(i), Ch::Rotate, {{0, 0}, {0.4f, 30.0f - 20.0f * i}});
  }
  dead.Keys("eyes", Ch::ScaleY, {{0, 1}, {0.2f, 0.15f}});
  return r;
}

// ---- cow: a tall, boxy patched body on four legs, horns and a pink muzzle.
RigBuilder Cow() {
  const char* white = "#F4F1EA";
  const char* far = "#D9D4C8";
  const char* patch = "#2B2A33";
  const char* pink = "#F2A7B5";
  const char* hoof = "#4A3B33";
  RigBuilder r("cow");
  r.Bone("body", "", 0, 0.75);
  // legBB and legFB are the far pair, at the rear and the front. legBF and legFF are the near
  // pair, set 0.06 further forward and 0.04 lower, so all four legs can be seen from the side.
  r.Bone("legBB", "body", -0.38, -0.12).Bone("legFB", "body", 0.28, -0.12);
  r.Bone("legBF", "body", -0.32, -0.16).Bone("legFF", "body", 0.34, -0.16);
  r.Bone("tail", "body", -0.55, 0.12).Bone("head", "body", 0.55, 0.2).Bone("eye", "head", 0.05, 0.09);
  auto leg = [&](const std::string& fill) {
    // The hoof's lower edge is 0.56 + 0.05 = 0.61 below the hip. The far hips are at 0.75 - 0.12 =
    // 0.63 and the near ones at 0.59, which puts the hooves within 0.02 of the ground line. A
    // change to the body's height needs the same change here.
    return Json::array(
        {Capsule(P(0, 0), P(0, -0.5), 0.075, fill, kO), Rect(P(0, -0.56), P(0.16, 0.1), 0.03, hoof, kO)});
  };
  r.Part("legBB", "legBB", leg(far)).Part("legFB", "legFB", leg(far));
  r.Part("tail", "tail",
         Json::array({Limb(Points({{0, 0}, {-0.12, -0.2}, {-0.1, -0.42}}), 0.035, white),
                      Ellipse(-0.1, -0.46, 0.05, 0.07, 0, patch, 0.012)}));
  // The body goes in after the far legs and the tail, so it hides their roots. Within the array
  // the patches follow the white box for the same reason.
  r.Part("body", "body",
         Json::array({Rect(P(0, 0), P(1.2, 0.62), 0.24, white, kO), Ellipse(-0.25, 0.1, 0.2, 0.16, 20, patch),
                      Ellipse(0.25, -0.1, 0.16, 0.12, -10, patch), Ellipse(-0.05, -0.26, 0.14, 0.06, 0, pink)}));
  r.Part("legBF", "legBF", leg(white)).Part("legFF", "legFF", leg(white));
  // Horns and ear come before the skull, which covers their roots. The muzzle comes after it, with
  // the nostrils on top.
  r.Part("head", "head",
         Json::array(
             {Polygon(Points({{-0.08, 0.18}, {-0.2, 0.36}, {-0.02, 0.22}}), "#E8D9A8", 0.014),
              Polygon(Points({{0.08, 0.2}, {0.06, 0.4}, {0.16, 0.2}}), "#E8D9A8", 0.014),
              Ellipse(-0.13, 0.12, 0.1, 0.05, 25, white, 0.014), Rect(P(0.05, 0.05), P(0.36, 0.4), 0.15, white, kO),
              Ellipse(0.13, 0.14, 0.08, 0.06, 0, patch), Rect(P(0.16, -0.13), P(0.3, 0.2), 0.09, pink, kO),
              Circle(P(0.12, -0.13), 0.025, Shade(pink, 0.6)), Circle(P(0.24, -0.13), 0.025, Shade(pink, 0.6))}));
  r.Part("eye", "eye", Eye(0.035));

  auto trot = [](Motion& m, float swing) {
    // Diagonal legs share a phase: near front with far rear, then far front with near rear half a
    // cycle later.
    m.Wave("legFF", Ch::Rotate, swing, 1, 0.0f).Wave("legBB", Ch::Rotate, swing, 1, 0.0f);
    m.Wave("legFB", Ch::Rotate, swing, 1, 0.5f).Wave("legBF", Ch::Rotate, swing, 1, 0.5f);
  };
  Motion& walk = r.Animation("walk", 1.0f);
  trot(walk, 16);
  walk.Wave("body", Ch::MoveY, 0.02f, 2).Wave("head", Ch::Rotate, 4, 2, 0.25f).Wave("tail", Ch::Rotate, 14, 1);
  // The head dips by 28 degrees, stays down from 0.8 to 1.6 s and is up again by 2.2 s. The key at
  // 3.0 s repeats the first value at the clip's full length, so the loop closes smoothly.
  r.Animation("idle", 3.0f)
      .Keys("head", Ch::Rotate, {{0, 0}, {0.8f, -28}, {1.6f, -28}, {2.2f, 0}, {3.0f, 0}})
      .Wave("tail", Ch::Rotate, 18, 2)
      .Wave("body", Ch::ScaleY, 0.015f, 1, 0.0f, 1.0f)
      .Blink("eye", 2.5f);
  // A head butt.
  r.Animation("attack", 0.6f)
      .Keys("head", Ch::Rotate, {{0, 0}, {0.2f, 18}, {0.32f, -22}, {0.6f, 0}})
      .Keys("body", Ch::MoveX, {{0, 0}, {0.2f, -0.08f}, {0.32f, 0.15f}, {0.6f, 0}});
  r.Animation("dead", 0.7f)
      .Keys("body", Ch::Rotate, {{0, 0}, {0.4f, 170}, {0.7f, 180}})
      .Keys("body", Ch::MoveY, {{0, 0}, {0.3f, 0.3f}, {0.7f, 0.1f}})
      .Keys("legFF", Ch::Rotate, {{0, 0}, {0.4f, 30}})
      .Keys("legBF", Ch::Rotate, {{0, 0}, {0.4f, -30}})
      .Keys("eye", Ch::ScaleY, {{0, 1}, {0.2f, 0.15f}});
  return r;
}

// ---- piglin: an upright brute with a snout, tusks, a tunic and a spiked club.
RigBuilder Piglin() {
  const char* skin = "#E59A86";
  const char* far = "#C97F6C";
  const char* tunic = "#6B4A2E";
  const char* wood = "#8A5A33";
  RigBuilder r("piglin");
  // The hip is the root, with the legs and the torso as separate branches. Head, arms and club
  // hang from the torso, so a lean carries them along but leaves the legs alone.
  r.Bone("hip", "", 0, 0.62).Bone("legB", "hip", -0.08, 0).Bone("legF", "hip", 0.08, 0);
  r.Bone("torso", "hip", 0, 0.04).Bone("armB", "torso", -0.16, 0.48).Bone("head", "torso", 0.03, 0.62);
  r.Bone("eye", "head", 0.1, 0.08).Bone("armF", "torso", 0.14, 0.48).Bone("club", "armF", 0.0, -0.42);
  auto leg = [&](const std::string& fill) {
    return Json::array(
        {Capsule(P(0, 0), P(0, -0.5), 0.08, fill, kO), Rect(P(0.05, -0.58), P(0.2, 0.1), 0.04, "#3A2A1E", kO)});
  };
  auto arm = [&](const std::string& fill) { return Json::array({Capsule(P(0, 0), P(0, -0.4), 0.07, fill, kO)}); };
  r.Part("armB", "armB", arm(far)).Part("legB", "legB", leg(far));
  r.Part("torso", "torso",
         Json::array({Ellipse(0, 0.28, 0.26, 0.34, 0, skin, kO),
                      Polygon(Points({{-0.25, 0.25}, {0.25, 0.25}, {0.28, -0.05}, {-0.28, -0.05}}), tunic, kO),
                      Line(Points({{-0.27, 0.08}, {0.27, 0.08}}), 0.05, "#C9A23A")}));
  r.Part("legF", "legF", leg(skin));
  r.Part("head", "head",
         Json::array({Polygon(Points({{-0.12, 0.14}, {-0.2, 0.34}, {-0.02, 0.2}}), skin, kO),
                      Ellipse(0, 0.05, 0.22, 0.2, 0, skin, kO), Ellipse(0.19, -0.01, 0.09, 0.08, 0, "#F0B3A3", kO),
                      Circle(P(0.17, -0.01), 0.018, "#8C4A3C"), Circle(P(0.22, -0.01), 0.018, "#8C4A3C"),
                      Polygon(Points({{0.12, -0.1}, {0.16, -0.1}, {0.13, 0.0}}), "#FFF6E0", 0.01),
                      Line(Points({{0.04, 0.15}, {0.16, 0.12}}), 0.03, kInk)}));
  r.Part("eye", "eye", Eye(0.03));
  // The club goes in before armF, so the hand covers the handle. Its bone is 0.42 down the arm,
  // just past the arm's end at 0.4, which keeps the grip in the hand through any swing.
  r.Part(
      "club", "club",
      Json::array({Capsule(P(0, 0.06), P(0.32, 0.52), 0.045, wood, kO), Ellipse(0.33, 0.55, 0.1, 0.14, -35, wood, kO),
                   Polygon(Points({{0.3, 0.68}, {0.34, 0.76}, {0.37, 0.67}}), "#D8D8DC", 0.01),
                   Polygon(Points({{0.42, 0.58}, {0.5, 0.6}, {0.43, 0.52}}), "#D8D8DC", 0.01)}));
  r.Part("armF", "armF", arm(skin));

  r.Animation("idle", 1.8f)
      .Wave("torso", Ch::ScaleY, 0.02f, 1, 0.0f, 1.0f)
      .Wave("head", Ch::Rotate, 3, 1, 0.25f)
      .Wave("armF", Ch::Rotate, 4, 1)
      .Wave("armB", Ch::Rotate, 4, 1, 0.5f)
      .Blink("eye", 1.2f);
  // Each arm shares its phase with the leg of the other side. armF swings by 12 where armB swings
  // by 30, and about an angle of 20, as it holds the club. Two equal torso keys keep a lean of -8
  // for the whole clip.
  r.Animation("run", 0.5f)
      .Wave("legF", Ch::Rotate, 35, 1)
      .Wave("legB", Ch::Rotate, 35, 1, 0.5f)
      .Wave("armB", Ch::Rotate, 30, 1)
      .Wave("armF", Ch::Rotate, 12, 1, 0.5f, 20)
      .Wave("hip", Ch::MoveY, 0.04f, 2)
      .Keys("torso", Ch::Rotate, {{0, -8}, {0.5f, -8}});
  // Raises the club high and swings it down in front; the blow lands at 0.36 s.
  r.Animation("attack", 0.7f)
      .Keys("armF", Ch::Rotate, {{0, 0}, {0.28f, 150}, {0.36f, -30}, {0.7f, 0}})
      .Keys("club", Ch::Rotate, {{0, 0}, {0.28f, 20}, {0.36f, -30}, {0.7f, 0}})
      .Keys("torso", Ch::Rotate, {{0, 0}, {0.28f, 10}, {0.36f, -14}, {0.7f, 0}});
  // The club adds its own turn to those of arm and torso: 20 + 150 + 10 = 180 degrees at 0.28 s,
  // then -30 - 30 - 14 = -74 at 0.36 s. That is a sweep of 254 degrees in 0.08 s, and the event
  // marks its end.
  r.Event(0.36f, "club");
  return r;
}

// ---- bat: round body, big membrane wings, ears and fangs; flies, hangs and drops.
RigBuilder Bat() {
  const char* fur = "#4B3A66";
  const char* wing = "#2E2440";
  RigBuilder r("bat");
  r.Bone("body", "", 0, 0.0).Bone("wingB", "body", -0.04, 0.06).Bone("wingF", "body", 0.04, 0.04);
  r.Bone("eye", "body", 0.09, 0.05);
  auto wingShape = [&](const std::string& fill, double dir) {
    // dir multiplies only x, so 1 draws the wing towards +x and -1 draws its mirror image from the
    // same points. The root at (0, 0) lies on the bone, the point about which the wing flaps.
    return Json::array({Polygon(Points({{0, 0},
                                        {0.1 * dir, 0.2},
                                        {0.3 * dir, 0.32},
                                        {0.52 * dir, 0.22},
                                        {0.44 * dir, 0.1},
                                        {0.36 * dir, 0.13},
                                        {0.3 * dir, 0.02},
                                        {0.2 * dir, 0.07},
                                        {0.12 * dir, -0.02}}),
                                fill, kO)});
  };
  r.Part("wingB", "wingB", wingShape(Shade(wing, 0.8), -1));
  r.Part("wingF", "wingF", wingShape(wing, 1));
  r.Part("body", "body",
         Json::array({Polygon(Points({{-0.06, 0.1}, {-0.02, 0.27}, {0.04, 0.12}}), fur, kO),
                      Polygon(Points({{0.04, 0.1}, {0.12, 0.25}, {0.13, 0.08}}), fur, kO),
                      Ellipse(0, 0, 0.16, 0.15, 0, fur, kO),
                      Polygon(Points({{0.06, -0.07}, {0.09, -0.07}, {0.075, -0.12}}), kWhite, 0.008),
                      Polygon(Points({{0.11, -0.07}, {0.14, -0.07}, {0.125, -0.12}}), kWhite, 0.008)}));
  r.Part("eye", "eye", Eye(0.035, "#F5C542"));
  // The signs differ because the wing shapes are mirrored: 40 lifts the wing on the +x side and
  // -40 lifts the other, so both beat up and down together.
  r.Animation("fly", 0.4f)
      .Wave("wingF", Ch::Rotate, 40, 1)
      .Wave("wingB", Ch::Rotate, -40, 1)
      .Wave("body", Ch::MoveY, 0.05f, 1, 0.25f);
  // Upside down, wings folded, swaying.
  r.Animation("hang", 2.0f)
      .Keys("body", Ch::Rotate, {{0, 180}, {2.0f, 180}})
      .Keys("wingF", Ch::ScaleX, {{0, 0.45f}, {2.0f, 0.45f}})
      .Keys("wingB", Ch::ScaleX, {{0, 0.45f}, {2.0f, 0.45f}})
      .Wave("body", Ch::MoveX, 0.02f, 1)
      .Blink("eye", 1.4f);
  // The turn starts at 180, the angle that hang holds, so the drop begins without a snap. It ends
  // at 540, one full turn later and upside down again. The wing keys are mirrored by sign, as in
  // fly.
  r.Animation("die", 0.8f)
      .Keys("body", Ch::Rotate, {{0, 180}, {0.8f, 540}})
      .Keys("wingF", Ch::Rotate, {{0, 0}, {0.2f, 50}, {0.4f, -30}, {0.8f, 20}})
      .Keys("wingB", Ch::Rotate, {{0, 0}, {0.2f, -50}, {0.4f, 30}, {0.8f, -20}})
      .Keys("eye", Ch::ScaleY, {{0, 1}, {0.1f, 0.15f}});
  return r;
}

// ---- butterfly: two bright wing pairs on a thin body.
RigBuilder Butterfly() {
  const char* a = "#FF9F1C";
  const char* b = "#3A86FF";
  RigBuilder r("butterfly");
  r.Bone("body", "", 0, 0.1).Bone("wingB", "body", 0, 0.01).Bone("wingF", "body", 0, 0.0);
  auto wings = [&](double sx) {
    // sx narrows the x offsets and the horizontal radii of the wings. At 0.8 the upper wing's
    // radius is 0.056 and not 0.07, which sets the far pair apart, while the heights and the white
    // dot's size stay the same.
    return Json::array({Ellipse(0.02 * sx, 0.09, 0.07 * sx, 0.1, 20, a, 0.014),
                        Ellipse(0.0, -0.05, 0.05 * sx, 0.06, -20, b, 0.014), Circle(P(0.03 * sx, 0.1), 0.02, kWhite)});
  };
  r.Part("wingB", "wingB", wings(0.8));
  r.Part("body", "body",
         Json::array({Capsule(P(-0.07, 0), P(0.06, 0.01), 0.018, kInk, 0),
                      Line(Points({{0.05, 0.01}, {0.09, 0.06}}), 0.008, kInk),
                      Line(Points({{0.05, 0.01}, {0.1, 0.04}}), 0.008, kInk)}));
  r.Part("wingF", "wingF", wings(1.0));
  // The wings close by flattening in ScaleY, not by turning. They are back at 1 at 1.2 s, the
  // clip's full length, so the loop has no jump.
  r.Animation("idle", 1.2f)
      .Keys("wingF", Ch::ScaleY, {{0, 1}, {0.6f, 0.55f}, {1.2f, 1}})
      .Keys("wingB", Ch::ScaleY, {{0, 1}, {0.6f, 0.6f}, {1.2f, 1}});
  r.Animation("fly", 0.2f)
      .Wave("wingF", Ch::ScaleY, 0.8f, 1, 0.0f, 0.2f)
      .Wave("wingB", Ch::ScaleY, 0.7f, 1, 0.05f, 0.3f)
      .Wave("body", Ch::MoveY, 0.02f, 1);
  return r;
}

// ---- fish: a round striped fish with a waving tail.
RigBuilder Fish() {
  const char* body = "#2EC4B6";
  const char* stripe = "#FFBF69";
  RigBuilder r("fish");
  r.Bone("body", "", 0, 0).Bone("tail", "body", -0.22, 0).Bone("fin", "body", 0.0, 0.12).Bone("eye", "body", 0.14, 0.04);
  // The tail's root reaches x -0.22 + 0.02 = -0.20, inside the body's edge at -0.25. As the body
  // is added later, it hides the joint while the tail swings. The fin's base is tucked under the
  // body in the same way.
  r.Part("tail", "tail",
         Json::array({Polygon(Points({{0.02, 0}, {-0.18, 0.14}, {-0.14, 0}, {-0.18, -0.14}}), Shade(body, 0.8), kO)}));
  r.Part("fin", "fin", Json::array({Polygon(Points({{-0.1, 0}, {0.0, 0.1}, {0.08, 0}}), Shade(body, 0.8), kO)}));
  // The stripe ends stay inside the outline. At x = -0.05 the body's edge is 0.15 * sqrt(1 - 0.2 *
  // 0.2), about 0.147, and the stripe stops at 0.12. New body radii need new stripe lengths.
  r.Part(
      "body", "body",
      Json::array({Ellipse(0, 0, 0.25, 0.15, 0, body, kO), Line(Points({{-0.05, 0.12}, {-0.05, -0.12}}), 0.04, stripe),
                   Line(Points({{0.06, 0.13}, {0.06, -0.13}}), 0.035, stripe),
                   Line(Points({{0.2, -0.05}, {0.23, -0.06}}), 0.015, kInk)}));
  r.Part("eye", "eye", Eye(0.03));
  r.Animation("swim", 0.8f)
      .Wave("tail", Ch::Rotate, 22, 1)
      .Wave("body", Ch::Rotate, 3, 1, 0.5f)
      .Wave("fin", Ch::Rotate, 10, 1, 0.25f);
  return r;
}

// ---- mutant (the boss): a hunched, huge green brute with spiked back, tiny glowing eyes, a
// wide jaw full of teeth and long arms with claws. About 2.8 tall.
RigBuilder Mutant() {
  const char* skin = "#5E8C3A";
  const char* far = "#476E2B";
  const char* belly = "#A9C46C";
  const char* spike = "#D9D2B6";
  const char* glow = "#FF3B30";
  RigBuilder r("mutant");
  // The hip's height of 1.0 equals the depth of the soles below it, so the feet stand exactly on y
  // = 0.
  r.Bone("hip", "", 0, 1.0).Bone("legB", "hip", -0.28, 0).Bone("legF", "hip", 0.22, 0);
  // The fifth argument tilts the torso by -12 degrees at rest, which makes the hunch and carries
  // head, jaw, eyes and arms with it. The die clip counts on it: its last torso key is -78, and
  // -78 - 12 = -90 leaves the torso level.
  r.Bone("torso", "hip", 0, 0.05, -12).Bone("armB", "torso", -0.15, 1.05).Bone("head", "torso", 0.35, 1.2);
  r.Bone("jaw", "head", 0.2, -0.12).Bone("eyes", "head", 0.22, 0.14).Bone("armF", "torso", 0.35, 1.0);
  auto leg = [&](const std::string& fill) {
    return Json::array(
        {Capsule(P(0, 0), P(0.05, -0.5), 0.2, fill, kO), Capsule(P(0.05, -0.5), P(0.0, -0.92), 0.16, fill, kO),
         Polygon(Points({{-0.15, -0.92}, {0.35, -0.92}, {0.3, -1.0}, {-0.18, -1.0}}), Shade(fill, 0.7), kO)});
  };
  auto arm = [&](const std::string& fill) {
    return Json::array({Capsule(P(0, 0), P(0.1, -0.6), 0.17, fill, kO),
                        Capsule(P(0.1, -0.6), P(0.25, -1.15), 0.15, fill, kO),
                        Polygon(Points({{0.18, -1.22}, {0.22, -1.45}, {0.28, -1.24}}), spike, 0.014),
                        Polygon(Points({{0.28, -1.22}, {0.36, -1.42}, {0.36, -1.2}}), spike, 0.014),
                        Polygon(Points({{0.1, -1.2}, {0.08, -1.4}, {0.18, -1.22}}), spike, 0.014)});
  };
  r.Part("armB", "armB", arm(far)).Part("legB", "legB", leg(far));
  Json torso = Json::array();
  for (int i = 0; i < 5; ++i) {
    // The five spikes climb from y 0.25 to 1.13 while x moves from -0.42 to -0.26, following the
    // curve of the back. Their bases lie inside the torso ellipse, which is pushed after them and
    // hides the roots.
    double y = 0.25 + 0.22 * i, x = -0.42 + 0.04 * i;
    torso.push_back(Polygon(Points({{x + 0.05, y + 0.1}, {x - 0.28, y + 0.02}, {x + 0.05, y - 0.08}}), spike, 0.016));
  }
  torso.push_back(Ellipse(0, 0.62, 0.55, 0.72, 0, skin, kO));
  torso.push_back(Ellipse(0.16, 0.5, 0.3, 0.45, 0, belly));
  for (int i = 0; i < 3; ++i)
    torso.push_back(Line(Points({{0.0, 0.3 + 0.2 * i}, {0.32, 0.32 + 0.2 * i}}), 0.025, Shade(belly, 0.75)));
  r.Part("torso", "torso", torso);
  r.Part("legF", "legF", leg(skin));
  // The jaw goes in before the head, so the head covers its hinge. It is the head's child and
  // follows each nod; its own negative angles open the mouth.
  r.Part("jaw", "jaw",
         Json::array({Polygon(Points({{-0.3, 0.0}, {0.32, 0.02}, {0.26, -0.2}, {-0.22, -0.16}}), skin, kO),
                      Polygon(Points({{-0.12, 0.0}, {-0.08, 0.1}, {-0.04, 0.0}}), kWhite, 0.01),
                      Polygon(Points({{0.04, 0.01}, {0.08, 0.12}, {0.12, 0.01}}), kWhite, 0.01),
                      Polygon(Points({{0.2, 0.02}, {0.24, 0.12}, {0.28, 0.02}}), kWhite, 0.01)}));
  r.Part("head", "head",
         Json::array({Ellipse(0.05, 0.08, 0.36, 0.28, -5, skin, kO),
                      Polygon(Points({{-0.18, 0.0}, {0.34, -0.04}, {0.3, -0.12}, {-0.16, -0.1}}), "#3A1F1F"),
                      Polygon(Points({{-0.06, -0.06}, {-0.02, -0.16}, {0.02, -0.06}}), kWhite, 0.01),
                      Polygon(Points({{0.12, -0.07}, {0.16, -0.17}, {0.2, -0.07}}), kWhite, 0.01),
                      Polygon(Points({{-0.12, 0.3}, {-0.24, 0.5}, {-0.02, 0.34}}), spike, 0.016),
                      Line(Points({{0.1, 0.26}, {0.34, 0.2}}), 0.05, Shade(skin, 0.6))}));
  r.Part("eyes", "eyes",
         Json::array({Circle(P(0, 0), 0.06, glow, 0.014), Circle(P(0.02, 0.02), 0.022, "#FFE0A0"),
                      Circle(P(-0.16, 0.02), 0.045, glow, 0.014)}));
  r.Part("armF", "armF", arm(skin));

  r.Animation("idle", 2.0f)
      .Wave("torso", Ch::ScaleY, 0.025f, 1, 0.0f, 1.0f)
      .Wave("head", Ch::Rotate, 4, 1, 0.25f)
      .Wave("jaw", Ch::Rotate, 5, 2)
      .Wave("armF", Ch::Rotate, 5, 1)
      .Wave("armB", Ch::Rotate, 5, 1, 0.5f)
      .Blink("eyes", 1.6f);
  r.Animation("run", 0.7f)
      .Wave("legF", Ch::Rotate, 30, 1)
      .Wave("legB", Ch::Rotate, 30, 1, 0.5f)
      .Wave("armF", Ch::Rotate, 25, 1, 0.5f)
      .Wave("armB", Ch::Rotate, 25, 1)
      .Wave("hip", Ch::MoveY, 0.07f, 2)
      .Wave("head", Ch::Rotate, 4, 2);
  // Lunges the head forward with the jaw wide open; the bite lands at 0.45 s.
  r.Animation("attack", 0.9f)
      .Keys("torso", Ch::Rotate, {{0, 0}, {0.3f, 10}, {0.45f, -18}, {0.9f, 0}})
      .Keys("head", Ch::Rotate, {{0, 0}, {0.3f, 15}, {0.45f, -15}, {0.9f, 0}})
      .Keys("jaw", Ch::Rotate, {{0, 0}, {0.3f, -40}, {0.45f, 5}, {0.9f, 0}})
      .Keys("armF", Ch::Rotate, {{0, 0}, {0.3f, 60}, {0.45f, -40}, {0.9f, 0}});
  // The jaw is widest at 0.3 s, at -40, and snaps just past closed, to 5, at 0.45 s, while torso
  // and head swing from leaning back to leaning forward.
  r.Event(0.45f, "bite");
  // Crouch, spring up with arms raised (the move lasts 1.3 s), slam down.
  r.Animation("skill", 1.4f)
      .Keys("hip", Ch::MoveY, {{0, 0}, {0.25f, -0.25f}, {0.65f, 1.8f}, {1.25f, 0.0f}, {1.4f, -0.1f}})
      .Keys("armF", Ch::Rotate, {{0, 0}, {0.25f, -20}, {0.65f, 150}, {1.25f, -30}, {1.4f, 0}})
      .Keys("armB", Ch::Rotate, {{0, 0}, {0.25f, -20}, {0.65f, 140}, {1.25f, -30}, {1.4f, 0}})
      .Keys("legF", Ch::Rotate, {{0, 0}, {0.25f, 20}, {0.65f, -25}, {1.25f, 10}, {1.4f, 0}})
      .Keys("legB", Ch::Rotate, {{0, 0}, {0.25f, -20}, {0.65f, 25}, {1.25f, -10}, {1.4f, 0}})
      .Keys("jaw", Ch::Rotate, {{0, 0}, {0.65f, -30}, {1.25f, -35}, {1.4f, 0}});
  // Dazed: swaying, head lolling, jaw hanging, eyes half shut.
  r.Animation("stun", 1.6f)
      .Wave("torso", Ch::Rotate, 6, 1)
      .Wave("head", Ch::Rotate, 12, 1, 0.25f)
      .Keys("jaw", Ch::Rotate, {{0, -25}, {1.6f, -25}})
      .Keys("eyes", Ch::ScaleY, {{0, 0.35f}, {1.6f, 0.35f}})
      .Wave("armF", Ch::Rotate, 10, 1, 0.5f, -10)
      .Wave("armB", Ch::Rotate, 10, 1, 0.0f, -10);
  // Reels back, drops to its knees and falls flat.
  r.Animation("die", 1.6f)
      .Keys("torso", Ch::Rotate, {{0, 0}, {0.3f, 25}, {0.8f, 10}, {1.4f, -80}, {1.6f, -78}})
      .Keys("hip", Ch::MoveY, {{0, 0}, {0.8f, -0.45f}, {1.4f, -0.65f}})
      .Keys("legF", Ch::Rotate, {{0, 0}, {0.8f, 70}})
      .Keys("legB", Ch::Rotate, {{0, 0}, {0.8f, 60}})
      .Keys("head", Ch::Rotate, {{0, 0}, {0.3f, 30}, {1.4f, -20}})
      .Keys("jaw", Ch::Rotate, {{0, 0}, {0.3f, -45}, {1.4f, -20}})
      .Keys("armF", Ch::Rotate, {{0, 0}, {0.3f, 90}, {1.4f, 170}})
      .Keys("armB", Ch::Rotate, {{0, 0}, {0.3f, 80}, {1.4f, 160}})
      .Keys("eyes", Ch::ScaleY, {{0, 1}, {1.3f, 1}, {1.45f, 0.1f}});
  return r;
}
}  // namespace

// The braced list is copied into the vector, so RigBuilder must be copyable. A new enemy has to be
// added here to be part of the result.
std::vector<RigBuilder> EnemySkeletons::All() {
  return {Spider(), Cow(), Piglin(), Bat(), Butterfly(), Fish(), Mutant()};
}

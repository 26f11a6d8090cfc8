/*
 * Builds the bones, drawn parts and animations of ten pets in code and stores them in one skeleton
 * JSON. Each pet function fills its own PetBuilder in the same order: bones with parents before
 * children, then parts from back to front, then an Idle and an Action animation.
 * PetSkeleton::Write calls the ten functions and lets each builder add its data to five shared
 * JSON values, which go into the file at the end. The builders share no state, so one pet can
 * change without touching another. Within a pet, the bone names used in parts and motions have to
 * match the ones declared, and the order of the Part calls decides what covers what.
 */
#include "PetSkeleton.h"

#include <cmath>
#include <string>
#include <vector>

#include "PetBuilder.h"
#include "Shapes.h"

namespace {
using namespace Shapes;
using Ch = Motion::Channel;

// Given in the same world units as the shapes. Patches lying on an outlined shape, such as
// bellies, mostly pass 0 instead, and small details pass thinner values such as 0.014 or 0.012.
constexpr double kO = 0.018;  // outline of the pets' parts
// The last two digits are the alpha: 0x55 is 85 of 255, about a third, so the colour beneath shows
// through. It therefore has to be listed after the face or body it tints.
const char* kBlush = "#FF7A9A55";

// A round eye with a shine, centred on its bone.
Json Eye(double r) { return Json::array({Circle(P(0, 0), r, kInk), Circle(P(r * 0.35, r * 0.35), r * 0.38, kWhite)}); }

// A leg hanging from its bone: `length` down, a foot or paw of another colour at the end.
Json Leg(double length, double r, const std::string& fill, const std::string& foot) {
  // The bone's origin is the hip, so turning the bone swings the leg from its top. The round end
  // reaches r below `length`: the pig's leg (0.09, 0.034) ends 0.124 under its hip, which sits at
  // 0.2 - 0.08 = 0.12, so the foot meets the ground. Its foot runs from y -0.0764 to (0.0119,
  // -0.09), a little forward as the toes point to +x. Changing a leg's length or radius means
  // changing the body height too.
  return Json::array({Capsule(P(0, 0), P(0, -length), r, fill, kO),
                      Capsule(P(0, -length + r * 0.4), P(r * 0.35, -length), r, foot, 0)});
}

// The part of an ellipse (centred at the origin) between x1 and x2, for stripes.
Json EllipseBand(double rx, double ry, double x1, double x2, const std::string& fill, double inset = 0.006) {
  // Collects one closed ring: the upper edge from x1 to x2, then the lower edge back from x2 to
  // x1.
  std::vector<std::pair<double, double>> pts;
  // Eight steps give nine points on each edge, 18 in all, which is enough for the short curves of
  // a stripe.
  const int n = 8;
  for (int i = 0; i <= n; ++i) {
    // The product with i is taken first and is a double, so dividing by the int n loses nothing.
    // For a band from -0.075 to -0.045, i = 4 gives the middle, -0.06.
    double x = x1 + (x2 - x1) * i / n;
    // This is the ellipse's height at x, with ry reduced by the inset so that the stripe stops
    // short of the body's outline. With rx 0.13, ry 0.1 and x -0.075 it gives 0.094 * 0.817, about
    // 0.077. The max keeps the root's argument from going below zero when x lies at or beyond rx;
    // a negative one would yield NaN. rx itself must not be 0.
    pts.emplace_back(x, (ry - inset) * std::sqrt(std::max(0.0, 1.0 - (x / rx) * (x / rx))));
  }
  // Runs backwards so that the ring closes without crossing itself; going from x1 to x2 again
  // would turn the band into a bow tie.
  for (int i = n; i >= 0; --i) {
    double x = x1 + (x2 - x1) * i / n;
    pts.emplace_back(x, -(ry - inset) * std::sqrt(std::max(0.0, 1.0 - (x / rx) * (x / rx))));
  }
  // The band gets no outline of its own, so it reads as a marking on the body and not as a
  // separate part.
  return Polygon(Points(pts), fill);
}

// Four legs in two pairs; the far pair (B) is drawn before the body in a darker shade.
void FourLegs(PetBuilder& p, double frontX, double backX, double y, double farShift) {
  // Only bones are made here, so "body" has to be declared first, and the caller's Part calls have
  // to put the far legs before the body. The first letter after "leg" is front or back, the second
  // near (F) or far (B). A negative farShift sets the far pair back so it peeks out behind the
  // near one: for the axolotl the near front leg is at x 0.05 and the far one at 0.025.
  p.Bone("legBB", "body", backX + farShift, y).Bone("legFB", "body", frontX + farShift, y);
  p.Bone("legBF", "body", backX, y).Bone("legFF", "body", frontX, y);
}

// A four-legged trot: diagonal legs together.
void Trot(Motion& m, float swing) {
  // Both calls of a line share a phase, and the second line is half a cycle later, so one diagonal
  // swings forward while the other swings back. The motion's pet must have the four bones made by
  // FourLegs.
  m.Wave("legFF", Ch::Rotate, swing, 1, 0.0f).Wave("legBB", Ch::Rotate, swing, 1, 0.0f);
  m.Wave("legFB", Ch::Rotate, swing, 1, 0.5f).Wave("legBF", Ch::Rotate, swing, 1, 0.5f);
}

PetBuilder Axolotl() {
  const char* pink = "#F7B2C8";
  const char* far = "#E89AB3";
  const char* gill = "#E5527A";
  const char* belly = "#FCD6E3";
  PetBuilder p("axolotl", "Axolotl");
  // The empty parent puts the bone directly on the pet's ground point, so 0.12 is the height of
  // the body above the ground. The hips are 0.05 lower and the leg's capsule reaches another 0.05
  // + 0.02 down, which brings the feet to exactly 0.
  p.Bone("body", "", 0, 0.12);
  FourLegs(p, 0.05, -0.08, -0.05, -0.025);
  p.Bone("tail", "body", -0.12, 0.0).Bone("head", "body", 0.1, 0.03);
  // Gills and eye hang from the head, so they follow its nodding without keys of their own for it.
  p.Bone("gillsB", "head", -0.05, 0.04).Bone("gillsF", "head", -0.025, 0.025).Bone("eye", "head", 0.075, 0.025);
  auto leg = [](const std::string& fill) {
    return Json::array(
        {Capsule(P(0, 0), P(0.02, -0.05), 0.02, fill, 0.014), Circle(P(0.035, -0.058), 0.011, fill, 0.01)});
  };
  // Makes three stalks that fan out from the bone's origin, so one rotation wiggles the whole fan.
  // Both the near and the far gills use it and differ only in colour and place.
  auto gills = [](const std::string& fill) {
    Json s = Json::array();
    // The vector's type is spelled out because nested braces alone give the loop no element type
    // to deduce.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-0.03, 0.1}, {-0.075, 0.065}, {-0.09, 0.005}}) {
      s.push_back(Capsule(P(0, 0), P(x, y), 0.014, fill, 0.012));
      // The knob comes after its stalk and is wider (0.02 against 0.014), so it covers the stalk's
      // round end.
      s.push_back(Circle(P(x, y), 0.02, fill, 0.012));
    }
    return s;
  };
  // The far gills come first, so that the head hides their roots; the near ones are added after
  // the head and lie on top of it.
  p.Part("gillsB", "gillsB", gills("#C9405F"));
  p.Part("legBB", "legBB", leg(far)).Part("legFB", "legFB", leg(far));
  // The tail's root reaches x 0.02 on its bone, which is -0.1 on the body, while the body's round
  // end extends back to -0.165. The body is drawn later and covers that overlap, so no gap opens
  // when the tail swings.
  p.Part(
      "tail", "tail",
      Json::array(
          {Polygon(Points({{0.02, 0.05}, {-0.12, 0.05}, {-0.24, 0.015}, {-0.27, -0.01}, {-0.12, -0.04}, {0.02, -0.05}}),
                   pink, kO),
           Line(Points({{-0.02, 0.035}, {-0.2, 0.01}}), 0.01, belly)}));
  p.Part("body", "body",
         Json::array({Capsule(P(-0.1, 0), P(0.06, 0), 0.065, pink, kO),
                      Capsule(P(-0.08, -0.03), P(0.05, -0.03), 0.03, belly, 0)}));
  p.Part("legBF", "legBF", leg(pink)).Part("legFF", "legFF", leg(pink));
  p.Part("head", "head",
         Json::array({Ellipse(0.03, 0, 0.1, 0.075, 0, pink, kO),
                      Line(Points({{0.07, -0.035}, {0.1, -0.047}, {0.125, -0.03}}), 0.011, kInk),
                      Circle(P(0.06, -0.03), 0.018, kBlush)}));
  p.Part("gillsF", "gillsF", gills(gill));
  p.Part("eye", "eye", Eye(0.017));

  p.Animation("Idle", 2.2f)
      .Wave("gillsF", Ch::Rotate, 10, 2)
      .Wave("gillsB", Ch::Rotate, 10, 2, 0.2f)
      .Wave("body", Ch::ScaleY, 0.03f, 1, 0.0f, 1.0f)
      .Wave("tail", Ch::Rotate, 8, 1, 0.25f)
      .Wave("head", Ch::Rotate, 3, 1)
      .Blink("eye", 1.3f);
  // A reference is kept because Trot has to add the leg waves to the same motion. Idle was
  // completed in one chain before this, so nothing still uses its reference when the new animation
  // is added.
  Motion& action = p.Animation("Action", 0.6f);
  Trot(action, 30);
  action.Wave("body", Ch::Rotate, 4, 2)
      .Wave("body", Ch::MoveY, 0.012f, 2, 0.25f, 0.012f)
      .Wave("tail", Ch::Rotate, 18, 1, 0.5f)
      .Wave("head", Ch::Rotate, 4, 1, 0.5f)
      .Wave("gillsF", Ch::Rotate, 15, 2)
      .Wave("gillsB", Ch::Rotate, 15, 2, 0.15f);
  return p;
}

PetBuilder Camel() {
  const char* tan = "#D9A760";
  const char* far = "#BF8E4C";
  const char* light = "#EBCB94";
  const char* hoof = "#6B4A2E";
  PetBuilder p("camel", "Camel");
  p.Bone("body", "", 0, 0.44);
  // The Action writes its leg waves out and does not use Trot: it gives the two near legs phase 0
  // and the two far legs phase 0.5, where Trot would pair them diagonally.
  FourLegs(p, 0.13, -0.12, -0.08, -0.03);
  // The head bone sits at (0.09, 0.22) on the neck, the very point where the neck's capsule ends.
  // The two have to change together, or the head comes off the neck.
  p.Bone("tail", "body", -0.2, 0.02).Bone("neck", "body", 0.15, 0.03).Bone("head", "neck", 0.09, 0.22);
  p.Bone("eye", "head", 0.025, 0.02);
  // Takes the hoof colour from the function by reference, which is fine as the lambda is used only
  // inside it.
  auto leg = [&](const std::string& fill) {
    Json s = Leg(0.32, 0.026, fill, hoof);
    // The knee sits halfway down the 0.32 leg and is added last, a little wider than the leg
    // (0.032 against 0.026), so it shows as a bulge.
    s.push_back(Circle(P(0, -0.16), 0.032, fill, kO));
    return s;
  };
  p.Part("legBB", "legBB", leg(far)).Part("legFB", "legFB", leg(far));
  p.Part("tail", "tail",
         Json::array(
             {Line(Points({{0, 0}, {-0.03, -0.1}}), 0.016, tan), Ellipse(-0.035, -0.12, 0.02, 0.032, 10, hoof, 0.01)}));
  p.Part("neck", "neck", Json::array({Capsule(P(0, 0), P(0.09, 0.22), 0.045, tan, kO)}));
  // The two humps are listed before the torso, whose ellipse hides their lower halves. The neck
  // was drawn before this part, so its base disappears behind the body as well.
  p.Part("body", "body",
         Json::array({Circle(P(-0.08, 0.08), 0.08, tan, kO), Circle(P(0.06, 0.075), 0.075, tan, kO),
                      Ellipse(0, 0, 0.21, 0.11, 0, tan, kO), Ellipse(0.0, -0.06, 0.15, 0.04, 0, light, 0)}));
  p.Part("legBF", "legBF", leg(tan)).Part("legFF", "legFF", leg(tan));
  p.Part(
      "head", "head",
      Json::array({Ellipse(-0.04, 0.05, 0.016, 0.032, -20, tan, 0.014),
                   Capsule(P(-0.03, 0), P(0.1, -0.02), 0.05, tan, kO), Ellipse(0.11, -0.035, 0.042, 0.035, 0, light, 0),
                   Line(Points({{0.135, -0.005}, {0.145, -0.02}}), 0.01, kInk),
                   Line(Points({{0.09, -0.055}, {0.12, -0.06}, {0.145, -0.05}}), 0.01, kInk),
                   Circle(P(0.04, -0.02), 0.016, kBlush)}));
  // Written out instead of using Eye because the lashes belong to the same part.
  p.Part("eye", "eye",
         Json::array({Circle(P(0, 0), 0.016, kInk), Circle(P(0.005, 0.006), 0.006, kWhite),
                      Line(Points({{-0.015, 0.018}, {-0.022, 0.03}}), 0.007, kInk),
                      Line(Points({{0.0, 0.02}, {0.0, 0.033}}), 0.007, kInk)}));

  p.Animation("Idle", 2.4f)
      .Wave("neck", Ch::Rotate, 4, 1)
      .Wave("head", Ch::Rotate, 5, 2, 0.25f)
      .Wave("tail", Ch::Rotate, 15, 2)
      .Wave("body", Ch::ScaleY, 0.02f, 1, 0.0f, 1.0f)
      .Blink("eye", 1.7f);
  // A camel paces: both legs of a side move together.
  p.Animation("Action", 0.8f)
      .Wave("legFF", Ch::Rotate, 22, 1, 0.0f)
      .Wave("legBF", Ch::Rotate, 22, 1, 0.0f)
      .Wave("legFB", Ch::Rotate, 22, 1, 0.5f)
      .Wave("legBB", Ch::Rotate, 22, 1, 0.5f)
      .Wave("body", Ch::MoveY, 0.012f, 2, 0.25f, 0.012f)
      .Wave("body", Ch::Rotate, 2, 1, 0.25f)
      .Wave("neck", Ch::Rotate, 6, 2, 0.25f)
      .Wave("head", Ch::Rotate, 4, 2, 0.5f)
      .Wave("tail", Ch::Rotate, 12, 2);
  return p;
}

PetBuilder Chicken() {
  const char* white = "#FFFFFF";
  const char* shade = "#EDEDF0";
  const char* red = "#E53935";
  const char* yellow = "#F9B233";
  const char* orange = "#F28C28";
  PetBuilder p("chicken", "Chicken");
  p.Bone("body", "", 0, 0.22);
  // With two legs there is nothing for FourLegs to do. The hips are 0.11 above the ground, and the
  // toes lie 0.1 lower with half a line width of 0.009, so they just reach it.
  p.Bone("legB", "body", -0.035, -0.11).Bone("legF", "body", 0.03, -0.11);
  p.Bone("tail", "body", -0.11, 0.05).Bone("head", "body", 0.08, 0.1).Bone("eye", "head", 0.035, 0.025);
  p.Bone("wing", "body", 0.03, 0.02);
  auto leg = [&](const std::string& fill) {
    Json s = Json::array();
    // Line is given points, width and colour here, so the outline is set afterwards as keys on the
    // JSON object. The same is done for the toes, and for the pig's and the tiger's tail.
    Json l = Line(Points({{0, 0}, {0, -0.1}}), 0.02, fill);
    l["outline"] = kInk;
    l["outlineWidth"] = 0.01;
    s.push_back(l);
    Json toes = Line(Points({{-0.025, -0.1}, {0.05, -0.1}}), 0.018, fill);
    toes["outline"] = kInk;
    toes["outlineWidth"] = 0.01;
    s.push_back(toes);
    return s;
  };
  p.Part("legB", "legB", leg("#D9771E"));
  p.Part(
      "tail", "tail",
      Json::array({Polygon(Points({{0.03, 0.0}, {-0.07, 0.13}, {-0.03, 0.1}, {-0.05, 0.17}, {0.0, 0.11}, {0.05, 0.02}}),
                           white, kO)}));
  p.Part("body", "body",
         Json::array({Ellipse(0, 0, 0.14, 0.12, -10, white, kO), Ellipse(-0.01, -0.06, 0.09, 0.045, 0, shade, 0)}));
  p.Part("legF", "legF", leg(orange));
  // The three comb circles and the wattle come before the head circle, which cuts them off where
  // they meet it. The beak and the blush come after it and lie on top.
  p.Part("head", "head",
         Json::array({Circle(P(-0.02, 0.08), 0.03, red, 0.014), Circle(P(0.02, 0.09), 0.032, red, 0.014),
                      Circle(P(0.055, 0.075), 0.026, red, 0.014), Ellipse(0.07, -0.06, 0.018, 0.03, 0, red, 0.012),
                      Circle(P(0, 0), 0.085, white, kO),
                      Polygon(Points({{0.075, 0.02}, {0.145, -0.005}, {0.075, -0.032}}), yellow, 0.014),
                      Circle(P(0.03, -0.03), 0.017, kBlush)}));
  p.Part("eye", "eye", Eye(0.016));
  // Drawn last, over body and near leg. The ellipse's centre is 0.06 behind the bone, so the wing
  // turns about its front end and the back end flaps.
  p.Part("wing", "wing",
         Json::array({Ellipse(-0.06, -0.02, 0.08, 0.05, -15, "#F4F4F4", kO),
                      Line(Points({{-0.1, -0.01}, {-0.03, 0.0}}), 0.008, "#C8C8D0"),
                      Line(Points({{-0.1, -0.035}, {-0.04, -0.025}}), 0.008, "#C8C8D0")}));

  // A peck: the head dips by 38 degrees between 0.3 and 0.48, holds until 0.58 and is back at
  // 0.78. The body leans by -8 at the same times, and the legs turn by +8 because they hang from
  // it: -8 + 8 = 0 keeps them upright. Change these angles and times together. The first and last
  // keys are equal, so the loop has no jump.
  p.Animation("Idle", 1.6f)
      .Rotate("head", {{0.0f, 0}, {0.3f, 0}, {0.48f, -38}, {0.58f, -38}, {0.78f, 0}, {1.6f, 0}})
      .Rotate("body", {{0.0f, 0}, {0.3f, 0}, {0.48f, -8}, {0.58f, -8}, {0.78f, 0}, {1.6f, 0}})
      .Rotate("legF", {{0.0f, 0}, {0.3f, 0}, {0.48f, 8}, {0.58f, 8}, {0.78f, 0}, {1.6f, 0}})
      .Rotate("legB", {{0.0f, 0}, {0.3f, 0}, {0.48f, 8}, {0.58f, 8}, {0.78f, 0}, {1.6f, 0}})
      .Wave("tail", Ch::Rotate, 6, 2)
      .Rotate("wing", {{0.0f, 0}, {1.0f, 0}, {1.1f, 18}, {1.2f, 0}, {1.6f, 0}})
      .Blink("eye", 1.3f);
  // A hop: the body is highest (0.09) and slightly stretched (1.04) at 0.17 and lands at 0.32. The
  // squash to 0.93 comes just after that, at 0.34, so it reads as the landing giving way.
  p.Animation("Action", 0.45f)
      .Keys("body", Ch::MoveY, {{0.0f, 0}, {0.17f, 0.09f}, {0.32f, 0}, {0.45f, 0}})
      .Keys("body", Ch::ScaleY, {{0.0f, 1}, {0.17f, 1.04f}, {0.34f, 0.93f}, {0.45f, 1}})
      .Rotate("legF", {{0.0f, 0}, {0.17f, 28}, {0.32f, 0}, {0.45f, 0}})
      .Rotate("legB", {{0.0f, 0}, {0.17f, 20}, {0.32f, 0}, {0.45f, 0}})
      .Wave("wing", Ch::Rotate, 35, 3, 0.0f, 25)
      .Rotate("head", {{0.0f, 0}, {0.17f, 10}, {0.32f, -6}, {0.45f, 0}})
      .Wave("tail", Ch::Rotate, 10, 2);
  return p;
}

PetBuilder Pig() {
  const char* pink = "#F7A6B5";
  const char* far = "#E6909F";
  const char* snout = "#F38BA0";
  const char* hoof = "#8C5A66";
  PetBuilder p("pig", "Pig");
  p.Bone("body", "", 0, 0.2);
  FourLegs(p, 0.12, -0.1, -0.08, -0.03);
  p.Bone("tail", "body", -0.19, 0.04).Bone("head", "body", 0.16, 0.04);
  p.Bone("earB", "head", 0.0, 0.09).Bone("earF", "head", 0.05, 0.09).Bone("eye", "head", 0.075, 0.035);
  auto ear = [](const std::string& fill) {
    return Json::array({Polygon(Points({{-0.035, 0}, {0.0, 0.1}, {0.05, 0.01}}), fill, kO),
                        Polygon(Points({{-0.015, 0.01}, {0.003, 0.07}, {0.03, 0.015}}), "#E07F95")});
  };
  // The far ear is drawn before the head and the near one after it, so the head stands between
  // them.
  p.Part("earB", "earB", ear(far));
  p.Part("legBB", "legBB", Leg(0.09, 0.034, far, hoof)).Part("legFB", "legFB", Leg(0.09, 0.034, far, hoof));
  // Kept in a variable so that the outline keys can be set before it goes into the part's array.
  // The array holds a copy, so keys set later would not reach the part.
  Json tail = Line(Points({{0, 0}, {-0.04, 0.01}, {-0.06, 0.04}, {-0.045, 0.065}, {-0.02, 0.05}, {-0.035, 0.025}}),
                   0.018, "#E6909F");
  tail["outline"] = kInk;
  tail["outlineWidth"] = 0.01;
  p.Part("tail", "tail", Json::array({tail}));
  p.Part("body", "body",
         Json::array({Ellipse(0, 0, 0.2, 0.14, 0, pink, kO), Ellipse(0.02, -0.06, 0.13, 0.06, 0, "#FAC0CB", 0)}));
  p.Part("legBF", "legBF", Leg(0.09, 0.034, pink, hoof)).Part("legFF", "legFF", Leg(0.09, 0.034, pink, hoof));
  p.Part(
      "head", "head",
      Json::array({Circle(P(0.03, 0), 0.12, pink, kO), Ellipse(0.145, -0.02, 0.045, 0.055, 0, snout, 0.016),
                   Ellipse(0.155, 0.0, 0.008, 0.014, 0, "#8C4A5A"), Ellipse(0.155, -0.04, 0.008, 0.014, 0, "#8C4A5A"),
                   Line(Points({{0.06, -0.075}, {0.09, -0.088}, {0.115, -0.078}}), 0.011, kInk),
                   Circle(P(0.06, -0.035), 0.025, kBlush)}));
  p.Part("earF", "earF", ear(pink));
  p.Part("eye", "eye", Eye(0.02));

  // The near ear is still except for a flick to 18 degrees between 0.9 and 1.15. Its key times
  // have to keep rising and end at the animation's duration.
  p.Animation("Idle", 2.0f)
      .Wave("body", Ch::ScaleY, 0.025f, 2, 0.0f, 1.0f)
      .Wave("head", Ch::Rotate, 3, 1)
      .Rotate("earF", {{0.0f, 0}, {0.9f, 0}, {1.0f, 18}, {1.15f, 0}, {2.0f, 0}})
      .Wave("tail", Ch::Rotate, 18, 4)
      .Blink("eye", 1.5f);
  Motion& action = p.Animation("Action", 0.5f);
  Trot(action, 28);
  action.Wave("body", Ch::MoveY, 0.02f, 2, 0.75f, 0.02f)
      .Wave("head", Ch::Rotate, 4, 2, 0.25f)
      .Wave("tail", Ch::Rotate, 25, 2)
      .Wave("earF", Ch::Rotate, 12, 2, 0.1f)
      .Wave("earB", Ch::Rotate, 10, 2, 0.15f);
  return p;
}

PetBuilder Fish() {
  const char* salmon = "#F08A6C";
  const char* back = "#D9684E";
  const char* belly = "#FFD2C2";
  const char* fin = "#E8705A";
  PetBuilder p("fish", "Fish");
  p.Bone("body", "", 0, 0.45);
  p.Bone("tail", "body", -0.15, 0.0).Bone("fin", "body", 0.03, -0.03).Bone("eye", "body", 0.1, 0.025);
  // The bubble hangs from the body, just ahead of the mouth, so its own rise is added to the
  // fish's bobbing.
  p.Bone("bubble", "body", 0.21, 0.03);
  p.Part("tail", "tail",
         Json::array(
             {Polygon(Points({{0.03, 0.025}, {-0.11, 0.1}, {-0.08, 0.0}, {-0.11, -0.1}, {0.03, -0.025}}), fin, kO)}));
  // The back fin comes first and the body ellipse covers its base. The colour patches, dots and
  // face follow, as they have to lie on the ellipse.
  p.Part("body", "body",
         Json::array({
             Polygon(Points({{-0.06, 0.07}, {0.0, 0.14}, {0.06, 0.07}}), fin, kO),
             Ellipse(0, 0, 0.17, 0.085, 0, salmon, kO),
             Ellipse(-0.01, 0.045, 0.13, 0.03, 0, back, 0),
             Ellipse(0.01, -0.045, 0.12, 0.03, 0, belly, 0),
             Circle(P(-0.07, 0.045), 0.009, "#8C3A2A"),
             Circle(P(-0.03, 0.055), 0.009, "#8C3A2A"),
             Circle(P(0.01, 0.05), 0.009, "#8C3A2A"),
             Line(Points({{0.06, 0.05}, {0.075, 0.0}, {0.06, -0.05}}), 0.009, back),
             Line(Points({{0.165, -0.015}, {0.14, -0.022}}), 0.01, kInk),
             Circle(P(0.115, -0.03), 0.016, kBlush),
         }));
  p.Part("fin", "fin", Json::array({Polygon(Points({{0.01, 0.005}, {-0.07, -0.045}, {-0.03, 0.015}}), fin, 0.014)}));
  p.Part("eye", "eye",
         Json::array({Circle(P(0, 0), 0.024, kWhite, 0.01), Circle(P(0.006, 0), 0.013, kInk),
                      Circle(P(0.01, 0.005), 0.005, kWhite)}));
  // The fill is half transparent (alpha 0x80), and the rim is a closed line of the same radius,
  // 0.022. Both radii have to change together.
  p.Part("bubble", "bubble",
         Json::array({Circle(P(0, 0), 0.022, "#BFE9FF80"), Line(Points(Arc(0, 0, 0.022, 0, 360, 16)), 0.006, "#6FB8D8"),
                      Circle(P(0.007, 0.008), 0.006, kWhite)}));

  // The bubble climbs from 0 to 0.3 and does not come back down, so it jumps when the animation
  // repeats. The colour keys hide this: alpha is 00 at 0.0 and at 2.0, with a fade in until 0.25
  // and a fade out from 1.6. Moving the end of either track would make the jump visible.
  p.Animation("Idle", 2.0f)
      .Wave("body", Ch::MoveY, 0.025f, 1)
      .Wave("body", Ch::Rotate, 3, 1, 0.25f)
      .Wave("tail", Ch::Rotate, 15, 2)
      .Wave("fin", Ch::Rotate, 20, 4)
      .Keys("bubble", Ch::MoveY, {{0.0f, 0}, {2.0f, 0.3f}})
      .Wave("bubble", Ch::MoveX, 0.015f, 2)
      .Color("bubble", {{0.0f, "#FFFFFF00"}, {0.25f, "#FFFFFFFF"}, {1.6f, "#FFFFFFFF"}, {2.0f, "#FFFFFF00"}})
      .Blink("eye", 1.4f);
  // Both colour keys of the bubble have alpha 00, which keeps it hidden for the whole action.
  p.Animation("Action", 0.5f)
      .Wave("tail", Ch::Rotate, 30, 2)
      .Wave("body", Ch::Rotate, 6, 2, 0.25f)
      .Wave("body", Ch::MoveY, 0.02f, 1, 0.25f)
      .Wave("fin", Ch::Rotate, 30, 4)
      .Color("bubble", {{0.0f, "#FFFFFF00"}, {0.5f, "#FFFFFF00"}});
  return p;
}

PetBuilder Bee() {
  const char* yellow = "#FFD23F";
  const char* dark = "#2A2220";
  const char* wing = "#E6F6FFC8";
  PetBuilder p("bee", "Bee");
  // Wings, antenna and eye all hang from this bone, so the Action's turn from 0 to 360 degrees
  // carries the entire bee round. 360 is the same pose as 0, so the loop closes smoothly, and the
  // highest point, 0.12, falls halfway through.
  p.Bone("body", "", 0, 0.62);
  p.Bone("wingB", "body", -0.02, 0.08).Bone("wingF", "body", 0.01, 0.085);
  p.Bone("antenna", "body", 0.08, 0.075).Bone("eye", "body", 0.075, 0.025);
  p.Part("wingB", "wingB", Json::array({Ellipse(-0.05, 0.06, 0.05, 0.085, -30, "#D6EAF8C8", 0.012)}));
  Json antenna = Json::array();
  // Makes both feelers in one part, so they swing together on a single bone. The offset moves line
  // and knob alike: the knobs end up at x 0.025 and 0.05.
  for (double dx : {-0.025, 0.0}) {
    antenna.push_back(Line(Points({{dx, 0}, {dx + 0.02, 0.07}, {dx + 0.05, 0.1}}), 0.012, dark));
    antenna.push_back(Circle(P(dx + 0.05, 0.1), 0.017, dark));
  }
  p.Part("antenna", "antenna", antenna);
  // The sting is listed first: its base at x -0.11 lies inside the body, whose edge is at -0.13,
  // and is covered by it. Both bands are given the ellipse's radii, 0.13 and 0.1; with other
  // values they would stick out or stop short of the edge.
  p.Part("body", "body",
         Json::array({
             Polygon(Points({{-0.11, 0.018}, {-0.185, 0.0}, {-0.11, -0.018}}), dark, 0.012),
             Ellipse(0, 0, 0.13, 0.1, 0, yellow, kO),
             EllipseBand(0.13, 0.1, -0.075, -0.045, dark),
             EllipseBand(0.13, 0.1, -0.015, 0.015, dark),
             Circle(P(0.09, -0.025), 0.018, kBlush),
             Line(Points({{0.07, -0.045}, {0.09, -0.055}, {0.112, -0.04}}), 0.011, kInk),
         }));
  p.Part("eye", "eye", Eye(0.021));
  // Comes last, over the body, and its alpha of 0xC8 (200 of 255) lets the stripes show through.
  p.Part("wingF", "wingF",
         Json::array({Ellipse(-0.04, 0.065, 0.052, 0.09, -18, wing, 0.012),
                      Line(Points({{-0.02, 0.02}, {-0.05, 0.1}}), 0.006, "#A8C8E0")}));

  // The wings' phases differ by 0.5, so one goes forward as the other goes back.
  p.Animation("Idle", 2.0f)
      .Wave("body", Ch::MoveY, 0.03f, 1)
      .Wave("body", Ch::Rotate, 3, 2)
      .Wave("wingF", Ch::Rotate, 25, 16)
      .Wave("wingB", Ch::Rotate, 25, 16, 0.5f)
      .Wave("antenna", Ch::Rotate, 8, 2)
      .Blink("eye", 1.2f);
  // A loop-the-loop.
  p.Animation("Action", 0.8f)
      .Keys("body", Ch::Rotate, {{0.0f, 0}, {0.8f, 360}})
      .Keys("body", Ch::MoveY, {{0.0f, 0}, {0.4f, 0.12f}, {0.8f, 0}})
      .Wave("wingF", Ch::Rotate, 30, 8)
      .Wave("wingB", Ch::Rotate, 30, 8, 0.5f)
      .Wave("antenna", Ch::Rotate, 12, 2);
  return p;
}

PetBuilder Fox() {
  const char* orange = "#F08A2C";
  const char* far = "#D47420";
  const char* cream = "#FFF1E0";
  const char* paw = "#3A2A22";
  PetBuilder p("fox", "Fox");
  p.Bone("body", "", 0, 0.2);
  // In the Action the far leg of each pair has a phase 0.08 later than the near one (0.08 after
  // 0.0, 0.58 after 0.5), so the two do not merge into one leg.
  FourLegs(p, 0.12, -0.11, -0.06, -0.03);
  p.Bone("tail", "body", -0.17, 0.03).Bone("head", "body", 0.17, 0.07);
  p.Bone("earB", "head", -0.02, 0.065).Bone("earF", "head", 0.035, 0.07).Bone("eye", "head", 0.06, 0.02);
  auto ear = [&](const std::string& fill) {
    return Json::array({Polygon(Points({{-0.035, 0}, {0.0, 0.1}, {0.035, 0}}), fill, kO),
                        Polygon(Points({{-0.016, 0.01}, {0.0, 0.065}, {0.016, 0.01}}), "#5A3A2A")});
  };
  p.Part("earB", "earB", ear(far));
  p.Part("legBB", "legBB", Leg(0.11, 0.026, far, paw)).Part("legFB", "legFB", Leg(0.11, 0.026, far, paw));
  // The cream tip repeats two corners of the orange outline, (-0.3, 0.09) and (-0.33, 0.03), and
  // two more of its points lie on or close to the outline's edges. When the tail's shape changes,
  // the tip has to follow it.
  p.Part("tail", "tail",
         Json::array(
             {Polygon(Points({{0.02, 0.02},
                              {-0.08, 0.09},
                              {-0.2, 0.13},
                              {-0.3, 0.09},
                              {-0.33, 0.03},
                              {-0.25, -0.02},
                              {-0.12, -0.03},
                              {0.0, -0.02}}),
                      orange, kO),
              Polygon(Points({{-0.26, 0.105}, {-0.3, 0.09}, {-0.33, 0.03}, {-0.29, 0.005}, {-0.26, 0.05}}), cream)}));
  p.Part("body", "body",
         Json::array({Ellipse(0, 0, 0.19, 0.09, 0, orange, kO), Ellipse(0.08, -0.035, 0.09, 0.045, 0, cream, 0)}));
  p.Part("legBF", "legBF", Leg(0.11, 0.026, orange, paw)).Part("legFF", "legFF", Leg(0.11, 0.026, orange, paw));
  // The muzzle is a polygon laid over the round head; the cream patch covers its lower part, and
  // nose and blush go on top.
  p.Part("head", "head",
         Json::array({Ellipse(0.02, 0, 0.085, 0.075, 0, orange, kO),
                      Polygon(Points({{0.04, 0.005}, {0.175, -0.035}, {0.16, -0.06}, {0.04, -0.06}}), orange, kO),
                      Polygon(Points({{0.0, -0.03}, {0.17, -0.045}, {0.15, -0.06}, {0.02, -0.07}}), cream),
                      Circle(P(0.17, -0.04), 0.016, kInk), Circle(P(0.06, -0.015), 0.016, kBlush)}));
  p.Part("earF", "earF", ear(orange));
  // Taller than wide, so the round Eye does not fit here.
  p.Part("eye", "eye", Json::array({Ellipse(0, 0, 0.013, 0.018, 0, kInk), Circle(P(0.004, 0.006), 0.005, kWhite)}));

  p.Animation("Idle", 2.4f)
      .Wave("body", Ch::ScaleY, 0.02f, 2, 0.0f, 1.0f)
      .Wave("tail", Ch::Rotate, 15, 1)
      .Rotate("earF", {{0.0f, 0}, {1.5f, 0}, {1.6f, -15}, {1.75f, 0}, {2.4f, 0}})
      .Wave("head", Ch::Rotate, 3, 1, 0.25f)
      .Blink("eye", 0.9f);
  // A bounding gallop: front legs together, then back legs.
  p.Animation("Action", 0.45f)
      .Wave("legFF", Ch::Rotate, 35, 1, 0.0f)
      .Wave("legFB", Ch::Rotate, 35, 1, 0.08f)
      .Wave("legBF", Ch::Rotate, 35, 1, 0.5f)
      .Wave("legBB", Ch::Rotate, 35, 1, 0.58f)
      .Wave("body", Ch::Rotate, 6, 1, 0.25f)
      .Wave("body", Ch::MoveY, 0.03f, 1, 0.0f, 0.03f)
      .Wave("tail", Ch::Rotate, 15, 1, 0.5f)
      .Wave("head", Ch::Rotate, 5, 1, 0.75f);
  return p;
}

PetBuilder Parrot() {
  const char* red = "#E53935";
  const char* blue = "#2F6FDB";
  const char* far = "#2458B0";
  const char* yellow = "#F9C74F";
  PetBuilder p("parrot", "Parrot");
  p.Bone("body", "", 0, 0.56);
  p.Bone("wingB", "body", 0.0, 0.05).Bone("tail", "body", -0.05, -0.09).Bone("feet", "body", 0.0, -0.1);
  p.Bone("head", "body", 0.05, 0.11).Bone("eye", "head", 0.035, 0.015).Bone("wingF", "body", 0.01, 0.04);
  // The bone's origin lies near the front edge of the wing, so almost the whole shape sweeps when
  // it turns. Near and far wing share it and differ in colour only.
  auto wingShape = [&](const std::string& fill) {
    return Json::array(
        {Polygon(Points({{0.02, 0.0}, {-0.06, 0.07}, {-0.2, 0.06}, {-0.26, 0.0}, {-0.18, -0.03}, {-0.06, -0.05}}), fill,
                 kO),
         Polygon(Points({{-0.03, 0.03}, {-0.1, 0.05}, {-0.13, 0.0}, {-0.05, -0.025}}), yellow)});
  };
  p.Part("wingB", "wingB", wingShape(far));
  // The blue tip uses the two lowest corners of the red feathers again, so both polygons have to
  // be edited together.
  p.Part("tail", "tail",
         Json::array({Polygon(Points({{0.03, 0.01}, {-0.06, -0.22}, {-0.01, -0.25}, {0.06, -0.02}}), red, kO),
                      Polygon(Points({{-0.048, -0.19}, {-0.06, -0.22}, {-0.01, -0.25}, {0.002, -0.21}}), blue)}));
  Json feet = Line(Points({{0, 0}, {0.02, -0.04}, {0.05, -0.045}}), 0.014, "#5A5A60");
  p.Part("feet", "feet", Json::array({feet}));
  p.Part("body", "body",
         Json::array({Ellipse(0, 0, 0.085, 0.12, -25, red, kO), Ellipse(0.02, -0.03, 0.05, 0.07, -25, "#F05A50", 0)}));
  p.Part("head", "head",
         Json::array({Circle(P(0, 0), 0.07, red, kO), Ellipse(0.03, 0.0, 0.036, 0.032, 0, kWhite, 0),
                      Polygon(Points({{0.055, 0.028}, {0.1, 0.022}, {0.125, -0.02}, {0.105, -0.055}, {0.06, -0.01}}),
                              "#F2E6C9", 0.014),
                      Polygon(Points({{0.06, -0.015}, {0.095, -0.045}, {0.062, -0.05}}), "#3A3A3A")}));
  p.Part("eye", "eye", Eye(0.013));
  p.Part("wingF", "wingF", wingShape(blue));

  // The wings' phases are just 0.05 apart, so they beat nearly together, unlike the bee's.
  p.Animation("Idle", 1.2f)
      .Wave("wingF", Ch::Rotate, 35, 2, 0.0f, 15)
      .Wave("wingB", Ch::Rotate, 35, 2, 0.05f, 15)
      .Wave("body", Ch::MoveY, 0.03f, 2, 0.25f)
      .Rotate("head", {{0.0f, 0}, {0.5f, 0}, {0.6f, 12}, {0.9f, 12}, {1.0f, 0}, {1.2f, 0}})
      .Wave("tail", Ch::Rotate, 5, 2)
      .Blink("eye", 0.8f);
  // The body moves equally far in x and y, but with phases 0.25 apart. The two movements do not
  // peak at once, so it is carried round instead of back and forth along a slanted line.
  p.Animation("Action", 0.6f)
      .Wave("wingF", Ch::Rotate, 45, 3, 0.0f, 15)
      .Wave("wingB", Ch::Rotate, 45, 3, 0.05f, 15)
      .Wave("body", Ch::Rotate, 8, 1)
      .Wave("body", Ch::MoveX, 0.05f, 1)
      .Wave("body", Ch::MoveY, 0.05f, 1, 0.25f)
      .Wave("tail", Ch::Rotate, 12, 3);
  return p;
}

PetBuilder Squid() {
  const char* lavender = "#B98AE6";
  const char* far = "#A375D2";
  const char* spot = "#9A68D0";
  PetBuilder p("squid", "Squid");
  p.Bone("mantle", "", 0, 0.5);
  // The arms' places along the lower edge of the mantle. Divided by 0.06 they also give each arm's
  // side from -1 to 1, which sets its angle here and in the Action.
  const double xs[] = {-0.06, -0.03, 0.0, 0.03, 0.06};
  // The arms are turned by -22, -11, 0, 11 and 22 degrees, and positive angles lead a hanging arm
  // towards +x, so each leans outwards. A tip hangs from its arm and adds up to 10 more, 32 in all
  // for the outermost. It starts at y -0.1, where the arm's capsule ends, so that length has to
  // match in both places.
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i + 1);
    // The arms fan out a little so they overlap less.
    p.Bone("arm" + n, "mantle", xs[i], -0.05, 22.0 * xs[i] / 0.06)
        .Bone("tip" + n, "arm" + n, 0, -0.1, 10.0 * xs[i] / 0.06);
  }
  p.Bone("eyes", "mantle", 0.005, 0.03);
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i + 1);
    // The choice yields a plain character pointer, so a temporary string is made for it; binding
    // it to a const reference keeps it alive until the end of this pass.
    const std::string& fill = (i % 2 == 0) ? far : lavender;
    // The second and fourth arms get longer tips. The light dot is placed from the tip's end, at y
    // -0.1 or -0.06.
    double tip = (i == 1 || i == 3) ? 0.12 : 0.08;
    p.Part("arm" + n, "arm" + n, Json::array({Capsule(P(0, 0), P(0, -0.1), 0.022, fill, kO)}));
    p.Part("tip" + n, "tip" + n,
           Json::array({Capsule(P(0, 0), P(0, -tip), 0.016, fill, kO), Circle(P(0, -tip + 0.02), 0.006, "#E6D0FA")}));
  }
  // Drawn after the arms: its lower edge at y -0.065 covers their roots at -0.05. The outline is a
  // mirror image in x, so a moved corner needs its partner moved as well.
  p.Part("mantle", "mantle",
         Json::array({
             Polygon(Points({{0.0, 0.27},
                             {0.05, 0.2},
                             {0.12, 0.14},
                             {0.065, 0.11},
                             {0.085, 0.0},
                             {0.07, -0.065},
                             {-0.07, -0.065},
                             {-0.085, 0.0},
                             {-0.065, 0.11},
                             {-0.12, 0.14},
                             {-0.05, 0.2}}),
                     lavender, kO),
             Circle(P(-0.03, 0.16), 0.014, spot),
             Circle(P(0.02, 0.19), 0.01, spot),
             Circle(P(0.04, 0.13), 0.012, spot),
             Circle(P(-0.045, -0.025), 0.016, kBlush),
             Circle(P(0.06, -0.025), 0.016, kBlush),
             Line(Points({{-0.005, -0.035}, {0.01, -0.045}, {0.025, -0.035}}), 0.01, kInk),
         }));
  p.Part("eyes", "eyes",
         Json::array({Circle(P(-0.03, 0), 0.028, kWhite, 0.012), Circle(P(0.045, 0), 0.028, kWhite, 0.012),
                      Circle(P(-0.024, -0.002), 0.015, kInk), Circle(P(0.051, -0.002), 0.015, kInk),
                      Circle(P(-0.019, 0.004), 0.005, kWhite), Circle(P(0.056, 0.004), 0.005, kWhite)}));

  // The loop below still adds to this motion, so it has to finish before the Action is requested.
  Motion& idle = p.Animation("Idle", 2.0f);
  idle.Wave("mantle", Ch::MoveY, 0.03f, 1).Wave("mantle", Ch::ScaleY, 0.02f, 2, 0.0f, 1.0f).Blink("eyes", 1.5f);
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i + 1);
    // Each arm is 0.15 later than its neighbour and each tip 0.15 later than its arm: 0 and 0.15
    // for the first, 0.6 and 0.75 for the last. The movement thus ripples across and down the
    // arms.
    idle.Wave("arm" + n, Ch::Rotate, 6, 1, 0.15f * i).Wave("tip" + n, Ch::Rotate, 14, 1, 0.15f * i + 0.15f);
  }
  // A jet: squash and flare the arms, then stretch and shoot up with the arms trailing.
  Motion& action = p.Animation("Action", 0.6f);
  // Width and height change in opposite directions, so the mantle seems to keep its volume: 1.12 *
  // 0.86 is about 0.96 and 0.9 * 1.14 about 1.03.
  action.Keys("mantle", Ch::ScaleX, {{0.0f, 1}, {0.15f, 1.12f}, {0.35f, 0.9f}, {0.6f, 1}})
      .Keys("mantle", Ch::ScaleY, {{0.0f, 1}, {0.15f, 0.86f}, {0.35f, 1.14f}, {0.6f, 1}})
      .Keys("mantle", Ch::MoveY, {{0.0f, 0}, {0.15f, -0.02f}, {0.35f, 0.12f}, {0.6f, 0}});
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i + 1);
    // Gives -1, -0.5, 0, 0.5 and 1. The outer right arm thus goes to 22 and then -16 degrees, the
    // left one to the mirrored angles, and the middle arm stays straight. The key times match
    // those of the mantle.
    float side = static_cast<float>(xs[i] / 0.06);
    action.Rotate("arm" + n, {{0.0f, 0}, {0.15f, 22 * side}, {0.35f, -16 * side}, {0.6f, 0}});
    action.Rotate("tip" + n, {{0.0f, 0}, {0.15f, 16 * side}, {0.35f, -10 * side}, {0.6f, 0}});
  }
  return p;
}

PetBuilder Tiger() {
  const char* orange = "#F29A38";
  const char* far = "#D8822A";
  const char* cream = "#FFF1DC";
  const char* stripe = "#2A2220";
  PetBuilder p("tiger", "Tiger");
  p.Bone("body", "", 0, 0.21);
  // For the leap the front legs turn forward by 45 and 40 degrees and the back legs backward by
  // the same, the far leg being the one with 40, so that it stays visible beside the near one.
  FourLegs(p, 0.13, -0.12, -0.07, -0.03);
  p.Bone("tail", "body", -0.19, 0.04).Bone("head", "body", 0.18, 0.07);
  p.Bone("earB", "head", -0.03, 0.08).Bone("earF", "head", 0.04, 0.085).Bone("eye", "head", 0.055, 0.025);
  auto ear = [&](const std::string& fill) {
    return Json::array({Circle(P(0, 0), 0.035, fill, kO), Circle(P(0.003, 0.0), 0.017, cream)});
  };
  auto leg = [&](const std::string& fill) { return Leg(0.1, 0.03, fill, cream); };
  Json tail = Line(Points({{0, 0}, {-0.07, 0.0}, {-0.13, 0.05}, {-0.15, 0.13}}), 0.032, orange);
  tail["outline"] = kInk;
  tail["outlineWidth"] = 0.016;
  p.Part("earB", "earB", ear(far));
  p.Part("legBB", "legBB", leg(far)).Part("legFB", "legFB", leg(far));
  p.Part("tail", "tail",
         Json::array({tail, Line(Points({{-0.06, -0.017}, {-0.07, 0.017}}), 0.012, stripe),
                      Line(Points({{-0.11, 0.02}, {-0.135, 0.045}}), 0.012, stripe),
                      Circle(P(-0.15, 0.13), 0.02, stripe)}));
  // Built up in a variable because the stripes are added in the loop; they come last and so lie on
  // the fur.
  Json body = Json::array({Ellipse(0, 0, 0.2, 0.1, 0, orange, kO), Ellipse(0.02, -0.055, 0.13, 0.04, 0, cream, 0)});
  for (double x : {-0.12, -0.05, 0.02, 0.09}) {
    // The body ellipse's height at x, less the same 0.006 that EllipseBand uses as its inset. At x
    // -0.12 it is 0.1 * 0.8 - 0.006 = 0.074, and the stripe's point is 0.065 lower, at 0.009. The
    // numbers 0.2 and 0.1 repeat the ellipse's radii above, and x has to stay within 0.2 for the
    // root to exist.
    double top = 0.1 * std::sqrt(1.0 - (x / 0.2) * (x / 0.2)) - 0.006;
    body.push_back(Polygon(Points({{x - 0.02, top}, {x + 0.022, top}, {x + 0.008, top - 0.065}}), stripe));
  }
  p.Part("body", "body", body);
  p.Part("legBF", "legBF", leg(orange)).Part("legFF", "legFF", leg(orange));
  // The muzzle goes on the head first, then nose, mouth, stripes and blush, since each of them has
  // to show on top of the fur.
  p.Part("head", "head",
         Json::array({
             Circle(P(0.02, 0), 0.095, orange, kO),
             Ellipse(0.08, -0.035, 0.055, 0.04, 0, cream, 0),
             Polygon(Points({{0.118, -0.008}, {0.142, -0.008}, {0.13, -0.025}}), "#E86C7A"),
             Line(Points({{0.13, -0.025}, {0.13, -0.045}, {0.11, -0.055}}), 0.008, kInk),
             Line(Points({{0.13, -0.045}, {0.148, -0.055}}), 0.008, kInk),
             Line(Points({{-0.02, 0.085}, {-0.005, 0.055}}), 0.014, stripe),
             Line(Points({{0.025, 0.092}, {0.025, 0.062}}), 0.014, stripe),
             Line(Points({{0.068, 0.082}, {0.055, 0.055}}), 0.014, stripe),
             Line(Points({{-0.075, 0.0}, {-0.03, -0.01}}), 0.012, stripe),
             Line(Points({{-0.07, -0.035}, {-0.035, -0.035}}), 0.012, stripe),
             Circle(P(0.04, -0.03), 0.018, kBlush),
         }));
  p.Part("earF", "earF", ear(orange));
  p.Part("eye", "eye", Eye(0.017));

  p.Animation("Idle", 2.6f)
      .Wave("body", Ch::ScaleY, 0.02f, 2, 0.0f, 1.0f)
      .Wave("tail", Ch::Rotate, 12, 1)
      .Rotate("earF", {{0.0f, 0}, {1.0f, 0}, {1.1f, -12}, {1.25f, 0}, {2.6f, 0}})
      .Wave("head", Ch::Rotate, 2, 1, 0.25f)
      .Blink("eye", 1.9f);
  // A pounce: crouch, leap with the legs stretched, land.
  p.Animation("Action", 0.6f)
      .Keys("body", Ch::MoveY, {{0.0f, 0}, {0.1f, 0}, {0.3f, 0.12f}, {0.5f, 0}, {0.6f, 0}})
      .Rotate("body", {{0.0f, 0}, {0.1f, -5}, {0.3f, 10}, {0.5f, -4}, {0.6f, 0}})
      .Rotate("legFF", {{0.0f, 0}, {0.1f, -10}, {0.3f, 45}, {0.5f, 0}, {0.6f, 0}})
      .Rotate("legFB", {{0.0f, 0}, {0.1f, -10}, {0.3f, 40}, {0.5f, 0}, {0.6f, 0}})
      .Rotate("legBF", {{0.0f, 0}, {0.1f, 10}, {0.3f, -45}, {0.5f, 0}, {0.6f, 0}})
      .Rotate("legBB", {{0.0f, 0}, {0.1f, 10}, {0.3f, -40}, {0.5f, 0}, {0.6f, 0}})
      .Rotate("head", {{0.0f, 0}, {0.1f, 6}, {0.3f, -8}, {0.5f, 3}, {0.6f, 0}})
      .Wave("tail", Ch::Rotate, 18, 1, 0.5f);
  return p;
}
}  // namespace

// Running the pets one after another into the same values gives the arrays the order of the list
// below.
void PetSkeleton::Write(Json& file) {
  // The braces make an array with one object in it, {"name": "root"}. It is put in before the
  // pets, whose bones all stand under it.
  Json bones = Json::array({{{"name", "root"}}});
  Json slots = Json::array();
  // Starts as an empty object, as do the next two, because their entries are looked up by name;
  // bones and slots are arrays because their order counts.
  Json attachments = Json::object();
  Json skins = Json::object();
  Json animations = Json::object();
  // The list holds all ten finished builders until the loop ends. Its elements are const, which is
  // why WriteTo has to be const. A new pet has to be added here to get into the file.
  for (const PetBuilder& pet :
       {Axolotl(), Camel(), Chicken(), Pig(), Fish(), Bee(), Fox(), Parrot(), Squid(), Tiger()}) {
    pet.WriteTo(bones, slots, attachments, skins, animations);
  }
  // Replaces what the file holds under these five keys and leaves its other keys alone. The file
  // has to be an object or still null; indexing any other JSON type by name throws.
  file["bones"] = bones;
  file["slots"] = slots;
  file["attachments"] = attachments;
  file["skins"] = skins;
  file["animations"] = animations;
}

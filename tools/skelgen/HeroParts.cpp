/*
 * Draws the hero's accessories, replacement limbs and weapons from simple vector shapes and stores
 * each one as a named attachment in the JSON object it is given. Head and torso parts are drawn
 * with x forward and y up and then turned onto their upright bone, while gloves, limbs and weapons
 * are drawn straight along the x axis of theirs. HeroLook::Write runs WriteWeapons and then Write
 * on the same object, so a name used twice would keep just its last drawing. Skins refer to these
 * drawings by name, which ties each key here to the roster and to the default skin. White fills
 * take the colour of the slot, other fills carry a colour of their own, and inside an attachment a
 * later shape covers an earlier one.
 */
#include "HeroParts.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "HeroRig.h"
#include "Shapes.h"

namespace {
using namespace Shapes;
using Pts = std::vector<std::pair<double, double>>;

// Masks and the cowl that follow the head's outline use this radius, so they track the rig. Hair
// and hats have their sizes written out as plain numbers and must be adjusted by hand if the head
// radius changes.
constexpr double kR = Rig::kHeadRadius;
const char* kFold = "#1B1D2A40";  // a fold or seam on a tinted part: darkens whatever colour the slot gives
// Same value as kSkin in HeroLook.cpp, the default head colour. It is baked into the drawing, so
// bare skin painted with it does not follow the head colour a skin sets.
const char* kSkinTone = "#FFD9B8";
const char* kGold = "#F2B632";
const char* kGoldDark = "#C98A1E";
const char* kSteel = "#C9D1DA";
const char* kSteelDark = "#8E96A3";
const char* kWood = "#8B5A2E";
const char* kWoodDark = "#6B4423";
const char* kBlack = "#1E1E26";

// Puts a drawing on the head bone. The bone points up, so the -90 turn makes drawing x face
// forward and drawing y point up, and the shift by kHeadCenter puts the drawing's origin in the
// middle of the head. Faces() in HeroLook.cpp places the expressions in the same way, so
// coordinates can be compared directly: the eyes sit at x 0.03 and 0.1, y 0.03.
Json Head(Json shapes) { return Attachment(std::move(shapes), Rig::kHeadCenter, 0, -90); }
// Same turn as Head but without a shift, so the origin is where the torso bone starts, at the hip.
// Positive y climbs towards the neck, negative y hangs below the hip beside the legs, and negative
// x is behind the back.
Json Torso(Json shapes) { return Attachment(std::move(shapes), 0, 0, -90); }

// Takes the first list by value and appends to that copy, so a caller's list such as the shared
// hairline stays unchanged. No point is dropped or reordered: the two runs must already follow
// each other round the outline.
Pts Join(Pts a, const Pts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A hair mass: the outer edge runs over the head from angle a0 to a1 (through the top), the
// hairline comes back from the back of the head to the front.
Json HairMass(const Pts& outer, const Pts& hairline, const std::string& fill = kWhite) {
  // The outer edge runs front to back and the hairline back to front, so the joined list goes once
  // round the shape. With either run reversed the outline would cross itself. For example the
  // cap's arc ends at 218 degrees, about (-0.139, -0.108), and its hairline goes on from (-0.105,
  // -0.06).
  return Polygon(Points(Join(outer, hairline)), fill, 0.02);
}

// Spikes: tips at (angle, radius) around the head centre, valleys between them.
Pts Spikes(const std::vector<std::pair<double, double>>& tips, double valley) {
  // Angles are in degrees, 0 forward and 90 straight up, and must rise from front to back to suit
  // HairMass. Ten tips give nineteen points, a tip at each end and a valley between each pair; an
  // empty list gives no points. The valley radius has to stay below the tip radii, or the valleys
  // would stand out instead of the spikes.
  Pts points;
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  for (size_t i = 0; i < tips.size(); ++i) {
    auto [a, r] = tips[i];
    if (i > 0) {
      // The valley lies halfway between this tip and the one before it: tips at 30 and 50 degrees
      // get a valley at 40. The first tip has no neighbour before it, hence the test on i.
      double mid = 0.5 * (a + tips[i - 1].first) * kDeg;
      points.emplace_back(valley * std::cos(mid), valley * std::sin(mid));
    }
    // The valley has to go in before its tip, as the points are listed in the order in which the
    // outline is walked.
    points.emplace_back(r * std::cos(a * kDeg), r * std::sin(a * kDeg));
  }
  return points;
}

// The full head disc of a mask that covers the whole head.
Json HeadDisc(const std::string& fill) { return Circle(P(0, 0), kR, fill, kOutline); }

// A five-pointed star.
Json Star(double cx, double cy, double r, const std::string& fill, double outline = 0, double turn = 90) {
  // Ten vertices, 36 degrees apart, alternate between the full radius and 0.42 of it, so a radius
  // of 0.055 gives notches at about 0.023. The first vertex is a tip at angle `turn`: the default
  // 90 points it along +y, which is up on the head and the torso.
  Pts points;
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  for (int i = 0; i < 10; ++i) {
    double a = (turn + i * 36.0) * kDeg;
    double rr = i % 2 == 0 ? r : r * 0.42;
    points.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  return Polygon(Points(points), fill, outline);
}

// A lightning bolt, about `h` tall, centred.
Json Bolt(double cx, double cy, double h, const std::string& fill, double outline = 0) {
  // Offsets are fractions of half the height, so the bolt scales as a whole. With h = 0.14, s is
  // 0.07: the bolt reaches 0.07 above and below the centre and 0.0315 to either side, making it
  // 0.063 wide.
  double s = h / 2.0;
  return Polygon(Points({{cx + 0.15 * s, cy + s},
                         {cx - 0.45 * s, cy - 0.1 * s},
                         {cx - 0.02 * s, cy - 0.05 * s},
                         {cx - 0.2 * s, cy - s},
                         {cx + 0.45 * s, cy + 0.15 * s},
                         {cx + 0.02 * s, cy + 0.1 * s}}),
                 fill, outline);
}

// ---- hair (slot "hair", drawn over the face) --------------------------------------------

void Hair(Json& a) {
  // Shared by the cap, slick, curl and topknot styles. It starts behind the cheek and climbs to
  // the brow, because the arcs it closes finish at the back of the head, at 214 or 218 degrees.
  // The hair slot is drawn over the face, so this line is what keeps the eyes uncovered.
  const Pts hairline = {{-0.105, -0.06}, {-0.07, 0.03}, {-0.02, 0.09}, {0.05, 0.118}, {0.12, 0.112}};
  a["hair_cap"] = Head(Json::array({HairMass(Arc(0, 0, 0.176, 38, 218, 18), hairline)}));

  // Slicked back with a parting line.
  a["hair_slick"] = Head(Json::array({HairMass(Arc(0, 0.004, 0.178, 34, 214, 18), hairline),
                                      Line(Points({{0.1, 0.15}, {0.0, 0.15}, {-0.1, 0.1}}), 0.012, kFold)}));
  // The same with a curl falling on the forehead.
  a["hair_curl"] = Head(
      Json::array({HairMass(Arc(0, 0.004, 0.178, 34, 214, 18), hairline),
                   Line(Points({{0.1, 0.15}, {0.0, 0.15}, {-0.1, 0.1}}), 0.012, kFold),
                   Line(Points({{0.1, 0.13}, {0.125, 0.09}, {0.105, 0.07}, {0.095, 0.09}}), 0.018, kWhite)}));

  // Tousled: short jagged tufts all over and a ragged fringe.
  Pts messy = Spikes({{30, 0.2},
                      {50, 0.21},
                      {70, 0.22},
                      {90, 0.22},
                      {110, 0.22},
                      {130, 0.21},
                      {150, 0.21},
                      {170, 0.2},
                      {190, 0.19},
                      {212, 0.18}},
                     0.17);
  // The heights of the fringe alternate, 0.08, 0.055, 0.1, 0.07, 0.11, which makes it ragged. The
  // spikes above use a valley radius of 0.17, under their shortest tip of 0.18, so even the lowest
  // tuft at the back still stands out.
  a["hair_messy"] = Head(Json::array({HairMass(messy, {{-0.12, -0.07},
                                                       {-0.07, 0.03},
                                                       {-0.02, 0.08},
                                                       {0.02, 0.055},
                                                       {0.05, 0.1},
                                                       {0.09, 0.07},
                                                       {0.12, 0.11},
                                                       {0.16, 0.09}})}));

  // Big spikes fanning up and back, two locks over the forehead.
  Pts spiky = Spikes(
      {{28, 0.24}, {52, 0.3}, {76, 0.34}, {100, 0.35}, {124, 0.34}, {148, 0.32}, {172, 0.3}, {196, 0.26}, {222, 0.2}},
      0.165);
  // The dips to y 0.05 and 0.06 are the two locks. The last point, (0.2, 0.12), lies close to the
  // first spike at 28 degrees and radius 0.24, about (0.21, 0.11), so the outline closes without a
  // long stray edge.
  a["hair_spiky"] = Head(Json::array({HairMass(spiky, {{-0.12, -0.1},
                                                       {-0.08, 0.0},
                                                       {-0.03, 0.08},
                                                       {0.02, 0.1},
                                                       {0.05, 0.05},
                                                       {0.08, 0.11},
                                                       {0.12, 0.06},
                                                       {0.14, 0.11},
                                                       {0.2, 0.12}})}));

  // Shorter spikes all round (a lighter, rounder crown).
  Pts spikyShort = Spikes({{24, 0.22},
                           {46, 0.25},
                           {68, 0.26},
                           {90, 0.27},
                           {112, 0.26},
                           {134, 0.25},
                           {156, 0.24},
                           {178, 0.23},
                           {200, 0.21},
                           {222, 0.19}},
                          0.17);
  // Built like the big spikes, but the longest tip is 0.27 instead of 0.35 and the valleys sit
  // slightly further out, at 0.17. The fringe again alternates high and low points to form its
  // locks.
  a["hair_spikyShort"] = Head(Json::array({HairMass(spikyShort, {{-0.12, -0.09},
                                                                 {-0.07, 0.02},
                                                                 {-0.02, 0.09},
                                                                 {0.03, 0.06},
                                                                 {0.06, 0.11},
                                                                 {0.1, 0.065},
                                                                 {0.13, 0.11},
                                                                 {0.18, 0.1}})}));

  // A tall flame: spikes standing straight up over a sharp widow's peak.
  a["hair_flame"] = Head(Json::array({Polygon(Points({{0.15, 0.08},
                                                      {0.16, 0.14},
                                                      {0.08, 0.42},
                                                      {0.04, 0.2},
                                                      {-0.02, 0.47},
                                                      {-0.06, 0.22},
                                                      {-0.13, 0.44},
                                                      {-0.15, 0.18},
                                                      {-0.24, 0.33},
                                                      {-0.19, 0.06},
                                                      {-0.15, -0.06},
                                                      {-0.1, -0.02},
                                                      {-0.06, 0.06},
                                                      {0.0, 0.12},
                                                      {0.06, 0.08},
                                                      {0.1, 0.13}}),
                                              kWhite, 0.02)}));

  // Swept back: long spikes pointing behind, a lock framing the face.
  a["hair_swept"] = Head(Json::array({Polygon(Points({{0.14, 0.1},
                                                      {0.1, 0.2},
                                                      {-0.02, 0.22},
                                                      {-0.2, 0.26},
                                                      {-0.12, 0.17},
                                                      {-0.3, 0.15},
                                                      {-0.18, 0.08},
                                                      {-0.31, 0.0},
                                                      {-0.17, -0.03},
                                                      {-0.24, -0.13},
                                                      {-0.12, -0.1},
                                                      {-0.08, 0.0},
                                                      {-0.03, 0.07},
                                                      {0.03, 0.09},
                                                      {0.06, -0.02},
                                                      {0.09, 0.08}}),
                                              kWhite, 0.02)}));

  // A bowl cut: a straight fringe just above the eyes.
  a["hair_bowl"] = Head(Json::array(
      {HairMass(Arc(0, 0, 0.178, 22, 205, 18), {{-0.15, -0.04}, {-0.1, 0.02}, {-0.04, 0.075}, {0.16, 0.075}}),
       Line(Points({{0.02, 0.12}, {0.03, 0.08}}), 0.01, kFold),
       Line(Points({{0.09, 0.13}, {0.1, 0.08}}), 0.01, kFold)}));

  // A bob: a side-swept fringe, the hair falling to the jaw at the back.
  a["hair_bob"] = Head(Json::array({Polygon(Points(Join(Arc(0, 0.0, 0.182, 30, 200, 16), {{-0.19, -0.1},
                                                                                          {-0.16, -0.17},
                                                                                          {-0.09, -0.12},
                                                                                          {-0.06, -0.02},
                                                                                          {-0.02, 0.07},
                                                                                          {0.04, 0.08},
                                                                                          {0.1, 0.07},
                                                                                          {0.15, 0.05}})),
                                            kWhite, 0.02)}));

  // Bangs for long hair: a soft fringe swept to the front.
  a["hair_bangs"] = Head(Json::array(
      {HairMass(Arc(0, 0.0, 0.18, 28, 215, 18),
                {{-0.12, -0.07}, {-0.07, 0.03}, {-0.02, 0.08}, {0.04, 0.07}, {0.09, 0.09}, {0.13, 0.06}, {0.17, 0.04}}),
       Line(Points({{0.03, 0.14}, {0.08, 0.1}, {0.14, 0.07}}), 0.01, kFold)}));

  // A short crop with a bun on top.
  a["hair_topknot"] = Head(
      Json::array({Circle(P(-0.06, 0.21), 0.06, kWhite, 0.02), HairMass(Arc(0, 0, 0.176, 38, 218, 18), hairline),
                   Line(Points({{-0.1, 0.17}, {-0.02, 0.18}}), 0.02, kFold)}));

  // Flat blocky hair for a square head.
  a["hair_block"] = Head(Json::array({Polygon(Points({{0.17, 0.17},
                                                      {-0.17, 0.17},
                                                      {-0.17, -0.12},
                                                      {-0.1, -0.12},
                                                      {-0.1, 0.06},
                                                      {-0.04, 0.06},
                                                      {-0.04, 0.1},
                                                      {0.17, 0.1}}),
                                              kWhite, 0.02)}));
}

// ---- hair behind the head (slot "hairBack") --------------------------------------------

void HairBack(Json& a) {
  // To the shoulders.
  a["hairBack_long"] = Head(Json::array(
      {Polygon(Points(Join(Arc(0, 0.0, 0.185, 50, 185, 14),
                           {{-0.2, -0.14}, {-0.22, -0.3}, {-0.18, -0.38}, {-0.1, -0.34}, {-0.04, -0.22}, {0.0, -0.1}})),
               kWhite, 0.02),
       Line(Points({{-0.17, -0.05}, {-0.17, -0.3}}), 0.01, kFold)}));
  // Down the back to the waist.
  a["hairBack_veryLong"] = Head(Json::array({Polygon(Points(Join(Arc(0, 0.0, 0.185, 50, 185, 14), {{-0.21, -0.2},
                                                                                                   {-0.24, -0.45},
                                                                                                   {-0.22, -0.62},
                                                                                                   {-0.15, -0.56},
                                                                                                   {-0.1, -0.6},
                                                                                                   {-0.06, -0.4},
                                                                                                   {-0.02, -0.2},
                                                                                                   {0.0, -0.1}})),
                                                     kWhite, 0.02),
                                             Line(Points({{-0.18, -0.1}, {-0.19, -0.5}}), 0.01, kFold),
                                             Line(Points({{-0.1, -0.2}, {-0.12, -0.5}}), 0.01, kFold)}));
  // A low ponytail with a tie.
  a["hairBack_ponytail"] = Head(Json::array({Polygon(Points({{-0.13, 0.06},
                                                             {-0.22, 0.03},
                                                             {-0.3, -0.08},
                                                             {-0.31, -0.22},
                                                             {-0.26, -0.34},
                                                             {-0.24, -0.2},
                                                             {-0.2, -0.08},
                                                             {-0.13, -0.03}}),
                                                     kWhite, 0.02),
                                             Circle(P(-0.17, 0.02), 0.028, "#E5484D", 0.014)}));
  // A high ponytail flying back from the crown.
  a["hairBack_ponyHigh"] = Head(Json::array({Polygon(Points({{-0.06, 0.17},
                                                             {-0.18, 0.22},
                                                             {-0.32, 0.16},
                                                             {-0.42, 0.02},
                                                             {-0.44, -0.16},
                                                             {-0.36, -0.04},
                                                             {-0.28, 0.06},
                                                             {-0.16, 0.1},
                                                             {-0.1, 0.1}}),
                                                     kWhite, 0.02),
                                             Circle(P(-0.11, 0.15), 0.03, kBlack, 0.012)}));
  // One thick braid hanging down the back.
  Json braid = Json::array();
  // Six beads, each 0.012 further back and 0.07 lower than the last, from (-0.17, -0.02) to
  // (-0.23, -0.37). The step of about 0.071 is shorter than a bead's width of 0.09, so the beads
  // overlap and the braid has no gaps.
  for (int i = 0; i < 6; ++i) braid.push_back(Circle(P(-0.17 - 0.012 * i, -0.02 - 0.07 * i), 0.045, kWhite, 0.016));
  // The tie sits about where a seventh bead would fall, (-0.242, -0.44), so it has to move if the
  // number of beads or their step changes. Its red is fixed in the drawing, while the white beads
  // take the hair colour from the slot.
  braid.push_back(Circle(P(-0.25, -0.45), 0.03, "#E5484D", 0.014));
  a["hairBack_braid"] = Head(braid);
  // Two long braids.
  Json twin = Json::array();
  // One braid starts at x -0.09, the other at -0.19. The rear one comes second and so lies on top
  // wherever the two touch.
  for (double dx : {0.05, -0.05}) {
    for (int i = 0; i < 11; ++i) {
      // Eleven beads take the braid down to y -0.73, well below the hip on a standing figure's
      // back. The step is about 0.072 against a bead width of 0.076, so there is little room to
      // spread them before gaps open.
      twin.push_back(Circle(P(-0.14 + dx - 0.015 * i, -0.03 - 0.07 * i), 0.038, kWhite, 0.014));
    }
  }
  // The hairBack slot comes after the torso and the near leg but before the head, so hair in it
  // falls over the body while its roots stay hidden behind the head.
  a["hairBack_twinBraids"] = Head(twin);
  // Two flowing tails from the back of the crown.
  a["hairBack_twinTails"] = Head(Json::array({
      Polygon(Points({{-0.08, 0.15},
                      {-0.22, 0.16},
                      {-0.32, 0.02},
                      {-0.36, -0.25},
                      {-0.3, -0.5},
                      {-0.26, -0.3},
                      {-0.22, -0.08},
                      {-0.13, 0.06}}),
              kWhite, 0.02),
      Polygon(
          Points(
              {{-0.12, 0.1}, {-0.2, 0.06}, {-0.25, -0.12}, {-0.22, -0.4}, {-0.15, -0.55}, {-0.15, -0.3}, {-0.12, -0.06}}),
          kWhite, 0.02),
      Circle(P(-0.12, 0.13), 0.032, kGold, 0.012),
  }));
  // Two short pigtails tipped in two colours.
  a["hairBack_pigtails"] = Head(Json::array({
      Ellipse(-0.23, 0.12, 0.1, 0.05, 30, "#F5E08A", 0.02),
      Ellipse(-0.2, -0.02, 0.1, 0.05, -25, "#F5E08A", 0.02),
      Ellipse(-0.3, 0.16, 0.045, 0.035, 30, "#E8457E"),
      Ellipse(-0.28, -0.06, 0.045, 0.035, -25, "#3B6FE0"),
      Circle(P(-0.14, 0.08), 0.025, "#E8457E", 0.012),
      Circle(P(-0.12, 0.0), 0.025, "#3B6FE0", 0.012),
  }));
}

// ---- hats (slot "hat", over the hair) ---------------------------------------------------

void Hats(Json& a) {
  // Brim first, then the crown around the same centre, (-0.01, 0.1), then the band across the foot
  // of the crown. The slight forward tilt appears in each piece separately: the brim's -5 degrees,
  // the crown's arc from -4 to 184 and the sloping ends of the band and the brim line.
  a["hat_straw"] = Head(Json::array({
      Ellipse(-0.01, 0.1, 0.3, 0.045, -5, "#E9C46A", 0.02),
      Polygon(Points(Arc(-0.01, 0.1, 0.15, -4, 184, 14)), "#F0D27E", 0.02),
      Polygon(Points({{-0.16, 0.115}, {0.14, 0.09}, {0.145, 0.14}, {-0.155, 0.16}}), "#C8323C"),
      Line(Points({{-0.28, 0.13}, {0.28, 0.075}}), 0.01, "#B8923E"),
  }));
  // The dome is an arc from front to back, closed by one extra point at the nape. The peak comes
  // second so that it overlaps the dome's front edge, and the badge is a white disc of radius
  // 0.048 with a red dot of 0.02 inside it.
  a["hat_capRed"] = Head(Json::array({
      Polygon(Points(Join(Arc(-0.01, 0.04, 0.178, 5, 178, 16), {{-0.16, 0.02}})), "#D7261E", 0.02),
      Polygon(Points({{0.12, 0.09}, {0.3, 0.06}, {0.29, 0.03}, {0.12, 0.03}}), "#B81E18", 0.02),
      Circle(P(0.04, 0.14), 0.048, kWhite, 0.012),
      Circle(P(0.04, 0.14), 0.02, "#D7261E"),
  }));
  // The wing is listed first so that the dome covers its root and it seems to grow from behind the
  // metal. The rim strip and the rivet then go over the dome. Just the wing is white, so it is the
  // part that shows a slot colour directly.
  a["hat_winged"] = Head(Json::array({
      Polygon(Points({{-0.02, 0.1},
                      {-0.08, 0.24},
                      {-0.16, 0.37},
                      {-0.14, 0.27},
                      {-0.24, 0.33},
                      {-0.19, 0.22},
                      {-0.29, 0.24},
                      {-0.16, 0.12}}),
              kWhite, 0.02),
      Line(Points({{-0.05, 0.13}, {-0.15, 0.27}}), 0.01, "#9AA3AE"),
      Line(Points({{-0.07, 0.12}, {-0.2, 0.2}}), 0.01, "#9AA3AE"),
      Polygon(Points(Join(Arc(0, 0.02, 0.18, 12, 192, 16), {{-0.16, -0.02}, {0.17, 0.02}})), kSteel, 0.02),
      Polygon(Points({{-0.175, 0.0}, {0.175, 0.04}, {0.17, 0.075}, {-0.17, 0.04}}), kSteelDark),
      Circle(P(-0.02, 0.12), 0.03, kGold, 0.012),
  }));
  // The two tails come before the band, which hides the point where they are tied. The plate
  // covers x 0.04 to 0.16 and y 0.055 to 0.115, which keeps it within the height of the band at
  // the front, and the engraved line stays inside the plate.
  a["hat_headband"] = Head(Json::array({
      Polygon(Points({{-0.15, 0.06}, {-0.3, 0.0}, {-0.29, -0.06}, {-0.15, 0.03}}), "#2A3F8F", 0.016),
      Polygon(Points({{-0.15, 0.07}, {-0.26, -0.08}, {-0.22, -0.11}, {-0.13, 0.04}}), "#2A3F8F", 0.016),
      Polygon(Points({{0.172, 0.055}, {0.172, 0.118}, {-0.165, 0.1}, {-0.168, 0.035}}), "#2A3F8F", 0.016),
      Rect(P(0.1, 0.085), P(0.12, 0.06), 0.012, kSteel, 0.014),
      Line(Points({{0.07, 0.085}, {0.09, 0.1}, {0.11, 0.075}, {0.13, 0.09}}), 0.01, "#5A6270"),
  }));
  // Tails first, band last, so the band covers the spot where both tails meet at (-0.15, 0.07).
  // All three pieces are white, so one slot colour sets the whole ribbon.
  a["hat_ribbon"] = Head(Json::array({
      Polygon(Points({{-0.15, 0.07}, {-0.26, 0.13}, {-0.27, 0.03}}), kWhite, 0.016),
      Polygon(Points({{-0.15, 0.07}, {-0.24, -0.04}, {-0.18, -0.07}}), kWhite, 0.016),
      Polygon(Points({{0.17, 0.07}, {0.165, 0.11}, {-0.16, 0.1}, {-0.165, 0.055}}), kWhite, 0.016),
  }));
  // The chin strap runs up to y 0.06 and is drawn first, so the dome and the rim cover its upper
  // end. The shell is white and takes the slot's colour, the seams use the translucent fold tone
  // so they suit that colour, and the strap and the front plate have their own.
  a["hat_milHelmet"] = Head(Json::array({
      Line(Points({{-0.07, 0.06}, {-0.02, -0.1}, {0.06, -0.16}}), 0.014, "#3A3A2A"),
      Polygon(Points(Join(Arc(0, 0.07, 0.185, 2, 182, 16), {{-0.185, 0.05}, {0.185, 0.08}})), kWhite, 0.02),
      Capsule(P(-0.2, 0.05), P(0.2, 0.09), 0.022, kWhite, 0.016),
      Line(Points({{-0.12, 0.17}, {0.1, 0.2}}), 0.01, kFold),
      Line(Points({{-0.15, 0.11}, {0.14, 0.14}}), 0.01, kFold),
      Rect(P(0.05, 0.135), P(0.1, 0.04), 0.015, "#2A2F2A", 0.012),
  }));
  // The antlers come first because the crown has to hide their roots at y 0.22. The crown spans x
  // -0.125 to 0.125, and the band polygon uses exactly those limits, so a change to one width
  // needs the same change in the other. The two crossing strokes are centred at (0, 0.26).
  a["hat_chopper"] = Head(Json::array({
      Line(Points({{-0.06, 0.22}, {-0.18, 0.34}, {-0.24, 0.33}}), 0.028, "#8B5A2B"),
      Line(Points({{-0.15, 0.31}, {-0.14, 0.4}}), 0.028, "#8B5A2B"),
      Line(Points({{0.06, 0.22}, {0.16, 0.35}, {0.22, 0.35}}), 0.028, "#8B5A2B"),
      Line(Points({{0.14, 0.32}, {0.12, 0.41}}), 0.028, "#8B5A2B"),
      Ellipse(0.0, 0.14, 0.23, 0.05, 0, "#E86C9A", 0.02),
      Rect(P(0.0, 0.25), P(0.25, 0.22), 0.07, "#F08CB0", 0.02),
      Polygon(Points({{-0.125, 0.17}, {0.125, 0.17}, {0.125, 0.2}, {-0.125, 0.2}}), "#E86C9A"),
      Line(Points({{-0.035, 0.22}, {0.035, 0.3}}), 0.022, kWhite),
      Line(Points({{-0.035, 0.3}, {0.035, 0.22}}), 0.022, kWhite),
  }));
  // Each ear is a pair of ellipses with one centre and one tilt, the pink one narrower and
  // shorter, so an even white border remains. Moving or tilting an ear means changing both lines.
  a["hat_bunnyEars"] = Head(Json::array({
      Ellipse(-0.08, 0.3, 0.05, 0.16, 18, "#F4F4F6", 0.02),
      Ellipse(-0.08, 0.3, 0.022, 0.11, 18, "#F6A5C0"),
      Ellipse(0.03, 0.32, 0.05, 0.165, -6, "#F4F4F6", 0.02),
      Ellipse(0.03, 0.32, 0.022, 0.115, -6, "#F6A5C0"),
  }));
  // The far horn is drawn first in the darker gold for depth, then the near one, then the cap.
  // Both horns start at y 0.12, inside the cap's area, so the cap hides their flat ends.
  a["hat_hornsLong"] = Head(Json::array({
      Polygon(
          Points({{0.02, 0.12}, {-0.06, 0.28}, {-0.2, 0.44}, {-0.32, 0.5}, {-0.22, 0.4}, {-0.12, 0.26}, {-0.08, 0.12}}),
          kGoldDark, 0.02),
      Polygon(Points({{0.1, 0.12}, {0.06, 0.3}, {-0.06, 0.48}, {-0.18, 0.56}, {-0.1, 0.44}, {-0.02, 0.28}, {0.0, 0.12}}),
              kGold, 0.02),
      Polygon(Points(Join(Arc(0, 0, 0.174, 15, 170, 14), {{-0.1, 0.07}, {0.0, 0.05}, {0.12, 0.07}})), kGold, 0.02),
      Line(Points({{0.16, 0.06}, {0.1, 0.16}, {0.0, 0.17}}), 0.012, kGoldDark),
  }));
  // Both centres lie about 0.17 from the middle of the head, so the stumps sit near its upper
  // front edge. Their tilts of 25 and 40 degrees differ so that each suits its place on the curve.
  a["hat_hornsStump"] = Head(Json::array({
      Ellipse(0.05, 0.165, 0.045, 0.03, 25, "#5A2A22", 0.016),
      Ellipse(0.12, 0.12, 0.04, 0.028, 40, "#7A3A2E", 0.016),
  }));
  // The outline zigzags between peaks of 0.27 to 0.31 and valleys at 0.21. The jewels sit near y
  // 0.165, in the solid band between the base at 0.13 and the valleys, so none of them hangs over
  // a gap.
  a["hat_crown"] = Head(Json::array({
      Polygon(
          Points({{-0.11, 0.13}, {0.11, 0.13}, {0.13, 0.28}, {0.07, 0.21}, {0.01, 0.31}, {-0.05, 0.21}, {-0.12, 0.27}}),
          kGold, 0.02),
      Circle(P(0.01, 0.17), 0.022, "#D7263C"),
      Circle(P(-0.07, 0.165), 0.016, "#3BC46A"),
      Circle(P(0.08, 0.165), 0.016, "#3BC46A"),
  }));
  // The gem reaches from y 0.05 to 0.14, beyond both edges of the thin band, and is drawn after it
  // so that it shows whole.
  a["hat_tiara"] = Head(Json::array({
      Polygon(Points({{0.172, 0.06}, {0.17, 0.09}, {-0.16, 0.11}, {-0.165, 0.08}}), kGold, 0.014),
      Polygon(Points({{0.1, 0.08}, {0.125, 0.14}, {0.15, 0.08}, {0.125, 0.05}}), "#5FC8FF", 0.012),
  }));
  // The upper edge is walked from the forehead to the back, rising to its highest point, 0.25,
  // above the brow. The outline then closes along one straight lower edge from (-0.165, 0.04) to
  // the front.
  a["hat_wandaCrown"] = Head(Json::array({
      Polygon(Points({{0.175, 0.06},
                      {0.16, 0.16},
                      {0.12, 0.1},
                      {0.08, 0.25},
                      {0.03, 0.12},
                      {-0.02, 0.2},
                      {-0.04, 0.1},
                      {-0.16, 0.08},
                      {-0.165, 0.04}}),
              "#C8203E", 0.018),
  }));
  // The gold braid repeats the five lower points of the hat, its middle ones raised by 0.005 so
  // that the line stays on the dark felt. If the brim is reshaped, the braid has to follow. The
  // skull and its two crossed strokes share the centre (-0.02, 0.2).
  a["hat_pirate"] = Head(Json::array({
      Polygon(Points({{0.3, 0.12},
                      {0.2, 0.07},
                      {0.0, 0.05},
                      {-0.22, 0.07},
                      {-0.32, 0.15},
                      {-0.2, 0.14},
                      {-0.13, 0.29},
                      {0.0, 0.32},
                      {0.12, 0.28},
                      {0.18, 0.15}}),
              "#2B2230", 0.02),
      Line(Points({{0.3, 0.12}, {0.2, 0.075}, {0.0, 0.055}, {-0.22, 0.075}, {-0.32, 0.15}}), 0.018, kGold),
      Ellipse(-0.02, 0.2, 0.04, 0.035, 0, kWhite),
      Line(Points({{-0.05, 0.17}, {0.01, 0.23}}), 0.01, kBlack),
      Line(Points({{-0.05, 0.23}, {0.01, 0.17}}), 0.01, kBlack),
  }));
  // Brim and crown are a single outline, so no seam shows between them. The crown is pinched to
  // 0.26 between two peaks of 0.3. The band is as wide as the crown, x -0.12 to 0.12, and keeps
  // its dark colour while the felt takes the slot's.
  a["hat_cowboy"] = Head(Json::array({
      Polygon(Points({{0.3, 0.1},
                      {0.2, 0.07},
                      {0.0, 0.06},
                      {-0.2, 0.07},
                      {-0.3, 0.12},
                      {-0.2, 0.1},
                      {-0.12, 0.1},
                      {-0.12, 0.25},
                      {-0.04, 0.3},
                      {0.0, 0.26},
                      {0.05, 0.3},
                      {0.12, 0.25},
                      {0.12, 0.1},
                      {0.2, 0.1}}),
              kWhite, 0.02),
      Polygon(Points({{-0.12, 0.1}, {0.12, 0.1}, {0.12, 0.14}, {-0.12, 0.14}}), "#3A2A22"),
  }));
  // The hat slot is drawn over the face and the mask, so the hood has to leave the face open.
  // After the arc over the crown and the back, the outline returns along x values near 0, behind
  // the eyes at 0.03 and 0.1, and the fold line runs just inside that edge.
  a["hat_hood"] = Head(Json::array({
      Polygon(Points(Join(Arc(0, 0, 0.192, 62, 250, 18),
                          {{-0.1, -0.26}, {0.02, -0.22}, {0.0, -0.12}, {-0.015, 0.0}, {0.02, 0.08}, {0.09, 0.15}})),
              kWhite, 0.02),
      Line(Points({{0.05, 0.16}, {-0.03, 0.06}, {-0.04, -0.08}, {-0.02, -0.2}}), 0.014, kFold),
  }));
  // The inner purple triangle belongs to the front ear alone, and its colour is fixed while the
  // ears take the slot's. The feet of the ears follow the top of the head, so they meet it without
  // a gap.
  a["hat_catEars"] = Head(Json::array({
      Polygon(Points({{-0.11, 0.11}, {-0.13, 0.25}, {-0.02, 0.155}}), kWhite, 0.018),
      Polygon(Points({{-0.01, 0.158}, {0.03, 0.27}, {0.09, 0.13}}), kWhite, 0.018),
      Polygon(Points({{0.0, 0.16}, {0.03, 0.23}, {0.065, 0.145}}), "#7A4FB5"),
  }));
  // Built like the cat ears but with tips at 0.33 and 0.34 instead of 0.25 and 0.27, and with no
  // inner colour, so the slot colour fills them completely.
  a["hat_batEars"] = Head(Json::array({
      Polygon(Points({{-0.1, 0.12}, {-0.09, 0.33}, {-0.02, 0.155}}), kWhite, 0.018),
      Polygon(Points({{0.0, 0.158}, {0.05, 0.34}, {0.08, 0.135}}), kWhite, 0.018),
  }));
  // An accessory needs no connection to the top of the head: this one hangs low on the side of the
  // face and uses the hat slot so that it is drawn over the face and the hair.
  a["hat_earrings"] = Head(Json::array({
      Circle(P(-0.02, -0.095), 0.026, "#F5D33A", 0.014),
      Line(Points({{-0.02, -0.07}, {-0.02, -0.04}}), 0.01, kInk),
  }));
  // A single outline whose points jump between long tips at the back and short notches, which
  // gives one wing on the side of the head. The yellow is fixed.
  a["hat_flashWings"] = Head(Json::array({Polygon(
      Points({{0.0, 0.04}, {-0.1, 0.14}, {-0.08, 0.08}, {-0.24, 0.13}, {-0.11, 0.0}, {-0.14, 0.05}, {-0.04, -0.02}}),
      "#F9D71C", 0.016)}));
  // Both fins sweep back to x -0.28, one rising to y 0.33 and the other staying low at 0.12. The
  // lower one is drawn second and covers the root of the upper one.
  a["hat_fins"] = Head(Json::array({
      Polygon(Points({{0.1, 0.09}, {-0.04, 0.17}, {-0.28, 0.33}, {-0.08, 0.11}, {0.02, 0.07}}), kBlack, 0.016),
      Polygon(Points({{0.06, 0.06}, {-0.06, 0.08}, {-0.28, 0.12}, {-0.08, 0.03}}), kBlack, 0.016),
  }));
  // White, so the skin chooses the star's colour through the slot. It sits behind the eyes,
  // centred at x -0.05, and one tip points up.
  a["hat_star"] = Head(Json::array({Star(-0.05, 0.06, 0.06, kWhite, 0.012)}));
}

// ---- helmets and cowls (slot "helmet", between the head and the face) -------------------

void Helmets(Json& a) {
  // Covers the crown, the back of the head and the brow; the eyes and the mouth show.
  a["helmet_cowl"] = Head(Json::array(
      {Polygon(Points(Join(Arc(0, 0, kR, -12, 252, 30), {{-0.01, -0.105}, {0.09, -0.03}})), kWhite, kOutline)}));
  // A band round the eyes.
  a["helmet_domino"] = Head(Json::array({Polygon(Points({{-0.03, 0.045},
                                                         {0.0, 0.075},
                                                         {0.065, 0.07},
                                                         {0.13, 0.08},
                                                         {0.168, 0.055},
                                                         {0.158, 0.0},
                                                         {0.1, -0.015},
                                                         {0.065, 0.008},
                                                         {0.03, -0.015},
                                                         {-0.02, 0.0}}),
                                                 kWhite, 0.014)}));
}

// ---- masks (slot "mask", over the face) --------------------------------------------------

void Masks(Json& a) {
  // A gold faceplate over a red helmet, glowing eye slits.
  a["mask_iron"] = Head(Json::array({
      Polygon(Points(Join(Arc(0, 0, kR, -72, 80, 18), {{-0.005, 0.12}, {-0.025, 0.0}, {0.0, -0.11}})), kGold, kOutline),
      Line(Points({{0.0, 0.12}, {0.05, 0.1}, {0.12, 0.11}}), 0.01, kGoldDark),
      Polygon(Points({{0.01, 0.045}, {0.06, 0.04}, {0.065, 0.02}, {0.015, 0.022}}), "#7FF6FF", 0.01),
      Polygon(Points({{0.09, 0.04}, {0.145, 0.048}, {0.14, 0.025}, {0.09, 0.02}}), "#7FF6FF", 0.01),
      Line(Points({{0.05, -0.07}, {0.12, -0.07}}), 0.01, kGoldDark),
  }));
  // A red mask with web lines and big white eyes; the web stays inside the head's edge.
  Json spider = Json::array({HeadDisc("#D3232E")});
  // The web stops 0.012 short of the head's edge so that its lines do not run over the outline of
  // the disc.
  const double kWebR = kR - 0.012;
  auto inside = [&](double x, double y) { return x * x + y * y <= kWebR * kWebR; };
  // Nine threads leave the point (0.06, 0), between the eyes and slightly ahead of the head's
  // centre, 40 degrees apart. Starting at 20 rather than 0 puts one thread straight back at 180
  // and none straight forward.
  for (double ang : {20.0, 60.0, 100.0, 140.0, 180.0, 220.0, 260.0, 300.0, 340.0}) {
    double r = ang * 3.14159265358979323846 / 180.0;
    double dx = std::cos(r);
    double dy = std::sin(r);
    double b = 0.06 * dx;  // from (0.06, 0) along (dx, dy) to the edge circle
    // Solves |(0.06, 0) + t (dx, dy)| = kWebR for t. The start lies inside the circle, so the root
    // is real and the plus sign picks the hit ahead of it. At 180 degrees, dx is -1 and b is
    // -0.06, so t = 0.06 + kWebR and the thread ends at x = -kWebR, exactly on the edge.
    double t = -b + std::sqrt(b * b - (0.06 * 0.06 - kWebR * kWebR));
    spider.push_back(Line(Points({{0.06, 0.0}, {0.06 + t * dx, t * dy}}), 0.008, "#5A0E14"));
  }
  // The rings share the threads' centre, not the head's, so parts of them may leave the head
  // towards the front. They are therefore cut into runs of points that lie inside, and each run
  // becomes its own line.
  for (double ring : {0.07, 0.13}) {
    Pts run;
    for (auto [x, y] : Arc(0.06, 0.0, ring, 0, 360, 36)) {
      if (inside(x, y)) {
        run.emplace_back(x, y);
      } else {
        // The first point outside ends the current run. A run of one point is dropped because a
        // line needs two. Clearing it afterwards keeps the next stretch from being joined to this
        // one by a stroke across the gap.
        if (run.size() >= 2) spider.push_back(Line(Points(run), 0.008, "#5A0E14"));
        run.clear();
      }
    }
    // A ring that finishes inside the head never reaches the branch that ends a run, so its last
    // stretch has to be written here.
    if (run.size() >= 2) spider.push_back(Line(Points(run), 0.008, "#5A0E14"));
  }
  // The eyes are added after the web so that no thread crosses them. They tilt 25 degrees in
  // opposite directions, and the front one is slightly larger.
  spider.push_back(Ellipse(0.02, 0.04, 0.035, 0.055, -25, kWhite, 0.02));
  spider.push_back(Ellipse(0.115, 0.04, 0.038, 0.058, 25, kWhite, 0.02));
  a["mask_spider"] = Head(spider);
  // Black with silver lines and narrow white eyes.
  a["mask_panther"] = Head(Json::array({
      HeadDisc("#24242E"),
      Line(Points({{0.15, 0.1}, {0.07, 0.075}, {-0.02, 0.13}}), 0.012, "#B8BCC8"),
      Line(Points({{0.07, 0.075}, {0.06, 0.16}}), 0.01, "#8B6FD0"),
      Line(Points({{0.05, -0.05}, {0.1, -0.12}}), 0.01, "#B8BCC8"),
      Polygon(Points({{0.0, 0.04}, {0.06, 0.06}, {0.055, 0.025}}), kWhite, 0.01),
      Polygon(Points({{0.09, 0.06}, {0.15, 0.045}, {0.095, 0.025}}), kWhite, 0.01),
  }));
  // Black with big jagged white eyes and a grin full of teeth.
  a["mask_venom"] = Head(Json::array({
      HeadDisc("#15151B"),
      Polygon(Points({{-0.03, 0.02}, {0.0, 0.1}, {0.06, 0.075}, {0.045, 0.03}, {0.03, 0.045}, {0.02, 0.0}}), kWhite,
              0.01),
      Polygon(Points({{0.09, 0.03}, {0.1, 0.08}, {0.17, 0.1}, {0.15, 0.03}, {0.13, 0.0}, {0.12, 0.03}}), kWhite, 0.01),
      Polygon(Points({{0.0, -0.05}, {0.16, -0.02}, {0.14, -0.1}, {0.06, -0.13}, {0.01, -0.1}}), "#8E1A2A", 0.01),
      Line(Points({{0.01, -0.06},
                   {0.03, -0.09},
                   {0.05, -0.055},
                   {0.07, -0.09},
                   {0.09, -0.05},
                   {0.11, -0.085},
                   {0.13, -0.04},
                   {0.15, -0.07}}),
           0.016, kWhite),
      Line(Points({{0.03, -0.12}, {0.05, -0.1}, {0.07, -0.125}, {0.09, -0.1}, {0.11, -0.12}}), 0.014, kWhite),
  }));
  // Black with a white ring.
  a["mask_squid"] = Head(Json::array({
      HeadDisc("#1E1E26"),
      Line(Points(Arc(0.07, 0.0, 0.058, 0, 360, 20)), 0.022, kWhite),
  }));
  // A knight's closed helmet: grey with a visor slit, rivets and breathing holes.
  Json knight = Json::array({HeadDisc("#8E96A3"),
                             Line(Points({{0.16, 0.1}, {0.06, 0.15}, {-0.06, 0.14}}), 0.014, "#B8C0CC"),
                             Polygon(Points({{-0.02, 0.05}, {0.165, 0.055}, {0.16, 0.02}, {-0.02, 0.02}}), "#2A2E36"),
                             Line(Points({{0.07, 0.15}, {0.08, -0.15}}), 0.012, "#6E7683")});
  // Two heights times two positions give four breathing holes, low at the front of the helmet.
  for (double y : {-0.04, -0.08}) {
    for (double x : {0.1, 0.13}) knight.push_back(Circle(P(x, y), 0.01, "#2A2E36"));
  }
  // The two rivets sit behind the visor slit, above and below it.
  for (double y : {0.09, -0.1}) knight.push_back(Circle(P(-0.08, y), 0.012, "#B8C0CC"));
  a["mask_knight"] = Head(knight);
  // The visor of the bean body: pale blue with a shine.
  a["mask_visor"] = Head(Json::array({
      Capsule(P(0.05, -0.08), P(0.14, -0.08), 0.065, "#9FE3F5", 0.022),
      Capsule(P(0.09, -0.055), P(0.15, -0.055), 0.016, "#E8FBFF", 0),
  }));
  // Bandages all over the head, one eye peering out.
  Json mummy = Json::array({HeadDisc("#E8DFC8")});
  // Each pair holds the height of a bandage edge at the back (x -0.16) and at the front (x 0.16),
  // so unequal values give a slanted line. The vector type is spelled out because a bare nested
  // brace list has no type that the loop could deduce.
  for (auto [y0, y1] :
       std::vector<std::pair<double, double>>{{0.12, 0.1}, {0.07, 0.1}, {-0.02, 0.02}, {-0.07, -0.05}, {-0.12, -0.1}}) {
    mummy.push_back(Line(Points({{-0.16, y0}, {0.16, y1}}), 0.01, "#A89878"));
  }
  // The gap has to come after the bandage lines, or they would run across the eye. The white and
  // then the pupil follow, and the pupil is 0.008 further forward so that the eye looks ahead.
  mummy.push_back(Polygon(Points({{0.08, 0.06}, {0.14, 0.065}, {0.14, 0.0}, {0.08, 0.0}}), "#3A3024"));
  mummy.push_back(Circle(P(0.11, 0.032), 0.024, kWhite, 0.008));
  mummy.push_back(Circle(P(0.118, 0.032), 0.012, kInk));
  a["mask_mummy"] = Head(mummy);
  // A blue monster: googly eyes and a drooling grin.
  a["mask_blueMonster"] = Head(Json::array({
      HeadDisc("#3A6FE0"),
      Circle(P(0.02, 0.05), 0.05, kWhite, 0.014),
      Circle(P(0.12, 0.04), 0.056, kWhite, 0.014),
      Circle(P(0.03, 0.035), 0.02, kInk),
      Circle(P(0.14, 0.05), 0.022, kInk),
      Polygon(Points({{0.03, -0.06}, {0.16, -0.04}, {0.14, -0.1}, {0.07, -0.12}}), "#5A1020", 0.01),
      Capsule(P(0.07, -0.11), P(0.07, -0.17), 0.012, "#9FE3F5", 0),
  }));
  // A red monster in round goggles.
  a["mask_redMonster"] = Head(Json::array({
      HeadDisc("#D63A3A"),
      Line(Points({{-0.16, 0.06}, {0.0, 0.05}}), 0.02, "#3A2A22"),
      Circle(P(0.04, 0.045), 0.05, "#E8F4F8", 0.022),
      Circle(P(0.125, 0.045), 0.045, "#E8F4F8", 0.022),
      Circle(P(0.05, 0.045), 0.018, kInk),
      Circle(P(0.13, 0.045), 0.016, kInk),
      Line(Points({{0.05, -0.07}, {0.09, -0.09}, {0.13, -0.07}}), 0.016, kInk),
  }));
  // A blocky face: square eyes and mouth on a square head.
  a["mask_pixel"] = Head(Json::array({
      Polygon(Points({{-0.02, 0.1}, {0.155, 0.1}, {0.155, -0.12}, {-0.02, -0.12}}), "#C99272"),
      Rect(P(0.025, 0.03), P(0.05, 0.04), 0, kWhite),
      Rect(P(0.11, 0.03), P(0.05, 0.04), 0, kWhite),
      Rect(P(0.04, 0.03), P(0.025, 0.04), 0, "#4A4AB0"),
      Rect(P(0.125, 0.03), P(0.025, 0.04), 0, "#4A4AB0"),
      Rect(P(0.075, -0.02), P(0.04, 0.03), 0, "#A06A4A"),
      Rect(P(0.075, -0.07), P(0.09, 0.028), 0, "#5A3A2A"),
  }));
  // The lens circles are centred near the eyes drawn by the face slot, and their pale fill is
  // translucent because the mask slot covers the face. The lenses overlap slightly, from x 0.069
  // to 0.076, and the tiny last stroke marks the bridge there. The first line is the arm running
  // back to the ear.
  a["mask_glasses"] = Head(Json::array({
      Line(Points({{-0.01, 0.04}, {-0.15, 0.05}}), 0.012, kInk),
      Circle(P(0.03, 0.03), 0.046, "#FFFFFF40", 0.014),
      Circle(P(0.115, 0.03), 0.046, "#FFFFFF40", 0.014),
      Line(Points({{0.072, 0.04}, {0.074, 0.04}}), 0.012, kInk),
  }));
  // Unlike the plain glasses, these lenses are solid and hide the eyes. They leave a gap between x
  // 0.064 and 0.076, which the last stroke, from 0.062 to 0.078, bridges.
  a["mask_shades"] = Head(Json::array({
      Line(Points({{0.0, 0.045}, {-0.15, 0.06}}), 0.012, kInk),
      Ellipse(0.03, 0.035, 0.034, 0.024, 0, "#0E1014", 0.008),
      Ellipse(0.11, 0.035, 0.034, 0.024, 0, "#0E1014", 0.008),
      Line(Points({{0.062, 0.04}, {0.078, 0.04}}), 0.01, kInk),
  }));
  // The strap reaches forward to x 0 and the lens starts at -0.01, so the lens, drawn second,
  // hides the strap's end. The pale line is a reflection and must stay last.
  a["mask_goggles"] = Head(Json::array({
      Polygon(Points({{-0.16, 0.06}, {-0.16, 0.01}, {0.0, 0.0}, {0.0, 0.06}}), "#2A2A30"),
      Polygon(
          Points({{-0.01, 0.075}, {0.17, 0.07}, {0.165, 0.0}, {0.1, -0.01}, {0.07, 0.01}, {0.04, -0.01}, {-0.01, 0.0}}),
          "#D8283A", 0.016),
      Line(Points({{0.01, 0.05}, {0.14, 0.05}}), 0.012, "#FF8A94"),
  }));
  // The nose comes first and the moustache overlaps its lower part. Both reach past the front of
  // the face, the nose to x 0.205, so they show in the silhouette.
  a["mask_moustache"] = Head(Json::array({
      Ellipse(0.16, -0.015, 0.045, 0.036, 0, "#F6C39A", 0.016),
      Polygon(Points({{0.06, -0.05},
                      {0.1, -0.035},
                      {0.15, -0.05},
                      {0.2, -0.055},
                      {0.19, -0.08},
                      {0.15, -0.075},
                      {0.12, -0.09},
                      {0.09, -0.075},
                      {0.05, -0.08}}),
              "#3B2416", 0.012),
  }));
  // The tip hangs to y -0.36, far below the chin, and still shows over the chest because the mask
  // slot comes after the torso, the suit and the emblem. The last two strokes are eyebrows in the
  // same white.
  a["mask_beard"] = Head(Json::array({
      Polygon(Points({{-0.02, -0.02},
                      {0.06, -0.05},
                      {0.16, -0.04},
                      {0.17, -0.12},
                      {0.14, -0.26},
                      {0.1, -0.36},
                      {0.07, -0.26},
                      {0.0, -0.16}}),
              "#F2F2F2", 0.016),
      Line(Points({{0.04, -0.1}, {0.09, -0.22}}), 0.008, "#C8C8CC"),
      Line(Points({{0.0, 0.08}, {0.06, 0.075}, {0.02, 0.04}}), 0.016, "#F2F2F2"),
      Line(Points({{0.08, 0.08}, {0.14, 0.075}, {0.17, 0.04}}), 0.016, "#F2F2F2"),
  }));
  // The knot's two tails come first and the band covers where they start. The band runs from y 0
  // up to about 0.075, across the eyes at 0.03.
  a["mask_blindfold"] = Head(Json::array({
      Polygon(Points({{-0.16, 0.05}, {-0.3, -0.04}, {-0.28, -0.1}, {-0.15, 0.01}}), "#C8323C", 0.014),
      Polygon(Points({{-0.16, 0.04}, {-0.24, -0.14}, {-0.19, -0.16}, {-0.14, 0.01}}), "#C8323C", 0.014),
      Polygon(Points({{0.168, 0.075}, {0.168, 0.0}, {-0.16, -0.0}, {-0.16, 0.07}}), "#C8323C", 0.014),
  }));
  // The upper edge stays at or below y 0.01, under the pupils, so the expressions still read
  // through the eyes while the mouth is covered.
  a["mask_lowerMask"] = Head(Json::array({Polygon(Points({{0.17, 0.01},
                                                          {0.16, -0.07},
                                                          {0.12, -0.13},
                                                          {0.04, -0.16},
                                                          {-0.04, -0.15},
                                                          {-0.05, -0.06},
                                                          {-0.02, 0.0},
                                                          {0.06, 0.0}}),
                                                  "#2E6B63", 0.016),
                                          Line(Points({{0.0, -0.02}, {0.14, -0.02}}), 0.01, "#4FD1B5")}));
  // The three strokes start 0.015 apart and end about 0.023 apart, so they fan out towards the
  // front.
  a["mask_whiskers"] = Head(Json::array({
      Line(Points({{0.1, -0.02}, {0.145, -0.015}}), 0.01, kInk),
      Line(Points({{0.1, -0.035}, {0.148, -0.038}}), 0.01, kInk),
      Line(Points({{0.1, -0.05}, {0.143, -0.06}}), 0.01, kInk),
  }));
  // The whiskers run to x 0.2, past the edge of the face, so they show against the background as
  // well.
  a["mask_bunny"] = Head(Json::array({
      Ellipse(0.155, -0.02, 0.02, 0.015, 0, "#F08CB0", 0.01),
      Line(Points({{0.14, -0.04}, {0.2, -0.03}}), 0.007, kInk),
      Line(Points({{0.14, -0.05}, {0.2, -0.06}}), 0.007, kInk),
  }));
  // The brows lie between y 0.085 and 0.09, above the eyes, and leave the rest of the expression
  // visible. They are dark ink, so a slot colour has little effect on them.
  a["mask_brows"] = Head(Json::array({
      Capsule(P(0.005, 0.085), P(0.055, 0.088), 0.017, kInk, 0),
      Capsule(P(0.08, 0.09), P(0.13, 0.085), 0.017, kInk, 0),
  }));
  // The inner ends are lower than the outer ones, 0.065 against 0.085 and 0.088, which makes the
  // frown. The eyes and the mouth still come from the face slot.
  a["mask_angry"] = Head(Json::array({
      Line(Points({{-0.005, 0.085}, {0.05, 0.065}}), 0.018, kInk),
      Line(Points({{0.085, 0.065}, {0.14, 0.088}}), 0.018, kInk),
  }));
  // The mouth covers the one in the face slot, and the pale stroke inside it stands for the teeth.
  // The two discs are centred exactly on the eyes, (0.03, 0.03) and (0.1, 0.03), and lie over
  // them, so their fill has to stay translucent.
  a["mask_grin"] = Head(Json::array({
      Polygon(Points({{0.02, -0.045}, {0.08, -0.06}, {0.155, -0.03}, {0.14, -0.08}, {0.08, -0.11}, {0.03, -0.09}}),
              "#C8202B", 0.012),
      Line(Points({{0.035, -0.065}, {0.08, -0.075}, {0.14, -0.05}}), 0.012, kWhite),
      Circle(P(0.03, 0.03), 0.045, "#3A2A4A60"),
      Circle(P(0.1, 0.03), 0.045, "#3A2A4A60"),
  }));
  // A white collar and a bow tie under the chin, for a hero without a mask.
  a["mask_bowtie"] = Head(Json::array({
      Polygon(Points({{0.02, -0.15}, {0.13, -0.13}, {0.1, -0.2}}), "#F4F4F6", 0.012),
      Polygon(Points({{0.09, -0.175}, {0.06, -0.15}, {0.06, -0.205}}), kBlack, 0.01),
      Polygon(Points({{0.09, -0.175}, {0.135, -0.15}, {0.135, -0.205}}), kBlack, 0.01),
      Circle(P(0.095, -0.176), 0.012, "#2A2A34"),
  }));
  // Only a nose: the face underneath keeps its changing eyes and mouth.
  a["mask_chopperNose"] = Head(Json::array({Ellipse(0.16, -0.015, 0.03, 0.024, 0, "#3C7DD9", 0.012)}));
  // A small dark heart at the nose and a translucent pink patch over the rear eye, centred at
  // (0.03, 0.03). The eye shows through the patch and can still blink.
  a["mask_heart"] = Head(Json::array({
      Polygon(Points({{0.13, -0.03}, {0.115, -0.015}, {0.11, -0.03}, {0.13, -0.06}, {0.15, -0.03}, {0.145, -0.015}}),
              "#1E1E26"),
      Circle(P(0.03, 0.03), 0.044, "#E8457E50"),
  }));
}

// ---- on the back (slot "back", behind everything) ---------------------------------------

void Back(Json& a) {
  // The back slot is the first one drawn, so the body covers the cape's front part and the cape
  // shows behind it. The hem falls to y -0.36, below the hip, and swings back to x -0.3. White
  // cloth and a translucent fold let one slot colour set the whole cape.
  a["back_cape"] = Torso(Json::array({
      Polygon(Points({{0.05, 0.45},
                      {-0.06, 0.47},
                      {-0.13, 0.3},
                      {-0.21, 0.0},
                      {-0.3, -0.32},
                      {-0.12, -0.36},
                      {0.02, -0.3},
                      {0.04, 0.1}}),
              kWhite, 0.02),
      Line(Points({{-0.06, 0.4}, {-0.16, -0.05}, {-0.22, -0.3}}), 0.012, kFold),
  }));
  // Starts from the same shoulder points as the long cape but ends just above the hip. The gold
  // trim repeats the three points of the rear edge and the hem, so it has to be changed together
  // with the outline.
  a["back_capeShort"] = Torso(Json::array({
      Polygon(Points({{0.05, 0.45}, {-0.06, 0.47}, {-0.13, 0.3}, {-0.21, 0.06}, {-0.06, 0.02}, {0.03, 0.1}}), kWhite,
              0.02),
      Line(Points({{-0.13, 0.3}, {-0.21, 0.06}, {-0.06, 0.02}}), 0.014, kGold),
  }));
  // The body hides much of the upper part. What reads as a coat is the skirt, which widens from
  // the hip to y -0.4 and shows around the legs, since both of them are drawn over this slot.
  a["back_coat"] = Torso(Json::array({
      Polygon(Points({{0.06, 0.44}, {-0.08, 0.44}, {-0.1, 0.05}, {-0.19, -0.4}, {0.09, -0.4}, {0.08, 0.05}}), kWhite,
              0.02),
      Line(Points({{-0.04, 0.0}, {-0.07, -0.38}}), 0.012, kFold),
  }));
  // Two metal wings spread up and back, the far one darker, feathers along the lower edge.
  auto wingShape = [](double dx, double dy, const std::string& fill) {
    // The first three points are the upper edge, from the root to the wing tip at (-0.5, 0.66).
    // After that, low feather tips and higher notches take turns on the way back to the body:
    // 0.56, 0.58, 0.46, 0.5 and so on. The offsets shift all points together, so both wings keep
    // one shape.
    return Polygon(Points({{-0.02 + dx, 0.42 + dy},
                           {-0.16 + dx, 0.58 + dy},
                           {-0.5 + dx, 0.66 + dy},
                           {-0.46 + dx, 0.56 + dy},
                           {-0.42 + dx, 0.58 + dy},
                           {-0.37 + dx, 0.46 + dy},
                           {-0.32 + dx, 0.5 + dy},
                           {-0.27 + dx, 0.36 + dy},
                           {-0.21 + dx, 0.41 + dy},
                           {-0.15 + dx, 0.26 + dy},
                           {-0.1 + dx, 0.32 + dy},
                           {-0.05 + dx, 0.2 + dy}}),
                   fill, 0.018);
  };
  // The far wing, moved by (0.05, -0.06), has to come first to lie behind the near one. The red
  // edge and the feather lines are placed for the near wing's zero offset and would have to move
  // with it.
  Json wing = Json::array({wingShape(0.05, -0.06, "#7A828E"), wingShape(0.0, 0.0, "#A8B0BC"),
                           Line(Points({{-0.03, 0.44}, {-0.16, 0.575}, {-0.48, 0.645}}), 0.02, "#C8323C"),
                           Line(Points({{-0.1, 0.38}, {-0.36, 0.5}}), 0.008, "#6E7683"),
                           Line(Points({{-0.07, 0.3}, {-0.24, 0.4}}), 0.008, "#6E7683")});
  a["back_wings"] = Torso(wing);
  // The bag covers x -0.18 to -0.06, so its inner side disappears behind the torso, whose half
  // width is 0.075. The pocket is filled with the fold tone and therefore shows as a darker shade
  // of the bag's slot colour.
  a["back_backpack"] = Torso(Json::array({
      Rect(P(-0.12, 0.27), P(0.12, 0.24), 0.035, kWhite, 0.02),
      Rect(P(-0.13, 0.2), P(0.09, 0.07), 0.02, kFold),
      Line(Points({{-0.08, 0.4}, {0.06, 0.42}}), 0.016, kFold),
  }));
  // The discs share one centre and go from largest to smallest, each leaving a ring of the one
  // before: 0.14, 0.105, 0.075, 0.05. The star's radius of 0.048 just fits the last disc. A
  // different order would bury the inner rings.
  a["back_shield"] = Torso(Json::array({
      Circle(P(-0.11, 0.26), 0.14, "#C8323C", 0.02),
      Circle(P(-0.11, 0.26), 0.105, "#F4F4F6"),
      Circle(P(-0.11, 0.26), 0.075, "#C8323C"),
      Circle(P(-0.11, 0.26), 0.05, "#2F55B5"),
      Star(-0.11, 0.26, 0.048, "#F4F4F6"),
  }));
  // A tall box further out than the backpack, from x -0.28 to -0.18, so it stands clear of the
  // torso.
  a["back_pack"] = Torso(Json::array({Rect(P(-0.23, 0.3), P(0.1, 0.3), 0.04, kWhite, 0.022),
                                      Line(Points({{-0.2, 0.42}, {-0.2, 0.18}}), 0.012, kFold)}));
  // The ball reaches from x -0.165 to -0.035, and the torso covers its inner part, which leaves a
  // round tuft at the base of the back.
  a["back_tail"] = Torso(Json::array({Circle(P(-0.1, 0.02), 0.065, "#F4F4F6", 0.02)}));
  // The arrows come first and start at the height of the quiver's mouth, so the quiver covers
  // their lower ends and they seem to stick out of it.
  a["back_quiver"] = Torso(Json::array({
      Line(Points({{-0.05, 0.5}, {-0.1, 0.56}}), 0.012, "#E8EEF5"),
      Line(Points({{-0.09, 0.48}, {-0.15, 0.54}}), 0.012, "#E8EEF5"),
      Polygon(Points({{-0.04, 0.5}, {-0.12, 0.48}, {-0.2, 0.1}, {-0.13, 0.08}}), "#6B4A32", 0.018),
      Line(Points({{-0.085, 0.44}, {-0.16, 0.12}}), 0.01, "#A07850"),
  }));
  // The frame is one open curve with thickness: the outline runs down its outer side and returns
  // along the inner one. The three strings then span the opening, and the small disc caps the
  // upper end.
  a["back_harp"] = Torso(Json::array({
      Polygon(Points({{-0.08, 0.5},
                      {-0.3, 0.42},
                      {-0.36, 0.18},
                      {-0.28, 0.02},
                      {-0.1, 0.06},
                      {-0.18, 0.1},
                      {-0.3, 0.2},
                      {-0.26, 0.4},
                      {-0.1, 0.44}}),
              kGold, 0.018),
      Line(Points({{-0.14, 0.45}, {-0.16, 0.08}}), 0.006, "#FFF4C8"),
      Line(Points({{-0.2, 0.43}, {-0.22, 0.1}}), 0.006, "#FFF4C8"),
      Line(Points({{-0.25, 0.4}, {-0.27, 0.14}}), 0.006, "#FFF4C8"),
      Circle(P(-0.08, 0.5), 0.025, "#2FA0A8", 0.01),
  }));
}

// ---- on the torso (slot "suit" over the torso, slot "emblem" over that) -----------------

void Suits(Json& a) {
  const double w = 0.077;  // half the torso's width, a hair over its edge
  Json web = Json::array();
  // The long threads lean inwards as they rise: one that starts at x 0.045 ends at 0.036.
  for (double x : {-0.045, 0.0, 0.045}) web.push_back(Line(Points({{x, 0.0}, {x * 0.8, 0.44}}), 0.008, "#5A0E14"));
  for (double y : {0.1, 0.2, 0.3, 0.4}) {
    // Each cross thread hangs 0.015 lower in the middle than at its ends, which suggests the curve
    // of the body. The ends at 0.07 stay inside the torso's half width of 0.075.
    web.push_back(Line(Points({{-0.07, y}, {-0.03, y - 0.015}, {0.03, y - 0.015}, {0.07, y}}), 0.008, "#5A0E14"));
  }
  a["suit_web"] = Torso(web);
  // The white block is laid down first and the two red bars leave white strips of it showing, 0.02
  // below, 0.03 between and 0.04 above. Using w for the sides covers the torso's edge without
  // standing out visibly.
  a["suit_stripes"] = Torso(Json::array({
      Polygon(Points({{-w, 0.05}, {w, 0.05}, {w, 0.2}, {-w, 0.2}}), "#F4F4F6"),
      Polygon(Points({{-w, 0.07}, {w, 0.07}, {w, 0.1}, {-w, 0.1}}), "#C8323C"),
      Polygon(Points({{-w, 0.13}, {w, 0.13}, {w, 0.16}, {-w, 0.16}}), "#C8323C"),
  }));
  // The capsule's radius of 0.079 is a little more than the torso's 0.075, so the trunks wrap
  // round the hips with no torso colour at the sides. Its rounded top reaches y 0.119, and the
  // belt crosses it at 0.07 to 0.1.
  a["suit_trunks"] = Torso(Json::array({
      Capsule(P(0, 0.0), P(0, 0.04), 0.079, "#C8202B", 0.018),
      Polygon(Points({{-w, 0.07}, {w, 0.07}, {w, 0.1}, {-w, 0.1}}), "#F2C230"),
  }));
  // The strap takes the slot's colour and the grey buckle has its own. The buckle sits at x 0.045,
  // towards the front, because the figure is seen from the side.
  a["suit_belt"] = Torso(Json::array({
      Polygon(Points({{-w, 0.05}, {w, 0.05}, {w, 0.09}, {-w, 0.09}}), kWhite, 0.014),
      Rect(P(0.045, 0.07), P(0.035, 0.03), 0.006, "#9AA3AE", 0.008),
  }));
  // The loose end is drawn before the waistband, which hides its top and makes it look tied.
  a["suit_sash"] = Torso(Json::array({
      Polygon(Points({{0.09, 0.065}, {0.12, -0.06}, {0.09, -0.07}, {0.06, 0.05}}), kWhite, 0.014),
      Polygon(Points({{-w, 0.05}, {w, 0.05}, {w, 0.1}, {-w, 0.1}}), kWhite, 0.014),
  }));
  // Paints only the bare strip at the front of the chest. The vest itself is the torso in its own
  // slot colour, and the fold line marks its open edge.
  a["suit_openVest"] = Torso(Json::array({
      Polygon(Points({{0.02, 0.44}, {0.077, 0.44}, {0.077, 0.1}, {0.05, 0.1}}), kSkinTone),
      Line(Points({{0.02, 0.44}, {0.05, 0.1}}), 0.01, kFold),
  }));
  // The plate is 0.175 wide, more than the torso's 0.15, so it looks worn on top. The pouches are
  // 0.06 wide at x -0.035 and 0.035, which leaves a gap of 0.01 between them.
  a["suit_tactical"] = Torso(Json::array({
      Rect(P(0.0, 0.28), P(0.175, 0.26), 0.03, "#A8946A", 0.018),
      Rect(P(0.035, 0.22), P(0.06, 0.07), 0.01, "#8A7650", 0.01),
      Rect(P(-0.035, 0.22), P(0.06, 0.07), 0.01, "#8A7650", 0.01),
  }));
  // The straps start at y 0.2, inside the bib, which spans 0.13 to 0.23 and is drawn later, so
  // their lower ends vanish beneath it. The buttons go on last, where the straps meet the bib.
  a["suit_overalls"] = Torso(Json::array({
      Line(Points({{0.05, 0.2}, {0.05, 0.44}}), 0.03, "#2D4FB5"),
      Line(Points({{-0.05, 0.2}, {-0.05, 0.44}}), 0.03, "#2D4FB5"),
      Capsule(P(0, 0.0), P(0, 0.12), 0.079, "#2D4FB5", 0.018),
      Rect(P(0.0, 0.18), P(0.12, 0.1), 0.02, "#2D4FB5"),
      Circle(P(0.045, 0.21), 0.018, "#F5D33A", 0.008),
      Circle(P(-0.045, 0.21), 0.018, "#F5D33A", 0.008),
  }));
  // Just the shirt front, its button line and the tie are drawn; the jacket is the torso in its
  // slot colour. The tie widens forwards to x 0.09, beyond the body's edge.
  a["suit_tuxedo"] = Torso(Json::array({
      Polygon(Points({{0.0, 0.44}, {0.077, 0.44}, {0.077, 0.2}, {0.045, 0.2}}), "#F4F4F6"),
      Line(Points({{0.06, 0.36}, {0.062, 0.24}}), 0.008, "#B8BCC8"),
      Polygon(Points({{0.03, 0.43}, {0.09, 0.455}, {0.09, 0.405}}), kBlack, 0.01),
  }));
  // The shoulder piece overlaps the top of the breastplate between y 0.4 and 0.44 and is drawn
  // after it to cover the joint. Both are wider than the torso, so the armour thickens the
  // silhouette.
  a["suit_armour"] = Torso(Json::array({
      Polygon(Points({{-0.082, 0.16}, {0.082, 0.16}, {0.085, 0.44}, {-0.085, 0.44}}), "#F2F2F2", 0.018),
      Polygon(Points({{-0.09, 0.4}, {0.09, 0.4}, {0.1, 0.47}, {-0.1, 0.47}}), "#E8C23A", 0.018),
      Line(Points({{-0.08, 0.22}, {0.08, 0.22}}), 0.01, "#C8CCD4"),
  }));
  a["suit_discs"] = Torso(Json::array({
      Circle(P(-0.03, 0.24), 0.026, kSteel, 0.01),
      Circle(P(0.03, 0.24), 0.026, kSteel, 0.01),
      Circle(P(-0.03, 0.33), 0.026, kSteel, 0.01),
      Circle(P(0.03, 0.33), 0.026, kSteel, 0.01),
  }));
  Json necklace = Json::array();
  for (int i = 0; i < 6; ++i) {
    double t = i / 5.0;
    // Dividing i by 5 makes t run from 0 to 1 inclusive over the six beads. The sine is zero at
    // both ends, so the chain starts and finishes at y 0.36 and sags between them: at t = 0.4 the
    // bead lies at x -0.012, y 0.303.
    necklace.push_back(Circle(P(-0.06 + 0.12 * t, 0.36 - 0.06 * std::sin(t * 3.14159)), 0.012, "#D8DCE4", 0.006));
  }
  a["suit_necklace"] = Torso(necklace);
  a["suit_vest"] = Torso(
      Json::array({Polygon(Points({{0.0, 0.42}, {0.078, 0.42}, {0.078, 0.1}, {-0.02, 0.1}}), kWhite, 0.012),
                   Circle(P(0.05, 0.3), 0.01, kGold), Circle(P(0.05, 0.2), 0.01, kGold)}));
  // The rope goes round the waist, the knot covers its rear end, and the loose end is drawn last,
  // hanging from the knot to below the hip. All of it is white and takes one slot colour.
  a["suit_rope"] = Torso(Json::array({
      Capsule(P(-w, 0.075), P(w, 0.075), 0.025, kWhite, 0.014),
      Circle(P(-0.09, 0.07), 0.03, kWhite, 0.014),
      Capsule(P(-0.09, 0.05), P(-0.12, -0.08), 0.015, kWhite, 0.012),
  }));
  // One wide and one narrow stripe run down the rear half of the torso, and the last polygon is
  // the collar at the neck. The jacket's colour is the torso slot's.
  a["suit_trackStripes"] = Torso(Json::array({
      Line(Points({{-0.045, 0.02}, {-0.045, 0.43}}), 0.016, "#F4F4F6"),
      Line(Points({{-0.015, 0.02}, {-0.015, 0.43}}), 0.008, "#F4F4F6"),
      Polygon(Points({{-0.05, 0.46}, {0.07, 0.46}, {0.03, 0.4}, {0.0, 0.43}}), "#F4F4F6", 0.01),
  }));
  a["suit_cowSpots"] = Torso(Json::array({
      Ellipse(-0.03, 0.3, 0.03, 0.02, 20, "#2A2A2A"),
      Ellipse(0.035, 0.16, 0.028, 0.02, -30, "#2A2A2A"),
      Ellipse(-0.04, 0.1, 0.02, 0.015, 0, "#2A2A2A"),
      Polygon(Points({{-0.075, 0.44}, {0.075, 0.44}, {0.075, 0.38}, {0.0, 0.35}, {-0.075, 0.38}}), "#F2C230"),
  }));
  // The lace alternates between x 0.045 and 0.065 every 0.04 upwards. It starts at 0.07 and stops
  // at 0.23, inside the corset's 0.04 to 0.26.
  a["suit_corset"] = Torso(Json::array({
      Polygon(Points({{-0.08, 0.04}, {0.08, 0.04}, {0.08, 0.26}, {-0.08, 0.26}}), kWhite, 0.016),
      Line(Points({{0.045, 0.07}, {0.065, 0.11}, {0.045, 0.15}, {0.065, 0.19}, {0.045, 0.23}}), 0.008, kGold),
  }));
  a["suit_sidePanels"] = Torso(Json::array({
      Polygon(Points({{-w, 0.1}, {-0.02, 0.1}, {-0.03, 0.44}, {-w, 0.44}}), "#2A4FA8"),
      Polygon(Points({{-w, 0.05}, {w, 0.05}, {w, 0.09}, {-w, 0.09}}), "#C8323C", 0.012),
      Circle(P(0.045, 0.07), 0.02, kGold, 0.008),
  }));
  // The sash crosses from the rear shoulder to the front of the waist. The belt comes second and
  // covers its lower end, and it keeps its dark colour while the sash follows the slot.
  a["suit_shoulderSash"] = Torso(Json::array({
      Polygon(Points({{-0.08, 0.42}, {-0.04, 0.46}, {0.08, 0.1}, {0.04, 0.07}}), kWhite, 0.012),
      Polygon(Points({{-w, 0.05}, {w, 0.05}, {w, 0.09}, {-w, 0.09}}), "#3A3F52", 0.012),
  }));
  a["suit_trim"] = Torso(Json::array({
      Polygon(Points({{-w, 0.06}, {w, 0.06}, {w, 0.09}, {-w, 0.09}}), kGold),
      Line(Points({{-0.06, 0.44}, {0.0, 0.38}, {0.06, 0.44}}), 0.016, kGold),
      Polygon(Points({{0.0, 0.26}, {0.03, 0.3}, {0.0, 0.34}, {-0.03, 0.3}}), "#5FC8FF", 0.008),
  }));
  // Details alone, with no cloth: the torso's slot colour is the coat. The pen starts just above
  // the pocket's upper edge, y 0.185, so it seems to stick out.
  a["suit_labCoat"] = Torso(Json::array({
      Line(Points({{0.0, 0.44}, {0.05, 0.34}, {0.04, 0.0}}), 0.012, "#B8BCC8"),
      Rect(P(-0.03, 0.16), P(0.04, 0.05), 0.01, "#D8DCE4", 0.008),
      Line(Points({{-0.04, 0.19}, {-0.04, 0.22}}), 0.01, "#2F55B5"),
  }));
  a["suit_collar"] = Torso(Json::array({
      Polygon(Points({{-0.079, 0.32}, {0.079, 0.32}, {0.079, 0.46}, {-0.079, 0.46}}), kBlack),
      Line(Points({{-0.03, 0.46}, {0.04, 0.44}, {0.07, 0.4}}), 0.018, "#F4F4F6"),
  }));
  // A band with the same bent shape above and below: the upper edge dips from 0.42 to 0.3 and the
  // lower one from 0.35 to 0.22. The outline takes the upper edge rearwards to forwards and the
  // lower one back.
  a["suit_chevron"] = Torso(Json::array({
      Polygon(Points({{-w, 0.42}, {0.0, 0.3}, {w, 0.42}, {w, 0.35}, {0.0, 0.22}, {-w, 0.35}}), "#C8323C"),
  }));
  // The diagonal strip ends between y 0.02 and 0.08, where the belt, drawn after it, covers the
  // cut end.
  a["suit_robeSash"] = Torso(Json::array({
      Polygon(Points({{0.06, 0.46}, {0.08, 0.4}, {-0.06, 0.02}, {-0.08, 0.08}}), kWhite, 0.012),
      Polygon(Points({{-w, 0.04}, {w, 0.04}, {w, 0.09}, {-w, 0.09}}), kWhite, 0.012),
  }));
}

void Emblems(Json& a) {
  // The shared centre of the badges, high on the chest and a little forward of the torso's middle
  // line. Moving it moves them together, except for the number plate, whose x positions are
  // written out.
  const double cx = 0.015;
  const double cy = 0.3;
  a["emblem_reactor"] = Torso(
      Json::array({Circle(P(cx, cy), 0.04, "#7FF6FF", 0.014), Circle(P(cx, cy), 0.018, "#F4FFFF")}));
  Json spider = Json::array({Ellipse(cx, cy, 0.016, 0.026, 0, kBlack), Circle(P(cx, cy + 0.03), 0.012, kBlack)});
  // s mirrors the legs about cx. Each side gets one leg bent up and one bent down, four in total,
  // which stay readable at this size.
  for (double s : {-1.0, 1.0}) {
    spider.push_back(
        Line(Points({{cx, cy + 0.01}, {cx + s * 0.04, cy + 0.04}, {cx + s * 0.05, cy + 0.055}}), 0.007, kBlack));
    spider.push_back(
        Line(Points({{cx, cy - 0.01}, {cx + s * 0.04, cy - 0.03}, {cx + s * 0.05, cy - 0.055}}), 0.007, kBlack));
  }
  a["emblem_spider"] = Torso(spider);
  Json white = Json::array({Ellipse(cx, cy, 0.022, 0.036, 0, "#F4F4F6"), Circle(P(cx, cy + 0.04), 0.016, "#F4F4F6")});
  // The same construction with longer, thicker legs. They spread 0.065 to each side, so with cx at
  // 0.015 the front ones end at x 0.08, about the torso's edge, and much larger legs would leave
  // the body.
  for (double s : {-1.0, 1.0}) {
    white.push_back(
        Line(Points({{cx, cy + 0.01}, {cx + s * 0.06, cy + 0.06}, {cx + s * 0.065, cy + 0.1}}), 0.012, "#F4F4F6"));
    white.push_back(
        Line(Points({{cx, cy - 0.01}, {cx + s * 0.06, cy - 0.05}, {cx + s * 0.065, cy - 0.09}}), 0.012, "#F4F4F6"));
  }
  a["emblem_spiderWhite"] = Torso(white);
  a["emblem_star"] = Torso(Json::array({Star(cx, cy, 0.055, "#F4F4F6", 0.01)}));
  // The bolt is 0.085 tall, so its tips lie about 0.043 from the centre and stay inside the disc
  // of radius 0.05.
  a["emblem_bolt"] = Torso(
      Json::array({Circle(P(cx, cy), 0.05, "#F4F4F6", 0.012), Bolt(cx, cy, 0.085, "#F9D71C", 0.008)}));
  a["emblem_S"] = Torso(Json::array({
      Polygon(Points({{cx - 0.06, cy + 0.04},
                      {cx + 0.06, cy + 0.04},
                      {cx + 0.07, cy + 0.02},
                      {cx, cy - 0.06},
                      {cx - 0.07, cy + 0.02}}),
              "#F5D33A", 0.012),
      Line(Points({{cx + 0.03, cy + 0.025},
                   {cx - 0.02, cy + 0.025},
                   {cx - 0.025, cy + 0.005},
                   {cx + 0.025, cy - 0.0},
                   {cx + 0.015, cy - 0.025},
                   {cx - 0.02, cy - 0.025}}),
           0.013, "#C8202B"),
  }));
  // The ring line, 0.016 wide at radius 0.036, covers radii 0.028 to 0.044, which leaves a thin
  // dark rim on the disc. The two bars touch the top and the bottom of the ring.
  a["emblem_lantern"] = Torso(Json::array({
      Circle(P(cx, cy), 0.05, kBlack),
      Line(Points(Arc(cx, cy, 0.036, 0, 360, 20)), 0.016, "#F4F4F6"),
      Line(Points({{cx - 0.05, cy + 0.045}, {cx + 0.05, cy + 0.045}}), 0.012, "#F4F4F6"),
      Line(Points({{cx - 0.05, cy - 0.045}, {cx + 0.05, cy - 0.045}}), 0.012, "#F4F4F6"),
  }));
  // The outline starts at the left wing tip, passes over the ears to the right tip and returns
  // along the lower edge. Each point has a mirror image about cx, so an edit on one side needs its
  // twin on the other.
  a["emblem_bat"] = Torso(Json::array({
      Ellipse(cx, cy, 0.07, 0.042, 0, "#F2C230", 0.01),
      Polygon(Points({{cx - 0.055, cy + 0.01},
                      {cx - 0.02, cy + 0.02},
                      {cx - 0.01, cy + 0.035},
                      {cx, cy + 0.02},
                      {cx + 0.01, cy + 0.035},
                      {cx + 0.02, cy + 0.02},
                      {cx + 0.055, cy + 0.01},
                      {cx + 0.035, cy - 0.0},
                      {cx + 0.03, cy - 0.02},
                      {cx + 0.01, cy - 0.01},
                      {cx, cy - 0.03},
                      {cx - 0.01, cy - 0.01},
                      {cx - 0.03, cy - 0.02},
                      {cx - 0.035, cy - 0.0}}),
              kBlack),
  }));
  a["emblem_boltGold"] = Torso(Json::array({Bolt(cx, cy, 0.14, "#F9D71C", 0.01)}));
  // The plate is centred at x 0.03 and covers about -0.0125 to 0.0725, and the strokes, from 0 to
  // 0.06, are placed inside it by hand. Only the height follows the shared centre.
  a["emblem_number"] = Torso(Json::array({
      Rect(P(0.03, cy), P(0.085, 0.05), 0.008, "#F4F4F6", 0.008),
      Line(Points({{0.0, cy + 0.015}, {0.0, cy - 0.015}}), 0.008, kInk),
      Line(Points({{0.018, cy + 0.015},
                   {0.032, cy + 0.015},
                   {0.032, cy},
                   {0.018, cy},
                   {0.018, cy - 0.015},
                   {0.032, cy - 0.015}}),
           0.008, kInk),
      Line(Points({{0.046, cy + 0.015}, {0.06, cy + 0.015}, {0.06, cy - 0.015}, {0.046, cy - 0.015}}), 0.008, kInk),
  }));
}

// ---- hands (slots "gloveB", "gloveF" on the forearms) -----------------------------------

void Gloves(Json& a) {
  // Forearm drawings run from the elbow at 0 to the end of the bone, so measuring from `end` keeps
  // the gloves on the hand if the forearm's length changes. One drawing serves both arms; the far
  // glove looks darker because BodySkin shades the colour of its slot.
  const double end = Rig::kForearm;
  // The plain forearm already includes a hand of radius 0.056 at this same centre, so the glove's
  // 0.058 just covers it. The cuff's radius of 0.05 likewise exceeds the arm's 0.042.
  a["glove"] = Attachment(Json::array({Capsule(P(end - 0.075, 0), P(end - 0.03, 0), 0.05, kWhite, 0.018),
                                       Circle(P(end + 0.01, 0), 0.058, kWhite, kOutline)}));
  a["glove_hand"] = Attachment(Json::array({Circle(P(end + 0.01, 0), 0.057, kWhite, kOutline)}));
  // Sits higher up the arm than the cuff of the full glove and leaves the hand bare, in the colour
  // of the forearm slot.
  a["glove_band"] = Attachment(Json::array({Capsule(P(end - 0.12, 0), P(end - 0.075, 0), 0.047, kWhite, 0.016)}));
  a["glove_wrap"] = Attachment(Json::array({
      Capsule(P(end - 0.07, 0), P(end - 0.03, 0), 0.046, kWhite, 0.018),
      Circle(P(end + 0.01, 0), 0.058, kWhite, kOutline),
      Line(Points({{end - 0.06, -0.04}, {end - 0.04, 0.04}}), 0.008, kFold),
      Line(Points({{end - 0.01, -0.05}, {end + 0.01, 0.05}}), 0.008, kFold),
      Line(Points({{end + 0.03, -0.045}, {end + 0.04, 0.03}}), 0.008, kFold),
  }));
  // Much larger than the hand, 0.085 against 0.056, and in fixed stone colours, so it reads the
  // same over a plain forearm of whatever colour.
  a["glove_stone"] = Attachment(Json::array({
      Capsule(P(end - 0.08, 0), P(end - 0.02, 0), 0.06, "#A33A2F", 0.018),
      Circle(P(end + 0.03, 0), 0.085, "#B8483A", kOutline),
      Line(Points({{end - 0.01, 0.05}, {end + 0.04, 0.0}, {end + 0.02, -0.06}}), 0.01, "#6E2A22"),
      Line(Points({{end + 0.06, 0.06}, {end + 0.09, 0.02}}), 0.01, "#6E2A22"),
  }));
}

// ---- body shapes that replace the plain limbs ------------------------------------------

void Bodies(Json& a) {
  using namespace Rig;
  // Big and broad.
  a["torso_big"] = Attachment(Json::array({Capsule(P(0.02, 0.01), P(kTorso - 0.03, 0.01), 0.135)}));
  // The big limbs keep the bone's length and just grow in radius, here 0.078 instead of 0.045. The
  // joints therefore stay where the animations expect them.
  a["upperArm_big"] = Attachment(Json::array({Capsule(P(0, 0), P(kUpperArm, 0), 0.078)}));
  // A replacement forearm has to bring its own hand, because the plain forearm draws the hand as
  // part of the same attachment. Without the circle the arm would end in a stump.
  a["forearm_big"] = Attachment(
      Json::array({Capsule(P(0, 0), P(kForearm, 0), 0.07), Circle(P(kForearm + 0.02, 0), 0.088, kWhite, kOutline)}));
  a["thigh_big"] = Attachment(Json::array({Capsule(P(0, 0), P(kThigh, 0), 0.078)}));
  a["shin_big"] = Attachment(Json::array({Capsule(P(0, 0), P(kShin, 0), 0.064)}));
  // One round bean from the hip to the top of the head.
  a["torso_bean"] = Attachment(Json::array({Capsule(P(0.06, 0.03), P(0.5, 0.03), 0.21)}));
  // A square head.
  a["head_square"] = Attachment(Json::array({Rect(P(0, 0), P(0.32, 0.32), 0.02, kWhite, kOutline)}), kHeadCenter);
  // Wrapped in bandages.
  auto wrapped = [](double length, double r) {
    Json shapes = Json::array({Capsule(P(0, 0), P(length, 0), r)});
    // The bands start 0.04 along the limb and repeat every 0.07 for as long as they begin before
    // its end, so a longer bone gets more of them. Each one leans 0.03 from one side to the other.
    // The translucent black darkens whatever colour the slot gives the limb.
    for (double x = 0.04; x < length; x += 0.07) {
      shapes.push_back(Line(Points({{x, -r}, {x + 0.03, r}}), 0.009, "#00000038"));
    }
    // Returns the bare shape list rather than a finished attachment so that the forearm can still
    // add its hand.
    return shapes;
  };
  // These radii repeat those of the plain limbs in HeroLook::Write, so the bandaged figure keeps
  // the same build. A change to one set needs the same change in the other.
  a["torso_wrap"] = Attachment(wrapped(kTorso, 0.075));
  a["upperArm_wrap"] = Attachment(wrapped(kUpperArm, 0.045));
  Json forearm = wrapped(kForearm, 0.042);
  // The hand is added after the bands so that it covers the last one where they meet.
  forearm.push_back(Circle(P(kForearm + 0.01, 0), 0.056, kWhite, kOutline));
  a["forearm_wrap"] = Attachment(forearm);
  a["thigh_wrap"] = Attachment(wrapped(kThigh, 0.05));
  a["shin_wrap"] = Attachment(wrapped(kShin, 0.046));
}
}  // namespace

// Adds all the parts other than weapons to the object. The groups use separate names and do not
// read each other's entries, so the order of the calls affects just the order in the written file.
// A new part becomes usable once a roster entry names it. If an entry names a key that is missing
// here, CheckSkins reports it and HeroLook::Write fails.
void HeroParts::Write(Json& attachments) {
  Hair(attachments);
  HairBack(attachments);
  Hats(attachments);
  Helmets(attachments);
  Masks(attachments);
  Back(attachments);
  Suits(attachments);
  Emblems(attachments);
  Gloves(attachments);
  Bodies(attachments);
}

// ---- weapons (slot "weapon" on the hand; the grip at the origin, the business end along +x) ----

namespace {
// A round bar along x with the weapons' usual outline of 0.018. `from` is usually negative, so
// that part of the handle shows behind the fist. The near arm and glove are drawn after the weapon
// slot, so the hand closes over the bar near x 0.
Json Grip(double from, double to, double r, const std::string& fill) {
  return Capsule(P(from, 0), P(to, 0), r, fill, 0.018);
}

// The crossguard comes after the blade and fills the space between the handle and the blade's base
// at x 0.09. The pale line is a reflection and goes last. This is the weapon of the default skin.
Json Sword() {
  return Attachment(Json::array({
      Grip(-0.065, 0.05, 0.022, "#7B4B2A"),
      Circle(P(-0.085, 0), 0.03, "#F5B82E", 0.018),
      Polygon(Points({{0.09, -0.03}, {0.52, -0.03}, {0.6, 0}, {0.52, 0.03}, {0.09, 0.03}}), "#DDE5EE", 0.018),
      Rect(P(0.07, 0), P(0.036, 0.17), 0.015, "#F5B82E", 0.018),
      Line(Points({{0.13, 0.009}, {0.5, 0.009}}), 0.012, "#FFFFFFB0"),
  }));
}

Json Katana() {
  Pts back;
  Pts edge;
  // Nine samples trace the two sides of the blade. The bend grows with the square of t, so the
  // blade leaves the guard straight and curves more towards the tip. Halfway, x is 0.385 and the
  // bend 0.0125, which puts the back at y 0.0345 and the edge at -0.0135. The width stays 0.048
  // throughout.
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    double x = 0.075 + 0.62 * t;
    double bend = 0.05 * t * t;
    back.emplace_back(x, bend + 0.022);
    edge.emplace_back(x, bend - 0.026);
  }
  Pts blade = back;
  blade.emplace_back(0.74, 0.06);
  // The edge is added in reverse after the tip, so the outline goes out along the back and returns
  // along the edge. In forward order the polygon would cross itself.
  blade.insert(blade.end(), edge.rbegin(), edge.rend());
  Json shapes = Json::array({Grip(-0.14, 0.04, 0.021, "#2B2430")});
  // Four crosses, at x -0.12, -0.08, -0.04 and 0, form the wrapping on the handle. The limit of
  // 0.03 keeps the last one clear of the guard.
  for (double x = -0.12; x < 0.03; x += 0.04) {
    shapes.push_back(Line(Points({{x, -0.015}, {x + 0.02, 0.015}}), 0.008, "#C8B8A0"));
    shapes.push_back(Line(Points({{x, 0.015}, {x + 0.02, -0.015}}), 0.008, "#C8B8A0"));
  }
  shapes.push_back(Polygon(Points(blade), "#E6ECF2", 0.016));
  shapes.push_back(Ellipse(0.058, 0, 0.014, 0.05, 0, "#3A3A42", 0.014));
  shapes.push_back(Line(Points({{0.1, 0.002}, {0.4, 0.008}, {0.68, 0.03}}), 0.008, "#FFFFFFC0"));
  return Attachment(shapes);
}

Json Axe() {
  // A bearded head: narrow at the haft, a wide curved edge below it.
  Pts head = {{0.43, 0.028}, {0.53, 0.028}, {0.54, -0.05}};
  // The cutting edge is an arc below the haft, walked from the front, about (0.668, -0.088),
  // through its lowest point at y -0.22 to the back. The angles fall from -20 to -160 to continue
  // the outline from (0.54, -0.05); the reverse order would twist the shape. The shine repeats
  // this arc with a radius smaller by 0.015 and shorter ends, so it stays on the metal.
  Pts edge = Arc(0.48, -0.02, 0.2, -20, -160, 10);
  head.insert(head.end(), edge.begin(), edge.end());
  head.emplace_back(0.41, -0.05);
  return Attachment(Json::array({
      Grip(-0.12, 0.56, 0.022, kWood),
      Capsule(P(-0.1, 0), P(0.02, 0), 0.025, "#3A2A22", 0.0),
      Polygon(Points({{0.45, 0.025}, {0.48, 0.085}, {0.51, 0.025}}), kSteelDark, 0.016),
      Polygon(Points(head), kSteel, 0.018),
      Line(Points(Arc(0.48, -0.02, 0.185, -28, -152, 10)), 0.012, "#F4F8FC"),
  }));
}

// The head covers x 0.42 to 0.58 and is drawn after the haft, hiding its end. The two dark bands
// are 0.164 long against the head's 0.16, so they reach slightly over its sides.
Json Hammer() {
  return Attachment(Json::array({
      Grip(-0.1, 0.44, 0.022, "#6B4423"),
      Capsule(P(-0.09, 0), P(0.05, 0), 0.026, "#3A2A22", 0.0),
      Rect(P(0.5, 0), P(0.16, 0.3), 0.025, "#9AA3AE", 0.02),
      Rect(P(0.5, 0.1), P(0.164, 0.03), 0.0, "#6E7683"),
      Rect(P(0.5, -0.1), P(0.164, 0.03), 0.0, "#6E7683"),
      Line(Points({{0.44, 0.13}, {0.44, -0.13}}), 0.01, "#C8D0DA"),
  }));
}

// The shaft extends 0.4 behind the hand, so the spear is held near its middle. The red binding
// comes last and hides the joint between the shaft and the point.
Json Spear() {
  return Attachment(Json::array({
      Grip(-0.4, 0.62, 0.017, kWood),
      Polygon(Points({{0.6, 0.0}, {0.67, 0.045}, {0.86, 0.0}, {0.67, -0.045}}), kSteel, 0.016),
      Line(Points({{0.64, 0.0}, {0.83, 0.0}}), 0.008, "#F4F8FC"),
      Capsule(P(0.57, 0), P(0.61, 0), 0.024, "#C8323C", 0.012),
  }));
}

// Laid out like the sword at about half the reach, with the tip at 0.32 instead of 0.6. The guard
// again follows the blade so that it covers the base.
Json Dagger() {
  return Attachment(Json::array({
      Grip(-0.07, 0.03, 0.02, "#3A2A22"),
      Circle(P(-0.085, 0), 0.024, kGold, 0.014),
      Polygon(Points({{0.06, -0.026}, {0.26, -0.02}, {0.32, 0.0}, {0.26, 0.02}, {0.06, 0.026}}), "#DDE5EE", 0.016),
      Rect(P(0.045, 0), P(0.03, 0.12), 0.01, kGold, 0.014),
      Line(Points({{0.08, 0.006}, {0.27, 0.004}}), 0.008, "#FFFFFFB0"),
  }));
}

Json Mace() {
  Json shapes = Json::array({Grip(-0.09, 0.38, 0.02, "#5A3A22")});
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  for (int i = 0; i < 8; ++i) {
    // Eight spikes, 45 degrees apart. The start at 22.5 keeps them off the handle's axis, so none
    // is lost along the shaft. Each is a triangle with its base 14 degrees to either side at
    // radius 0.07 and its tip at 0.13: the first tip is near (0.58, 0.05).
    double a = (i * 45.0 + 22.5) * kDeg;
    double b = a - 14.0 * kDeg;
    double c = a + 14.0 * kDeg;
    shapes.push_back(Polygon(Points({{0.46 + 0.07 * std::cos(b), 0.07 * std::sin(b)},
                                     {0.46 + 0.13 * std::cos(a), 0.13 * std::sin(a)},
                                     {0.46 + 0.07 * std::cos(c), 0.07 * std::sin(c)}}),
                             "#B8C0CC", 0.014));
  }
  // The ball is drawn after the spikes, and its radius of 0.08 covers their bases at 0.07, so just
  // the outer 0.05 of each spike shows.
  shapes.push_back(Circle(P(0.46, 0), 0.08, "#7A828E", 0.018));
  shapes.push_back(Circle(P(0.44, 0.03), 0.022, "#A8B0BC"));
  return Attachment(shapes);
}

Json Scythe() {
  // A long blade curving back from the top of the shaft, thick at the shaft, sharp at the tip.
  Pts outer;
  Pts inner;
  // Thirteen samples sweep from 5 degrees at the shaft to -107 at the tip, around a centre at x
  // 0.27. That carries the blade down and back towards the hand.
  for (int i = 0; i <= 12; ++i) {
    double t = i / 12.0;
    double a = (5.0 - 112.0 * t) * 3.14159265358979323846 / 180.0;
    double ro = 0.3;
    // The inner radius grows from 0.22 to 0.3 while the outer one stays at 0.3, so the blade is
    // 0.08 thick at the shaft and the two sides meet in a point at t = 1, near (0.182, -0.287).
    double ri = 0.3 - 0.08 * (1.0 - t);
    outer.emplace_back(0.27 + ro * std::cos(a), ro * std::sin(a));
    inner.emplace_back(0.27 + ri * std::cos(a), ri * std::sin(a));
  }
  Pts blade = outer;
  // The inner side is added backwards so that the outline returns from the tip to the shaft
  // instead of crossing the blade.
  blade.insert(blade.end(), inner.rbegin(), inner.rend());
  return Attachment(Json::array({
      Grip(-0.35, 0.6, 0.017, "#4A3222"),
      Polygon(Points(blade), "#B8C0CC", 0.018),
      Line(Points(Arc(0.27, 0.0, 0.285, -10, -100, 10)), 0.01, "#EEF2F6"),
      Capsule(P(0.52, 0), P(0.6, 0), 0.024, "#3A3A42", 0.012),
  }));
}

Json Trident() {
  const char* gold = "#D9A93A";
  Json shapes = Json::array({Grip(-0.35, 0.6, 0.017, gold)});
  // The crossbar joins the three prongs, and its ends at y -0.085 and 0.085 match the outer values
  // in the loop below.
  shapes.push_back(Capsule(P(0.6, -0.085), P(0.6, 0.085), 0.016, gold, 0.016));
  for (double y : {-0.085, 0.0, 0.085}) {
    // The middle prong is longer, 0.82 against 0.76. Comparing with 0.0 is exact here because y
    // comes straight from the literals in the list.
    double len = y == 0.0 ? 0.82 : 0.76;
    // Each prong has one barb, on its lower side: for the middle one the outline goes from (0.78,
    // -0.013) out to (0.77, -0.04) and then to the tip at 0.82.
    shapes.push_back(
        Polygon(Points({{0.6, y - 0.013}, {len - 0.04, y - 0.013}, {len - 0.05, y - 0.04}, {len, y}, {0.6, y + 0.013}}),
                gold, 0.014));
  }
  return Attachment(shapes);
}

// Handle and head are one tapering outline, widening from 0.022 to 0.07 on each side, so there is
// no separate grip bar. A dark capsule marks the wrapped part near the hand.
Json Club() {
  return Attachment(Json::array({
      Polygon(
          Points({{-0.09, -0.022}, {-0.09, 0.022}, {0.42, 0.07}, {0.5, 0.05}, {0.52, 0.0}, {0.5, -0.05}, {0.42, -0.07}}),
          "#9A6A3A", 0.018),
      Circle(P(0.3, 0.02), 0.014, kWoodDark),
      Circle(P(0.4, -0.03), 0.012, kWoodDark),
      Line(Points({{0.1, 0.0}, {0.44, 0.03}}), 0.008, "#B88A58"),
      Capsule(P(-0.08, 0), P(0.03, 0), 0.026, "#5A3A22", 0.0),
  }));
}

// Three capsules from wide and faint to thin and white make the glow, so they have to stay in this
// order. Their rounded starts reach behind x 0.09, the widest one to 0.042, and the handle and its
// collar are drawn afterwards to cover that end.
Json LaserSword() {
  return Attachment(Json::array({
      Capsule(P(0.09, 0), P(0.68, 0), 0.048, "#46C8FF50", 0),
      Capsule(P(0.09, 0), P(0.66, 0), 0.026, "#8AF0FF", 0),
      Capsule(P(0.09, 0), P(0.65, 0), 0.011, "#FFFFFF", 0),
      Grip(-0.09, 0.07, 0.026, "#B8C0CC"),
      Line(Points({{-0.06, -0.026}, {-0.06, 0.026}}), 0.012, kBlack),
      Line(Points({{-0.03, -0.026}, {-0.03, 0.026}}), 0.012, kBlack),
      Line(Points({{0.0, -0.026}, {0.0, 0.026}}), 0.012, kBlack),
      Rect(P(0.075, 0), P(0.03, 0.066), 0.01, "#5A616C", 0.012),
  }));
}

// Two knobs at each end, 0.03 above and below the axis, overlap into the familiar bone shape. They
// come after the shaft and cover its rounded ends.
Json Bone() {
  const char* bone = "#F2EAD8";
  return Attachment(Json::array({
      Capsule(P(-0.06, 0), P(0.44, 0), 0.026, bone, 0.018),
      Circle(P(-0.08, 0.03), 0.036, bone, 0.018),
      Circle(P(-0.08, -0.03), 0.036, bone, 0.018),
      Circle(P(0.46, 0.03), 0.036, bone, 0.018),
      Circle(P(0.46, -0.03), 0.036, bone, 0.018),
      Line(Points({{0.05, 0.01}, {0.35, 0.01}}), 0.008, "#FFFFFF"),
  }));
}

// The two gold prongs are drawn before the orb, which covers their middle so that they seem to
// hold it. The small pale disc is the reflection and sits on top.
Json Staff() {
  return Attachment(Json::array({
      Grip(-0.4, 0.62, 0.02, kWood),
      Line(Points({{0.6, 0.02}, {0.66, 0.07}, {0.72, 0.04}}), 0.016, kGold),
      Line(Points({{0.6, -0.02}, {0.66, -0.07}, {0.72, -0.04}}), 0.016, kGold),
      Circle(P(0.68, 0), 0.048, "#7A4FD0", 0.016),
      Circle(P(0.695, 0.015), 0.014, "#D8C8FF"),
  }));
}

// Signature pieces of some heroes, beyond the weapon shop.
Json Claws() {
  // There is no handle: the blades start at x 0.03, beneath the fist that is drawn over this slot,
  // so they seem to come out of the hand. Each tapers from a base 0.018 wide to a point at x 0.31
  // that lies 0.004 above its own line.
  Json shapes = Json::array();
  for (double y : {-0.032, 0.0, 0.032}) {
    shapes.push_back(Polygon(Points({{0.03, y - 0.009}, {0.31, y + 0.004}, {0.03, y + 0.009}}), "#D8DCE4", 0.01));
  }
  return Attachment(shapes);
}

Json Bow() {
  // The limb is part of a circle centred behind the hand at x -0.12. Its middle reaches x 0.18 and
  // its ends lie near (0.039, -0.254) and (0.039, 0.254). The string simply joins the first and
  // the last point, so it follows a change to the arc. The limb is stroked twice, dark at 0.034
  // and light at 0.022, which leaves a dark border of 0.006 on each side.
  Pts limb = Arc(-0.12, 0, 0.3, -58, 58, 14);
  return Attachment(Json::array({
      Line(Points({limb.front(), limb.back()}), 0.008, "#F4F4F6"),
      Line(Points(limb), 0.034, "#1B1D2A"),
      Line(Points(limb), 0.022, "#9FD8F5"),
      Capsule(P(0.14, -0.03), P(0.14, 0.03), 0.022, "#6B4A32", 0.012),
  }));
}

// The two side prongs are mirror images about the axis, with a steel point between them. All three
// begin near x 0.55 to 0.6, where the gem, drawn last, covers the joint.
Json Scepter() {
  return Attachment(Json::array({
      Grip(-0.3, 0.55, 0.018, kGold),
      Polygon(Points({{0.55, 0.0}, {0.6, 0.09}, {0.7, 0.1}, {0.63, 0.04}}), kGold, 0.014),
      Polygon(Points({{0.55, 0.0}, {0.6, -0.09}, {0.7, -0.1}, {0.63, -0.04}}), kGold, 0.014),
      Polygon(Points({{0.6, 0.0}, {0.68, 0.025}, {0.82, 0.0}, {0.68, -0.025}}), kSteel, 0.014),
      Circle(P(0.6, 0), 0.03, "#5FC8FF", 0.012),
  }));
}

// The glow comes first so that it stays behind the star. The star is given a turn of 0 instead of
// the default 90, so one tip points along +x, away from the hand, and reaches x 0.51.
Json Wand() {
  return Attachment(Json::array({
      Circle(P(0.44, 0), 0.09, "#FFF4B050", 0),
      Grip(-0.06, 0.38, 0.016, "#F4F4FF"),
      Capsule(P(-0.05, 0), P(0.04, 0), 0.02, kGold, 0.0),
      Star(0.44, 0, 0.07, kGold, 0.014, 0),
      Circle(P(0.44, 0), 0.02, "#5FC8FF"),
  }));
}
}  // namespace

// Stores each weapon under the name that skins use for it. "sword" has no prefix because the
// default skin in HeroLook::Write asks for exactly that name. The roster's shop list and each
// hero's own weapon refer to these keys too, so renaming one means changing them together, or
// CheckSkins stops the file from being written.
void HeroParts::WriteWeapons(Json& a) {
  a["sword"] = Sword();
  a["weapon_katana"] = Katana();
  a["weapon_axe"] = Axe();
  a["weapon_hammer"] = Hammer();
  a["weapon_spear"] = Spear();
  a["weapon_dagger"] = Dagger();
  a["weapon_mace"] = Mace();
  a["weapon_scythe"] = Scythe();
  a["weapon_trident"] = Trident();
  a["weapon_club"] = Club();
  a["weapon_laser"] = LaserSword();
  a["weapon_bone"] = Bone();
  a["weapon_staff"] = Staff();
  a["weapon_claws"] = Claws();
  a["weapon_bow"] = Bow();
  a["weapon_scepter"] = Scepter();
  a["weapon_wand"] = Wand();
}

#include "HeroLook.h"

#include <string>

#include "HeroRig.h"

namespace {
using Json = nlohmann::ordered_json;

// Palette. Limb attachments are white and take their colour from the slot, so skins can
// recolour the figure with slot colours alone.
const char* kInk = "#1B1D2A";          // outlines and features
const char* kWhite = "#FFFFFF";
const char* kShirt = "#2F7BF5";        // arms and torso
const char* kShirtBack = "#2561C8";    // the far arm, a shade darker for depth
const char* kPants = "#2B3558";
const char* kPantsBack = "#222A47";
const char* kShoes = "#3A3F52";
const char* kShoesBack = "#2E3243";
const char* kSkin = "#FFD9B8";
constexpr double kOutline = 0.022;

Json P(double x, double y) { return Json::array({x, y}); }

Json Capsule(Json from, Json to, double r, const char* fill = kWhite, double outline = kOutline) {
  Json s = {{"type", "capsule"}, {"from", from}, {"to", to}, {"radius", r}, {"fill", fill}};
  if (outline > 0) {
    s["outline"] = kInk;
    s["outlineWidth"] = outline;
  }
  return s;
}

Json Circle(Json c, double r, const char* fill, double outline = 0, const char* outlineColor = kInk) {
  Json s = {{"type", "circle"}, {"center", c}, {"radius", r}, {"fill", fill}};
  if (outline > 0) {
    s["outline"] = outlineColor;
    s["outlineWidth"] = outline;
  }
  return s;
}

Json Line(Json points, double width, const char* color) {
  return {{"type", "line"}, {"points", points}, {"width", width}, {"color", color}};
}

Json Polygon(Json points, const char* fill, double outline = 0) {
  Json s = {{"type", "polygon"}, {"points", points}, {"fill", fill}};
  if (outline > 0) {
    s["outline"] = kInk;
    s["outlineWidth"] = outline;
  }
  return s;
}

Json Rect(Json c, Json size, double radius, const char* fill, double outline = 0) {
  Json s = {{"type", "rect"}, {"center", c}, {"size", size}, {"radius", radius}, {"fill", fill}};
  if (outline > 0) {
    s["outline"] = kInk;
    s["outlineWidth"] = outline;
  }
  return s;
}

Json Bone(const char* name, const char* parent, double x, double y, double rotation, double length) {
  Json b = {{"name", name}};
  if (parent) b["parent"] = parent;
  if (x != 0) b["x"] = x;
  if (y != 0) b["y"] = y;
  if (rotation != 0) b["rotation"] = rotation;
  if (length != 0) b["length"] = length;
  return b;
}

Json Slot(const char* name, const char* bone, const char* attachment, const char* color) {
  return {{"name", name}, {"bone", bone}, {"attachment", attachment}, {"color", color}};
}

// Eyes of the face, head-local (x forward, y up, head centre at the origin). A look
// direction moves the pupils.
void Eyes(Json& shapes, double lookX, double lookY) {
  for (double x : {0.03, 0.1}) {
    shapes.push_back(Circle(P(x, 0.03), 0.034, kWhite, 0.012));
    shapes.push_back(Circle(P(x + lookX, 0.03 + lookY), 0.017, kInk));
    shapes.push_back(Circle(P(x + lookX + 0.006, 0.037 + lookY), 0.006, kWhite));
  }
}

Json Smile() { return Line(Json::array({P(0.045, -0.062), P(0.075, -0.078), P(0.108, -0.06)}), 0.016, kInk); }

Json Blush() { return Circle(P(0.128, -0.035), 0.022, "#FF8C8C80"); }

Json Faces() {
  Json faces = Json::object();
  Json normal = Json::array();
  Eyes(normal, 0.011, 0.0);
  normal.push_back(Smile());
  normal.push_back(Blush());
  faces["face"] = {{"shapes", normal}};

  Json back = Json::array();
  Eyes(back, -0.012, 0.002);
  back.push_back(Line(Json::array({P(0.05, -0.07), P(0.1, -0.07)}), 0.016, kInk));
  back.push_back(Blush());
  faces["face_back"] = {{"shapes", back}};

  Json up = Json::array();
  Eyes(up, 0.008, 0.011);
  up.push_back(Circle(P(0.078, -0.066), 0.014, kInk));
  up.push_back(Blush());
  faces["face_up"] = {{"shapes", up}};

  Json blink = Json::array();
  for (double x : {0.03, 0.1}) blink.push_back(Line(Json::array({P(x - 0.022, 0.028), P(x + 0.022, 0.028)}), 0.015, kInk));
  blink.push_back(Smile());
  blink.push_back(Blush());
  faces["face_blink"] = {{"shapes", blink}};

  Json happy = Json::array();
  for (double x : {0.03, 0.1}) {
    happy.push_back(Line(Json::array({P(x - 0.024, 0.02), P(x, 0.048), P(x + 0.024, 0.02)}), 0.016, kInk));
  }
  happy.push_back(Polygon(Json::array({P(0.035, -0.048), P(0.118, -0.048), P(0.11, -0.075), P(0.093, -0.092),
                                       P(0.062, -0.094), P(0.043, -0.078)}),
                          "#B8323F", 0.012));
  happy.push_back(Blush());
  faces["face_happy"] = {{"shapes", happy}};

  Json hurt = Json::array();
  hurt.push_back(Line(Json::array({P(0.01, 0.055), P(0.045, 0.03), P(0.01, 0.005)}), 0.016, kInk));
  hurt.push_back(Line(Json::array({P(0.12, 0.055), P(0.085, 0.03), P(0.12, 0.005)}), 0.016, kInk));
  hurt.push_back(Rect(P(0.068, -0.07), P(0.034, 0.03), 0.014, kInk));
  faces["face_hurt"] = {{"shapes", hurt}};

  Json sad = Json::array();
  Eyes(sad, 0.006, -0.012);
  sad.push_back(Line(Json::array({P(0.005, 0.082), P(0.048, 0.094)}), 0.013, kInk));
  sad.push_back(Line(Json::array({P(0.083, 0.094), P(0.126, 0.082)}), 0.013, kInk));
  sad.push_back(Line(Json::array({P(0.048, -0.08), P(0.077, -0.066), P(0.106, -0.08)}), 0.016, kInk));
  faces["face_sad"] = {{"shapes", sad}};

  Json surprised = Json::array();
  for (double x : {0.03, 0.1}) {
    surprised.push_back(Circle(P(x, 0.035), 0.038, kWhite, 0.012));
    surprised.push_back(Circle(P(x + 0.004, 0.035), 0.012, kInk));
  }
  surprised.push_back(Circle(P(0.072, -0.068), 0.02, kInk));
  faces["face_surprised"] = {{"shapes", surprised}};

  Json determined = Json::array();
  Eyes(determined, 0.013, -0.004);
  determined.push_back(Line(Json::array({P(0.0, 0.088), P(0.045, 0.066)}), 0.016, kInk));
  determined.push_back(Line(Json::array({P(0.085, 0.066), P(0.13, 0.088)}), 0.016, kInk));
  determined.push_back(Line(Json::array({P(0.055, -0.07), P(0.1, -0.066)}), 0.016, kInk));
  faces["face_determined"] = {{"shapes", determined}};

  // Attachments sit on the head bone (pointing up); turn them so x is forward.
  for (auto& [name, f] : faces.items()) {
    Json placed = {{"x", Rig::kHeadCenter}, {"rotation", -90}};
    placed["shapes"] = f["shapes"];
    f = placed;
  }
  return faces;
}

Json Sword() {
  Json shapes = Json::array();
  shapes.push_back(Capsule(P(-0.065, 0), P(0.05, 0), 0.022, "#7B4B2A", 0.018));
  shapes.push_back(Circle(P(-0.085, 0), 0.03, "#F5B82E", 0.018));
  shapes.push_back(Polygon(Json::array({P(0.09, -0.03), P(0.52, -0.03), P(0.6, 0), P(0.52, 0.03), P(0.09, 0.03)}),
                           "#DDE5EE", 0.018));
  shapes.push_back(Rect(P(0.07, 0), P(0.036, 0.17), 0.015, "#F5B82E", 0.018));
  Json shine = Line(Json::array({P(0.13, 0.009), P(0.5, 0.009)}), 0.012, "#FFFFFFB0");
  shapes.push_back(shine);
  return {{"shapes", shapes}};
}
}  // namespace

void HeroLook::Write(Json& file) {
  using namespace Rig;
  file["bones"] = Json::array({
      Bone("root", nullptr, 0, 0, 0, 0),
      Bone("hip", "root", 0, kHipHeight, 0, 0),
      Bone("torso", "hip", 0, 0, 90, kTorso),
      Bone("head", "torso", kTorso, 0, 0, 2 * kHeadRadius + 0.03),
      Bone("upperArmB", "torso", kShoulder, 0, 180, kUpperArm),
      Bone("forearmB", "upperArmB", kUpperArm, 0, 0, kForearm),
      Bone("upperArmF", "torso", kShoulder, 0, 180, kUpperArm),
      Bone("forearmF", "upperArmF", kUpperArm, 0, 0, kForearm),
      Bone("handF", "forearmF", kForearm, 0, kHandRest, 0.1),
      Bone("thighB", "hip", 0, 0, -90, kThigh),
      Bone("shinB", "thighB", kThigh, 0, 0, kShin),
      Bone("footB", "shinB", kShin, 0, 90, kToe),
      Bone("thighF", "hip", 0, 0, -90, kThigh),
      Bone("shinF", "thighF", kThigh, 0, 0, kShin),
      Bone("footF", "shinF", kShin, 0, 90, kToe),
  });
  // Back to front: far arm, far leg, torso, near leg, head and face, sword, near arm.
  file["slots"] = Json::array({
      Slot("upperArmB", "upperArmB", "upperArm", kShirtBack),
      Slot("forearmB", "forearmB", "forearm", kShirtBack),
      Slot("thighB", "thighB", "thigh", kPantsBack),
      Slot("shinB", "shinB", "shin", kPantsBack),
      Slot("footB", "footB", "foot", kShoesBack),
      Slot("torso", "torso", "torso", kShirt),
      Slot("thighF", "thighF", "thigh", kPants),
      Slot("shinF", "shinF", "shin", kPants),
      Slot("footF", "footF", "foot", kShoes),
      Slot("head", "head", "head", kSkin),
      Slot("face", "head", "face", kWhite),
      Slot("weapon", "handF", "weapon", kWhite),
      Slot("upperArmF", "upperArmF", "upperArm", kShirt),
      Slot("forearmF", "forearmF", "forearm", kShirt),
  });

  Json atts = Json::object();
  const double limb = 0.045;
  atts["upperArm"] = {{"shapes", Json::array({Capsule(P(0, 0), P(kUpperArm, 0), limb)})}};
  atts["forearm"] = {{"shapes", Json::array({Capsule(P(0, 0), P(kForearm, 0), 0.042),
                                             Circle(P(kForearm + 0.01, 0), 0.056, kWhite, kOutline)})}};
  atts["thigh"] = {{"shapes", Json::array({Capsule(P(0, 0), P(kThigh, 0), 0.05)})}};
  atts["shin"] = {{"shapes", Json::array({Capsule(P(0, 0), P(kShin, 0), 0.046)})}};
  atts["foot"] = {{"shapes", Json::array({Capsule(P(kHeel, 0), P(kToe, 0), kFootRadius)})}};
  atts["torso"] = {{"shapes", Json::array({Capsule(P(0, 0), P(kTorso, 0), 0.075)})}};
  atts["head"] = {{"x", kHeadCenter},
                  {"shapes", Json::array({Circle(P(0, 0), kHeadRadius, kWhite, kOutline)})}};
  Json faces = Faces();
  for (auto& [name, f] : faces.items()) atts[name] = f;
  atts["sword"] = Sword();
  file["attachments"] = atts;

  // The default look, and the five default-hero looks the game picks from at random.
  // "Skins/Default skins/Skin2" is the default look itself.
  Json skins = Json::object();
  skins["default"] = {{"attachments", {{"weapon", {{"weapon", "sword"}}}}}};
  struct Palette {
    const char* shirt;
    const char* shirtBack;
    const char* pants;
    const char* pantsBack;
  };
  const Palette looks[5] = {{"#E5484D", "#BE3A3F", "#2E2A3D", "#252233"},
                            {kShirt, kShirtBack, kPants, kPantsBack},
                            {"#22A860", "#1B8A4E", "#3B3426", "#302A1F"},
                            {"#F28C28", "#CC7420", "#2F3A4F", "#262F40"},
                            {"#8B5CF6", "#7248D4", "#2A2B3F", "#222333"}};
  for (int i = 0; i < 5; ++i) {
    const Palette& l = looks[i];
    Json colors = {{"upperArmB", l.shirtBack}, {"forearmB", l.shirtBack}, {"torso", l.shirt},
                   {"upperArmF", l.shirt},     {"forearmF", l.shirt},     {"thighB", l.pantsBack},
                   {"shinB", l.pantsBack},     {"thighF", l.pants},       {"shinF", l.pants}};
    skins["Skins/Default skins/Skin" + std::to_string(i + 1)] = {{"colors", colors}};
  }
  skins["Weapons/Weapon0"] = {{"attachments", {{"weapon", {{"weapon", "sword"}}}}}};
  file["skins"] = skins;
  file["events"] = {{"Attack", Json::object()}};
}

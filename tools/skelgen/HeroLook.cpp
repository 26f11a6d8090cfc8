#include "HeroLook.h"

#include <cstdio>
#include <set>
#include <string>

#include "HeroParts.h"
#include "HeroRig.h"
#include "HeroRoster.h"
#include "Shapes.h"

namespace {
using namespace Shapes;

// The default hero's palette. Limb attachments are white and take their colour from the
// slot, so skins recolour the figure with slot colours alone.
const char* kShirt = "#2F7BF5";      // arms and torso
const char* kShirtBack = "#2561C8";  // the far arm, a shade darker for depth
const char* kPants = "#2B3558";
const char* kPantsBack = "#222A47";
const char* kShoes = "#3A3F52";
const char* kShoesBack = "#2E3243";
const char* kSkin = "#FFD9B8";
constexpr double kBackShade = 0.82;  // far limbs of a hero look

// Accessory slots: hidden in the default look, shown by hero skins. The placeholder each
// one shows is its own name, except the two gloves which share "glove".
const char* const kAccessorySlots[] = {"back",   "gloveB", "suit", "emblem", "hairBack",
                                       "helmet", "mask",   "hair", "hat",    "gloveF"};
// Every expression the animations put on the face slot.
const char* const kFaces[] = {"face",      "face_back", "face_up",        "face_blink",     "face_happy",
                              "face_hurt", "face_sad",  "face_surprised", "face_determined"};

std::string Placeholder(const std::string& slot) {
  if (slot == "gloveB" || slot == "gloveF") return "glove";
  for (const char* stem : {"upperArm", "forearm", "thigh", "shin", "foot"}) {
    if (slot.rfind(stem, 0) == 0) return stem;
  }
  return slot;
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
  for (double x : {0.03, 0.1})
    blink.push_back(Line(Json::array({P(x - 0.022, 0.028), P(x + 0.022, 0.028)}), 0.015, kInk));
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

Json BoneJson(const char* name, const char* parent, double x, double y, double rotation, double length) {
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

// The look of one hero: slot colours for the whole figure and the accessories it shows.
// The weapon is left out: the composed look adds its own.
Json BodySkin(const HeroLookSpec& h) {
  auto pick = [](const std::string& c, const char* fallback) { return c.empty() ? std::string(fallback) : c; };
  const std::string torso = pick(h.torso, kShirt);
  const std::string arm = pick(h.arm, kShirt);
  const std::string hand = h.hand.empty() ? arm : h.hand;
  const std::string thigh = pick(h.thigh, kPants);
  const std::string shin = h.shin.empty() ? thigh : h.shin;
  const std::string shoe = pick(h.shoe, kShoes);
  Json colors = Json::object();
  colors["torso"] = torso;
  colors["upperArmF"] = arm;
  colors["upperArmB"] = Shade(arm, kBackShade);
  colors["forearmF"] = hand;
  colors["forearmB"] = Shade(hand, kBackShade);
  colors["thighF"] = thigh;
  colors["thighB"] = Shade(thigh, kBackShade);
  colors["shinF"] = shin;
  colors["shinB"] = Shade(shin, kBackShade);
  colors["footF"] = shoe;
  colors["footB"] = Shade(shoe, kBackShade);
  colors["head"] = pick(h.head, kSkin);

  Json attachments = Json::object();
  for (const HeroLookSpec::Accessory& p : h.parts) {
    Json& slot = attachments[p.slot];
    if (!slot.is_object()) slot = Json::object();
    slot[Placeholder(p.slot)] = p.attachment.empty() ? Json(nullptr) : Json(p.attachment);
    if (!p.color.empty()) {
      bool far = p.slot.size() > 1 && p.slot.back() == 'B' && p.slot != "back";
      colors[p.slot] = far ? Shade(p.color, kBackShade) : p.color;
    }
  }
  if (h.hideHead) attachments["head"] = {{"head", nullptr}};
  if (h.hideFace) {
    Json faces = Json::object();
    for (const char* f : kFaces) faces[f] = nullptr;
    attachments["face"] = faces;
  }
  for (const auto& [slot, color] : h.colors) colors[slot] = color;

  Json skin = Json::object();
  if (!attachments.empty()) skin["attachments"] = attachments;
  skin["colors"] = colors;
  return skin;
}

Json WeaponSkin(const std::string& attachment) { return {{"attachments", {{"weapon", {{"weapon", attachment}}}}}}; }

// Every attachment name a skin maps to must be in the library: the loader would refuse it.
bool CheckSkins(const Json& skins, const Json& attachments) {
  bool ok = true;
  for (const auto& [skinName, skin] : skins.items()) {
    if (!skin.contains("attachments")) continue;
    for (const auto& [slot, map] : skin["attachments"].items()) {
      for (const auto& [placeholder, name] : map.items()) {
        if (name.is_string() && !attachments.contains(name.get<std::string>())) {
          std::fprintf(stderr, "skelgen: skin \"%s\" slot \"%s\" names a missing attachment \"%s\"\n", skinName.c_str(),
                       slot.c_str(), name.get<std::string>().c_str());
          ok = false;
        }
      }
    }
  }
  return ok;
}
}  // namespace

bool HeroLook::Write(Json& file) {
  using namespace Rig;
  file["bones"] = Json::array({
      BoneJson("root", nullptr, 0, 0, 0, 0),
      BoneJson("hip", "root", 0, kHipHeight, 0, 0),
      BoneJson("torso", "hip", 0, 0, 90, kTorso),
      BoneJson("head", "torso", kTorso, 0, 0, 2 * kHeadRadius + 0.03),
      BoneJson("upperArmB", "torso", kShoulder, 0, 180, kUpperArm),
      BoneJson("forearmB", "upperArmB", kUpperArm, 0, 0, kForearm),
      BoneJson("upperArmF", "torso", kShoulder, 0, 180, kUpperArm),
      BoneJson("forearmF", "upperArmF", kUpperArm, 0, 0, kForearm),
      BoneJson("handF", "forearmF", kForearm, 0, kHandRest, 0.1),
      BoneJson("thighB", "hip", 0, 0, -90, kThigh),
      BoneJson("shinB", "thighB", kThigh, 0, 0, kShin),
      BoneJson("footB", "shinB", kShin, 0, 90, kToe),
      BoneJson("thighF", "hip", 0, 0, -90, kThigh),
      BoneJson("shinF", "thighF", kThigh, 0, 0, kShin),
      BoneJson("footF", "shinF", kShin, 0, 90, kToe),
  });
  // Back to front: what hangs on the back, far arm and glove, far leg, torso and what is
  // worn on it, near leg, hair behind the head, head, helmet, face, mask, hair, hat, weapon,
  // near arm and glove.
  file["slots"] = Json::array({
      Slot("back", "torso", "back", kWhite),
      Slot("upperArmB", "upperArmB", "upperArm", kShirtBack),
      Slot("forearmB", "forearmB", "forearm", kShirtBack),
      Slot("gloveB", "forearmB", "glove", kWhite),
      Slot("thighB", "thighB", "thigh", kPantsBack),
      Slot("shinB", "shinB", "shin", kPantsBack),
      Slot("footB", "footB", "foot", kShoesBack),
      Slot("torso", "torso", "torso", kShirt),
      Slot("suit", "torso", "suit", kWhite),
      Slot("emblem", "torso", "emblem", kWhite),
      Slot("thighF", "thighF", "thigh", kPants),
      Slot("shinF", "shinF", "shin", kPants),
      Slot("footF", "footF", "foot", kShoes),
      Slot("hairBack", "head", "hairBack", kWhite),
      Slot("head", "head", "head", kSkin),
      Slot("helmet", "head", "helmet", kWhite),
      Slot("face", "head", "face", kWhite),
      Slot("mask", "head", "mask", kWhite),
      Slot("hair", "head", "hair", kWhite),
      Slot("hat", "head", "hat", kWhite),
      Slot("weapon", "handF", "weapon", kWhite),
      Slot("upperArmF", "upperArmF", "upperArm", kShirt),
      Slot("forearmF", "forearmF", "forearm", kShirt),
      Slot("gloveF", "forearmF", "glove", kWhite),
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
  atts["head"] = {{"x", kHeadCenter}, {"shapes", Json::array({Circle(P(0, 0), kHeadRadius, kWhite, kOutline)})}};
  Json faces = Faces();
  for (auto& [name, f] : faces.items()) atts[name] = f;
  HeroParts::WriteWeapons(atts);
  HeroParts::Write(atts);
  file["attachments"] = atts;

  Json skins = Json::object();
  // The default look: the sword in the hand, every accessory slot empty.
  Json defaults = {{"weapon", {{"weapon", "sword"}}}};
  for (const char* slot : kAccessorySlots) defaults[slot] = {{Placeholder(slot), nullptr}};
  skins["default"] = {{"attachments", defaults}};

  // The five default-hero looks the game picks from at random.
  // "Skins/Default skins/Skin2" is the default look itself (and the menus' default hero).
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

  // Every hero: "Skins/Skin" + (type + 2) is its whole look in levels and menus, with its
  // signature weapon when it has one; "Char/B" + type is the body alone for a composed look.
  const std::vector<HeroLookSpec>& roster = HeroRoster::All();
  for (const HeroLookSpec& h : roster) {
    if (h.type == 0) continue;
    Json skin = BodySkin(h);
    if (!h.weapon.empty()) skin["attachments"]["weapon"] = {{"weapon", h.weapon}};
    skins["Skins/Skin" + std::to_string(h.type + 2)] = skin;
  }
  for (const HeroLookSpec& h : roster) skins["Char/B" + std::to_string(h.type)] = BodySkin(h);

  // Weapons: the shop preview "Weapons/Weapon" + n and the composed part "Weapon/S" + n.
  const std::vector<std::string>& weapons = HeroRoster::ShopWeapons();
  for (size_t n = 0; n < weapons.size(); ++n) skins["Weapons/Weapon" + std::to_string(n)] = WeaponSkin(weapons[n]);
  for (size_t n = 0; n < weapons.size(); ++n) skins["Weapon/S" + std::to_string(n)] = WeaponSkin(weapons[n]);

  if (!CheckSkins(skins, atts)) return false;
  file["skins"] = skins;
  file["events"] = {{"Attack", Json::object()}};
  return true;
}

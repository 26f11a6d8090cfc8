#include "HeroRoster.h"

HeroLookSpec& HeroLookSpec::Body(std::string torsoColor, std::string armColor) {
  torso = std::move(torsoColor);
  arm = armColor.empty() ? torso : std::move(armColor);
  return *this;
}

HeroLookSpec& HeroLookSpec::Hands(std::string color) {
  hand = std::move(color);
  return *this;
}

HeroLookSpec& HeroLookSpec::Legs(std::string thighColor, std::string shinColor, std::string shoeColor) {
  thigh = std::move(thighColor);
  shin = shinColor.empty() ? thigh : std::move(shinColor);
  shoe = std::move(shoeColor);
  return *this;
}

HeroLookSpec& HeroLookSpec::Head(std::string color) {
  head = std::move(color);
  return *this;
}

HeroLookSpec& HeroLookSpec::Gloves(std::string color, std::string attachment) {
  parts.push_back({"gloveF", attachment, color});
  parts.push_back({"gloveB", attachment, color});
  return *this;
}

HeroLookSpec& HeroLookSpec::Part(std::string slot, std::string attachment, std::string color) {
  parts.push_back({std::move(slot), std::move(attachment), std::move(color)});
  return *this;
}

HeroLookSpec& HeroLookSpec::Both(const std::string& slotStem, const std::string& attachment) {
  parts.push_back({slotStem + "F", attachment, ""});
  parts.push_back({slotStem + "B", attachment, ""});
  return *this;
}

HeroLookSpec& HeroLookSpec::Color(std::string slot, std::string color) {
  colors.emplace_back(std::move(slot), std::move(color));
  return *this;
}

HeroLookSpec& HeroLookSpec::Weapon(std::string attachment) {
  weapon = std::move(attachment);
  return *this;
}

HeroLookSpec& HeroLookSpec::NoHead() {
  hideHead = true;
  hideFace = true;
  return *this;
}

namespace {
// Skin tones.
const char* kFair = "#FFD9B8";
const char* kPale = "#F6EFE6";
const char* kTan = "#E9B98E";
const char* kBrown = "#A8714A";
// Common colours.
const char* kBlack = "#1E1E26";
const char* kWhite = "#F4F4F6";
const char* kGold = "#F2C230";

std::vector<HeroLookSpec> Build() {
  using L = HeroLookSpec;
  std::vector<HeroLookSpec> all;
  all.push_back(L(0, "Default").Body("#2F7BF5").Legs("#2B3558", "", "#3A3F52").Head(kFair));
  all.push_back(L(1, "Iron")
                    .Body("#C8202B")
                    .Hands("#F2B632")
                    .Legs("#C8202B", "#F2B632", "#C8202B")
                    .Head("#C8202B")
                    .Part("mask", "mask_iron")
                    .Part("emblem", "emblem_reactor"));
  all.push_back(L(2, "Spider")
                    .Body("#D3232E", "#2A4FB8")
                    .Hands("#D3232E")
                    .Legs("#2A4FB8", "#2A4FB8", "#D3232E")
                    .Head("#D3232E")
                    .Part("mask", "mask_spider")
                    .Part("suit", "suit_web")
                    .Part("emblem", "emblem_spider"));
  all.push_back(L(3, "Captain")
                    .Body("#2F55B5")
                    .Legs("#2F55B5", "", "#C8323C")
                    .Head(kFair)
                    .Gloves("#C8323C")
                    .Part("helmet", "helmet_cowl", "#2F55B5")
                    .Part("hat", "hat_star")
                    .Part("suit", "suit_stripes")
                    .Part("emblem", "emblem_star")
                    .Part("back", "back_shield"));
  all.push_back(L(4, "Thor")
                    .Body("#3B4656", kFair)
                    .Legs("#2B2F3A", "", "#6B4A2E")
                    .Head(kFair)
                    .Gloves("#3B4656", "glove_band")
                    .Part("hairBack", "hairBack_long", "#F2D16B")
                    .Part("hat", "hat_winged")
                    .Part("suit", "suit_discs")
                    .Part("back", "back_cape", "#C2272D")
                    .Weapon("weapon_hammer"));
  all.push_back(L(5, "Wanda")
                    .Body("#8E1B34")
                    .Legs("#5E1424", "", "#3A1018")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_long", "#A8382B")
                    .Part("hair", "hair_bangs", "#A8382B")
                    .Part("hat", "hat_wandaCrown")
                    .Part("back", "back_coat", "#B52A45"));
  all.push_back(L(6, "Panther")
                    .Body("#24242E")
                    .Legs("#24242E", "", "#24242E")
                    .Head("#24242E")
                    .Part("mask", "mask_panther")
                    .Part("hat", "hat_catEars", "#24242E")
                    .Part("suit", "suit_necklace"));
  all.push_back(L(7, "Flash")
                    .Body("#D7261E")
                    .Legs("#D7261E", "", kGold)
                    .Head(kFair)
                    .Part("helmet", "helmet_cowl", "#D7261E")
                    .Part("hat", "hat_flashWings")
                    .Part("suit", "suit_belt", kGold)
                    .Part("emblem", "emblem_bolt"));
  all.push_back(L(8, "Superman")
                    .Body("#2A5BD7")
                    .Legs("#2A5BD7", "", "#C8202B")
                    .Head(kFair)
                    .Part("hair", "hair_curl", "#1E1E26")
                    .Part("back", "back_cape", "#C8202B")
                    .Part("suit", "suit_trunks")
                    .Part("emblem", "emblem_S"));
  all.push_back(L(9, "Luffy")
                    .Body("#D23A34", kFair)
                    .Legs("#3C6FC4", kFair, "#B07A48")
                    .Head(kFair)
                    .Part("hair", "hair_messy", kBlack)
                    .Part("hat", "hat_straw")
                    .Part("suit", "suit_openVest"));
  all.push_back(L(10, "Pubg")
                    .Body("#6B7043")
                    .Legs("#55583A", "", "#2B2B2B")
                    .Head(kFair)
                    .Gloves(kFair, "glove_hand")
                    .Part("hat", "hat_milHelmet", "#6B7043")
                    .Part("suit", "suit_tactical")
                    .Part("back", "back_backpack", "#7A6A48"));
  all.push_back(L(11, "Choper")
                    .Body("#A0643C")
                    .Legs("#6B4FA0", "#A0643C", "#5C3A22")
                    .Head("#C98A5A")
                    .Part("hat", "hat_chopper")
                    .Part("mask", "mask_chopperNose"));
  all.push_back(L(12, "Lee")
                    .Body("#3F9B47")
                    .Legs("#3F9B47", "#F28A2E", "#3A3A3A")
                    .Head(kFair)
                    .Gloves("#F2EEE4", "glove_wrap")
                    .Part("hair", "hair_bowl", "#121214")
                    .Part("mask", "mask_brows")
                    .Part("suit", "suit_sash", "#C8323C"));
  all.push_back(L(13, "Goku")
                    .Body("#F28A2A", kFair)
                    .Legs("#F28A2A", "", "#2A4FB8")
                    .Head(kFair)
                    .Gloves("#2A4FB8", "glove_band")
                    .Part("hair", "hair_spiky", "#1A1A20")
                    .Part("suit", "suit_sash", "#2A4FB8"));
  all.push_back(L(14, "Kelly")
                    .Body("#D94D9A", kFair)
                    .Legs("#3C5FA0", "", kWhite)
                    .Head(kFair)
                    .Part("hairBack", "hairBack_ponytail", "#F2CC60")
                    .Part("hair", "hair_bangs", "#F2CC60")
                    .Part("hat", "hat_ribbon", kWhite));
  all.push_back(L(15, "Sakura")
                    .Body("#D4303E", kFair)
                    .Legs("#3A3A44", kFair, "#3A3A44")
                    .Head(kFair)
                    .Gloves("#3A3A44")
                    .Part("hair", "hair_bob", "#F58CC0")
                    .Part("hat", "hat_ribbon", "#D4303E"));
  all.push_back(L(16, "Bunny")
                    .Body(kWhite)
                    .Legs(kWhite, "", "#F6A5C0")
                    .Head(kFair)
                    .Part("hat", "hat_bunnyEars")
                    .Part("mask", "mask_bunny")
                    .Part("back", "back_tail"));
  all.push_back(L(17, "Hulk")
                    .Body("#5DAA3C")
                    .Legs("#6B3FA0", "#5DAA3C", "#5DAA3C")
                    .Head("#5DAA3C")
                    .Part("torso", "torso_big")
                    .Both("upperArm", "upperArm_big")
                    .Both("forearm", "forearm_big")
                    .Both("thigh", "thigh_big")
                    .Both("shin", "shin_big")
                    .Part("hair", "hair_messy", kBlack)
                    .Part("mask", "mask_angry"));
  all.push_back(L(18, "Green_Lantern")
                    .Body("#2FA64A")
                    .Legs(kBlack, "", "#2FA64A")
                    .Head(kFair)
                    .Gloves(kWhite)
                    .Part("helmet", "helmet_domino", "#2FA64A")
                    .Part("hair", "hair_slick", "#5A3A22")
                    .Part("emblem", "emblem_lantern"));
  all.push_back(L(19, "Falcon")
                    .Body("#4A4F5C")
                    .Legs("#3A3E48", "", "#2B2B2B")
                    .Head(kBrown)
                    .Part("hair", "hair_cap", kBlack)
                    .Part("mask", "mask_goggles")
                    .Part("suit", "suit_chevron")
                    .Part("back", "back_wings"));
  all.push_back(L(20, "Joker")
                    .Body("#6B3FA0")
                    .Legs("#6B3FA0", "", "#2B2B2B")
                    .Head(kPale)
                    .Gloves(kPale, "glove_hand")
                    .Part("hair", "hair_slick", "#3FB04A")
                    .Part("suit", "suit_vest", "#3FB04A")
                    .Part("mask", "mask_grin"));
  all.push_back(L(21, "Sasuke")
                    .Body("#ECECF2")
                    .Legs("#2C3352", "", "#2C3352")
                    .Head(kFair)
                    .Part("hair", "hair_swept", "#1F2133")
                    .Part("suit", "suit_rope", "#7A4FB5")
                    .Weapon("weapon_katana"));
  all.push_back(L(22, "Squid_Man")
                    .Body("#E8457E")
                    .Legs("#E8457E", "", kBlack)
                    .Head(kBlack)
                    .Gloves(kBlack)
                    .Part("hat", "hat_hood", "#E8457E")
                    .Part("mask", "mask_squid")
                    .Part("suit", "suit_belt", kBlack));
  all.push_back(L(23, "SquidSoldier")
                    .Body("#2A8C7C")
                    .Legs("#2A8C7C", "", kWhite)
                    .Head(kFair)
                    .Part("hair", "hair_cap", kBlack)
                    .Part("suit", "suit_trackStripes")
                    .Part("emblem", "emblem_number"));
  all.push_back(L(24, "IronMask")
                    .Body("#8E96A3")
                    .Legs("#6E7683", "#8E96A3", "#5A616C")
                    .Head("#8E96A3")
                    .Part("mask", "mask_knight")
                    .Part("back", "back_cape", "#6B3FA0")
                    .Part("suit", "suit_belt", "#5A3A22"));
  all.push_back(L(25, "Wolverin")
                    .Body(kGold)
                    .Legs("#2A4FA8", "", kGold)
                    .Head(kFair)
                    .Gloves("#2A4FA8")
                    .Part("helmet", "helmet_cowl", kGold)
                    .Part("hat", "hat_fins")
                    .Part("suit", "suit_sidePanels")
                    .Weapon("weapon_claws"));
  all.push_back(L(26, "MatrixMan")
                    .Body("#1B1B20")
                    .Legs("#1B1B20", "", "#101012")
                    .Head(kFair)
                    .Gloves(kFair, "glove_hand")
                    .Part("hair", "hair_slick", "#121214")
                    .Part("mask", "mask_shades")
                    .Part("back", "back_coat", "#1B1B20"));
  all.push_back(L(27, "Blue_Rainbow")
                    .Body("#3A6FE0")
                    .Legs("#3A6FE0", "", "#2E58B8")
                    .Head("#3A6FE0")
                    .Part("mask", "mask_blueMonster")
                    .Part("hat", "hat_crown"));
  all.push_back(L(28, "Red_Rainbow")
                    .Body(kWhite)
                    .Legs("#D63A3A", "", "#A82828")
                    .Head("#D63A3A")
                    .Gloves("#D63A3A", "glove_hand")
                    .Part("mask", "mask_redMonster")
                    .Part("suit", "suit_labCoat")
                    .Part("back", "back_coat", kWhite));
  all.push_back(L(29, "Venom")
                    .Body("#15151B")
                    .Legs("#15151B", "", "#15151B")
                    .Head("#15151B")
                    .Part("mask", "mask_venom")
                    .Part("emblem", "emblem_spiderWhite"));
  all.push_back(L(30, "CraftMan")
                    .Body("#2CB5B5")
                    .Hands("#C99272")
                    .Legs("#3A48A8", "", "#7A7A7A")
                    .Head("#C99272")
                    .Part("head", "head_square")
                    .Part("mask", "mask_pixel")
                    .Part("hair", "hair_block", "#4A3222"));
  all.push_back(L(31, "Nobita")
                    .Body("#F5D33A")
                    .Hands(kFair)
                    .Legs("#2C3A66", kWhite, "#3A3A44")
                    .Head(kFair)
                    .Part("hair", "hair_cap", "#121214")
                    .Part("mask", "mask_glasses"));
  all.push_back(L(32, "Jessi")
                    .Body(kWhite, kGold)
                    .Hands(kWhite)
                    .Legs("#3C6FC4", "", "#7A4A2A")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_braid", "#C8452E")
                    .Part("hair", "hair_bangs", "#C8452E")
                    .Part("hat", "hat_cowboy", "#C8323C")
                    .Part("suit", "suit_cowSpots"));
  all.push_back(L(33, "Red_Impostor")
                    .Body("#D7261E")
                    .Legs("#D7261E", "", "#B01E18")
                    .Head("#D7261E")
                    .NoHead()
                    .Part("torso", "torso_bean")
                    .Part("mask", "mask_visor")
                    .Part("back", "back_pack", "#B01E18"));
  all.push_back(L(34, "Mumy")
                    .Body("#E8DFC8")
                    .Legs("#E8DFC8", "", "#C9BC9A")
                    .Head("#E8DFC8")
                    .Part("torso", "torso_wrap")
                    .Both("upperArm", "upperArm_wrap")
                    .Both("forearm", "forearm_wrap")
                    .Both("thigh", "thigh_wrap")
                    .Both("shin", "shin_wrap")
                    .Part("mask", "mask_mummy"));
  all.push_back(L(35, "Mario")
                    .Body("#D7261E")
                    .Legs("#2D4FB5", "", "#6B3A1E")
                    .Head(kFair)
                    .Gloves(kWhite)
                    .Part("hair", "hair_cap", "#5A3A22")
                    .Part("hat", "hat_capRed")
                    .Part("mask", "mask_moustache")
                    .Part("suit", "suit_overalls"));
  all.push_back(L(36, "Shazam")
                    .Body("#C8202B")
                    .Legs("#C8202B", "", kGold)
                    .Head(kFair)
                    .Gloves(kGold)
                    .Part("hair", "hair_slick", "#121214")
                    .Part("back", "back_capeShort", kWhite)
                    .Part("suit", "suit_belt", kGold)
                    .Part("emblem", "emblem_boltGold"));
  all.push_back(L(37, "BatMan")
                    .Body("#555A66")
                    .Legs("#555A66", kBlack, kBlack)
                    .Head(kFair)
                    .Gloves(kBlack)
                    .Part("helmet", "helmet_cowl", kBlack)
                    .Part("hat", "hat_batEars", kBlack)
                    .Part("back", "back_cape", kBlack)
                    .Part("suit", "suit_belt", kGold)
                    .Part("emblem", "emblem_bat"));
  all.push_back(L(38, "HellBoy")
                    .Body("#6B4A32")
                    .Legs("#2E2A2A", "", "#3A2A22")
                    .Head("#C2352B")
                    .Gloves("#C2352B", "glove_hand")
                    .Part("gloveF", "glove_stone")
                    .Part("hat", "hat_hornsStump")
                    .Part("hair", "hair_topknot", "#121214")
                    .Part("back", "back_coat", "#6B4A32"));
  all.push_back(L(39, "Ashe")
                    .Body("#7FB2E5")
                    .Legs("#3B5E8C", "", "#E8EEF5")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_long", "#F0F0F4")
                    .Part("hair", "hair_bangs", "#F0F0F4")
                    .Part("hat", "hat_hood", "#3B5E8C")
                    .Part("back", "back_quiver")
                    .Weapon("weapon_bow"));
  all.push_back(L(40, "Vegeta")
                    .Body("#2A3FA0")
                    .Legs("#2A3FA0", kWhite, "#E8C23A")
                    .Head(kFair)
                    .Gloves(kWhite)
                    .Part("hair", "hair_flame", "#1A1A20")
                    .Part("suit", "suit_armour")
                    .Part("mask", "mask_angry"));
  all.push_back(L(41, "James")
                    .Body("#1E1E26")
                    .Legs("#1E1E26", "", "#101012")
                    .Head(kFair)
                    .Gloves(kFair, "glove_hand")
                    .Part("hair", "hair_slick", "#6B4A2E")
                    .Part("mask", "mask_bowtie")
                    .Part("suit", "suit_tuxedo"));
  all.push_back(L(42, "Vegito")
                    .Body("#2F5FC0", "#F28A2A")
                    .Legs("#2F5FC0", "", kWhite)
                    .Head(kFair)
                    .Gloves(kWhite)
                    .Part("hair", "hair_spiky", "#F5D33A")
                    .Part("hat", "hat_earrings")
                    .Part("suit", "suit_sash", "#F28A2A"));
  all.push_back(L(43, "Haley_Quin")
                    .Body(kWhite)
                    .Legs("#D7263C", "", kBlack)
                    .Head(kPale)
                    .Color("upperArmF", "#D7263C")
                    .Color("forearmF", "#D7263C")
                    .Color("upperArmB", "#2A4FC0")
                    .Color("forearmB", "#2A4FC0")
                    .Color("thighB", "#2A4FC0")
                    .Color("shinB", "#2A4FC0")
                    .Part("hairBack", "hairBack_pigtails")
                    .Part("hair", "hair_bangs", "#F5E08A")
                    .Part("mask", "mask_heart"));
  all.push_back(L(44, "Naruto")
                    .Body("#F28C28")
                    .Legs("#F28C28", "", "#2A4FB8")
                    .Head(kFair)
                    .Part("hair", "hair_spikyShort", "#F5D33A")
                    .Part("hat", "hat_headband")
                    .Part("mask", "mask_whiskers")
                    .Part("suit", "suit_collar"));
  all.push_back(L(45, "Loki")
                    .Body("#2E7D4F", "#2B3A2E")
                    .Legs(kBlack, "", kBlack)
                    .Head(kPale)
                    .Part("hairBack", "hairBack_long", "#121214")
                    .Part("hat", "hat_hornsLong")
                    .Part("back", "back_cape", "#2E7D4F")
                    .Part("suit", "suit_trim")
                    .Weapon("weapon_scepter"));
  all.push_back(L(46, "Yasuo")
                    .Body("#4A6FA5")
                    .Legs("#3A3F52", "#6B4A32", "#2B2B2B")
                    .Head(kTan)
                    .Gloves("#3A3A44", "glove_wrap")
                    .Part("hairBack", "hairBack_ponyHigh", "#4A3222")
                    .Part("hair", "hair_cap", "#4A3222")
                    .Part("suit", "suit_shoulderSash", "#C9A66B")
                    .Weapon("weapon_katana"));
  all.push_back(L(47, "Jinx")
                    .Body("#3B2A4A", kPale)
                    .Legs("#C84F9A", "#3B2A4A", "#2B2B2B")
                    .Head(kPale)
                    .Part("hairBack", "hairBack_twinBraids", "#3B7BE8")
                    .Part("hair", "hair_bangs", "#3B7BE8"));
  all.push_back(L(48, "Master_Ji")
                    .Body("#E8A43A")
                    .Legs("#C8852A", "", "#6B4A2E")
                    .Head(kTan)
                    .Gloves(kTan, "glove_hand")
                    .Part("mask", "mask_beard")
                    .Part("suit", "suit_robeSash", "#8E2F2F")
                    .Weapon("weapon_staff"));
  all.push_back(L(49, "Akali")
                    .Body("#244A45")
                    .Legs("#1E2E2C", "", "#121818")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_ponyHigh", "#121214")
                    .Part("hair", "hair_cap", "#121214")
                    .Part("mask", "mask_lowerMask")
                    .Part("suit", "suit_sash", "#4FD1B5")
                    .Weapon("weapon_dagger"));
  all.push_back(L(50, "Lux")
                    .Body("#F4F4FF")
                    .Legs("#7FA8E5", "", "#2F55B5")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_veryLong", "#F5D87A")
                    .Part("hair", "hair_bangs", "#F5D87A")
                    .Part("hat", "hat_tiara")
                    .Part("suit", "suit_trim")
                    .Weapon("weapon_wand"));
  all.push_back(L(51, "Sona")
                    .Body("#2FA0A8")
                    .Legs("#2FA0A8", kWhite, kGold)
                    .Head(kFair)
                    .Part("hairBack", "hairBack_twinTails", "#6FC8F0")
                    .Part("hair", "hair_bangs", "#6FC8F0")
                    .Part("hat", "hat_tiara")
                    .Part("back", "back_harp"));
  all.push_back(L(52, "LeeSin")
                    .Body(kTan)
                    .Legs("#8E3A2A", "", kTan)
                    .Head(kTan)
                    .Gloves("#F2EEE4", "glove_wrap")
                    .Part("mask", "mask_blindfold")
                    .Part("suit", "suit_sash", "#2A2A30"));
  all.push_back(L(53, "Misfortune")
                    .Body(kWhite)
                    .Legs("#5A3A22", kBlack, kBlack)
                    .Head(kFair)
                    .Part("hairBack", "hairBack_long", "#D22F2F")
                    .Part("hair", "hair_bangs", "#D22F2F")
                    .Part("hat", "hat_pirate")
                    .Part("suit", "suit_corset", "#6B3A22"));
  return all;
}
}  // namespace

const std::vector<HeroLookSpec>& HeroRoster::All() {
  static const std::vector<HeroLookSpec> all = Build();
  return all;
}

const std::vector<std::string>& HeroRoster::ShopWeapons() {
  static const std::vector<std::string> weapons = {
      "sword",         "weapon_katana",  "weapon_axe",  "weapon_hammer", "weapon_spear",
      "weapon_dagger", "weapon_mace",    "weapon_scythe", "weapon_trident", "weapon_club",
      "weapon_laser",  "weapon_bone",    "weapon_staff"};
  return weapons;
}

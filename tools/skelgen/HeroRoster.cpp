/*
 * Holds the table of hero looks and the list of shop weapons. Each look is made in one chained
 * expression: setters change the same temporary and return it by reference, and the finished value
 * is copied into the vector. Body, limb, head and weapon setters overwrite a field, while the part
 * and colour setters append, so repeating a call means different things for the two groups. Both
 * tables are built on first use and then shared as read-only references.
 */
#include "HeroRoster.h"

// Arms follow the torso unless they get a colour of their own. The fallback is resolved during
// this call, so a later change to `torso` does not reach `arm`. Sunny Deckhand passes "#F4D35E"
// and kTan, which gives a yellow torso over tan arms.
HeroLookSpec& HeroLookSpec::Body(std::string torsoColor, std::string armColor) {
  torso = std::move(torsoColor);
  // Reads the member `torso`, not `torsoColor`, whose content has just been moved away. The
  // fallback takes a copy, so `torso` keeps its value.
  arm = armColor.empty() ? torso : std::move(armColor);
  return *this;
}

HeroLookSpec& HeroLookSpec::Hands(std::string color) {
  hand = std::move(color);
  return *this;
}

// The shin falls back to the thigh just as the arm does to the torso, but the shoe has no
// fallback: whatever is passed is stored, even an empty string.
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

// One call fills both hands, front entry first, with the same attachment and colour. The strings
// are copied rather than moved because the second entry needs them too.
HeroLookSpec& HeroLookSpec::Gloves(std::string color, std::string attachment) {
  parts.push_back({"gloveF", attachment, color});
  parts.push_back({"gloveB", attachment, color});
  return *this;
}

// Appends without looking for an earlier entry on the same slot, so naming a slot twice keeps both
// entries in call order. In the table below, the attachment name begins with the slot name and an
// underscore, as in "mask" with "mask_goggles"; keep the two in step when swapping a part.
HeroLookSpec& HeroLookSpec::Part(std::string slot, std::string attachment, std::string color) {
  parts.push_back({std::move(slot), std::move(attachment), std::move(color)});
  return *this;
}

// Expands a limb stem into its front and back slots: "shin" with "shin_wrap" adds "shinF" and
// "shinB", both using the one attachment. The colour is left empty, so a tint for such a pair
// cannot be given through this call.
HeroLookSpec& HeroLookSpec::Both(const std::string& slotStem, const std::string& attachment) {
  parts.push_back({slotStem + "F", attachment, ""});
  parts.push_back({slotStem + "B", attachment, ""});
  return *this;
}

// Records a colour for a slot without adding a part to it. Pairs keep their call order, and a
// repeated slot is stored twice.
HeroLookSpec& HeroLookSpec::Color(std::string slot, std::string color) {
  colors.emplace_back(std::move(slot), std::move(color));
  return *this;
}

// A look carries a single weapon, so a second call replaces the first instead of adding to it.
HeroLookSpec& HeroLookSpec::Weapon(std::string attachment) {
  weapon = std::move(attachment);
  return *this;
}

// Sets both flags together, because the face is hidden separately from the head. The head colour
// and any parts already added stay in the look.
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
// These constants do not cover every use of their values. Cocoa Cub's head spells out the same
// "#A8714A", so retuning this tone leaves that look as it was.
const char* kBrown = "#A8714A";
// Common colours.
const char* kBlack = "#1E1E26";
const char* kWhite = "#F4F4F6";
// Cloud Porter, Jester Jinks and Dusk Owl write "#F2C230" themselves, as Ink Agent does with the
// value of kBlack. Search for the literal as well when changing one of these.
const char* kGold = "#F2C230";

// Ids are written by hand and run from 0 to 53 in push order, so a look's id is also its index in
// the returned vector. Add new looks at the end with the next number to keep that true; nothing
// here checks for gaps or duplicates.
std::vector<HeroLookSpec> Build() {
  using L = HeroLookSpec;
  std::vector<HeroLookSpec> all;
  // The names are the display names of the catalogue (assets/catalogues/heroes.json); each look
  // is our own: its colours, headgear and accessories make it unlike any other at phone size.
  all.push_back(L(0, "Sticky").Body("#2F7BF5").Legs("#2B3558", "", "#3A3F52").Head(kFair));
  // The one look that calls Hands; the others leave `hand` at its initial value. The hands, legs
  // and back pack share "#6E7B85", so the steel tone has to be changed in three places.
  all.push_back(L(1, "Copper Clank")
                    .Body("#B87333")
                    .Hands("#6E7B85")
                    .Legs("#6E7B85", "", "#3A3F4A")
                    .Head(kFair)
                    .Part("mask", "mask_goggles")
                    .Part("suit", "suit_armour")
                    .Part("back", "back_pack", "#6E7B85")
                    .Weapon("weapon_hammer"));
  // Hood and torso share one green so they read as a single garment. A recolour of the body needs
  // the same change in the hat part.
  all.push_back(L(2, "Moss Ranger")
                    .Body("#4F7A3A")
                    .Legs("#3B4A2A", "", "#5C4026")
                    .Head(kTan)
                    .Part("hat", "hat_hood", "#4F7A3A")
                    .Part("back", "back_quiver")
                    .Weapon("weapon_bow"));
  all.push_back(L(3, "Tin Lancer")
                    .Body("#8FA3B8")
                    .Legs("#4A5568", "", "#2B2B2B")
                    .Head(kFair)
                    .Part("mask", "mask_knight")
                    .Part("back", "back_capeShort", "#C8553D")
                    .Weapon("weapon_spear"));
  // Arms in the head's skin tone read as bare. Hair and beard sit on separate slots, so their
  // common "#E8E8EE" is given twice.
  all.push_back(L(4, "Frost Shepherd")
                    .Body("#3D5A80", kTan)
                    .Legs("#2B2F3A", "", "#6B4A2E")
                    .Head(kTan)
                    .Part("hairBack", "hairBack_long", "#E8E8EE")
                    .Part("mask", "mask_beard", "#E8E8EE")
                    .Part("back", "back_capeShort", "#9FB4C7")
                    .Weapon("weapon_staff"));
  all.push_back(L(5, "Plum Oracle")
                    .Body("#6A4C93")
                    .Legs("#4A3366", "", "#2A1E3A")
                    .Head(kFair)
                    .Part("hair", "hair_bob", kBlack)
                    .Part("hat", "hat_earrings")
                    .Part("suit", "suit_necklace")
                    .Weapon("weapon_wand"));
  // Gold is the accent here, repeated on the shoes, cap, belt and backpack against a dark blue
  // figure.
  all.push_back(L(6, "Night Courier")
                    .Body("#2E3A59")
                    .Legs("#1E2433", "", kGold)
                    .Head(kBrown)
                    .Part("hair", "hair_cap", kGold)
                    .Part("suit", "suit_belt", kGold)
                    .Part("back", "back_backpack", kGold));
  all.push_back(L(7, "Sprint Comet")
                    .Body("#F25C54")
                    .Legs(kWhite, "", "#2F7BF5")
                    .Head(kFair)
                    .Part("hair", "hair_spikyShort", "#7A4A22")
                    .Part("hat", "hat_headband", kWhite)
                    .Part("suit", "suit_trackStripes"));
  all.push_back(L(8, "Cloud Porter")
                    .Body("#7FC8F8")
                    .Legs(kWhite, "", "#4A4A4A")
                    .Head(kFair)
                    .Part("hair", "hair_curl", "#F2C230")
                    .Part("suit", "suit_collar")
                    .Part("back", "back_wings"));
  // Both fallbacks are overridden with the head's tan, so the forearms and shins look bare under a
  // short-sleeved, short-legged outfit.
  all.push_back(L(9, "Sunny Deckhand")
                    .Body("#F4D35E", kTan)
                    .Legs("#2A9D8F", kTan, "#7A4A22")
                    .Head(kTan)
                    .Part("hair", "hair_messy", "#7A4A22")
                    .Part("hat", "hat_pirate")
                    .Part("suit", "suit_openVest"));
  // "hat_milHelmet" also serves Stone Mason and Hardhat Hal. Only the slot colour differs:
  // "#8C7A5B" here, "#F9C74F" and "#F77F00" there. An edit to that attachment's shape therefore
  // changes three looks.
  all.push_back(L(10, "Dune Scout")
                    .Body("#C2A878")
                    .Legs("#8C7A5B", "", "#4A3B28")
                    .Head(kTan)
                    .Gloves("#4A3B28", "glove_hand")
                    .Part("hat", "hat_milHelmet", "#8C7A5B")
                    .Part("suit", "suit_tactical")
                    .Part("back", "back_backpack", "#6B5B3E"));
  all.push_back(L(11, "Cocoa Cub")
                    .Body("#8B5E3C")
                    .Legs("#8B5E3C", "", "#5C3A22")
                    .Head("#A8714A")
                    .Part("hat", "hat_catEars", "#8B5E3C")
                    .Part("mask", "mask_whiskers")
                    .Part("back", "back_tail"));
  // Six part entries come out of this chain: two gloves, two shin wraps, the hair and the sash.
  all.push_back(L(12, "Clay Kicker")
                    .Body("#E76F51")
                    .Legs("#264653", "", "#264653")
                    .Head(kFair)
                    .Gloves(kWhite, "glove_wrap")
                    .Both("shin", "shin_wrap")
                    .Part("hair", "hair_topknot", kBlack)
                    .Part("suit", "suit_sash", "#264653"));
  // Red sleeves, gloves and shoes frame a white torso. The gloves name no attachment, so they take
  // the default one, as Hardhat Hal's do.
  all.push_back(L(13, "Rocket Rookie")
                    .Body(kWhite, "#E63946")
                    .Legs("#1D3557", "", "#E63946")
                    .Head(kFair)
                    .Gloves("#E63946")
                    .Part("hat", "hat_star")
                    .Part("suit", "suit_chevron")
                    .Part("back", "back_pack", "#8D99AE"));
  // A hairstyle with length behind the head is split over two slots, "hairBack" and "hair". Give
  // both the same colour, or the bangs will not match the ponytail.
  all.push_back(L(14, "Pep Captain")
                    .Body("#2EC4B6", kFair)
                    .Legs(kWhite, "", "#2EC4B6")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_ponyHigh", "#6B3A22")
                    .Part("hair", "hair_bangs", "#6B3A22")
                    .Part("hat", "hat_ribbon", "#FF9F1C"));
  all.push_back(L(15, "Blossom Scout")
                    .Body("#FFB5C2", kFair)
                    .Legs("#6D597A", "", "#6D597A")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_twinBraids", "#3A2A1E")
                    .Part("hair", "hair_bangs", "#3A2A1E")
                    .Part("suit", "suit_collar"));
  all.push_back(L(16, "Snow Hopper")
                    .Body(kWhite)
                    .Legs(kWhite, "", "#7FB7E8")
                    .Head(kFair)
                    .Part("hat", "hat_bunnyEars")
                    .Part("mask", "mask_bunny")
                    .Part("suit", "suit_trim", "#7FB7E8"));
  // Size comes from the parts, not from the rig: the torso and both sides of the upper arms,
  // forearms, thighs and shins get "big" shapes. That makes nine entries, and the gloves and brows
  // bring the total to twelve. Bone lengths stay the same, so the animations need no special case.
  all.push_back(L(17, "Boulder")
                    .Body("#8D8D92")
                    .Legs("#5A5A60", "#8D8D92", "#5A5A60")
                    .Head("#8D8D92")
                    .Part("torso", "torso_big")
                    .Both("upperArm", "upperArm_big")
                    .Both("forearm", "forearm_big")
                    .Both("thigh", "thigh_big")
                    .Both("shin", "shin_big")
                    .Gloves("#5A5A60", "glove_stone")
                    .Part("mask", "mask_brows"));
  all.push_back(L(18, "Lime Glider")
                    .Body("#B5E61D")
                    .Legs("#3A4A1A", "", "#3A4A1A")
                    .Head(kFair)
                    .Part("hair", "hair_swept", "#3A4A1A")
                    .Part("mask", "mask_goggles")
                    .Part("back", "back_capeShort", "#3A4A1A"));
  all.push_back(L(19, "Gale Falconer")
                    .Body("#A0522D")
                    .Legs("#F2E3C6", "", "#5C3A22")
                    .Head(kTan)
                    .Part("hair", "hair_topknot", "#3A2A1E")
                    .Part("suit", "suit_shoulderSash", "#F2E3C6")
                    .Part("back", "back_wings"));
  // Gold and purple alternate down the figure: gold torso, purple arms, purple thighs, gold shins,
  // purple shoes. The shin colour must be given here, since the fallback would make the whole leg
  // purple.
  all.push_back(L(20, "Jester Jinks")
                    .Body("#F2C230", "#7B2CBF")
                    .Legs("#7B2CBF", "#F2C230", "#7B2CBF")
                    .Head(kPale)
                    .Part("hat", "hat_crown")
                    .Part("mask", "mask_bowtie")
                    .Part("suit", "suit_discs"));
  all.push_back(L(21, "Ash Wanderer")
                    .Body("#A8A8B3")
                    .Legs("#3A3A44", "", "#1E1E26")
                    .Head(kFair)
                    .Part("hair", "hair_swept", "#C7C7D1")
                    .Part("back", "back_coat", "#3A3A44")
                    .Weapon("weapon_katana"));
  all.push_back(L(22, "Berry Runner")
                    .Body("#C9184A")
                    .Legs("#590D22", "", kWhite)
                    .Head(kFair)
                    .Part("hat", "hat_hood", "#C9184A")
                    .Part("suit", "suit_trackStripes")
                    .Part("back", "back_pack", "#590D22"));
  all.push_back(L(23, "Teal Tracker")
                    .Body("#118AB2")
                    .Legs("#073B4C", "", "#06D6A0")
                    .Head(kBrown)
                    .Part("hair", "hair_spikyShort", kBlack)
                    .Part("suit", "suit_vest", "#06D6A0"));
  all.push_back(L(24, "Rust Sentinel")
                    .Body("#8C3B1F")
                    .Legs("#5A2A14", "", "#2B2B2B")
                    .Head(kFair)
                    .Part("mask", "mask_knight")
                    .Part("suit", "suit_belt", kGold)
                    .Part("back", "back_cape", "#D9A441")
                    .Weapon("weapon_mace"));
  all.push_back(L(25, "Quill Prowler")
                    .Body("#3C6E71")
                    .Legs("#284B63", "", kBlack)
                    .Head(kTan)
                    .Part("hair", "hair_messy", "#D9D9D9")
                    .Part("mask", "mask_lowerMask")
                    .Part("suit", "suit_sidePanels")
                    .Weapon("weapon_dagger"));
  // Torso and legs are the same near-black, so the red hair and the wine-coloured gloves, shoes
  // and coat are what set the figure apart.
  all.push_back(L(26, "Ink Agent")
                    .Body("#1E1E26")
                    .Legs("#1E1E26", "", "#7A0A1E")
                    .Head(kPale)
                    .Gloves("#7A0A1E", "glove_hand")
                    .Part("hair", "hair_slick", "#D22F2F")
                    .Part("mask", "mask_shades")
                    .Part("back", "back_coat", "#7A0A1E"));
  all.push_back(L(27, "Glacier Gnome")
                    .Body("#A9D6E5")
                    .Legs("#468FAF", "", "#01497C")
                    .Head(kFair)
                    .Part("mask", "mask_beard", kWhite)
                    .Part("hat", "hat_tiara")
                    .Part("suit", "suit_robeSash", "#01497C"));
  // The coat is made of two parts, the front on "suit" and the tails on "back", with sleeves
  // coming from the white arm colour. All three need the same white to look like one garment.
  all.push_back(L(28, "Professor Fizz")
                    .Body("#F4F4F6", "#F4F4F6")
                    .Legs("#6C757D", "", "#343A40")
                    .Head(kFair)
                    .Part("hair", "hair_messy", "#FF7F11")
                    .Part("mask", "mask_glasses")
                    .Part("suit", "suit_labCoat")
                    .Part("back", "back_coat", kWhite));
  all.push_back(L(29, "Coal Drifter")
                    .Body("#540B0E")
                    .Legs("#2B2D42", "", "#8D99AE")
                    .Head("#8D99AE")
                    .Part("hat", "hat_hornsStump", "#EDF2F4")
                    .Part("mask", "mask_angry")
                    .Part("back", "back_capeShort", "#EF233C"));
  all.push_back(L(30, "Stone Mason")
                    .Body("#43AA8B")
                    .Legs("#254441", "", "#7A5C3E")
                    .Head(kTan)
                    .Gloves("#7A5C3E", "glove_band")
                    .Part("hat", "hat_milHelmet", "#F9C74F")
                    .Part("suit", "suit_overalls", "#577590")
                    .Weapon("weapon_axe"));
  all.push_back(L(31, "Bookish Bo")
                    .Body("#90BE6D")
                    .Legs("#4D5061", "", "#8B5E3C")
                    .Head(kFair)
                    .Part("hair", "hair_curl", "#5C3A22")
                    .Part("mask", "mask_glasses")
                    .Part("suit", "suit_vest", "#F9844A"));
  all.push_back(L(32, "Prairie Rose")
                    .Body("#81B29A")
                    .Legs("#7F4F24", "", "#3D405B")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_braid", "#F2CC8F")
                    .Part("hair", "hair_bangs", "#F2CC8F")
                    .Part("hat", "hat_cowboy", "#E07A5F"));
  all.push_back(L(33, "Marble Monk")
                    .Body("#F2E8CF")
                    .Legs("#BC6C25", "", "#6A4C2A")
                    .Head(kTan)
                    .Part("mask", "mask_blindfold", "#BC6C25")
                    .Part("suit", "suit_robeSash", "#BC6C25")
                    .Weapon("weapon_staff"));
  // Head and body share one linen tone, so the figure reads as wrapped all over. Wrap shapes go on
  // the torso, upper arms and thighs only; forearms and shins get no part entry.
  all.push_back(L(34, "Dusty Wraps")
                    .Body("#E3D5B8")
                    .Legs("#E3D5B8", "", "#B8A88A")
                    .Head("#E3D5B8")
                    .Part("torso", "torso_wrap")
                    .Both("upperArm", "upperArm_wrap")
                    .Both("thigh", "thigh_wrap")
                    .Part("mask", "mask_mummy"));
  all.push_back(L(35, "Hardhat Hal")
                    .Body("#F3722C", kFair)
                    .Legs("#277DA1", "", "#4A3B28")
                    .Head(kFair)
                    .Gloves(kWhite)
                    .Part("hat", "hat_milHelmet", "#F77F00")
                    .Part("mask", "mask_beard", "#6B3A22")
                    .Part("suit", "suit_overalls", "#2D6A4F"));
  all.push_back(L(36, "Volt Bard")
                    .Body("#FFD60A")
                    .Legs("#003566", "", "#001D3D")
                    .Head(kFair)
                    .Part("hair", "hair_flame", "#003566")
                    .Part("suit", "suit_stripes")
                    .Part("back", "back_harp"));
  // The one look that uses the "helmet" slot. The cowl takes the torso colour, and the goggles go
  // on the separate "mask" slot.
  all.push_back(L(37, "Dusk Owl")
                    .Body("#8B5A2B")
                    .Legs("#1F1B2E", "", "#1F1B2E")
                    .Head(kPale)
                    .Part("helmet", "helmet_cowl", "#8B5A2B")
                    .Part("mask", "mask_goggles")
                    .Part("back", "back_cape", "#F2C230"));
  // Arms and head share the bright orange and the torso is darker, so the arm colour has to be
  // passed explicitly instead of following the body.
  all.push_back(L(38, "Magma Brute")
                    .Body("#9D0208", "#E85D04")
                    .Legs("#370617", "", "#370617")
                    .Head("#E85D04")
                    .Part("hat", "hat_hornsStump", "#FFBA08")
                    .Gloves("#370617", "glove_stone")
                    .Part("mask", "mask_brows"));
  all.push_back(L(39, "Mist Archer")
                    .Body("#CDB4DB")
                    .Legs("#5E548E", "", "#231942")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_veryLong", "#231942")
                    .Part("hat", "hat_hood", "#5E548E")
                    .Part("back", "back_quiver")
                    .Weapon("weapon_bow"));
  all.push_back(L(40, "Cinder Duelist")
                    .Body("#FB8500")
                    .Legs("#023047", "", "#023047")
                    .Head(kFair)
                    .Part("hair", "hair_flame", "#5E3023")
                    .Part("suit", "suit_armour")
                    .Weapon("weapon_laser"));
  // White arms act as shirt sleeves beside the dark torso. They are not meant as bare skin, which
  // is kBrown on this head.
  all.push_back(L(41, "Velvet Host")
                    .Body("#6D2E46", kWhite)
                    .Legs("#2B1B24", "", kBlack)
                    .Head(kBrown)
                    .Part("hair", "hair_slick", kBlack)
                    .Part("suit", "suit_tuxedo")
                    .Part("mask", "mask_bowtie"));
  all.push_back(L(42, "Aurora Sprinter")
                    .Body("#80FFDB")
                    .Legs("#5390D9", "", "#7400B8")
                    .Head(kFair)
                    .Part("hair", "hair_spiky", "#7400B8")
                    .Part("hat", "hat_earrings")
                    .Part("suit", "suit_sash", "#7400B8"));
  // Torso, arms, thighs, shins and shoes have five different colours, so neither fallback applies.
  // The accessories reuse three of them: hair matches the shins, ribbon the thighs and corset the
  // shoes.
  all.push_back(L(43, "Patchwork Pip")
                    .Body("#FF595E", "#1982C4")
                    .Legs("#8AC926", "#FFCA3A", "#6A4C93")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_pigtails", "#FFCA3A")
                    .Part("hat", "hat_ribbon", "#8AC926")
                    .Part("suit", "suit_corset", "#6A4C93"));
  all.push_back(L(44, "Fox Lantern")
                    .Body("#FF8C42", kWhite)
                    .Legs("#3E2F5B", "", "#3E2F5B")
                    .Head(kFair)
                    .Part("hat", "hat_catEars", "#FF8C42")
                    .Part("mask", "mask_heart")
                    .Part("back", "back_tail"));
  all.push_back(L(45, "Brass Regent")
                    .Body("#7F5539")
                    .Legs("#582F0E", "", kGold)
                    .Head(kFair)
                    .Part("hat", "hat_crown")
                    .Part("mask", "mask_moustache")
                    .Part("back", "back_cape", "#9C6644")
                    .Weapon("weapon_scepter"));
  all.push_back(L(46, "Tide Ronin")
                    .Body("#0077B6")
                    .Legs("#03045E", "", "#CAF0F8")
                    .Head(kTan)
                    .Part("hairBack", "hairBack_ponytail", "#CAF0F8")
                    .Part("suit", "suit_rope", "#CAF0F8")
                    .Weapon("weapon_trident"));
  all.push_back(L(47, "Spark Tinkerer")
                    .Body("#FFAFCC", "#BDE0FE")
                    .Legs("#A2D2FF", "", "#CDB4DB")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_twinTails", "#3A86FF")
                    .Part("mask", "mask_goggles")
                    .Part("back", "back_backpack", "#FB5607"));
  // Arms and shins repeat the head's kBrown, so the robe seems to end at the elbow and knee.
  // Changing the skin tone means changing all three.
  all.push_back(L(48, "Saffron Sage")
                    .Body("#E9C46A", kBrown)
                    .Legs("#E9C46A", kBrown, "#6B4A2E")
                    .Head(kBrown)
                    .Part("mask", "mask_beard", "#D9D9D9")
                    .Part("suit", "suit_robeSash", "#9C2A1E")
                    .Weapon("weapon_staff"));
  all.push_back(L(49, "Shade Dancer")
                    .Body("#2D6A4F")
                    .Legs("#081C15", "", "#081C15")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_ponyHigh", "#B7E4C7")
                    .Part("mask", "mask_lowerMask")
                    .Weapon("weapon_scythe"));
  all.push_back(L(50, "Dawn Herald")
                    .Body("#FFF3B0")
                    .Legs("#E09F3E", "", "#9E2A2B")
                    .Head(kFair)
                    .Part("hairBack", "hairBack_long", "#9E2A2B")
                    .Part("hat", "hat_tiara")
                    .Part("back", "back_capeShort", "#E09F3E")
                    .Weapon("weapon_wand"));
  all.push_back(L(51, "Reed Piper")
                    .Body("#B5838D")
                    .Legs("#283618", "", "#DDA15E")
                    .Head(kFair)
                    .Part("hair", "hair_bob", "#DDA15E")
                    .Part("suit", "suit_shoulderSash", "#BC6C25")
                    .Part("back", "back_harp"));
  // Torso and arms are both skin colour, which makes a bare chest above the trunks. Passing kTan
  // twice gives the same result as leaving the arm to its fallback.
  all.push_back(L(52, "Iron Palm")
                    .Body(kTan, kTan)
                    .Legs("#3A0CA3", "", "#3A0CA3")
                    .Head(kTan)
                    .Gloves(kWhite, "glove_wrap")
                    .Both("forearm", "forearm_wrap")
                    .Part("hair", "hair_bowl", "#3A0CA3")
                    .Part("mask", "mask_brows")
                    .Part("suit", "suit_trunks"));
  all.push_back(L(53, "Coral Corsair")
                    .Body("#F28482", "#F5CAC3")
                    .Legs("#84A59D", "", "#3D405B")
                    .Head(kTan)
                    .Part("hairBack", "hairBack_long", "#3D405B")
                    .Part("hat", "hat_pirate")
                    .Part("suit", "suit_vest", "#84A59D")
                    .Weapon("weapon_dagger"));
  return all;
}
}  // namespace

// A function-local static is built once, on the first call, and concurrent first callers wait for
// it. Later calls return the same vector, so references to its looks stay valid until the program
// shuts down.
const std::vector<HeroLookSpec>& HeroRoster::All() {
  static const std::vector<HeroLookSpec> all = Build();
  return all;
}

// Entries are complete attachment names, and "sword" is the one without the "weapon_" prefix, so
// do not add the prefix when looking them up. The list is kept apart from the looks: bow, wand and
// scepter are carried by heroes above but are absent here, while sword, club and bone are listed
// though no look names them.
const std::vector<std::string>& HeroRoster::ShopWeapons() {
  static const std::vector<std::string> weapons = {
      "sword",         "weapon_katana",  "weapon_axe",  "weapon_hammer", "weapon_spear", "weapon_dagger", "weapon_mace",
      "weapon_scythe", "weapon_trident", "weapon_club", "weapon_laser",  "weapon_bone",  "weapon_staff"};
  return weapons;
}

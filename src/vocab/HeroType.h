/*
 * Lists the heroes twice, as enum values and as a name table indexed by those values, and joins
 * the two through EnumNamesOf. Generic enum helpers reach the table through that overload. A new
 * hero goes at the end of both lists, with the asserted size raised by one.
 */
#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The heroes (skins of the one stick-figure skeleton). The value names are part of the saved
// format ("hero-opened-" + name) and must never change.
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class HeroType : std::int32_t {
  // Zero is also what HeroType{} yields.
  Default = 0,
  Iron = 1,
  Spider = 2,
  Captain = 3,
  Thor = 4,
  Wanda = 5,
  Panther = 6,
  Flash = 7,
  Superman = 8,
  Luffy = 9,
  Pubg = 10,
  Choper = 11,
  Lee = 12,
  Goku = 13,
  Kelly = 14,
  Sakura = 15,
  Bunny = 16,
  Hulk = 17,
  Green_Lantern = 18,
  Falcon = 19,
  Joker = 20,
  Sasuke = 21,
  Squid_Man = 22,
  SquidSoldier = 23,
  IronMask = 24,
  Wolverin = 25,
  MatrixMan = 26,
  Blue_Rainbow = 27,
  Red_Rainbow = 28,
  Venom = 29,
  CraftMan = 30,
  Nobita = 31,
  Jessi = 32,
  Red_Impostor = 33,
  Mumy = 34,
  Mario = 35,
  Shazam = 36,
  BatMan = 37,
  HellBoy = 38,
  Ashe = 39,
  Vegeta = 40,
  James = 41,
  Vegito = 42,
  Haley_Quin = 43,
  Naruto = 44,
  Loki = 45,
  Yasuo = 46,
  Jinx = 47,
  Master_Ji = 48,
  Akali = 49,
  Lux = 50,
  Sona = 51,
  LeeSin = 52,
  Misfortune = 53,
};

// Position is the value: the third row starts at index 14, so "Hulk" sits at 17. Swapping two
// names would still compile but give each hero the other's saved key.
inline constexpr const char* kHeroTypeNames[] = {
    "Default",     "Iron",       "Spider",       "Captain",  "Thor",          "Wanda",        "Panther",
    "Flash",       "Superman",   "Luffy",        "Pubg",     "Choper",        "Lee",          "Goku",
    "Kelly",       "Sakura",     "Bunny",        "Hulk",     "Green_Lantern", "Falcon",       "Joker",
    "Sasuke",      "Squid_Man",  "SquidSoldier", "IronMask", "Wolverin",      "MatrixMan",    "Blue_Rainbow",
    "Red_Rainbow", "Venom",      "CraftMan",     "Nobita",   "Jessi",         "Red_Impostor", "Mumy",
    "Mario",       "Shazam",     "BatMan",       "HellBoy",  "Ashe",          "Vegeta",       "James",
    "Vegito",      "Haley_Quin", "Naruto",       "Loki",     "Yasuo",         "Jinx",         "Master_Ji",
    "Akali",       "Lux",        "Sona",         "LeeSin",   "Misfortune",
};
// Values 0 to 53 need 54 names. This catches a missing or extra name, not a wrong order.
static_assert(std::size(kHeroTypeNames) == 54);

// The argument's type alone picks the table; its value is ignored, so out-of-range values are
// harmless here.
constexpr std::span<const char* const> EnumNamesOf(HeroType) { return kHeroTypeNames; }

#pragma once
#include <cstdint>
#include <iterator>
#include <span>

// The pets; None (0) means no pet. The names and the numbers are both part of the saved
// format ("pet-opened-" + name, and "pet-opened-" + number).
// 32-bit values, consecutive from 0 in the order below; EnumNamesOf gives the names by value.
enum class PetTypes : std::int32_t {
  None = 0,
  Axolotl = 1,
  Camel = 2,
  Chicken = 3,
  Pig = 4,
  Salmon = 5,
  Bee = 6,
  Fox = 7,
  Parrot = 8,
  Squid = 9,
  Tiger = 10,
};

inline constexpr const char* kPetTypesNames[] = {
    "None", "Axolotl", "Camel", "Chicken", "Pig", "Salmon", "Bee", "Fox", "Parrot", "Squid", "Tiger",
};
static_assert(std::size(kPetTypesNames) == 11);

constexpr std::span<const char* const> EnumNamesOf(PetTypes) { return kPetTypesNames; }

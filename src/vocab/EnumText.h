#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Text of the game's enumerations, by the name tables that each enum header declares next to
// the enum (`EnumNamesOf(E)`, names indexed by value). Names are case-sensitive and exact:
// they reach saved keys, analytics and scene files.

template <class E>
concept EnumWithNames = std::is_enum_v<E> && requires(E e) {
  { EnumNamesOf(e) } -> std::convertible_to<std::span<const char* const>>;
};

// Number of named values (the values are 0 .. count - 1).
template <EnumWithNames E>
constexpr int EnumCount() {
  return static_cast<int>(EnumNamesOf(E{}).size());
}

// The declared name of a value; nullptr for a value with no name (out of range).
template <EnumWithNames E>
constexpr const char* EnumName(E e) {
  const auto names = EnumNamesOf(e);
  const auto raw = static_cast<long long>(e);
  if (raw < 0 || raw >= static_cast<long long>(names.size())) return nullptr;
  return names[static_cast<size_t>(raw)];
}

// The declared name of a value. A value with no name gives its number in decimal, so a key
// built from a stray value (a corrupt "hero-selected", say) is still a distinct, stable key.
template <EnumWithNames E>
std::string ToString(E e) {
  if (const char* name = EnumName(e)) return name;
  return std::to_string(static_cast<long long>(e));
}

// The value with exactly this name; nullopt for any other text (case, spaces and numbers
// included).
template <EnumWithNames E>
constexpr std::optional<E> FromString(std::string_view text) {
  const auto names = EnumNamesOf(E{});
  for (size_t i = 0; i < names.size(); ++i) {
    if (text == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The value for a number, when it names one.
template <EnumWithNames E>
constexpr std::optional<E> FromNumber(long long value) {
  if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
  return static_cast<E>(value);
}

// The value's number (the underlying 32-bit integer).
template <EnumWithNames E>
constexpr int ToNumber(E e) {
  return static_cast<int>(e);
}

/*
 * Stores a colour as four floats and builds it from packed integers or hex text. Text is first
 * gathered into the packed form, so both routes share the same scaling.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// A colour with components 0..1; alpha 1 is opaque.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Red sits in the highest byte and alpha in the lowest: 0xFF8000FF gives red 1, green about
  // 0.502, blue 0, alpha 1.
  static constexpr Color FromRGBA(uint32_t rgba) {
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
  }
  // The one colour text parser: "#RRGGBB" or "#RRGGBBAA" (with `shortForms` also "#RGB" and
  // "#RGBA", each digit doubled), either case; nothing for any other text.
  static std::optional<Color> FromHex(std::string_view text, bool shortForms = false) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view hex = text.substr(1);
    const bool full = hex.size() == 6 || hex.size() == 8;
    const bool shortForm = shortForms && (hex.size() == 3 || hex.size() == 4);
    if (!full && !shortForm) return std::nullopt;
    uint32_t rgba = 0;
    for (char c : hex) {
      // Stays -1 for a character that is no hex digit, which rejects the whole text.
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) return std::nullopt;
      // A short digit fills a whole byte: f is 15 * 17 = 255, and 8 becomes 0x88.
      rgba = (rgba << (shortForm ? 8 : 4)) | static_cast<uint32_t>(shortForm ? d * 17 : d);
    }
    // Text without alpha has filled only 24 bits, so they move up and opaque alpha is appended.
    if (hex.size() == 6 || hex.size() == 3) rgba = (rgba << 8) | 0xFF;
    return FromRGBA(rgba);
  }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  // t is not clamped, so values outside 0..1 extrapolate and can leave the component range.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

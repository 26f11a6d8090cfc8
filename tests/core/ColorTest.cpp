/*
 * Checks how hex colour text becomes a Color, using a table whose rows hold the text, whether
 * short forms are allowed, and the expected colour or no value for text that must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Color.h"

namespace {

struct HexCase {
  const char* text;
  bool shortForms;
  std::optional<Color> expected;
};

class ColorFromHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColorFromHex, ReadsTheForms) {
  const HexCase c = GetParam();
  EXPECT_EQ(Color::FromHex(c.text, c.shortForms), c.expected) << c.text;
}

// In the short forms each digit is doubled: "#F80" reads as FF 88 00, so green is 0x88 = 136, and
// a final 4 becomes 0x44 = 68 for alpha. Without an alpha part the colour is opaque.
INSTANTIATE_TEST_SUITE_P(Cases, ColorFromHex,
                         ::testing::Values(HexCase{"#FF8000", false, Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}},
                                           HexCase{"#ff800040", false, Color{1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}},
                                           HexCase{"#F80", true, Color{1.0f, 136 / 255.0f, 0.0f, 1.0f}},
                                           HexCase{"#F804", true, Color{1.0f, 136 / 255.0f, 0.0f, 68 / 255.0f}},
                                           HexCase{"#F80", false, std::nullopt},     // short forms only when asked
                                           HexCase{"#FF800", true, std::nullopt},    // five digits
                                           HexCase{"#GG8000", false, std::nullopt},  // not a hex digit
                                           HexCase{"FF8000", false, std::nullopt},   // no '#'
                                           HexCase{"#", true, std::nullopt}, HexCase{"", false, std::nullopt}));

}  // namespace

/*
 * Follows rich text from markup to drawing. Parse turns a string into runs of text, sprites and
 * line breaks, each with its style; TextLayout wraps those runs into lines of placed items; UIText
 * draws the items through a TextDrawer and a Painter. The parser is checked by a table of cases
 * and by random input, the layout with a fake font of known widths. The drawing tests use painters
 * that record what they are given, so positions can be compared without rendering.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "UiTestKit.h"
#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RichText.h"
#include "ui/SpriteAsset.h"
#include "ui/TextLayout.h"
#include "render/Painter.h"
#include "ui/TextDrawer.h"
#include "ui/UIContext.h"
#include "ui/UIRect.h"
#include "ui/UIText.h"

namespace {

const Color kWhite{1, 1, 1, 1};
// Packed as red, green, blue, alpha, so this equals the markup colour #FFEB04 at full opacity.
const Color kYellow = Color::FromRGBA(0xFFEB04FF);
const Color kBlue = Color::FromRGBA(0x4AACF7FF);

// The style Parse starts from. The builders below use the same white and size 36 by default, so an
// expected run names only what its markup changes.
RichStyle Base() { return RichStyle{kWhite, 36.0f, false, false}; }

// Leaves the kind at the RichRun default, which the table relies on being text.
RichRun T(std::string text, Color c = kWhite, float size = 36.0f, bool bold = false) {
  RichRun r;
  r.text = std::move(text);
  r.style = RichStyle{c, size, bold, false};
  return r;
}
// The size is part of the expectation because an icon takes the text size in force where it
// stands.
RichRun S(int index, float size = 36.0f) {
  RichRun r;
  r.kind = RichRun::Kind::Sprite;
  r.spriteIndex = index;
  r.style = RichStyle{kWhite, size, false, false};
  return r;
}
// Sets no index, so the parsed run must also keep the default index when an icon is given by name.
RichRun Named(std::string name) {
  RichRun r;
  r.kind = RichRun::Kind::Sprite;
  r.spriteName = std::move(name);
  r.style = Base();
  return r;
}
RichRun Br() {
  RichRun r;
  r.kind = RichRun::Kind::LineBreak;
  r.style = Base();
  return r;
}

struct ParseCase {
  const char* name;
  const char* input;
  std::vector<RichRun> runs;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of the raw
// bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesRunsOfTextStylesAndIcons) {
  const ParseCase& c = GetParam();
  const auto runs = RichText::Parse(c.input, Base());
  // Has to be an assertion: the loop indexes both lists with one counter and would run past the
  // end if the sizes differed.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(static_cast<int>(runs[i].kind), static_cast<int>(c.runs[i].kind)) << "run " << i;
    EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
    EXPECT_EQ(runs[i].spriteIndex, c.runs[i].spriteIndex) << "run " << i;
    EXPECT_EQ(runs[i].spriteName, c.runs[i].spriteName) << "run " << i;
    // Colour bytes are 1/255 apart, about 0.0039, so this tolerance absorbs rounding yet still
    // tells neighbouring values apart.
    EXPECT_NEAR(runs[i].style.color.r, c.runs[i].style.color.r, 1e-3f) << "run " << i;
    EXPECT_NEAR(runs[i].style.color.g, c.runs[i].style.color.g, 1e-3f) << "run " << i;
    EXPECT_NEAR(runs[i].style.color.b, c.runs[i].style.color.b, 1e-3f) << "run " << i;
    EXPECT_NEAR(runs[i].style.color.a, c.runs[i].style.color.a, 1e-3f) << "run " << i;
    EXPECT_FLOAT_EQ(runs[i].style.size, c.runs[i].style.size) << "run " << i;
    EXPECT_EQ(runs[i].style.bold, c.runs[i].style.bold) << "run " << i;
  }
}

// A closing tag ends the latest open tag of its own kind, not just the innermost: in
// OutOfOrderClose, </b> ends bold while red stays on for y. A percentage is taken of the size in
// force, so 50% of 36 gives 18. Text that is not a valid tag stays in the surrounding run instead
// of splitting it, as in StrayClose. The table must stay below the colours, since globals in one
// file are initialised in order.
const ParseCase kParses[] = {
    {"Plain", "Let's jump on portal", {T("Let's jump on portal")}},
    {"CoinPrice", "250 <sprite=3>", {T("250 "), S(3)}},
    {"PriceWithoutSpace", "200<sprite=3>", {T("200"), S(3)}},
    {"GuideIcons", "Press <sprite=0> or <sprite=1> to Move", {T("Press "), S(0), T(" or "), S(1), T(" to Move")}},
    {"Colour", "<color=#FFEB04>SELECTED</color>", {T("SELECTED", kYellow)}},
    {"ColourWithAlpha", "<color=#4AACF780>x</color>", {T("x", Color{kBlue.r, kBlue.g, kBlue.b, 128.0f / 255.0f})}},
    {"ShortColourAndName", "<color=#F00>a</color><color=white>b</color>", {T("a", {1, 0, 0, 1}), T("b")}},
    {"BoldAndSize", "<b>Level</b> <size=50>10</size>", {T("Level", kWhite, 36, true), T(" "), T("10", kWhite, 50)}},
    {"RelativeSize", "<size=50%>half<sprite=3></size>", {T("half", kWhite, 18), S(3, 18)}},
    {"Nested",
     "<color=#FFEB04><b>A<size=72>B</size></b>C</color>",
     {T("A", kYellow, 36, true), T("B", kYellow, 72, true), T("C", kYellow)}},
    {"OutOfOrderClose", "<b><color=red>x</b>y</color>z", {T("x", {1, 0, 0, 1}, 36, true), T("y", {1, 0, 0, 1}), T("z")}},
    {"UnclosedRunsToTheEnd", "<b>bold to the end", {T("bold to the end", kWhite, 36, true)}},
    {"SpriteByName", "Get <sprite name=\"coin\">!", {T("Get "), Named("coin"), T("!")}},
    {"SpriteQuoted", "<sprite=\"gem\">", {Named("gem")}},
    {"SpriteIndexAttribute", "<sprite index=4 tint=1>", {S(4)}},
    {"CaseInsensitiveTags", "<B>x</B><SPRITE=2>", {T("x", kWhite, 36, true), S(2)}},
    {"LineBreaks", "one\ntwo<br>three", {T("one"), Br(), T("two"), Br(), T("three")}},
    // Malformed or unknown tags stay as written.
    {"UnknownTag", "<blink>hi</blink>", {T("<blink>hi</blink>")}},
    {"BadColour", "<color=#GG0000>x</color>", {T("<color=#GG0000>x</color>")}},
    {"StrayClose", "a</b>c", {T("a</b>c")}},
    {"NoClosingBracket", "1 < 2 and <b", {T("1 < 2 and <b")}},
    {"LessThanInText", "a<<b>c", {T("a<"), T("c", kWhite, 36, true)}},
    {"EmptyTag", "<>", {T("<>")}},
    {"SpaceAfterBracket", "a < b > c", {T("a < b > c")}},
    {"NegativeSprite", "<sprite=-1>", {T("<sprite=-1>")}},
    {"SpriteWithoutValue", "<sprite>", {T("<sprite>")}},
    {"ZeroSize", "<size=0>x</size>", {T("<size=0>x</size>")}},
    {"BadSize", "<size=big>x", {T("<size=big>x")}},
    {"UnterminatedQuote", "<sprite name=\"coin>", {T("<sprite name=\"coin>")}},
    {"Empty", "", {}},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ui, RichTextParse, ::testing::ValuesIn(kParses),
                         [](const auto& info) { return std::string(info.param.name); });

// Icons vanish without a substitute, so the space before one remains at the end. A <br> tag
// becomes a real newline.
TEST(UiRichText, PlainTextDropsTagsAndIcons) {
  EXPECT_EQ(RichText::PlainText("Not Enough Coin <sprite=3>"), "Not Enough Coin ");
  EXPECT_EQ(RichText::PlainText("<color=#FFEB04>SELECTED</color>"), "SELECTED");
  EXPECT_EQ(RichText::PlainText("a<br>b"), "a\nb");
}

// The letters are those of the known tags, so random strings often come close to valid markup. The
// fixed seed makes a failure repeatable, and the message shows the string.
TEST(UiRichText, ArbitraryInputNeverBreaksTheParser) {
  std::mt19937 rng(1234);
  const std::string alphabet = "<>/=#\"' abcolrsizeptn0123456789\n";
  for (int i = 0; i < 3000; ++i) {
    std::string s;
    const int len = static_cast<int>(rng() % 40);
    for (int k = 0; k < len; ++k) s += alphabet[rng() % alphabet.size()];
    const auto runs = RichText::Parse(s, Base());
    // Every character of the input is either kept as text or was part of a tag.
    size_t textChars = 0;
    for (const auto& r : runs) textChars += r.text.size();
    // An upper bound only: it catches text that is duplicated or read from outside the input, not
    // text that is lost.
    EXPECT_LE(textChars, s.size()) << s;
  }
}

TEST(UiTextLayout, WrapsAtSpacesAndKeepsIconsInLine) {
  SpriteAsset icons;
  // A sprite index is a position in this list, so <sprite=3> is the coin.
  icons.icons = {"arrow_left", "arrow_right", "jump", "coin"};
  icons.scale = 1.0f;
  TextLayout::Options options;
  options.maxWidth = 200.0f;  // 20 characters of the fake 10-unit font
  options.sprites = &icons;
  FakeTextDrawer font;
  auto measure = [&font](std::string_view t, float size, bool bold) { return font.Measure(t, size, bold); };
  RichStyle base = Base();
  base.size = 20.0f;  // characters 10 wide, lines 24 tall, icons 20 wide
  const auto layout = TextLayout::Build(RichText::Parse("Not Enough Coin <sprite=3> to buy it", base), options,
                                        measure);
  ASSERT_EQ(layout.lines.size(), 2u);
  // "Not Enough Coin " is 160 wide, the icon 20: 180 fits (its trailing space does not
  // count); "to" would pass 200.
  const auto& first = layout.lines[0];
  ASSERT_EQ(first.items.size(), 3u);
  EXPECT_EQ(first.items[0].text, "Not Enough Coin ");
  EXPECT_EQ(first.items[1].sprite, "coin");
  EXPECT_FLOAT_EQ(first.items[1].x, 160.0f);
  // The space after the icon stays an item of the first line, but the width stops at 180. With it
  // the line would be at 190, and "to" would end at 210, over the limit of 200.
  EXPECT_EQ(first.items[2].text, " ");
  EXPECT_FLOAT_EQ(first.width, 180.0f);
  EXPECT_EQ(layout.lines[1].items[0].text, "to buy it");
  EXPECT_FLOAT_EQ(layout.height, 48.0f);

  // An index the icon set lacks is left out; a line break starts a new line.
  const auto two = TextLayout::Build(RichText::Parse("a<sprite=9>\nb", base), options, measure);
  ASSERT_EQ(two.lines.size(), 2u);
  // Only the "a" is left; the missing icon takes no item and no space.
  EXPECT_EQ(two.lines[0].items.size(), 1u);
}

TEST(UiText, DrawsAlignedRunsThroughTheTextDrawer) {
  UiWorld w;
  FakeTextDrawer font;
  UIContext::SetTextDrawer(&font);
  SpriteAsset icons;
  icons.icons = {"coin"};
  SpriteAsset::Register("test_icons", icons);
  GameObject* canvas = w.MakeCanvas("Canvas");
  GameObject* label = GameObject::Create("Label", canvas);
  auto* r = label->AddComponent<UIRect>();
  r->SetSizeDelta({400, 100});
  auto* text = label->AddComponent<UIText>();
  text->SetFontSize(20);
  text->SetSpriteAsset("test_icons");
  text->SetText("<color=#FFEB04>250</color> <sprite=0>");
  text->SetAlignment(TextAlignment::MiddleRight);
  RecordingPainter p;
  canvas->GetComponent<Canvas>()->Draw(p);
  // The colour changes after "250", so the text arrives in two calls although it is one line. The
  // icon is not a text call.
  ASSERT_EQ(font.calls.size(), 2u);
  // The line is "250 " (40) and a 20-unit icon: 60 wide, its right end at the rect's right.
  EXPECT_EQ(font.calls[0].text, "250");
  EXPECT_NEAR(font.calls[0].at.x, 960 + 200 - 60, 1e-3f);
  EXPECT_NEAR(font.calls[0].color.b, kYellow.b, 1e-3f);
  EXPECT_EQ(font.calls[1].text, " ");
  EXPECT_FALSE(p.polygons.empty() && p.circles == 0);  // the coin icon was drawn

  // Auto-size shrinks a long text until it fits.
  text->SetText("A rather long message that cannot fit at this size");
  text->SetFontSize(60);
  text->SetAutoSize(true, 10);
  float used = 0.0f;
  // Asks for the layout directly, without drawing; used receives the font size that was settled
  // on. Both dimensions must fit the rect, not just the width.
  const auto& layout = text->Layout({400, 100}, &used);
  EXPECT_LT(used, 60.0f);
  EXPECT_LE(layout.width, 400.0f);
  EXPECT_LE(layout.height, 100.0f);
}

// Keeps the transform stack and records each text as drawn: its anchor and the direction of its
// baseline on the output, and the icons' polygons.
class TurningPainter final : public Painter {
 public:
  struct Text {
    std::string text;
    Vector2 at;
    Vector2 baseline;
  };
  std::vector<Text> texts;
  std::vector<Vector2> iconPoints;
  // Points are stored as they arrive, without the stack applied, so the averaging below takes them
  // to be output coordinates.
  void FillPolygon(std::span<const Vector2> points, Color) override {
    iconPoints.insert(iconPoints.end(), points.begin(), points.end());
  }
  void StrokePolyline(std::span<const Vector2>, float, Color, bool) override {}
  // Contributes its centre alone, mapped through the current transform; the radius plays no part.
  void FillCircle(Vector2 center, float, Color) override { iconPoints.push_back(Current().Apply(center)); }
  void FillTriangles(std::span<const Vector2> points, std::span<const Color>) override {
    iconPoints.insert(iconPoints.end(), points.begin(), points.end());
  }
  void DrawText(std::string_view text, Vector2 position, float, Color, TextAlign, bool) override {
    const Affine2 m = Current();
    // A direction is mapped without the translation, and dividing by its length removes the scale,
    // leaving a unit vector along the baseline.
    const Vector2 x = m.ApplyVector({1, 0});
    texts.push_back({std::string(text), m.Apply(position), x / x.magnitude()});
  }
  // Each entry is the full product from local to output, not a single step. Popping one therefore
  // restores the parent's transform with no inverse.
  void PushTransform(const Affine2& localToParent) override { _stack.push_back(Current() * localToParent); }
  void PopTransform() override {
    if (!_stack.empty()) _stack.pop_back();
  }

 private:
  Affine2 Current() const { return _stack.empty() ? Affine2{} : _stack.back(); }
  std::vector<Affine2> _stack;
};

// Draws through the painter, as the program's drawer does.
class PainterTextDrawer final : public TextDrawer {
 public:
  // Half the size per character, so "100" at size 40 measures 60 by 48.
  Vector2 Measure(std::string_view text, float size, bool) override {
    return {static_cast<float>(text.size()) * size * 0.5f, size * 1.2f};
  }
  void Draw(Painter& painter, std::string_view text, Vector2 at, float size, bool, Color color) override {
    painter.DrawText(text, {at.x, at.y + size * 0.5f}, size, color);
  }
};

// A sector label of a wheel: turned with its element, its coin icon stays in line before the
// number, as on a label that is not turned.
TEST(UiText, TurnedLabelsTurnTheirTextWithTheirIcons) {
  struct Case {
    float degrees;
  };
  // A fresh world per angle. The first case is the unturned label that the others have to match
  // along their own baseline.
  for (const Case c : {Case{0.0f}, Case{-45.0f}, Case{-90.0f}, Case{-180.0f}, Case{-225.0f}}) {
    SCOPED_TRACE(c.degrees);
    UiWorld w;
    PainterTextDrawer font;
    UIContext::SetTextDrawer(&font);
    GameObject* canvas = w.MakeCanvas("Canvas");
    GameObject* label = GameObject::Create("Label", canvas);
    auto* r = label->AddComponent<UIRect>();
    r->SetSizeDelta({220, 80});
    label->transform().SetLocalEulerAngles({0, 0, c.degrees});
    auto* text = label->AddComponent<UIText>();
    text->SetFontSize(40);
    text->SetText("<sprite=3>100");
    TurningPainter p;
    Canvas::DrawOverlays(p);
    // Clears the context's pointer to this iteration's font, which goes out of scope at the end of
    // the loop body.
    UIContext::SetTextDrawer(nullptr);
    ASSERT_EQ(p.texts.size(), 1u);
    ASSERT_FALSE(p.iconPoints.empty());
    const float rad = c.degrees * 0.017453292519943295f;
    // The turned axes of the label. At -90 degrees along is (0, -1) and up is (1, 0), so the text
    // runs down the output.
    const Vector2 along{std::cos(rad), std::sin(rad)};
    const Vector2 up{-along.y, along.x};
    // The text runs along the turned baseline.
    EXPECT_NEAR(p.texts[0].baseline.x, along.x, 1e-3f);
    EXPECT_NEAR(p.texts[0].baseline.y, along.y, 1e-3f);
    // The icon sits just before the text on that line: 40 units (its width) before the text's
    // start, at about the text's height.
    Vector2 icon{};
    // The mean of the recorded points serves as the icon's centre.
    for (Vector2 q : p.iconPoints) icon += q;
    icon = icon / static_cast<float>(p.iconPoints.size());
    const Vector2 d = p.texts[0].at - icon;
    // Projected on the baseline, the distance runs from the icon's centre to the text start: half
    // of its 40 units, so 20. The second projection measures the offset across the line. Both
    // allow some slack, as the mean of the points need not be the exact centre.
    EXPECT_NEAR(d.x * along.x + d.y * along.y, 20.0f, 8.0f);
    EXPECT_NEAR(d.x * up.x + d.y * up.y, 0.0f, 10.0f);
  }
}

}  // namespace

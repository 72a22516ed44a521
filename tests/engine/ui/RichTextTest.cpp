/*
 * Checks rich text from markup to laid-out glyphs. The first group calls the parser directly:
 * Parse cuts a string into styled runs, which Simplify turns into plain values that ExpectSpans
 * compares one by one, and the colour and tag-stripping helpers are tested beside it. The second
 * group needs the UI fixture and covers line breaking, alignment and truncation in TextGenerator,
 * then the preferred size and best fit of a Text component. Its expected widths are measured from
 * the font during the test instead of being written as numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::RichTextSpan;
namespace RichText = engine::RichText;

// Each code point is cut to one byte, so a case with other characters would compare wrongly. UTF-8
// handling is covered by the StripTags test, which doesn't pass through here.
std::string Utf8Of(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += static_cast<char>(c);  // the cases below are ASCII
    return out;
}

struct Span {
    std::string text;
    bool bold;
    std::string color;  // "" none, else "r,g,b,a" in bytes
    float size;
};

std::vector<Span> Simplify(const std::vector<RichTextSpan>& spans) {
    std::vector<Span> out;
    for (const auto& s : spans) {
        std::string c;
        if (s.color) {
            // Red sits in the top byte and alpha in the lowest, so 0xFF000080 becomes
            // "255,0,0,128".
            const uint32_t v = s.color->ToRgba8();
            c = std::to_string(v >> 24) + "," + std::to_string((v >> 16) & 255) + "," + std::to_string((v >> 8) & 255) +
                "," + std::to_string(v & 255);
        }
        out.push_back({Utf8Of(s.text), s.bold, c, s.size});
    }
    return out;
}

void ExpectSpans(const std::string& input, const std::vector<Span>& expected) {
    SCOPED_TRACE(input);
    // Size 20 and not bold are the base style, which a run keeps wherever no tag overrides it.
    const auto got = Simplify(RichText::Parse(input, 20, false));
    // Stops here on a different count, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << "span " << i;
        EXPECT_EQ(got[i].bold, expected[i].bold) << "span " << i;
        EXPECT_EQ(got[i].color, expected[i].color) << "span " << i;
        EXPECT_FLOAT_EQ(got[i].size, expected[i].size) << "span " << i;
    }
}

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    ExpectSpans("plain", {{"plain", false, "", 20}});
    ExpectSpans("Get rid of something or upgrade existing <b>storage room</b>",
                {{"Get rid of something or upgrade existing ", false, "", 20}, {"storage room", true, "", 20}});
    ExpectSpans("<color=#FF000080>half</color> <color=red>red</color>",
                {{"half", false, "255,0,0,128", 20}, {" ", false, "", 20}, {"red", false, "255,0,0,255", 20}});
    // Closing the bold and the size returns the text to the enclosing style, so "d" is back at 20.
    ExpectSpans("a<size=30>b<b>c</b></size>d",
                {{"a", false, "", 20}, {"b", false, "", 30}, {"c", true, "", 30}, {"d", false, "", 20}});
    // A <br> becomes a newline inside the run and doesn't split it, because the style stays the
    // same.
    ExpectSpans("NEXT IN <br> 01:02:03", {{"NEXT IN \n 01:02:03", false, "", 20}});
    // Overlapping tags close what they name; the colour stays after the bold ends.
    ExpectSpans("<b><color=#00FF00>x</b>y</color>z",
                {{"x", true, "0,255,0,255", 20}, {"y", false, "0,255,0,255", 20}, {"z", false, "", 20}});
}

TEST(RichTextTest, UnknownOrBrokenTagsStayAsWritten) {
    ExpectSpans("<i>x</i>", {{"<i>x</i>", false, "", 20}});
    ExpectSpans("a < b and c > d", {{"a < b and c > d", false, "", 20}});
    ExpectSpans("</b>closing first", {{"</b>closing first", false, "", 20}});
    // The opening tag is rejected for its value, which leaves </color> with nothing to close, so
    // both stay in one literal run.
    ExpectSpans("<color=#XYZ>bad</color>", {{"<color=#XYZ>bad</color>", false, "", 20}});
    ExpectSpans("<size=abc>x", {{"<size=abc>x", false, "", 20}});
    ExpectSpans("unclosed <b", {{"unclosed <b", false, "", 20}});
}

TEST(RichTextTest, ColoursByHexAndName) {
    EXPECT_EQ(RichText::ParseColor("#336699")->ToRgba8(), 0x336699FFu);
    EXPECT_EQ(RichText::ParseColor("#33669940")->ToRgba8(), 0x33669940u);
    // Short hex doubles each digit, and a colour without alpha digits is opaque. The next cases
    // show that names ignore case and that surrounding quotes are dropped.
    EXPECT_EQ(RichText::ParseColor("#fff")->ToRgba8(), 0xFFFFFFFFu);
    EXPECT_EQ(RichText::ParseColor("Yellow")->ToRgba8(), 0xFFFF00FFu);
    EXPECT_EQ(RichText::ParseColor("\"#00ff00\"")->ToRgba8(), 0x00FF00FFu);
    EXPECT_FALSE(RichText::ParseColor("#12345"));
    EXPECT_FALSE(RichText::ParseColor("nocolour"));
}

TEST(RichTextTest, StripTagsGivesTheShownText) {
    EXPECT_EQ(RichText::StripTags("<b>Out of space!</b> <color=#FF0000>x3</color><br>next"), "Out of space! x3\nnext");
    // The two- and three-byte UTF-8 characters must come through whole, both outside and inside a
    // tag.
    EXPECT_EQ(RichText::StripTags("caf\xC3\xA9 <b>\xE2\x82\xAC</b>"), "caf\xC3\xA9 \xE2\x82\xAC");
}

class TextLayoutTest : public ui_test::UiFixture {};

TEST_F(TextLayoutTest, WrapsAtWordsAndAlignsLines) {
    engine::TextSettings s;
    s.fontSize = 20;
    s.width = 1000;
    s.height = 1000;
    // Measured at a width of 1000, so nothing wraps and this is the natural width of one word.
    const float word = engine::TextGenerator::Layout("wrap", s).width;
    const float space = static_cast<float>(engine::Font::Regular().GetGlyph(U' ', 20).advance);
    s.width = word * 2 + space + word / 2;  // room for "wrap wrap" but not for three
    const auto r = engine::TextGenerator::Layout("wrap wrap wrap", s);
    EXPECT_EQ(r.lineCount, 2);
    // Of 14 characters one blank goes, leaving 13. The first line holds glyphs 0 to 8, including
    // its inner blank, so glyph 9 begins the third word.
    ASSERT_EQ(r.glyphs.size(), 13u);  // the blank at the break is dropped
    EXPECT_FLOAT_EQ(r.glyphs[9].x, 0);  // the third word starts the second line
    // Baselines grow downwards, so the second line has the larger value.
    EXPECT_GT(r.glyphs[9].baseline, r.glyphs[0].baseline);

    // Right alignment puts the end of each line at the right edge.
    s.alignment = engine::TextAnchor::UpperRight;
    const auto right = engine::TextGenerator::Layout("wrap wrap wrap", s);
    // The second line holds a single word, so it starts one word's width before the right edge.
    // The tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(right.glyphs[9].x, std::round(s.width - word), 0.5f);

    // Truncation drops lines that do not fit the height; the first always stays.
    s.height = 1;
    EXPECT_EQ(engine::TextGenerator::Layout("wrap wrap wrap", s).lineCount, 1);
    s.truncateVertically = false;
    EXPECT_EQ(engine::TextGenerator::Layout("wrap wrap wrap", s).lineCount, 2);

    // A hard break and <br> both start new lines; bold glyphs are wider.
    s.width = 1000;
    // The width is ample again, so the three lines can come only from the breaks.
    EXPECT_EQ(engine::TextGenerator::Layout("a\nb<br>c", s).lineCount, 3);
    EXPECT_GT(engine::TextGenerator::Layout("<b>wrap</b>", s).width, word);
}

TEST_F(TextLayoutTest, PreferredSizeFollowsTheTextAndBestFitShrinksIt) {
    engine::RectTransform* rt = Make("Label", root(), {0, 0}, {200, 40});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->text = "Hello";
    text->CalculateLayoutInputHorizontal();
    text->CalculateLayoutInputVertical();
    const float w = text->preferredWidth();
    EXPECT_GT(w, 20);
    EXPECT_NEAR(text->preferredHeight(), engine::Font::Regular().LineHeight(20), 0.01f);
    text->text = "Hello Hello";
    text->CalculateLayoutInputHorizontal();
    // Two words and the blank between them must exceed twice the width of one.
    EXPECT_GT(text->preferredWidth(), 2 * w);
    // Tags take no room.
    text->text = "<b></b>Hello<color=red></color>";
    text->CalculateLayoutInputHorizontal();
    EXPECT_FLOAT_EQ(text->preferredWidth(), w);

    text->text = "A rather long sentence that cannot fit at the largest size";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 40;
    // Best fit chooses the size during layout, so this call comes before cachedFontSize() is read.
    // The sentence must shrink below 20 to fit the 200 x 40 rect, yet not below the minimum of 8.
    text->layout();
    EXPECT_LT(text->cachedFontSize(), 20);
    EXPECT_GE(text->cachedFontSize(), 8);
    EXPECT_TRUE(text->layout().fits);
    // The text fits by shrinking, not by losing any of its characters.
    EXPECT_EQ(text->shownText(), text->text);
}

}  // namespace

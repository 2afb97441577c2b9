/*
 * Follows text from bytes to placed glyphs: decoding UTF-8, parsing colour tags, finding
 * characters in a font and its fallbacks, and breaking or shrinking lines to fit a box.
 */
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "support/engine_test.h"

#include <filesystem>

namespace {

class TextTest : public EngineTest {
protected:
    // With `smallest` left at 50, equal to the largest size, the text cannot shrink and has to
    // wrap.
    TextLayout LayOut(std::string_view text, Vector2 size, float smallest = 50) {
        return LayOutText(text, font, {.size = size, .smallestFontSize = smallest, .largestFontSize = 50});
    }

    const Font& font = Global<FontLibrary>().Get(EFont::Display);
};

// One mark stands for a whole ill-formed sequence: the cut-off \xE2\x82 gives one, not two. The
// second string holds an overlong zero, a surrogate and a value above U+10FFFF, nine bytes that
// become three marks.
TEST_F(TextTest, IllFormedUtf8BecomesReplacementMarks) {
    EXPECT_EQ(DecodeUtf8("a\xFF€\xE2\x82"), U"a\uFFFD€\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\x80\xED\xA0\x80\xF4\x90\x80\x80"), U"\uFFFD\uFFFD\uFFFD");
}

// A closing tag returns to the colour around it, so c is red again and d has none. The last tag
// has too few digits and stays as text.
TEST_F(TextTest, ColourTagsNestInEitherCaseAndBrokenOnesStay) {
    const RichText text = ParseRichText("<COLOR=#ff0000>a<color=blue>b</Color>c</color>d<color=#12>");
    ASSERT_EQ(text.characters, U"abcd<color=#12>");
    EXPECT_EQ(text.colors[0], Color::Red);
    EXPECT_EQ(text.colors[1], Color::Blue);
    EXPECT_EQ(text.colors[2], Color::Red);
    EXPECT_FALSE(text.colors[3]);
}

TEST_F(TextTest, FallbacksCoverTheSupportedScripts) {
    EXPECT_TRUE(font.HasCharacters("9,99 € ₽ مرحبا שלום สวัสดี नमस्ते \uFFFD\n"));
    EXPECT_FALSE(font.HasCharacters("\U000E0100\U00013000"));
}

TEST_F(TextTest, AFontFileThatCannotBeReadIsReportedOnceAndTheOthersSetTheText) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "fonts_but_one";
    // The temporary folder may still hold the files of an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path shipped = std::filesystem::path(FontLibrary::PathOf(""));
    for (const auto& file : std::filesystem::directory_iterator(shipped)) {
        if (file.path().filename() != "RobotoCondensed-Bold.ttf") std::filesystem::copy(file, folder);
    }
    std::vector<std::string> faults;
    // Listens before the library exists, so that a fault found while it is being built is heard
    // too.
    Assets::LoadFailed().Add(this, [&faults](const std::string& fault) { faults.push_back(fault); });
    FontLibrary library(folder);
    EXPECT_TRUE(library.Get(EFont::Bold).HasCharacters("Play"));
    EXPECT_TRUE(library.Get(EFont::Display).HasCharacters("Play"));
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("RobotoCondensed-Bold.ttf")));
}

TEST_F(TextTest, RightToLeftTextWrapsInReadingOrder) {
    const TextLayout layout = LayOut("<color=red>א</color>בגד הוזח", {150, 200});
    ASSERT_EQ(layout.lineCount, 2);
    // Only the first letter has a colour, which identifies it among the glyphs. These lie from
    // left to right within a line, so the first of four Hebrew letters has index 3.
    const auto first =
        std::ranges::find_if(layout.glyphs, [](const PlacedGlyph& glyph) { return glyph.color.has_value(); });
    ASSERT_EQ(first - layout.glyphs.begin(), 3) << "the first letter is the rightmost of the top line";
    EXPECT_GT(first->position.y, layout.glyphs.back().position.y);
}

// At a fixed size of 50 the word is split. Allowed to go down to 10, it stays on one line and
// still fills nearly all of the 120, so the size is not reduced more than needed.
TEST_F(TextTest, BestFitShrinksRatherThanSplitAWord) {
    EXPECT_GT(LayOut("UNBREAKABLE", {120, 300}).lineCount, 1);
    const TextLayout fitted = LayOut("UNBREAKABLE", {120, 300}, 10);
    EXPECT_EQ(fitted.lineCount, 1);
    EXPECT_NEAR(fitted.extent.x, 119, 1.1f);
}

} // namespace

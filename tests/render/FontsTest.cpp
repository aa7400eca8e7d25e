// Text measuring and rendering with the installed fonts: the language's
// default font, per-character fallback, wrapping, alignment and failures.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/FontLookup.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "render/OffscreenTarget.h"

using engine::Fonts;
using engine::Size;
using engine::TextAlign;
using engine::TextStyle;
using rendertest::OffscreenTarget;

namespace {
// Measures and draws text through the shared Fonts instance and checks sizes, places and lit
// pixels rather than exact glyph shapes. Tests build a TextStyle with style(), and those that need
// pixels first create an OffscreenTarget, whose constructor makes its renderer the current one
// that render() needs. The texture is then adopted, drawn and counted. The language is shared
// state, so tests set the one they rely on and the fixture returns it to English afterwards.
TextStyle style(float size, Size box = Size(), TextAlign align = TextAlign::Left, std::string font = "") {
    TextStyle s;
    s.font = std::move(font);
    s.size = size;
    s.box = box;
    s.align = align;
    return s;
}

// Draws `texture` at the top left of the target and returns its lit pixels.
int drawAndCount(OffscreenTarget& target, engine::Texture* texture) {
    engine::Renderer& r = target.renderer();
    r.beginFrame();
    float h = texture->size().height;
    engine::AffineTransform at;
    // Design space has its origin at the bottom left, so the texture is lifted until its top meets
    // the top edge: 28 tall in a design 100 high gives ty = 72.
    at.ty = r.view().designSize().height - h;
    r.drawTexture(texture, engine::Rect(), texture->size(), at, engine::Color4B(255, 255, 255, 255));
    // The pixels may only be read back after the flush.
    r.flush();
    return target.litPixels(0, 0, target.width(), target.height());
}

// Goes column by column, so the first lit pixel found has the smallest x. A blank target gives -1,
// which is below every minX used here and so fails the check.
int leftmostLitColumn(const OffscreenTarget& target) {
    for (int x = 0; x < target.width(); ++x)
        for (int y = 0; y < target.height(); ++y)
            if (!target.isBlack(x, y)) return x;
    return -1;
}

// Asks SDL_ttf directly, past the fallback in Fonts, so the answer is about this one file. A font
// that cannot be opened counts as lacking the text, and spaces are not looked up.
bool fontHasAll(const engine::FontFace& face, const std::string& utf8) {
    if (!TTF_WasInit()) TTF_Init();
    // The index picks the face within a collection file that holds several.
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), 24, face.index);
    if (!font) return false;
    bool all = true;
    for (char32_t c : engine::text::decodeUtf8(utf8)) {
        if (c != U' ' && !TTF_GlyphIsProvided32(font, c)) all = false;
    }
    TTF_CloseFont(font);
    return all;
}

class FontsTest : public testing::Test {
protected:
    void TearDown() override { Fonts::instance().setLanguage("en"); }
};
}  // namespace

TEST_F(FontsTest, DefaultFontOfEachLanguageRendersItsScript) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {{"ko", "한국어 가나다"}, {"ja", "日本語 ひらがな カタカナ"}, {"en", "Hello"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Checked on the file itself, as fallback could otherwise hide a default font that lacks
        // its own script.
        EXPECT_TRUE(fontHasAll(engine::fontlookup::forLanguage(c.language), c.text));
        Fonts::instance().setLanguage(c.language);
        // Declared before the texture, so the texture is released first, while the renderer it was
        // made on still exists.
        OffscreenTarget target(400, 100, Size(400, 100));
        auto tex = rendertest::adopt(Fonts::instance().render(c.text, style(24)));
        ASSERT_TRUE(tex);
        Size measured = Fonts::instance().measure(c.text, style(24));
        EXPECT_EQ(tex->width(), int(measured.width));
        EXPECT_EQ(tex->height(), int(measured.height));
        EXPECT_GT(drawAndCount(target, tex.get()), 100);
    }
}

TEST_F(FontsTest, CharactersMissingFromTheFontComeFromAFontThatHasThem) {
    engine::FontFace latin = engine::fontlookup::forLanguage("en");
    ASSERT_TRUE(latin.found());
    ASSERT_FALSE(fontHasAll(latin, "가")) << latin.file << " has Hangul; the test needs a font without it";
    Fonts::instance().setLanguage("ko");
    float withKoreanFont = Fonts::instance().measure("가나다", style(24)).width;
    // Naming the Latin file forces each syllable through fallback. Equal widths show the
    // replacement glyphs are as wide as those of the Korean default font.
    float throughFallback =
        Fonts::instance().measure("가나다", style(24, Size(), TextAlign::Left, latin.file)).width;
    EXPECT_FLOAT_EQ(throughFallback, withKoreanFont);

    // Korean, Japanese and Latin in one label, with the English default font.
    Fonts::instance().setLanguage("en");
    OffscreenTarget target(400, 100, Size(400, 100));
    const std::string mixed = "한국어 日本語 Hello";
    auto tex = rendertest::adopt(Fonts::instance().render(mixed, style(24)));
    ASSERT_TRUE(tex);
    EXPECT_GT(drawAndCount(target, tex.get()), 300);
    // The trailing spaces stay with their parts so that the sum covers the whole label. The
    // tolerance of 3 allows for small differences where the parts join.
    float parts = Fonts::instance().measure("한국어 ", style(24)).width +
                  Fonts::instance().measure("日本語 ", style(24)).width +
                  Fonts::instance().measure("Hello", style(24)).width;
    EXPECT_NEAR(Fonts::instance().measure(mixed, style(24)).width, parts, 3);
}

TEST_F(FontsTest, MeasureGrowsWithTheTextAndWrapsInABox) {
    Fonts& fonts = Fonts::instance();
    fonts.setLanguage("en");
    Size shortText = fonts.measure("Hello", style(24));
    Size longText = fonts.measure("Hello there, world", style(24));
    EXPECT_GT(shortText.width, 0);
    EXPECT_GT(longText.width, shortText.width);
    EXPECT_EQ(longText.height, shortText.height);
    EXPECT_GT(fonts.measure("Hello", style(48)).width, shortText.width);

    const std::string sentence = "the quick brown fox jumps over the lazy dog";
    Size oneLine = fonts.measure(sentence, style(24));
    Size wrapped = fonts.measure(sentence, style(24, Size(150, 0)));
    // A wrapped text reports the width of its box, not that of its widest line.
    EXPECT_EQ(wrapped.width, 150);
    EXPECT_GE(wrapped.height, 3 * oneLine.height);  // height 0: as tall as the wrapped text
    // With both sides given the size is the box itself, even though the wrapped lines need more
    // than 40.
    EXPECT_EQ(fonts.measure(sentence, style(24, Size(150, 40))), Size(150, 40));

    // "\n" starts a new line in both modes.
    Size twoLines = fonts.measure("Hello there\nx", style(24));
    // The width comes from the longest line, so the short second line adds nothing.
    EXPECT_EQ(twoLines.width, fonts.measure("Hello there", style(24)).width);
    // The factor 1.5 tells two lines from one without fixing the exact line spacing.
    EXPECT_GT(twoLines.height, 1.5f * shortText.height);
    EXPECT_GT(fonts.measure("a\nb", style(24, Size(300, 0))).height, 1.5f * shortText.height);
}

// Where the lines lie in their box: what a layout check measures a text by.
TEST_F(FontsTest, TextExtentIsTheWidestLineAlignedAndAllLinesTall) {
    Fonts& fonts = Fonts::instance();
    fonts.setLanguage("en");
    const float line = fonts.measure("Hello", style(24)).width;
    const float oneHigh = fonts.measure("Hello", style(24)).height;
    struct Case {
        TextAlign align;
        float left;
    };
    for (const Case& c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, (300 - line) / 2},
                          Case{TextAlign::Right, 300 - line}}) {
        const engine::Rect r = fonts.textExtent("Hello", style(24, Size(300, 200), c.align));
        EXPECT_NEAR(r.minX(), c.left, 1);
        EXPECT_EQ(r.size.width, line);
        // The box is 200 high, yet the extent covers just the one line.
        EXPECT_EQ(r.size.height, oneHigh);
    }
    // A box too short for its lines: the extent stays as tall as they are.
    const std::string sentence = "the quick brown fox jumps over the lazy dog";
    const engine::Rect cut = fonts.textExtent(sentence, style(24, Size(150, 40)));
    EXPECT_EQ(cut.size.height, fonts.measure(sentence, style(24, Size(150, 0))).height);
    // The widest line can end short of the box, because wrapping breaks between words.
    EXPECT_LE(cut.size.width, 150);
    EXPECT_EQ(fonts.textExtent("", style(24)).size.width, 0);
}

TEST_F(FontsTest, BoxAlignmentPlacesTheLine) {
    Fonts::instance().setLanguage("en");
    struct Case {
        TextAlign align;
        int minX, maxX;
    };
    // A narrow letter is used so that its left edge lies close to the aligned position. The ranges
    // leave room for its width and side bearing.
    const Case cases[] = {
        {TextAlign::Left, 0, 10}, {TextAlign::Center, 90, 110}, {TextAlign::Right, 180, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        OffscreenTarget target(200, 60, Size(200, 60));
        auto tex = rendertest::adopt(Fonts::instance().render("I", style(24, Size(200, 0), c.align)));
        ASSERT_TRUE(tex);
        // The texture spans the whole box and is drawn from x = 0, so target columns equal
        // positions in the box.
        EXPECT_EQ(tex->width(), 200);
        drawAndCount(target, tex.get());
        int x = leftmostLitColumn(target);
        EXPECT_GE(x, c.minX);
        EXPECT_LE(x, c.maxX);
    }
}

TEST_F(FontsTest, UnknownFontsFallBackToTheDefaultWithALogLine) {
    Fonts::instance().clear();  // names resolved by an earlier test would not be logged again
    Fonts::instance().setLanguage("en");
    const std::string fallback = engine::fontlookup::forLanguage("en").file;
    OffscreenTarget target(200, 60, Size(200, 60));
    // One family name and one file path, since a font may be given either way. Both must still
    // yield a texture, drawn with the default font.
    for (const char* name : {"No Such Family Xq", "fonts/no-such-font.ttf"}) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        auto tex =
            rendertest::adopt(Fonts::instance().render("Hi", style(20, Size(), TextAlign::Left, name)));
        EXPECT_TRUE(tex);
        EXPECT_TRUE(capture.contains(std::string("Font not found: ") + name + ", using " + fallback));
    }
    // Installed families and font files are found without complaint.
    engine::LogCapture quiet;
    // Needs DejaVu Sans installed on the machine running the test.
    Fonts::instance().measure("Hi", style(20, Size(), TextAlign::Left, "DejaVu Sans"));
    Fonts::instance().measure("Hi", style(20, Size(), TextAlign::Left, fallback));
    EXPECT_EQ(quiet.count("Font not found"), 0);
}

TEST_F(FontsTest, EmptyTextAndNoRendererGiveNoTexture) {
    Fonts& fonts = Fonts::instance();
    fonts.setLanguage("en");
    EXPECT_EQ(fonts.measure("", style(24)), Size());
    // Empty text still takes up the width of its box, while the open height stays 0.
    EXPECT_EQ(fonts.measure("", style(24, Size(100, 0))), Size(100, 0));
    {
        OffscreenTarget target(10, 10, Size(10, 10));
        // A renderer is current here, so the null can only come from the empty text.
        EXPECT_EQ(fonts.render("", style(24)), nullptr);
    }
    // Clears the current renderer explicitly, so the result does not depend on what earlier
    // targets left set.
    engine::Renderer::setCurrent(nullptr);
    engine::LogCapture capture;
    // The text is not empty this time, which leaves the missing renderer as the reason, and unlike
    // empty text it is logged.
    EXPECT_EQ(fonts.render("Hello", style(24)), nullptr);
    EXPECT_TRUE(capture.contains("Text render failed: no renderer"));
}

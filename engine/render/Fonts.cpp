/*
 * Lays text out in lines of single-font pieces, then either reports its size or draws it into a
 * white texture with the coverage in the alpha. measure(), textExtent() and render() all go
 * through layOut(), so their sizes and line breaks agree. Fonts come from one shared FontCache,
 * and a Layout only borrows its TTF_Font pointers, so it must not outlive a call to clear().
 * Language and shipped fonts should be set before measuring, since a later change can pick other
 * fonts and with them other widths.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

// Text is laid out and rendered at the design size (one pixel per design
// unit); the renderer scales the texture with the rest of the scene. Sizes
// and line breaks therefore never depend on the window.
namespace engine {
namespace {
// Text textures larger than this are cut off rather than allocated.
constexpr int kMaxTextPixels = 4096;

FontCache& cache() {
    // Allocated once and never deleted, so ~FontCache does not run at exit; the fonts are closed
    // through Fonts::clear().
    static auto* fonts = new FontCache;
    return *fonts;
}

// A run of one line drawn with one font.
struct Piece {
    TTF_Font* font = nullptr;
    std::string utf8;
    int x = 0;
    int width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

struct Layout {
    std::vector<Line> lines;
    int width = 0;  // of the widest line
    int height = 0;
    int ascent = 0;
    int lineSkip = 0;
};

int pixelSizeOf(const TextStyle& style) {
    // Rounds to the nearest pixel and never goes below 1: 23.5 gives 24, 0.3 gives 1.
    return std::max(1, static_cast<int>(std::lround(style.size)));
}

bool wraps(const TextStyle& style) {
    return style.box.width > 0;
}

int textWidth(TTF_Font* font, const std::string& utf8) {
    int w = 0, h = 0;
    // Text that cannot be measured counts as 0 wide, and renderSurface() skips pieces of that
    // width.
    if (utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Picks a font for each character up front, then builds lines from runs of equal fonts. It keeps a
// reference to the decoded text, so that string must outlive the builder.
class LayoutBuilder {
public:
    LayoutBuilder(const std::u32string& chars, TTF_Font* primary, int pixelSize)
        : chars_(chars), fontOf_(chars.size(), primary) {
        // The primary font's metrics count even when no character ends up using it, so lines do
        // not get shorter than the chosen font asks for.
        std::vector<TTF_Font*> used{primary};
        for (std::size_t i = 0; i < chars_.size(); ++i) {
            char32_t c = chars_[i];
            if (c < 0x20 || text::isSpace(c)) {
                fontOf_[i] = i > 0 ? fontOf_[i - 1] : primary;  // spaces join the run before them
            } else if (!TTF_GlyphIsProvided32(primary, c)) {
                TTF_Font* other = cache().fallbackFor(c, pixelSize);
                // With no fallback the character stays with the primary font, which draws its own
                // sign for a missing glyph.
                if (other) fontOf_[i] = other;
            }
            if (std::find(used.begin(), used.end(), fontOf_[i]) == used.end()) used.push_back(fontOf_[i]);
        }
        for (TTF_Font* font : used) {
            ascent_ = std::max(ascent_, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number below the baseline, hence the sign
            // change.
            descent_ = std::max(descent_, -TTF_FontDescent(font));
            lineSkip_ = std::max(lineSkip_, TTF_FontLineSkip(font));
        }
    }

    Layout build(const TextStyle& style) {
        Layout layout;
        layout.ascent = ascent_;
        layout.lineSkip = lineSkip_;
        if (chars_.empty()) return layout;
        // Wrapping measures with the same lineOf() that builds the final lines, so a line that
        // mixes fonts is as wide when drawn as when it was fitted.
        auto widthOf = [this](std::size_t b, std::size_t e) {
            return static_cast<float>(lineOf(b, e).width);
        };
        for (const text::LineSpan& para : text::paragraphs(chars_)) {
            if (wraps(style)) {
                for (const text::LineSpan& span :
                     text::wrapParagraph(chars_, para.begin, para.end, style.box.width, widthOf)) {
                    layout.lines.push_back(lineOf(span.begin, span.end));
                }
            } else {
                layout.lines.push_back(lineOf(para.begin, para.end));
            }
        }
        for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
        // The last line adds ascent and descent rather than a full skip: three lines with skip 30,
        // ascent 22 and descent 6 make 2 * 30 + 28 = 88.
        layout.height = static_cast<int>(layout.lines.size() - 1) * lineSkip_ + ascent_ + descent_;
        return layout;
    }

private:
    // Covers the characters from `begin` up to but not including `end`; an empty range gives a
    // line with no pieces and width 0.
    Line lineOf(std::size_t begin, std::size_t end) const {
        Line line;
        std::size_t runStart = begin;
        // Runs one step past the last character so the final run is closed as well. The test i <
        // end comes first and keeps that step from reading fontOf_ out of range.
        for (std::size_t i = begin; i <= end; ++i) {
            if (i < end && fontOf_[i] == fontOf_[runStart]) continue;
            if (i > runStart) {
                Piece piece;
                piece.font = fontOf_[runStart];
                piece.utf8 = text::encodeUtf8(chars_, runStart, i);
                piece.x = line.width;
                piece.width = textWidth(piece.font, piece.utf8);
                line.width += piece.width;
                line.pieces.push_back(std::move(piece));
            }
            runStart = i;
        }
        return line;
    }

    const std::u32string& chars_;
    std::vector<TTF_Font*> fontOf_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineSkip_ = 0;
};

// Lays `utf8` out in `style`; false when no font is available.
bool layOut(const std::string& utf8, const TextStyle& style, Layout& out) {
    int pixelSize = pixelSizeOf(style);
    TTF_Font* primary = cache().primary(style.font, pixelSize);
    if (!primary) return false;
    std::u32string chars = text::decodeUtf8(utf8);
    out = LayoutBuilder(chars, primary, pixelSize).build(style);
    return true;
}

Size boxSize(const TextStyle& style, const Layout& layout) {
    // Without a box width the box is ignored, its height included. A box of 200 x 0 around text 88
    // high gives 200 x 88.
    if (!wraps(style)) return Size(static_cast<float>(layout.width), static_cast<float>(layout.height));
    return Size(style.box.width, style.box.height > 0 ? style.box.height : static_cast<float>(layout.height));
}

// Copies white glyph coverage into `target`, keeping the stronger alpha
// where runs overlap (all text is white, so only alpha matters).
void addCoverage(SDL_Surface* target, SDL_Surface* glyphs, int left, int top) {
    SDL_Surface* src = glyphs;
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!src) return;
    }
    for (int y = 0; y < src->h; ++y) {
        int ty = top + y;
        // Rows and columns outside the target are skipped, so a run may start at a negative offset
        // or reach past a cut-off texture.
        if (ty < 0 || ty >= target->h) continue;
        // The pitch counts bytes and may include padding, so rows are stepped as Uint8 before the
        // cast to pixels.
        auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = left + x;
            if (tx < 0 || tx >= target->w) continue;
            // Alpha is the top byte of ARGB8888: 0x80 over 0x40 stays 0x80, where adding them
            // would thicken the overlap.
            Uint32 alpha = std::max(from[x] >> 24, to[tx] >> 24);
            to[tx] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    if (src != glyphs) SDL_FreeSurface(src);
}

// `room` is the space left over beside the line: 40 spare pixels shift it by 20 when centred and
// by 40 when right aligned. It is negative for a line wider than its box, which then starts left
// of the edge unless left aligned.
int lineOffset(TextAlign align, int room) {
    switch (align) {
        case TextAlign::Center:
            return room / 2;
        case TextAlign::Right:
            return room;
        case TextAlign::Left:
            break;
    }
    return 0;
}
}  // namespace

Fonts& Fonts::instance() {
    static Fonts fonts;
    return fonts;
}

void Fonts::setBundledFonts(std::vector<BundledFont> fonts) {
    cache().setBundled(std::move(fonts));
}

void Fonts::setLanguage(const std::string& code) {
    cache().setLanguage(code);
}

const std::string& Fonts::language() const {
    return cache().language();
}

Size Fonts::measure(const std::string& utf8, const TextStyle& style) {
    Layout layout;
    // Empty text, or text without a font, still fills a given box; if the box has no height the
    // result is its width by 0.
    if (utf8.empty() || !layOut(utf8, style, layout)) return wraps(style) ? boxSize(style, layout) : Size();
    return boxSize(style, layout);
}

Rect Fonts::textExtent(const std::string& utf8, const TextStyle& style) {
    Layout layout;
    if (utf8.empty() || !layOut(utf8, style, layout) || layout.lines.empty()) return Rect();
    // The width is rounded up as in renderSurface(), so the reported left edge matches the drawn
    // one.
    const int room = wraps(style) ? static_cast<int>(std::ceil(style.box.width)) : layout.width;
    return Rect(static_cast<float>(lineOffset(style.align, room - layout.width)), 0,
                static_cast<float>(layout.width), static_cast<float>(layout.height));
}

namespace {
// The text's pixels: white, its coverage in the alpha.
SDL_Surface* renderSurface(const std::string& utf8, const TextStyle& style) {
    Layout layout;
    if (!layOut(utf8, style, layout)) return nullptr;
    Size box = boxSize(style, layout);
    int width = static_cast<int>(std::ceil(box.width));
    int height = static_cast<int>(std::ceil(box.height));
    if (width <= 0 || height <= 0) return nullptr;
    if (width > kMaxTextPixels || height > kMaxTextPixels) {
        log("Text too large (%d x %d), cut to %d pixels", width, height, kMaxTextPixels);
        width = std::min(width, kMaxTextPixels);
        height = std::min(height, kMaxTextPixels);
    }

    // The glyph runs first: the texture stops at the lowest of them, so a
    // box's empty room below the text is neither filled nor copied.
    struct Run {
        SDL_Surface* glyphs;
        int left, top;
    };
    std::vector<Run> runs;
    const SDL_Color white{255, 255, 255, 255};
    // Without wrapping, lines are aligned against the widest line, so that line itself is not
    // shifted.
    const int room = wraps(style) ? width : layout.width;
    // Starts at 1 so that text with no visible run, such as one of zero-width pieces, still gets a
    // valid surface height.
    int used = 1;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        int top = static_cast<int>(i) * layout.lineSkip;
        // Lines that would start below the box or the size limit are not rendered at all; one that
        // starts above the edge is cut by addCoverage().
        if (top >= height) break;
        int left = lineOffset(style.align, room - line.width);
        for (const Piece& piece : line.pieces) {
            if (piece.width <= 0) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.utf8.c_str(), white);
            if (!glyphs) continue;
            // Puts all fonts of a line on one baseline: with a layout ascent of 20, a piece whose
            // font has ascent 16 starts 4 pixels lower.
            Run run{glyphs, left + piece.x, top + layout.ascent - TTF_FontAscent(piece.font)};
            used = std::max(used, run.top + glyphs->h);
            runs.push_back(run);
        }
    }
    height = std::min(height, used);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        // Transparent white, so scaled edges never darken.
        SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
        for (const Run& run : runs) addCoverage(surface, run.glyphs, run.left, run.top);
    }
    // The run surfaces are freed even when the target could not be created.
    for (const Run& run : runs) SDL_FreeSurface(run.glyphs);
    if (!surface) log("Text render failed: %s", SDL_GetError());
    return surface;
}
}  // namespace

Texture* Fonts::render(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    if (!Renderer::current()) {
        log("Text render failed: no renderer");
        return nullptr;
    }
    SDL_Surface* surface = renderSurface(utf8, style);
    if (!surface) return nullptr;
    // A lost render device gets the same text back from the fonts.
    Texture* texture =
        Texture::fromSurface(surface, "text", [utf8, style] { return renderSurface(utf8, style); });
    SDL_FreeSurface(surface);
    return texture;
}

void Fonts::clear() {
    cache().clear();
}

}  // namespace engine

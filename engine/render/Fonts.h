#pragma once
// TrueType text for labels, rendered with SDL_ttf. The default font (empty
// name) is the font shipped for the current language, else the one
// fontconfig gives for it (desktop only), so Korean and Japanese render.
// Characters the font lacks are drawn with a font that has them (the shipped
// ones first), so one label can mix scripts.
// Text is rendered at its design size (one pixel per design unit) and scaled
// with the scene by the renderer, so sizes and line breaks never depend on
// the window.
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font;  // font file (asset name or path) or family name; empty: default font
    float size = 24;   // in design units
    Size box;          // width 0: one line per "\n", as wide as the text; width > 0: wrap at
                       // width (height 0: as tall as the wrapped text), text at the top
    TextAlign align = TextAlign::Left;
};

// A font file that comes with the game (an asset name) and the language
// code it is the default font of.
struct BundledFont {
    std::string language;
    std::string file;
};

class Fonts {
public:
    static Fonts& instance();
    // The shipped fonts, in the order they are tried for a character the
    // language's own font lacks; they come before anything installed.
    // Kept through clear().
    void setBundledFonts(std::vector<BundledFont> fonts);
    // Language code (e.g. "ko", "en", "ja") that picks the default font.
    void setLanguage(const std::string& code);
    const std::string& language() const;
    // Size of the rendered text in design units (the box when one is given).
    // render()'s texture is as wide, and as tall down to the text's last
    // line: a box's empty room below the text is left out. An unknown font name logs
    // "Font not found: <name>, using <file>" once and uses the default font.
    Size measure(const std::string& utf8, const TextStyle& style);
    // Where the lines lie in the box measure() gives, origin top left: from
    // the widest line's left edge, as wide as it, and as tall as all lines
    // (ascent to the last descent), which is taller than a box too short for
    // them. render() draws no lower than the box.
    Rect textExtent(const std::string& utf8, const TextStyle& style);
    // Renders white text (colour comes from the label's tint) into a texture
    // owned by the caller (one reference); null for an empty text or no font.
    Texture* render(const std::string& utf8, const TextStyle& style);
    void clear();
};

}  // namespace engine

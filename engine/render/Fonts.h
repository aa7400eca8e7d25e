#pragma once
// TrueType text for labels: font lookup through fontconfig and SDL_ttf
// rendering. The default font (empty name) is the font fontconfig gives for
// the current language, so Korean and Japanese render.
#include <string>

#include "engine/base/Types.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font;  // font file (asset name or path) or family name; empty: default font
    float size = 24;   // in design units
    Size box;          // 0 x 0: one line, as wide as the text; width > 0: wrap at width
    TextAlign align = TextAlign::Left;
};

class Fonts {
public:
    static Fonts& instance();
    // Language code (e.g. "ko", "en", "ja") that picks the default font.
    void setLanguage(const std::string& code);
    // Size of the rendered text in design units (the box when one is given).
    Size measure(const std::string& utf8, const TextStyle& style);
    // Renders white text (colour comes from the label's tint) into a texture
    // owned by the caller (one reference); null for an empty text or no font.
    Texture* render(const std::string& utf8, const TextStyle& style);
    void clear();
};

}  // namespace engine

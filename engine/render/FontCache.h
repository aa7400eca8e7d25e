#pragma once
// Opened SDL_ttf fonts: resolves a style's font name to a file, falls back
// per character, and keeps every font open by (file, face index, pixel size).
// Shipped fonts come first; fontconfig (where there is one) after them.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/FontLookup.h"
#include "engine/render/Fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    ~FontCache() { clear(); }

    // Changing the shipped fonts or the language forgets the default font and the fallbacks.
    void setBundled(std::vector<BundledFont> fonts);
    void setLanguage(const std::string& code);
    const std::string& language() const { return language_; }

    // The font for a style's font name (empty: the language's default), or
    // the default font when the name is not installed ("Font not found: ...");
    // null only when no font can be opened at all.
    TTF_Font* primary(const std::string& name, int pixelSize);
    // A font that has `c`, for text the primary font cannot show; null when none has it.
    TTF_Font* fallbackFor(char32_t c, int pixelSize);

    void clear();

private:
    bool ready();
    void forget();
    // The shipped font of `language` that exists in the assets; none when there is none.
    FontFace bundledFor(const std::string& language) const;
    // The shipped fonts that exist, the language's own first.
    std::vector<FontFace> bundledInOrder() const;
    FontFace defaultFace();
    FontFace resolve(const std::string& name);
    TTF_Font* open(const FontFace& face, int pixelSize);

    std::vector<BundledFont> bundled_;
    std::string language_ = "en";
    bool ttfFailed_ = false;
    std::map<std::string, FontFace> resolved_;
    std::map<char32_t, FontFace> byCharacter_;
    std::vector<FontFace> fallbacks_;  // in the order they were first needed
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace engine

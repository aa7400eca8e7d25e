#pragma once
// Finds installed font files through fontconfig; where there is none (a
// phone) every query finds nothing. Queries are not cached here; Fonts keeps
// what it has looked up.
#include <string>

namespace engine {

struct FontFace {
    std::string file;  // empty: nothing found
    int index = 0;     // face index inside a collection (.ttc)
    bool found() const { return !file.empty(); }
    bool operator<(const FontFace& o) const { return file != o.file ? file < o.file : index < o.index; }
    bool operator==(const FontFace& o) const { return file == o.file && index == o.index; }
};

namespace fontlookup {

// The best font for a language code ("ko", "ja", "en"; empty means "en").
FontFace forLanguage(const std::string& language);
// The font of a family name, or nothing when fontconfig only offers a substitute.
FontFace forFamily(const std::string& family);
// A font that has a glyph for `codepoint`, preferring the language's style.
FontFace forCharacter(char32_t codepoint, const std::string& language);
// Whatever font fontconfig offers first; the last resort.
FontFace anyFont();

}  // namespace fontlookup
}  // namespace engine

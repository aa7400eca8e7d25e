/*
 * Turns a style's font name, or a single character, into an open TTF_Font at a given pixel size.
 * Lookups run in two stages: resolved_, byCharacter_ and fallbacks_ remember which face answers a
 * question, and open_ holds the SDL_ttf handle for that face and size. New shipped fonts or a new
 * language empty the first stage through forget() but leave the handles open, so pointers already
 * handed out stay valid until clear().
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"

namespace engine {
namespace {
// `tail` must be lower case, since only `s` is folded: "Menu.TTF" ends with ".ttf".
bool endsWith(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    }
    return true;
}

// A name with a folder or a font extension is a file, never a family.
bool looksLikeFile(const std::string& name) {
    return name.find('/') != std::string::npos || endsWith(name, ".ttf") || endsWith(name, ".otf") ||
           endsWith(name, ".ttc");
}
}  // namespace

bool FontCache::ready() {
    // Asked first, so an SDL_ttf started elsewhere is accepted; after a failed start ttfFailed_
    // stops further attempts and repeated log lines.
    if (TTF_WasInit()) return true;
    if (ttfFailed_) return false;
    if (TTF_Init() != 0) {
        log("Font engine unavailable: %s", TTF_GetError());
        ttfFailed_ = true;
        return false;
    }
    return true;
}

void FontCache::forget() {
    // Named entries go along with the default, because a name that was not found is stored with
    // the default face of that time.
    resolved_.clear();
    byCharacter_.clear();
    fallbacks_.clear();
}

void FontCache::setBundled(std::vector<BundledFont> fonts) {
    bundled_ = std::move(fonts);
    forget();
}

void FontCache::setLanguage(const std::string& code) {
    std::string wanted = code.empty() ? "en" : code;
    if (wanted == language_) return;
    language_ = wanted;
    forget();
}

FontFace FontCache::bundledFor(const std::string& language) const {
    for (const BundledFont& font : bundled_) {
        // Codes are compared exactly, and an entry whose file is missing is skipped, so a later
        // entry for the same language can still win.
        if (font.language == language && FileUtils::instance().isFileExist(font.file))
            return FontFace{FileUtils::instance().fullPathForFilename(font.file), 0};
    }
    return {};
}

std::vector<FontFace> FontCache::bundledInOrder() const {
    std::vector<FontFace> faces;
    FontFace own = bundledFor(language_);
    if (own.found()) faces.push_back(own);
    for (const BundledFont& font : bundled_) {
        if (!FileUtils::instance().isFileExist(font.file)) continue;
        FontFace face{FileUtils::instance().fullPathForFilename(font.file), 0};
        // The language's own font comes round again in this loop, and one file may serve several
        // languages. With language "ja" and the entries en: a.ttf, ja: b.ttf, ko: b.ttf, the
        // result is b.ttf, a.ttf.
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
    }
    return faces;
}

FontFace FontCache::defaultFace() {
    // The empty name is the default font's key in resolved_; resolve() sends empty names here
    // before it looks at the map itself.
    auto found = resolved_.find(std::string());
    if (found != resolved_.end()) return found->second;
    FontFace face = bundledFor(language_);
    if (!face.found()) face = fontlookup::forLanguage(language_);
    if (!face.found()) face = fontlookup::anyFont();
    if (!face.found()) {
        // A language the game ships no font for still shows text on a phone.
        std::vector<FontFace> shipped = bundledInOrder();
        if (!shipped.empty()) face = shipped.front();
    }
    if (!face.found()) log("No font installed for language %s", language_.c_str());
    resolved_[std::string()] = face;
    return face;
}

FontFace FontCache::resolve(const std::string& name) {
    if (name.empty()) return defaultFace();
    auto found = resolved_.find(name);
    if (found != resolved_.end()) return found->second;

    FontFace face;
    std::string full = FileUtils::instance().fullPathForFilename(name);
    if (FileUtils::instance().isFileExist(full)) {
        face.file = full;
    } else if (!looksLikeFile(name)) {
        face = fontlookup::forFamily(name);
    }
    if (!face.found()) {
        face = defaultFace();
        log("Font not found: %s, using %s", name.c_str(), face.found() ? face.file.c_str() : "no font");
    }
    // The substitute is stored under the asked name too, so the lookup and its log line are not
    // repeated until forget().
    resolved_[name] = face;
    return face;
}

TTF_Font* FontCache::open(const FontFace& face, int pixelSize) {
    if (!face.found() || !ready()) return nullptr;
    auto key = std::make_tuple(face.file, face.index, pixelSize);
    auto found = open_.find(key);
    if (found != open_.end()) return found->second;
    // SDL_ttf reads the file through SDL, so a font packed in the APK opens too.
    TTF_Font* font = TTF_OpenFontIndexRW(FileUtils::instance().openForReading(face.file), SDL_TRUE, pixelSize,
                                         face.index);
    if (!font) log("Font open failed: %s (%s)", face.file.c_str(), TTF_GetError());
    open_[key] = font;  // a failure is remembered too, so it is logged once
    return font;
}

TTF_Font* FontCache::primary(const std::string& name, int pixelSize) {
    TTF_Font* font = open(resolve(name), pixelSize);
    // A file can resolve and still fail to open, so the default and then any installed font are
    // tried. An empty name has already tried the default.
    if (!font && !name.empty()) font = open(defaultFace(), pixelSize);
    if (!font) font = open(fontlookup::anyFont(), pixelSize);
    return font;
}

TTF_Font* FontCache::fallbackFor(char32_t c, int pixelSize) {
    // Fonts already in use come first, so one script stays in one font.
    for (const FontFace& face : fallbacks_) {
        TTF_Font* font = open(face, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, c)) return font;
    }
    auto found = byCharacter_.find(c);
    FontFace face;
    if (found != byCharacter_.end()) {
        face = found->second;
    } else {
        for (const FontFace& shipped : bundledInOrder()) {
            TTF_Font* font = open(shipped, pixelSize);
            if (font && TTF_GlyphIsProvided32(font, c)) {
                face = shipped;
                break;
            }
        }
        if (!face.found()) face = fontlookup::forCharacter(c, language_);
        // Keyed by character alone, since a face serves every pixel size. An empty face is stored
        // as well, which spares a repeated search for a character no font has.
        byCharacter_[c] = face;
        if (face.found() && std::find(fallbacks_.begin(), fallbacks_.end(), face) == fallbacks_.end()) {
            fallbacks_.push_back(face);
        }
    }
    // The glyph is checked in the opened font once more, as a face from fontlookup has not been
    // tried with SDL_ttf yet. An empty face makes open() return null.
    TTF_Font* font = open(face, pixelSize);
    return font && TTF_GlyphIsProvided32(font, c) ? font : nullptr;
}

void FontCache::clear() {
    // Once SDL_ttf has shut down, its fonts must not be closed any more; the handles are then just
    // dropped.
    if (TTF_WasInit()) {
        for (auto& entry : open_) {
            if (entry.second) TTF_CloseFont(entry.second);
        }
    }
    open_.clear();
    forget();
}

}  // namespace engine

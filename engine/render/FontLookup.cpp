/*
 * Asks fontconfig for a font file by language, family name or character and hands back a plain
 * FontFace. Each query builds a pattern, lets fontconfig match or sort against it, and copies file
 * and face index out with faceOf() before the fontconfig objects are destroyed. A build without
 * fontconfig gets versions that return an empty face, so callers need no condition of their own.
 */
#include "engine/render/FontLookup.h"

#if BRENVALE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <cctype>

namespace engine {
namespace fontlookup {
#if BRENVALE_HAVE_FONTCONFIG
namespace {
bool ready() {
    // FcInit() runs on the first query only; its result, a failure too, holds for the rest of the
    // run.
    static const bool ok = FcInit() == FcTrue;
    return ok;
}

const FcChar8* fc(const std::string& s) {
    return reinterpret_cast<const FcChar8*>(s.c_str());
}

FontFace faceOf(FcPattern* font) {
    FontFace face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return face;
    // The string belongs to the pattern, so it is copied here; callers destroy the pattern right
    // after.
    face.file = reinterpret_cast<const char*>(file);
    int index = 0;
    // A pattern without an index keeps face 0, the first in the file.
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    return face;
}

// Runs the usual substitutions on `pattern` (which it destroys) and returns its best match.
FcPattern* bestMatch(FcPattern* pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    // The match is a separate pattern that the caller has to destroy.
    return match;
}

FcPattern* patternFor(const std::string& language) {
    FcPattern* pattern = FcPatternCreate();
    // The temporary string lives until the end of this statement, which is enough because
    // fontconfig copies the value.
    FcPatternAddString(pattern, FC_LANG, fc(language.empty() ? std::string("en") : language));
    return pattern;
}

bool sameName(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] && i < b.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // Both must end together: "Noto" against "Noto Sans" stops at i = 4 with 4 of 9 characters
    // matched, so it is no match.
    return !a[i] && i == b.size();
}
}  // namespace

FontFace forLanguage(const std::string& language) {
    if (!ready()) return {};
    FcPattern* match = bestMatch(patternFor(language));
    if (!match) return {};
    FontFace face = faceOf(match);
    FcPatternDestroy(match);
    return face;
}

FontFace forFamily(const std::string& family) {
    if (!ready() || family.empty()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fc(family));
    FcPattern* match = bestMatch(pattern);
    if (!match) return {};
    // fontconfig always offers something; only a font that carries the
    // family name (in any of its languages) counts as found.
    bool named = false;
    FcChar8* name = nullptr;
    // A font may list several family names; the loop ends at the first equal one or when
    // fontconfig has no value at index i.
    for (int i = 0; !named && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        named = name && sameName(reinterpret_cast<const char*>(name), family);
    }
    FontFace face = named ? faceOf(match) : FontFace{};
    FcPatternDestroy(match);
    return face;
}

FontFace forCharacter(char32_t codepoint, const std::string& language) {
    if (!ready()) return {};
    FcPattern* pattern = patternFor(language);
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so ours can be released at once.
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    // The sorted list puts the closest fonts first; take the first that
    // really has the glyph (the best match alone may not).
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the list untrimmed: with trimming, fontconfig drops fonts that add no new
    // characters to those before them.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FontFace face;
    for (int i = 0; fonts && i < fonts->nfont && !face.found(); ++i) {
        FcCharSet* chars = nullptr;
        // `chars` still belongs to the font's pattern and must not be destroyed here.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch) continue;
        if (FcCharSetHasChar(chars, codepoint)) face = faceOf(fonts->fonts[i]);
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    return face;
}

FontFace anyFont() {
    if (!ready()) return {};
    FcPattern* match = bestMatch(FcPatternCreate());
    FontFace face;
    if (match) {
        face = faceOf(match);
        FcPatternDestroy(match);
    }
    if (face.found()) return face;
    // If the match gave no file, all installed fonts are listed with an empty pattern, which
    // excludes none, and the first is taken. Only file and index are requested, the two values
    // faceOf() reads.
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, all, fields);
    if (fonts && fonts->nfont > 0) face = faceOf(fonts->fonts[0]);
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(all);
    return face;
}

#else
// No fontconfig (a phone): only the fonts the game ships are used.
FontFace forLanguage(const std::string&) {
    return {};
}
FontFace forFamily(const std::string&) {
    return {};
}
FontFace forCharacter(char32_t, const std::string&) {
    return {};
}
FontFace anyFont() {
    return {};
}
#endif
}  // namespace fontlookup
}  // namespace engine

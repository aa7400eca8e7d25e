// Blends images into the offscreen surface exactly as SDL would, faster
// (docs/rendering.md). The file's sections, in order:
//   1. the pixel maths: SDL's generic blend (blendPixel) and its fast loop
//      for unmodulated images (plainPixel);
//   2. the rows: SSE2 (4 pixels a step), AVX2 (8) and
//      AVX-512 (16, the row's end through a lane mask); on other CPUs the plain
//      C++ row (blendRowScalar);
//   3. the choice of row blender, made once for the CPU (rowBlender);
//   4. the check against SDL: pixelsOf reads a surface back, and
//      plainBlendMatchesSdl decides whether SDL's fast loop may be taken over;
//   5. the forms the tests compare (blendRow, variants);
//   6. what a draw takes over and what it leaves to SDL (draw), turned,
//      mirrored and stretched images through RotatedImages;
//   7. the queue: fills and blends queued (fill, queue) and run band by band
//      at the flush (finish, run).
#include "engine/render/SoftwareBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/render/RotatedImages.h"
#include "engine/render/Texture.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#include <immintrin.h>
#define BRENVALE_BLEND_X86 1
#endif

namespace engine {
namespace {

// Rows of the surface drawn together by finish(): at 640 pixels a row, a
// band of 32 keeps well inside a core's second-level cache.
constexpr int kBandRows = 32;

// Per channel, as SDL's generic blitter: modulate, premultiply a translucent
// source, then dst = src + (255 - srcA) * dst / 255. Alpha follows the same
// rule, which is why the vector forms treat all four lanes alike (a factor
// of 255 where the scalar form skips a step gives the same value).
inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, unsigned mr, unsigned mg, unsigned mb,
                                unsigned ma) {
    unsigned sA = (s >> 24) * ma / 255;
    unsigned sR = ((s >> 16) & 255) * mr / 255;
    unsigned sG = ((s >> 8) & 255) * mg / 255;
    unsigned sB = (s & 255) * mb / 255;
    sR = sR * sA / 255;
    sG = sG * sA / 255;
    sB = sB * sA / 255;
    unsigned keep = 255 - sA;
    unsigned dA = sA + keep * (d >> 24) / 255;
    unsigned dR = sR + keep * ((d >> 16) & 255) / 255;
    unsigned dG = sG + keep * ((d >> 8) & 255) / 255;
    unsigned dB = sB + keep * (d & 255) / 255;
    return dA << 24 | dR << 16 | dG << 8 | dB;
}

// SDL's fast loop for unmodulated blends: a clear pixel keeps the
// destination, an opaque one replaces it, others take
// (src * srcA >> 8) + (dst * (255 - srcA) >> 8) per channel, alpha with 255
// in place of srcA. Used only once plainBlendMatchesSdl() has checked it.
inline std::uint32_t plainPixel(std::uint32_t s, std::uint32_t d) {
    unsigned a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    unsigned keep = 255 - a;
    auto channel = [&](int shift, unsigned weight) {
        return (((s >> shift) & 255) * weight >> 8) + (((d >> shift) & 255) * keep >> 8);
    };
    return channel(24, 255) << 24 | channel(16, a) << 16 | channel(8, a) << 8 | channel(0, a);
}

bool isPlain(Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

#ifdef BRENVALE_BLEND_X86
// x / 255 for any 16-bit x, exact: (x * 0x8081) >> 23.
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Two pixels widened to 16-bit lanes (B G R A B G R A).
inline __m128i blendWide(__m128i s, __m128i d, __m128i mod) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    s = div255(_mm_mullo_epi16(s, mod));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i premultiply = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), alphaLanes);
    s = div255(_mm_mullo_epi16(s, premultiply));
    __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, div255(_mm_mullo_epi16(keep, d)));
}

inline __m128i plainWide(__m128i s, __m128i d) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i weight = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), alphaLanes);
    __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                                  _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
    __m128i opaque = _mm_cmpeq_epi16(a, full);
    __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
    mixed = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
}

void blendRowSse2(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B c, bool plain) {
    const __m128i mod = _mm_set_epi16(c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b);
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;  // all clear
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
        __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
        __m128i lo = plain ? plainWide(sl, dl) : blendWide(sl, dl, mod);
        __m128i hi = plain ? plainWide(sh, dh) : blendWide(sh, dh, mod);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    if (i < count) SoftwareBlend::blendRowScalar(src + i, dst + i, count - i, c, plain);
}

__attribute__((target("avx2"))) inline __m256i div255x2(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

__attribute__((target("avx2"))) inline __m256i blendWide2(__m256i s, __m256i d, __m256i mod) {
    const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    s = div255x2(_mm256_mullo_epi16(s, mod));
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i premultiply = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, a), alphaLanes);
    s = div255x2(_mm256_mullo_epi16(s, premultiply));
    __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return _mm256_add_epi16(s, div255x2(_mm256_mullo_epi16(keep, d)));
}

__attribute__((target("avx2"))) inline __m256i plainWide2(__m256i s, __m256i d) {
    const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i full = _mm256_set1_epi16(255);
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i weight = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, a), alphaLanes);
    __m256i mixed = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, weight), 8),
                                     _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, a)), 8));
    mixed = _mm256_blendv_epi8(mixed, s, _mm256_cmpeq_epi16(a, full));
    return _mm256_blendv_epi8(mixed, d, _mm256_cmpeq_epi16(a, _mm256_setzero_si256()));
}

// Opaque source pixels all end with alpha `c.a` after modulation, so the
// premultiplying and keeping factors are the same for every one of them.
__attribute__((target("avx2"))) inline __m256i opaqueWide2(__m256i s, __m256i d, __m256i mod,
                                                           __m256i premultiply, __m256i keep) {
    s = div255x2(_mm256_mullo_epi16(div255x2(_mm256_mullo_epi16(s, mod)), premultiply));
    return _mm256_add_epi16(s, div255x2(_mm256_mullo_epi16(keep, d)));
}

__attribute__((target("avx2"))) void blendRowAvx2(const std::uint32_t* src, std::uint32_t* dst, int count,
                                                  Color4B c, bool plain) {
    const __m256i mod =
        _mm256_set_epi16(c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b);
    const short a = c.a, keepA = static_cast<short>(255 - c.a);
    const __m256i premultiply = _mm256_set_epi16(255, a, a, a, 255, a, a, a, 255, a, a, a, 255, a, a, a);
    const __m256i keep = _mm256_set1_epi16(keepA);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    // Unpacking and packing both work within 128-bit halves, so the pixel order survives.
    for (; i + 8 <= count; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, alpha)) continue;  // eight clear pixels change nothing
        bool opaque = _mm256_testc_si256(s, alpha);
        if (opaque && plain) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i sl = _mm256_unpacklo_epi8(s, zero), sh = _mm256_unpackhi_epi8(s, zero);
        __m256i dl = _mm256_unpacklo_epi8(d, zero), dh = _mm256_unpackhi_epi8(d, zero);
        __m256i lo, hi;
        if (opaque) {
            lo = opaqueWide2(sl, dl, mod, premultiply, keep);
            hi = opaqueWide2(sh, dh, mod, premultiply, keep);
        } else {
            lo = plain ? plainWide2(sl, dl) : blendWide2(sl, dl, mod);
            hi = plain ? plainWide2(sh, dh) : blendWide2(sh, dh, mod);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    if (i < count) blendRowSse2(src + i, dst + i, count - i, c, plain);
}

// Sixteen pixels a step where the CPU has 512-bit vectors; the row's end is
// read and written through a lane mask, so no narrower form takes the rest.
#define BRENVALE_AVX512 __attribute__((target("avx512f,avx512bw")))

BRENVALE_AVX512 inline __m512i div255x4(__m512i x) {
    return _mm512_srli_epi16(_mm512_mulhi_epu16(x, _mm512_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The alpha lane of every pixel widened to 16-bit lanes (B G R A ...).
constexpr __mmask32 kAlphaLanes = 0x88888888u;

// Four 16-bit values (b, g, r, a) repeated over every pixel.
BRENVALE_AVX512 inline __m512i perPixel4(int b, int g, int r, int a) {
    return _mm512_set4_epi32(a << 16 | r, g << 16 | b, a << 16 | r, g << 16 | b);
}

BRENVALE_AVX512 inline __m512i spreadAlpha4(__m512i s) {
    return _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(s, 0xFF), 0xFF);
}

BRENVALE_AVX512 inline __m512i blendWide4(__m512i s, __m512i d, __m512i mod) {
    const __m512i full = _mm512_set1_epi16(255);
    s = div255x4(_mm512_mullo_epi16(s, mod));
    __m512i a = spreadAlpha4(s);
    __m512i premultiply = _mm512_mask_blend_epi16(kAlphaLanes, a, full);
    s = div255x4(_mm512_mullo_epi16(s, premultiply));
    __m512i keep = _mm512_sub_epi16(full, a);
    return _mm512_add_epi16(s, div255x4(_mm512_mullo_epi16(keep, d)));
}

BRENVALE_AVX512 inline __m512i plainWide4(__m512i s, __m512i d) {
    const __m512i full = _mm512_set1_epi16(255);
    __m512i a = spreadAlpha4(s);
    __m512i weight = _mm512_mask_blend_epi16(kAlphaLanes, a, full);
    __m512i mixed = _mm512_add_epi16(_mm512_srli_epi16(_mm512_mullo_epi16(s, weight), 8),
                                     _mm512_srli_epi16(_mm512_mullo_epi16(d, _mm512_sub_epi16(full, a)), 8));
    mixed = _mm512_mask_blend_epi16(_mm512_cmpeq_epi16_mask(a, full), mixed, s);
    return _mm512_mask_blend_epi16(_mm512_cmpeq_epi16_mask(a, _mm512_setzero_si512()), mixed, d);
}

BRENVALE_AVX512 inline __m512i opaqueWide4(__m512i s, __m512i d, __m512i mod, __m512i premultiply,
                                           __m512i keep) {
    s = div255x4(_mm512_mullo_epi16(div255x4(_mm512_mullo_epi16(s, mod)), premultiply));
    return _mm512_add_epi16(s, div255x4(_mm512_mullo_epi16(keep, d)));
}

BRENVALE_AVX512 void blendRowAvx512(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B c,
                                    bool plain) {
    const __m512i mod = perPixel4(c.b, c.g, c.r, c.a);
    const __m512i premultiply = perPixel4(c.a, c.a, c.a, 255);
    const __m512i keep = _mm512_set1_epi16(static_cast<short>(255 - c.a));
    const __m512i zero = _mm512_setzero_si512();
    const __m512i alpha = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < count; i += 16) {
        const __mmask16 lanes =
            count - i >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << (count - i)) - 1);
        __m512i s = _mm512_maskz_loadu_epi32(lanes, src + i);
        const __mmask16 visible = _mm512_test_epi32_mask(s, alpha);
        if (visible == 0) continue;  // clear pixels change nothing
        const bool opaque = (_mm512_cmpeq_epi32_mask(_mm512_and_si512(s, alpha), alpha) & lanes) == lanes;
        if (opaque && plain) {
            _mm512_mask_storeu_epi32(dst + i, lanes, s);
            continue;
        }
        __m512i d = _mm512_maskz_loadu_epi32(lanes, dst + i);
        __m512i sl = _mm512_unpacklo_epi8(s, zero), sh = _mm512_unpackhi_epi8(s, zero);
        __m512i dl = _mm512_unpacklo_epi8(d, zero), dh = _mm512_unpackhi_epi8(d, zero);
        __m512i lo, hi;
        if (opaque) {
            lo = opaqueWide4(sl, dl, mod, premultiply, keep);
            hi = opaqueWide4(sh, dh, mod, premultiply, keep);
        } else {
            lo = plain ? plainWide4(sl, dl) : blendWide4(sl, dl, mod);
            hi = plain ? plainWide4(sh, dh) : blendWide4(sh, dh, mod);
        }
        _mm512_mask_storeu_epi32(dst + i, lanes, _mm512_packus_epi16(lo, hi));
    }
}
#endif

using RowBlender = void (*)(const std::uint32_t*, std::uint32_t*, int, Color4B, bool);

RowBlender fastestRowBlender() {
#ifdef BRENVALE_BLEND_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) return blendRowAvx512;
    if (__builtin_cpu_supports("avx2")) return blendRowAvx2;
    return blendRowSse2;
#else
    return SoftwareBlend::blendRowScalar;
#endif
}

// Picked once; a draw asks for it once, not once a row.
RowBlender rowBlender() {
    static const RowBlender blender = fastestRowBlender();
    return blender;
}

}  // namespace

std::vector<std::uint32_t> SoftwareBlend::pixelsOf(SDL_Surface* argb) {
    std::vector<std::uint32_t> out;
    if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return out;
    out.resize(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, out.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    return out;
}

void SoftwareBlend::blendRowScalar(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B c,
                                  bool plain) {
    if (plain) {
        for (int i = 0; i < count; ++i) dst[i] = plainPixel(src[i], dst[i]);
        return;
    }
    for (int i = 0; i < count; ++i) dst[i] = blendPixel(src[i], dst[i], c.r, c.g, c.b, c.a);
}

bool SoftwareBlend::plainBlendMatchesSdl() {
    static const bool matches = [] {
        // Every alpha value over noise, blitted row by row at changing offsets
        // and widths (SDL's loop may treat the ends of a row apart), then whole.
        constexpr int kSide = 64;
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
        bool ok = image && renderer && !SDL_MUSTLOCK(image) && !SDL_MUSTLOCK(canvas);
        std::vector<std::uint32_t> want;
        if (ok) {
            std::uint32_t noise = 12345;
            auto next = [&noise] { return noise = noise * 1664525u + 1013904223u; };
            auto* pixels = static_cast<std::uint32_t*>(image->pixels);
            for (int i = 0; i < kSide * kSide; ++i) pixels[i] = (next() & 0x00FFFFFFu) | (i & 255u) << 24;
            auto* under = static_cast<std::uint32_t*>(canvas->pixels);
            for (int i = 0; i < kSide * kSide; ++i) under[i] = next();
            want.assign(under, under + kSide * kSide);
        }
        SDL_Texture* texture = ok ? SDL_CreateTextureFromSurface(renderer, image) : nullptr;
        ok = ok && texture && SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0;
        const auto* pixels = ok ? static_cast<const std::uint32_t*>(image->pixels) : nullptr;
        for (int row = 0; ok && row <= kSide; ++row) {
            SDL_Rect area{row % 7, row % kSide, 1 + row * 5 % (kSide - 7), 1};
            if (row == kSide) area = SDL_Rect{0, 0, kSide, kSide};
            ok = SDL_RenderCopy(renderer, texture, &area, &area) == 0;
            for (int y = area.y; y < area.y + area.h; ++y)
                blendRowScalar(pixels + y * kSide + area.x, want.data() + y * kSide + area.x, area.w,
                               Color4B(255, 255, 255, 255), true);
        }
        ok = ok && SDL_RenderFlush(renderer) == 0 &&
             std::equal(want.begin(), want.end(), static_cast<const std::uint32_t*>(canvas->pixels));
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (canvas) SDL_FreeSurface(canvas);
        if (image) SDL_FreeSurface(image);
        return ok;
    }();
    return matches;
}

void SoftwareBlend::blendRow(const std::uint32_t* src, std::uint32_t* dst, int count, Color4B color) {
    rowBlender()(src, dst, count, color, isPlain(color));
}

std::vector<SoftwareBlend::Variant> SoftwareBlend::variants() {
    std::vector<Variant> list{{"scalar", blendRowScalar}};
#ifdef BRENVALE_BLEND_X86
    list.push_back({"sse2", blendRowSse2});
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) list.push_back({"avx2", blendRowAvx2});
    if (__builtin_cpu_supports("avx512bw")) list.push_back({"avx512", blendRowAvx512});
#endif
    return list;
}

bool SoftwareBlend::usable() const {
    return target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target_);
}

bool SoftwareBlend::draw(Texture& texture, const Box& src, const Box& dst, double degrees, int flip,
                         Color4B color, const Box& clip) {
    // SDL blends an unmodulated texture with a fast loop of its own, chosen
    // by CPU and rounding differently: taken over only where it was checked.
    const std::vector<std::uint32_t>& pixels = texture.pixels();
    if ((isPlain(color) && !plainBlendMatchesSdl()) || pixels.empty() || !texture.sdl() || !usable())
        return false;
    // SDL cuts a region reaching outside the texture and stretches the rest.
    const int width = texture.width();
    if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > width ||
        src.y + src.h > texture.height())
        return false;

    const bool stretched = dst.w != src.w || dst.h != src.h;
    if (degrees == 0 && flip == 0 && stretched) {
        // Taken over only where SDL's blit would not be cut: a cut one
        // restarts its stepping from where the cut falls. An opaque image
        // drawn unfaded is copied by SDL with another stepping: left to it.
        const bool whole = dst.x >= std::max(clip.x, 0) && dst.y >= std::max(clip.y, 0) &&
                           dst.x + dst.w <= std::min(clip.x + clip.w, target_->w) &&
                           dst.y + dst.h <= std::min(clip.y + clip.h, target_->h);
        if (!whole || (texture.isOpaque() && color.a == 255)) return false;
    }
    if (degrees == 0 && flip == 0 && !stretched) {
        Job job{pixels.data() + src.y * width + src.x, width, dst.x, dst.y, 0, 0, 0, 0, color, 0,
                RefPtr<Texture>(&texture), nullptr};
        queue(std::move(job), src.w, src.h, clip);
        return true;
    }

    // A smoothed turn's edges depend on the background it was turned over,
    // which differs between SDL's draw and the kept copy: those stay with SDL.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture.sdl(), &mode) != 0 || mode != SDL_ScaleModeNearest) return false;

    RotatedImages::Request request{src.x, src.y, src.w, src.h, dst.w, dst.h, degrees, flip};
    std::shared_ptr<const RotatedImages::Image> turned =
        texture.rotations().find(request, pixels.data(), width, texture.height());
    if (!turned) return false;
    const RotatedImages::Image& image = *turned;
    // SDL blends a stretched image with its generic loop, white or not.
    Job job{image.pixels.data(), image.width, dst.x + image.offsetX, dst.y + image.offsetY, 0, 0, 0, 0,
            color, 0, RefPtr<Texture>(), std::move(turned), degrees == 0 && flip == 0};
    queue(std::move(job), image.width, image.height, clip);
    return true;
}

bool SoftwareBlend::fill(const Box& area, Color4B color, const Box& clip) {
    if (color.a != 255 || !usable()) return false;
    std::uint32_t value = 0xFF000000u | static_cast<std::uint32_t>(color.r) << 16 |
                          static_cast<std::uint32_t>(color.g) << 8 | color.b;
    queue(Job{nullptr, 0, area.x, area.y, 0, 0, 0, 0, color, value, RefPtr<Texture>(), nullptr}, area.w, area.h,
          clip);
    return true;
}

void SoftwareBlend::queue(Job job, int width, int height, const Box& clip) {
    job.left = std::max({job.x, clip.x, 0});
    job.top = std::max({job.y, clip.y, 0});
    job.right = std::min({job.x + width, clip.x + clip.w, target_->w});
    job.bottom = std::min({job.y + height, clip.y + clip.h, target_->h});
    if (job.left >= job.right || job.top >= job.bottom) return;
    // An opaque fill hides whatever queued draw it covers whole (the frame's
    // clear under a full-screen layer): those need not run.
    if (!job.image)
        while (!jobs_.empty() && jobs_.back().left >= job.left && jobs_.back().right <= job.right &&
               jobs_.back().top >= job.top && jobs_.back().bottom <= job.bottom)
            jobs_.pop_back();
    jobs_.push_back(std::move(job));
}

void SoftwareBlend::finish() {
    if (jobs_.empty()) return;
    SDL_RenderFlush(queue_);  // what SDL drew before the queued draws lies under them
    const std::size_t bands = static_cast<std::size_t>((target_->h + kBandRows - 1) / kBandRows);
    if (bands_.size() < bands) bands_.resize(bands);
    for (int i = 0; i < static_cast<int>(jobs_.size()); ++i)
        for (int band = jobs_[i].top / kBandRows; band * kBandRows < jobs_[i].bottom; ++band)
            bands_[static_cast<std::size_t>(band)].push_back(i);
    for (std::size_t band = 0; band < bands; ++band) {
        const int top = static_cast<int>(band) * kBandRows;
        for (int i : bands_[band]) {
            const Job& job = jobs_[static_cast<std::size_t>(i)];
            run(job, std::max(top, job.top), std::min(top + kBandRows, job.bottom));
        }
        bands_[band].clear();
    }
    jobs_.clear();
}

void SoftwareBlend::run(const Job& job, int top, int bottom) {
    auto* rows = static_cast<std::uint8_t*>(target_->pixels) + job.left * 4;
    const std::ptrdiff_t pitch = target_->pitch;
    const int width = job.right - job.left;
    if (!job.image) {
        // One row filled, then copied: the copy is the library's fastest loop.
        auto* first = reinterpret_cast<std::uint32_t*>(rows + top * pitch);
        std::fill(first, first + width, job.value);
        for (int row = top + 1; row < bottom; ++row)
            std::memcpy(rows + row * pitch, first, static_cast<std::size_t>(width) * 4);
        return;
    }
    const RowBlender blend = rowBlender();
    const bool plain = isPlain(job.color) && !job.generic;
    const std::uint32_t* from = job.image + (top - job.y) * job.pitch + (job.left - job.x);
    for (int row = top; row < bottom; ++row, from += job.pitch)
        blend(from, reinterpret_cast<std::uint32_t*>(rows + row * pitch), width, job.color, plain);
}

}  // namespace engine

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
Renderer* g_current = nullptr;

constexpr float kPi = 3.14159265358979f;

// Pixel edges are rounded, not truncated, and a rectangle's size comes from its
// rounded edges so that neighbouring quads meet without gaps.
SDL_Rect roundedRect(float x0, float y0, float x1, float y1) {
    int left = static_cast<int>(std::lround(std::min(x0, x1)));
    int top = static_cast<int>(std::lround(std::min(y0, y1)));
    int right = static_cast<int>(std::lround(std::max(x0, x1)));
    int bottom = static_cast<int>(std::lround(std::max(y0, y1)));
    return SDL_Rect{left, top, right - left, bottom - top};
}

// Angles within a hair of a quarter turn snap to it, so 90-degree rotations
// land on exact pixels. The rest are kept to 1/256 of a degree: the same turn
// reached by another sum (a second lap, a parent's turn) then gives the very
// same angle, so a kept turned image serves it. Even a 1000-pixel image moves
// by under 0.07 px for that.
double snappedDegrees(float radians) {
    constexpr double kSteps = 256;  // per degree
    double degrees = radians * 180.0 / kPi;
    double quarter = std::round(degrees / 90.0) * 90.0;
    degrees = std::fabs(degrees - quarter) < 0.01 ? quarter : std::round(degrees * kSteps) / kSteps;
    if (degrees == -180.0) degrees = 180.0;
    return degrees;
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// How SDL_RenderCopyEx has to draw an image whose top edge runs along `u` and
// left edge along `v` (both in pixels, y down) starting at `topLeft`. The turn
// and mirroring are read from `turnU` and `turnV`, the same edges taken from
// the transform's linear part: corner differences carry the rounding of the
// position, so equal turns at different places would give different angles.
struct Placement {
    SDL_Rect dst;
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

bool placeQuad(Vec2 topLeft, Vec2 u, Vec2 v, Vec2 turnU, Vec2 turnV, Placement& out) {
    float w = length(u);
    float h = length(v);
    if (w < 1e-4f || h < 1e-4f) return false;
    float cross = turnU.x * turnV.y - turnU.y * turnV.x;
    if (cross >= 0) {
        out.degrees = snappedDegrees(std::atan2(turnU.y, turnU.x));
        out.flip = SDL_FLIP_NONE;
    } else {
        // Mirrored: a horizontal flip turned one way or a vertical flip turned
        // the other give the same image; take the smaller turn.
        double horizontal = snappedDegrees(std::atan2(-turnU.y, -turnU.x));
        double vertical = snappedDegrees(std::atan2(turnU.y, turnU.x));
        if (std::fabs(horizontal) <= std::fabs(vertical)) {
            out.degrees = horizontal;
            out.flip = SDL_FLIP_HORIZONTAL;
        } else {
            out.degrees = vertical;
            out.flip = SDL_FLIP_VERTICAL;
        }
    }
    Vec2 centre = topLeft + (u + v) * 0.5f;
    out.dst = roundedRect(centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2);
    return out.dst.w > 0 && out.dst.h > 0;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {}

Renderer::~Renderer() {
    if (g_current == this) g_current = nullptr;
    blend_.reset();  // drops what is still queued, before the textures go
    TextureCache::instance().removeAll();
    Texture::releaseAllOf(renderer_);
}

void Renderer::setSoftwareTarget(SDL_Surface* surface) {
    settle();
    blend_.reset(surface && renderer_ ? new SoftwareBlend(renderer_, surface) : nullptr);
}

Renderer* Renderer::current() {
    return g_current;
}

void Renderer::setCurrent(Renderer* renderer) {
    g_current = renderer;
}

void Renderer::beginFrame(Color4B clear) {
    drawCalls_ = 0;
    blendedDraws_ = 0;
    if (!renderer_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        Size output(static_cast<float>(w), static_cast<float>(h));
        if (output != view_.frameSize()) view_.configure(output, view_.designSize());
    }
    if (!clips_.empty()) {
        log("Renderer: %d clip(s) left open by the last frame", clipDepth());
        clips_.clear();
    }
    ClipRect v = viewportClip();
    const bool tinted = clear.r || clear.g || clear.b;
    // The software target clears in the bands it draws in, with the same
    // pixels: the whole output black, then the design area in `clear`.
    SoftwareBlend::Box whole{0, 0, w, h}, area{v.x, v.y, v.w, v.h};
    if (blend_ && w > 0 && h > 0 && blend_->fill(whole, Color4B(0, 0, 0, 255), whole) &&
        (!tinted || blend_->fill(area, Color4B(clear.r, clear.g, clear.b, 255), whole))) {
        applyClip();
        return;
    }
    settle();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (tinted) {
        SDL_Rect rect{v.x, v.y, v.w, v.h};
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(renderer_, &rect);
    }
    applyClip();
}

void Renderer::settle() {
    if (blend_) blend_->finish();
}

void Renderer::flush() {
    if (!renderer_) return;
    settle();
    SDL_RenderFlush(renderer_);
}

void Renderer::endFrame() {
    if (!renderer_) return;
    settle();
    SDL_RenderFlush(renderer_);
    SDL_RenderPresent(renderer_);
}

void Renderer::drawTexture(Texture* texture, const Rect& region, Size quad, const AffineTransform& toDesign,
                           Color4B color) {
    if (!renderer_ || !texture || !texture->sdl() || !canDraw() || color.a == 0) return;
    Vec2 topLeft = view_.designToPixels(toDesign.apply(Vec2(0, quad.height)));
    Vec2 topRight = view_.designToPixels(toDesign.apply(Vec2(quad.width, quad.height)));
    Vec2 bottomLeft = view_.designToPixels(toDesign.apply(Vec2(0, 0)));
    // SDL rotates a turned image in full before clipping it, so an image that
    // lies wholly outside the clip is dropped here.
    if (!touchesClip({topLeft, topRight, bottomLeft, topRight + bottomLeft - topLeft})) return;
    // The edges' directions in pixels (y down), from the linear part alone.
    const float s = view_.scale();
    Vec2 turnU(toDesign.a * quad.width * s, -toDesign.b * quad.width * s);
    Vec2 turnV(-toDesign.c * quad.height * s, toDesign.d * quad.height * s);
    Placement place;
    if (!placeQuad(topLeft, topRight - topLeft, bottomLeft - topLeft, turnU, turnV, place)) return;

    SDL_Rect src;
    if (region.size.width > 0 && region.size.height > 0) {
        src = roundedRect(region.minX(), region.minY(), region.maxX(), region.maxY());
    } else {
        src = SDL_Rect{0, 0, texture->width(), texture->height()};
    }
    if (blend_) {
        ClipRect c = activeClip();
        SoftwareBlend::Box from{src.x, src.y, src.w, src.h}, to{place.dst.x, place.dst.y, place.dst.w, place.dst.h};
        if (blend_->draw(*texture, from, to, place.degrees, place.flip, color, {c.x, c.y, c.w, c.h})) {
            ++drawCalls_;
            ++blendedDraws_;
            return;
        }
    }
    settle();
    SDL_Texture* t = texture->sdl();
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    if (place.degrees == 0 && place.flip == SDL_FLIP_NONE) {
        // An opaque image drawn unfaded covers what is under it: copying gives
        // the same pixels as blending, many times faster in software. Turned
        // or mirrored images keep blending, which leaves their corners alone.
        bool copy = texture->isOpaque() && color.a == 255;
        SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, t, &src, &place.dst);
    } else {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyEx(renderer_, t, &src, &place.dst, place.degrees, nullptr, place.flip);
    }
    ++drawCalls_;
}

void Renderer::drawRect(Size size, const AffineTransform& toDesign, Color4B color) {
    if (!renderer_ || !canDraw() || color.a == 0) return;
    Vec2 corners[4] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = view_.designToPixels(toDesign.apply(corners[i]));
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    SDL_Rect area = roundedRect(minX, minY, maxX, maxY);
    if (area.w <= 0 || area.h <= 0) return;
    ClipRect clip = activeClip();
    if (area.x >= clip.x + clip.w || area.y >= clip.y + clip.h || area.x + area.w <= clip.x ||
        area.y + area.h <= clip.y)
        return;
    // An opaque fill overwrites: the software renderer then fills memory
    // directly instead of blending every pixel, with the same result.
    if (blend_ && blend_->fill(SoftwareBlend::Box{area.x, area.y, area.w, area.h}, color,
                               SoftwareBlend::Box{clip.x, clip.y, clip.w, clip.h})) {
        ++drawCalls_;
        return;
    }
    settle();
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &area);
    ++drawCalls_;
}

void Renderer::drawLine(Vec2 from, Vec2 to, Color4B color, float width) {
    if (!renderer_ || !canDraw() || color.a == 0 || width <= 0) return;
    Vec2 a = view_.designToPixels(from);
    Vec2 b = view_.designToPixels(to);
    float pixels = width * view_.scale();
    settle();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    Vec2 along = b - a;
    float len = length(along);
    if (pixels <= 1.5f || len < 1e-4f) {
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
        ++drawCalls_;
        return;
    }
    // A thick line is a quad around the segment, drawn as two triangles.
    Vec2 side(-along.y / len * pixels / 2, along.x / len * pixels / 2);
    SDL_Color c{color.r, color.g, color.b, color.a};
    Vec2 p[4] = {a + side, b + side, b - side, a - side};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{SDL_FPoint{p[i].x, p[i].y}, c, SDL_FPoint{0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
    ++drawCalls_;
}

Renderer::ClipRect Renderer::activeClip() const {
    return clips_.empty() ? viewportClip() : clips_.back();
}

bool Renderer::wouldShow(Size quad, const AffineTransform& toDesign) const {
    if (!renderer_ || !canDraw()) return false;
    Vec2 topLeft = view_.designToPixels(toDesign.apply(Vec2(0, quad.height)));
    Vec2 topRight = view_.designToPixels(toDesign.apply(Vec2(quad.width, quad.height)));
    Vec2 bottomLeft = view_.designToPixels(toDesign.apply(Vec2(0, 0)));
    return touchesClip({topLeft, topRight, bottomLeft, topRight + bottomLeft - topLeft});
}

bool Renderer::touchesClip(std::initializer_list<Vec2> corners) const {
    float minX = corners.begin()->x, maxX = minX, minY = corners.begin()->y, maxY = minY;
    for (Vec2 p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ClipRect c = activeClip();
    return maxX > static_cast<float>(c.x) && minX < static_cast<float>(c.x + c.w) &&
           maxY > static_cast<float>(c.y) && minY < static_cast<float>(c.y + c.h);
}

Renderer::ClipRect Renderer::viewportClip() const {
    Rect v = view_.viewportPixels();
    SDL_Rect r = roundedRect(v.minX(), v.minY(), v.maxX(), v.maxY());
    return ClipRect{r.x, r.y, r.w, r.h};
}

void Renderer::pushClip(const Rect& designRect) {
    Vec2 topLeft = view_.designToPixels(Vec2(designRect.minX(), designRect.maxY()));
    Vec2 bottomRight = view_.designToPixels(Vec2(designRect.maxX(), designRect.minY()));
    SDL_Rect wanted = roundedRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    if (designRect.size.width <= 0 || designRect.size.height <= 0) wanted.w = wanted.h = 0;
    ClipRect outer = activeClip();
    int left = std::max(outer.x, wanted.x);
    int top = std::max(outer.y, wanted.y);
    int right = std::min(outer.x + outer.w, wanted.x + wanted.w);
    int bottom = std::min(outer.y + outer.h, wanted.y + wanted.h);
    clips_.push_back(ClipRect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
    applyClip();
}

void Renderer::popClip() {
    if (clips_.empty()) {
        log("Renderer: popClip without a matching pushClip");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    ClipRect c = activeClip();
    // SDL treats an empty clip rectangle as "no clipping", so an empty clip
    // is enforced here by drawing nothing.
    clipEmpty_ = c.w <= 0 || c.h <= 0;
    if (!renderer_ || clipEmpty_) return;
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine

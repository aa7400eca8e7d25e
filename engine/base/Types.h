/*
 * Defines small value types for points, sizes, rectangles, colours and 2D affine transforms, all
 * cheap to copy. AffineTransform maps points and can be chained or inverted, and
 * transformedBounds() applies one to the corners of a Rect to get an upright box again.
 */
#pragma once
// Plain geometry and colour values shared by the whole engine.
#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison without tolerance: values reached through different arithmetic may compare
    // unequal.
    bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    bool operator!=(Vec2 o) const { return !(*this == o); }
};

struct Size {
    float width = 0, height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(Size o) const { return width == o.width && height == o.height; }
    bool operator!=(Size o) const { return !(*this == o); }
};

// The origin is the minimum corner and the far edges are derived from it, so the tests below
// expect a size that is not negative; with a negative width no point is contained.
struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching edges count as an overlap: x ranges 0..10 and 10..20 intersect when the y ranges
    // also meet.
    bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    Color3B() = default;
    Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(Color3B o) const { return !(*this == o); }
    static Color3B white() { return {255, 255, 255}; }
    static Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Color4B() = default;
    Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Maps node space to parent space:  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static AffineTransform identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`: result(p) = this(inner(p))
    AffineTransform concat(const AffineTransform& inner) const {
        // Order matters. With this = scale 2, tx 10 and inner = tx 3, r.tx is 2*3 + 10 = 16; the
        // other way round it would be 13.
        AffineTransform r;
        r.a = a * inner.a + c * inner.b;
        r.b = b * inner.a + d * inner.b;
        r.c = a * inner.c + c * inner.d;
        r.d = b * inner.c + d * inner.d;
        r.tx = a * inner.tx + c * inner.ty + tx;
        r.ty = b * inner.tx + d * inner.ty + ty;
        return r;
    }
    AffineTransform inverted() const {
        float det = a * d - b * c;
        // A zero determinant, such as from a scale of 0, flattens the plane and has no inverse;
        // identity avoids the division by zero.
        if (det == 0) return identity();
        AffineTransform r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        // The translation is carried back through the inverted matrix. For scale 2, tx 10: det is
        // 4, r.a is 0.5 and r.tx is -20/4 = -5, so 16 maps back to 3.
        r.tx = (c * ty - d * tx) / det;
        r.ty = (b * tx - a * ty) / det;
        return r;
    }
};

// The axis-aligned box around `r` mapped by `t`.
inline Rect transformedBounds(const AffineTransform& t, const Rect& r) {
    // A rotation can make any corner the extreme one, so all four are mapped. A quarter turn (a 0,
    // b 1, c -1, d 0) of a 4 by 2 box at the origin gives x -2..0 and y 0..4.
    Vec2 c[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}), t.apply({r.minX(), r.maxY()}),
                 t.apply({r.maxX(), r.maxY()})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine

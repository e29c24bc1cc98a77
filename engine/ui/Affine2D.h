#pragma once
// A 2D affine map p -> x * p.x + y * p.y + t, the placement of an interface rectangle in window
// pixels. Cheaper than a 4x4 matrix for the thousands of vertices the interface moves per frame.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 t{0, 0};

    Vec2 Apply(const Vec2& p) const { return x * p.x + y * p.y + t; }
    Vec2 ApplyVector(const Vec2& v) const { return x * v.x + y * v.y; }

    // This map after i_Inner: (a * b)(p) = a(b(p)).
    Affine2D operator*(const Affine2D& b) const { return {ApplyVector(b.x), ApplyVector(b.y), Apply(b.t)}; }

    float Determinant() const { return x.x * y.y - y.x * x.y; }
    // Identity-like inverse for a degenerate map (a zero scale), so callers never divide by zero.
    Affine2D Inverse() const {
        const float d = Determinant();
        if (std::fabs(d) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
        const float id = 1.0f / d;
        Affine2D r;
        r.x = Vec2(y.y, -x.y) * id;
        r.y = Vec2(-y.x, x.x) * id;
        r.t = -(r.x * t.x + r.y * t.y);
        return r;
    }

    static Affine2D Trs(const Vec2& i_Translation, float i_Radians, const Vec2& i_Scale) {
        const float c = std::cos(i_Radians), s = std::sin(i_Radians);
        return {Vec2(c, s) * i_Scale.x, Vec2(-s, c) * i_Scale.y, i_Translation};
    }
    bool operator==(const Affine2D&) const = default;
};

}  // namespace engine

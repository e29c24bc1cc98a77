/*
 * Paints each face from signed distances, where a shape is negative inside and positive outside,
 * and registers the result under its name. The table in Faces pairs names with distance functions,
 * Paint turns one function into pixels, and EnsureCreated runs it over the whole table. Shapes are
 * joined with min and intersected with max. Coordinates are pixels of the 64 by 64 square with y
 * pointing down.
 */
#include "combat/FaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/MaterialLibrary.h"

namespace {
using engine::Vec2;

constexpr float kInk = 0.08f;  // dark features

float Coverage(float i_Distance) { return engine::math::Clamp01(0.5f - i_Distance); }
float Circle(const Vec2& p, const Vec2& c, float r) { return glm::length(p - c) - r; }
float Segment(const Vec2& p, const Vec2& a, const Vec2& b, float i_HalfWidth) {
    const Vec2 pa = p - a, ba = b - a;
    // The nearest point is clamped to the segment, which rounds its ends. The two end points must
    // differ, or this divides by zero.
    const float h = engine::math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - i_HalfWidth;
}
// An arc of the circle (centre c, radius r) between two angles (radians, y down), as a stroke.
float Arc(const Vec2& p, const Vec2& c, float r, float i_From, float i_To, float i_HalfWidth) {
    // With y down, an angle of about 1.57 points downwards, so the range 0.35 to 2.8 follows the
    // lower part of the circle and reads as a smile.
    const Vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    if (a < i_From) a = i_From;
    if (a > i_To) a = i_To;
    const Vec2 onArc = c + Vec2(std::cos(a), std::sin(a)) * r;
    return glm::length(p - onArc) - i_HalfWidth;
}

// Signed distance of the face's features at a pixel (negative on ink).
using Face = std::function<float(const Vec2&)>;

float Eyes(const Vec2& p, float i_Radius) {
    return std::min(Circle(p, Vec2(22, 26), i_Radius), Circle(p, Vec2(42, 26), i_Radius));
}
float CrossEye(const Vec2& p, const Vec2& c) {
    // Two diagonal strokes through the same centre make an X.
    return std::min(Segment(p, c - Vec2(5, 5), c + Vec2(5, 5), 1.6f), Segment(p, c + Vec2(-5, 5), c + Vec2(5, -5), 1.6f));
}

engine::TextureId Paint(const Face& i_Face) {
    const int n = FaceTextures::kSize;
    std::vector<uint8_t> pixels(static_cast<size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Sampled at the pixel's centre, hence the added halves.
            const float c = Coverage(i_Face(Vec2(x + 0.5f, y + 0.5f)));
            uint8_t* px = &pixels[static_cast<size_t>((y * n + x) * 4)];
            // Transparent pixels get the ink colour as well, so filtering at the edges brings in
            // no other colour.
            px[0] = px[1] = px[2] = static_cast<uint8_t>(kInk * 255);
            // Adding 0.5 rounds to nearest: half coverage becomes 128, and full coverage stays at
            // 255.
            px[3] = static_cast<uint8_t>(c * 255 + 0.5f);
        }
    return engine::TextureStore::Create(n, n, engine::TextureStore::Format::RGBA8, pixels.data(), true);
}

struct Named {
    const char* name;
    Face face;
};

// Built on first use and then shared; the first entry also serves as the probe in EnsureCreated.
const std::vector<Named>& Faces() {
    static const std::vector<Named> faces = {
        {"Face/Happy1", [](const Vec2& p) { return std::min(Eyes(p, 3.5f), Arc(p, Vec2(32, 34), 12, 0.35f, 2.8f, 1.8f)); }},
        {"Face/Happy2", [](const Vec2& p) {
             // Wide open grin.
             const float mouth = std::max(Circle(p, Vec2(32, 36), 11), 36 - p.y);
             // The mouth is where the circle and the area below y = 36 overlap, which leaves the
             // lower half of the disc.
             return std::min(Eyes(p, 3.5f), mouth);
         }},
        {"Face/Happy3", [](const Vec2& p) {
             // Closed happy eyes.
             const float eyes = std::min(Arc(p, Vec2(22, 28), 5, 3.5f, 5.9f, 1.5f), Arc(p, Vec2(42, 28), 5, 3.5f, 5.9f, 1.5f));
             return std::min(eyes, Arc(p, Vec2(32, 34), 12, 0.35f, 2.8f, 1.8f));
         }},
        {"Face/Sad1", [](const Vec2& p) { return std::min(Eyes(p, 3.5f), Arc(p, Vec2(32, 52), 10, 3.6f, 5.8f, 1.8f)); }},
        {"Face/Sad2", [](const Vec2& p) {
             // Worried brows.
             const float brows = std::min(Segment(p, Vec2(16, 18), Vec2(26, 14), 1.4f), Segment(p, Vec2(38, 14), Vec2(48, 18), 1.4f));
             // The brows rise towards the middle, from y = 18 at the outer ends to 14 at the inner
             // ones.
             return std::min(std::min(Eyes(p, 3), brows), Segment(p, Vec2(24, 44), Vec2(40, 44), 1.8f));
         }},
        {"Face/Dead", [](const Vec2& p) {
             return std::min(std::min(CrossEye(p, Vec2(22, 26)), CrossEye(p, Vec2(42, 26))), Segment(p, Vec2(24, 44), Vec2(40, 44), 1.8f));
         }},
        {"Face/Bite", [](const Vec2& p) {
             // Eyes squeezed shut, mouth open in a scream.
             const float eyes = std::min(Segment(p, Vec2(17, 24), Vec2(27, 28), 1.6f), Segment(p, Vec2(37, 28), Vec2(47, 24), 1.6f));
             return std::min(eyes, Circle(p, Vec2(32, 44), 6));
         }},
    };
    return faces;
}
}  // namespace

// Testing the first name is enough because all faces are registered together, so repeated calls
// from each fighter's SetRefs cost one lookup.
void FaceTextures::EnsureCreated() {
    // Asking the library (not a flag) survives a library cleared between runs.
    if (engine::MaterialLibrary::ResolveTexture(Faces().front().name) != 0) return;
    for (const Named& f : Faces()) engine::MaterialLibrary::RegisterTexture(f.name, Paint(f.face));
}

// Taken from the same table and in its order, so a face added there appears here too. The list can
// be read before the textures exist.
const std::vector<std::string>& FaceTextures::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Named& f : Faces()) n.emplace_back(f.name);
        return n;
    }();
    return names;
}

/*
 * Draws the interface's stock sprites in code and packs them into atlas textures. Each sprite is a
 * painter that returns a colour for a point in its own pixels, with y growing downwards. Most
 * painters rest on signed distances, negative inside a shape, which combine simply: min joins
 * shapes, max intersects them, max with a negated distance cuts a hole, and fabs minus a
 * half-width leaves an outline. Add only queues a sprite; Build packs the queue, paints it,
 * creates one texture per page and registers the results. CreateDefaults fills a local factory and
 * builds it.
 */
#include "engine/ui/SpriteFactory.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList2D.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {
namespace {
constexpr int kPadding = 2;  // empty pixels between sprites so filtering never picks a neighbour

Color White(float a) { return {1, 1, 1, math::Clamp01(a)}; }

// A white shape from a distance function.
SpriteFactory::Painter Shape(std::function<float(const Vec2&)> i_Distance) {
    // The painter owns the distance function, because it runs later, inside Build.
    return [d = std::move(i_Distance)](const Vec2& p) { return White(SpriteFactory::Coverage(d(p))); };
}

// Turns the sample point, not the drawing, so the picture appears turned the opposite way.
Vec2 Rotate(const Vec2& p, const Vec2& c, float i_Degrees) {
    const float r = i_Degrees * math::kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    const Vec2 d = p - c;
    return c + Vec2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
}

// Ring between radius r - t/2 and r + t/2, kept where the wedge test (negative inside) allows.
float Arc(const Vec2& p, const Vec2& c, float r, float t, float i_HalfAngleDegrees) {
    const Vec2 d = p - c;
    const float ring = std::fabs(glm::length(d) - r) - 0.5f * t;
    const float k = std::tan(i_HalfAngleDegrees * math::kDeg2Rad);
    // Distance to the edges of a wedge opening towards +x; the square root scales it to true
    // pixels. At 45 degrees k is 1, and a point 10 to the right gives about -7.07. The half angle
    // must stay below 90 degrees, where the tangent breaks down.
    const float wedge = (std::fabs(d.y) - d.x * k) / std::sqrt(1 + k * k);
    return std::max(ring, wedge);
}

float ArrowRight(const Vec2& p) {
    const float shaft = SpriteFactory::Segment(p, {26, 64}, {94, 64}, 8);
    const float upper = SpriteFactory::Segment(p, {64, 34}, {96, 64}, 8);
    const float lower = SpriteFactory::Segment(p, {96, 64}, {64, 94}, 8);
    return std::min(shaft, std::min(upper, lower));
}

float Star(const Vec2& p, const Vec2& c, float i_Outer, float i_Inner) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is straight up with y down, and alternates outer and inner
        // points every 36 degrees.
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * math::kDeg2Rad;
        const float r = (i % 2 == 0) ? i_Outer : i_Inner;
        pts[i] = c + Vec2(std::cos(a), std::sin(a)) * r;
    }
    return SpriteFactory::Polygon(p, pts, 10);
}

float Speaker(const Vec2& p) {
    static const Vec2 body[6] = {{18, 50}, {38, 50}, {60, 30}, {60, 98}, {38, 78}, {18, 78}};
    // Subtracting 2 grows the outline by 2 pixels and rounds its outer corners.
    return SpriteFactory::Polygon(p, body, 6) - 2;
}
}  // namespace

float SpriteFactory::RoundedBox(const Vec2& p, const Vec2& i_Centre, const Vec2& i_Half, float i_Radius) {
    // Folds all four corners into one and measures from the corner's arc centre. With centre 32,
    // half size 31 and radius 20, the point (32, 1) gives q = (-11, 20) and a distance of 20 - 20
    // = 0, exactly on the edge.
    const Vec2 q = glm::abs(p - i_Centre) - i_Half + Vec2(i_Radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - i_Radius;
}

float SpriteFactory::Circle(const Vec2& p, const Vec2& i_Centre, float i_Radius) {
    return glm::length(p - i_Centre) - i_Radius;
}

float SpriteFactory::Segment(const Vec2& p, const Vec2& a, const Vec2& b, float i_HalfWidth) {
    const Vec2 pa = p - a, ba = b - a;
    // Clamping to the end points gives the stroke round caps; the lower bound avoids dividing by
    // zero when both ends coincide, which leaves a circle.
    const float h = math::Clamp01(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f));
    return glm::length(pa - ba * h) - i_HalfWidth;
}

// Keeps the smallest squared distance to the edges and takes one root at the end. The sign starts
// as outside and flips at each edge that a horizontal ray from the point crosses, so an odd count
// means inside, whichever way the points wind.
float SpriteFactory::Polygon(const Vec2& p, const Vec2* v, int n) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * math::Clamp01(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f));
        d = std::min(d, glm::dot(b, b));
        // One comparison includes equality and the other does not, so a vertex shared by two edges
        // is not counted twice.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

Color SpriteFactory::Over(const Color& i_Bottom, const Color& i_Top, float i_Coverage) {
    const float ta = i_Top.a * math::Clamp01(i_Coverage);
    const float a = ta + i_Bottom.a * (1 - ta);
    if (a <= 1e-6f) return {i_Top.r, i_Top.g, i_Top.b, 0};  // keep a colour for filtering at edges
    // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
    // resulting alpha. An opaque top at coverage 0.5 over an opaque bottom gives their average;
    // over a transparent bottom it keeps its own colour at alpha 0.5.
    const auto mix = [&](float top, float bottom) { return (top * ta + bottom * i_Bottom.a * (1 - ta)) / a; };
    return {mix(i_Top.r, i_Bottom.r), mix(i_Top.g, i_Bottom.g), mix(i_Top.b, i_Bottom.b), a};
}

void SpriteFactory::Add(std::string i_Name, int i_Width, int i_Height, Painter i_Painter, const Vec4& i_Border) {
    m_Pending.push_back({std::move(i_Name), std::max(1, i_Width), std::max(1, i_Height), std::move(i_Painter), i_Border});
}

// Takes over the whole queue and makes one page per pass, carrying sprites that did not fit to the
// next. Returns the number of pages created.
int SpriteFactory::Build(int i_AtlasSize) {
    int pages = 0;
    std::vector<Pending> left;
    left.swap(m_Pending);
    // As many nodes as the page is wide lets stb_rect_pack work without rounding widths up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(i_AtlasSize));
    while (!left.empty()) {
        std::vector<stbrp_rect> rects(left.size());
        for (size_t i = 0; i < left.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            // Padding goes on both sides, so a 64 pixel sprite claims 68 and neighbours lie at
            // least 4 pixels apart.
            rects[i].w = left[i].width + 2 * kPadding;
            rects[i].h = left[i].height + 2 * kPadding;
        }
        stbrp_context ctx;
        stbrp_init_target(&ctx, i_AtlasSize, i_AtlasSize, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
        std::vector<uint8_t> pixels(static_cast<size_t>(i_AtlasSize) * i_AtlasSize * 4, 0);
        std::vector<Pending> next;
        std::vector<const stbrp_rect*> placed;
        for (const stbrp_rect& r : rects) {
            Pending& s = left[static_cast<size_t>(r.id)];
            if (!r.was_packed) {
                // Larger than a whole page: it can never fit, so it is dropped rather than looping.
                if (r.w <= i_AtlasSize && r.h <= i_AtlasSize) next.push_back(std::move(s));
                continue;
            }
            placed.push_back(&r);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    // Samples at pixel centres: the first pixel is (0.5, 0.5) wherever the sprite
                    // lands on the page.
                    const Color c = s.painter({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                    uint8_t* px = &pixels[(static_cast<size_t>(r.y + kPadding + y) * i_AtlasSize + r.x + kPadding + x) * 4];
                    px[0] = static_cast<uint8_t>(std::lround(math::Clamp01(c.r) * 255));
                    px[1] = static_cast<uint8_t>(std::lround(math::Clamp01(c.g) * 255));
                    px[2] = static_cast<uint8_t>(std::lround(math::Clamp01(c.b) * 255));
                    px[3] = static_cast<uint8_t>(std::lround(math::Clamp01(c.a) * 255));
                }
        }
        // A pass that places nothing would repeat forever, so it ends the loop before an empty
        // texture is made.
        if (placed.empty()) break;
        const TextureId tex = TextureStore::Create(i_AtlasSize, i_AtlasSize, TextureStore::Format::RGBA8, pixels.data(), true);
        ++pages;
        for (const stbrp_rect* r : placed) {
            const Pending& s = left[static_cast<size_t>(r->id)];
            // The registered rectangle leaves out the padding, so it matches the painted pixels
            // exactly.
            SpriteRegistry::Add(Sprite(s.name, tex,
                                       {static_cast<float>(r->x + kPadding), static_cast<float>(r->y + kPadding),
                                        static_cast<float>(s.width), static_cast<float>(s.height)},
                                       s.border));
        }
        // Must follow registration, which still reads the placed sprites from left.
        left.swap(next);
    }
    return pages;
}

void SpriteFactory::CreateDefaults() {
    static bool s_Done = false;
    // Repeated calls do nothing while the registry still holds the sprites; if it has been
    // emptied, they are built again.
    if (s_Done && SpriteRegistry::Has("UI/RoundedRect")) return;
    s_Done = true;
    SpriteFactory f;
    // Plain and sliced panels.
    f.Add("UI/White", 8, 8, [](const Vec2&) { return White(1); }, Vec4(3));
    // The corner curve ends 21 pixels in (1 of margin plus radius 20), so a border of 22 keeps it
    // out of the stretched part.
    f.Add("UI/RoundedRect", 64, 64, Shape([](const Vec2& p) { return RoundedBox(p, {32, 32}, {31, 31}, 20); }), Vec4(22));
    f.Add("UI/RoundedRectSmall", 32, 32, Shape([](const Vec2& p) { return RoundedBox(p, {16, 16}, {15, 15}, 8); }), Vec4(10));
    f.Add("UI/Pill", 64, 64, Shape([](const Vec2& p) { return RoundedBox(p, {32, 32}, {31, 31}, 31); }), Vec4(31));
    f.Add("UI/PanelOutline", 64, 64,
          Shape([](const Vec2& p) { return std::fabs(RoundedBox(p, {32, 32}, {29, 29}, 18)) - 2.5f; }), Vec4(22));
    // A button with a darker lip along its bottom edge, shading its face slightly towards it.
    f.Add("UI/Button", 64, 72,
          [](const Vec2& p) {
              // The lip is the face's box moved down 8 pixels, so only a strip below the face
              // stays visible; the bottom border is 30 instead of 22 for the same reason.
              const float lip = RoundedBox(p, {32, 40}, {31, 31}, 20);
              const float face = RoundedBox(p, {32, 32}, {31, 31}, 20);
              const float shade = 1.0f - 0.08f * math::Clamp01((p.y - 8) / 56);
              Color c = Over({0.72f, 0.72f, 0.72f, 0}, {0.72f, 0.72f, 0.72f, 1}, Coverage(lip));
              return Over(c, {shade, shade, shade, 1}, Coverage(face));
          },
          Vec4(22, 22, 22, 30));
    f.Add("UI/Shadow", 96, 96,
          [](const Vec2& p) {
              const float d = RoundedBox(p, {48, 48}, {26, 26}, 18);
              // Fades from 4 pixels inside the box to 18 outside, reaching zero 4 pixels before
              // the image edge.
              const float t = math::Clamp01((d + 4) / 22);
              return Color{0, 0, 0, 0.55f * (1 - t) * (1 - t)};
          },
          Vec4(44));
    // Round things.
    f.Add("UI/Circle", 128, 128, Shape([](const Vec2& p) { return Circle(p, {64, 64}, 63); }));
    // A radius of 57 with 6 to either side gives a band from 51 to 63.
    f.Add("UI/Ring", 128, 128, Shape([](const Vec2& p) { return std::fabs(Circle(p, {64, 64}, 57)) - 6; }));
    f.Add("UI/Glow", 128, 128, [](const Vec2& p) {
        const float t = math::Clamp01(glm::length(p - Vec2(64)) / 63);
        return White((1 - t) * (1 - t));
    });
    f.Add("UI/GradientVertical", 4, 64, [](const Vec2& p) { return White(1 - p.y / 64); });
    f.Add("UI/GradientHorizontal", 64, 4, [](const Vec2& p) { return White(1 - p.x / 64); });
    // Icons, 128 pixels square.
    const Vec2 c{64, 64};
    f.Add("Icon/ArrowRight", 128, 128, Shape([](const Vec2& p) { return ArrowRight(p); }));
    f.Add("Icon/ArrowLeft", 128, 128, Shape([c](const Vec2& p) { return ArrowRight(Rotate(p, c, 180)); }));
    // A sample below the centre is turned to its right, where the arrow's tip lies, so the tip
    // shows at the bottom.
    f.Add("Icon/ArrowDown", 128, 128, Shape([c](const Vec2& p) { return ArrowRight(Rotate(p, c, -90)); }));
    f.Add("Icon/ArrowUp", 128, 128, Shape([c](const Vec2& p) { return ArrowRight(Rotate(p, c, 90)); }));
    // Moved down 4 because the upper tip reaches 60 pixels from the star's centre but the lower
    // ones only about 49 below it.
    f.Add("Icon/Star", 128, 128, Shape([c](const Vec2& p) { return Star(p, c + Vec2(0, 4), 60, 26) - 1; }));
    f.Add("Icon/StarOutline", 128, 128, Shape([c](const Vec2& p) { return std::fabs(Star(p, c + Vec2(0, 4), 56, 24)) - 4; }));
    f.Add("Icon/Coin", 128, 128, [c](const Vec2& p) {
        const Color rim{0.78f, 0.53f, 0.05f, 1}, face{0.98f, 0.75f, 0.12f, 1}, mark{1.0f, 0.88f, 0.42f, 1};
        // Layers go from bottom to top: full disc, lighter face, thin inner ring, star, then the
        // highlight.
        Color out = Over({rim.r, rim.g, rim.b, 0}, rim, Coverage(Circle(p, c, 62)));
        out = Over(out, face, Coverage(Circle(p, c, 52)));
        out = Over(out, rim, Coverage(std::fabs(Circle(p, c, 42)) - 2.5f));
        out = Over(out, mark, Coverage(Star(p, c + Vec2(0, 3), 30, 13)));
        // A soft highlight towards the top-left.
        const float h = Arc(Rotate(p, c, 135), c, 56, 4, 40);
        // Multiplying by the alpha so far keeps the highlight within the coin's outline.
        return Over(out, {1, 1, 1, 0.45f}, Coverage(h) * out.a);
    });
    f.Add("Icon/Lock", 128, 128, Shape([](const Vec2& p) {
        const float body = RoundedBox(p, {64, 82}, {40, 32}, 10);
        const Vec2 sc{64, 54};
        // The second term keeps only the half ring above y = 54; the legs carry it down into the
        // body at x = 64 - 24 and 64 + 24.
        const float ring = std::max(std::fabs(glm::length(p - sc) - 24) - 6, p.y - 54);
        const float legs = std::min(Segment(p, {40, 54}, {40, 66}, 6), Segment(p, {88, 54}, {88, 66}, 6));
        const float hole = std::min(Circle(p, {64, 78}, 8), Segment(p, {64, 80}, {64, 96}, 3.5f));
        return std::max(std::min(body, std::min(ring, legs)), -hole);
    }));
    f.Add("Icon/Cog", 128, 128, Shape([c](const Vec2& p) {
        const Vec2 d = p - c;
        const float r = glm::length(d), a = std::atan2(d.y, d.x);
        // The cosine gives eight teeth per turn, and tanh flattens its peaks and troughs so the
        // radius stays near 58 or 44 with steep flanks between.
        const float teeth = 0.5f + 0.5f * std::tanh(4.0f * std::cos(8 * a));
        const float outer = r - math::Lerp(44, 58, teeth);
        return std::max(outer, -(r - 18));
    }));
    f.Add("Icon/Sound", 128, 128, Shape([](const Vec2& p) {
        const Vec2 sc{62, 64};
        // Two arcs of radius 20 and 38 open to the right of the speaker, 48 degrees to either
        // side.
        return std::min(Speaker(p), std::min(Arc(p, sc, 20, 8, 48), Arc(p, sc, 38, 8, 48)));
    }));
    f.Add("Icon/SoundOff", 128, 128, Shape([](const Vec2& p) {
        const float cross = std::min(Segment(p, {78, 48}, {108, 80}, 5), Segment(p, {108, 48}, {78, 80}, 5));
        return std::min(Speaker(p), cross);
    }));
    f.Add("Icon/Vibration", 128, 128, Shape([](const Vec2& p) {
        const float phone = std::fabs(RoundedBox(p, {64, 64}, {20, 36}, 7)) - 3.5f;
        const float speakerSlot = Segment(p, {58, 38}, {70, 38}, 2.5f);
        // Starts far outside so that the first segment replaces it.
        float waves = 1e9f;
        const Vec2 left[5] = {{30, 38}, {20, 51}, {30, 64}, {20, 77}, {30, 90}};
        for (int i = 0; i < 4; ++i) {
            waves = std::min(waves, Segment(p, left[i], left[i + 1], 3.5f));
            // Mirrors the left wave about x = 64: 30 becomes 98 and 20 becomes 108.
            waves = std::min(waves, Segment(p, {128 - left[i].x, left[i].y}, {128 - left[i + 1].x, left[i + 1].y}, 3.5f));
        }
        return std::min(std::min(phone, speakerSlot), waves);
    }));
    f.Add("Icon/Close", 128, 128, Shape([](const Vec2& p) {
        return std::min(Segment(p, {36, 36}, {92, 92}, 9), Segment(p, {92, 36}, {36, 92}, 9));
    }));
    f.Add("Icon/Check", 128, 128, Shape([](const Vec2& p) {
        return std::min(Segment(p, {28, 66}, {54, 92}, 9), Segment(p, {54, 92}, {100, 38}, 9));
    }));
    f.Add("Icon/Play", 128, 128, Shape([](const Vec2& p) {
        static const Vec2 tri[3] = {{46, 36}, {96, 64}, {46, 92}};
        // Grows the triangle by 6 pixels with rounded corners, so its tip reaches x = 102.
        return Polygon(p, tri, 3) - 6;
    }));
    f.Build();
}

}  // namespace engine

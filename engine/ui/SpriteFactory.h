#pragma once
// Draws sprites at start-up from shapes, so the interface looks clean without image files: each
// sprite is painted per pixel (usually from signed distances, which gives anti-aliased edges),
// then all are packed into shared RGBA atlases (straight, not premultiplied, alpha) and
// registered by name. The standard set (CreateDefaults):
//   UI/White, UI/RoundedRect, UI/RoundedRectSmall, UI/Pill, UI/Button, UI/PanelOutline,
//   UI/Shadow, UI/Circle, UI/Ring, UI/Glow, UI/GradientVertical, UI/GradientHorizontal,
//   Icon/ArrowLeft, Icon/ArrowRight, Icon/ArrowUp, Icon/ArrowDown, Icon/Coin, Icon/Star,
//   Icon/Lock, Icon/Cog, Icon/Sound, Icon/SoundOff, Icon/Vibration, Icon/Close, Icon/Check,
//   Icon/Play
// All are white (tinted by the image colour) except the coin. Panels, buttons and outlines carry
// nine-slice borders so any size keeps round corners.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SpriteFactory {
public:
    // Colour of the pixel whose centre is at i_Pixel (sprite pixels from the top-left).
    using Painter = std::function<Color(const Vec2& i_Pixel)>;

    // i_Border in pixels: left, top, right, bottom.
    void Add(std::string i_Name, int i_Width, int i_Height, Painter i_Painter, const Vec4& i_Border = Vec4(0));
    // Paints, packs and registers everything added; returns the number of atlas pages made.
    int Build(int i_AtlasSize = 1024);

    // The standard set, made once per run.
    static void CreateDefaults();

    // Shape helpers: signed distances in pixels (negative inside) and their coverage.
    static float Coverage(float i_Distance) { return math::Clamp01(0.5f - i_Distance); }
    static float RoundedBox(const Vec2& p, const Vec2& i_Centre, const Vec2& i_Half, float i_Radius);
    static float Circle(const Vec2& p, const Vec2& i_Centre, float i_Radius);
    static float Segment(const Vec2& p, const Vec2& a, const Vec2& b, float i_HalfWidth);
    static float Polygon(const Vec2& p, const Vec2* i_Points, int i_Count);
    // i_Top over i_Bottom with coverage i_Coverage (straight alpha).
    static Color Over(const Color& i_Bottom, const Color& i_Top, float i_Coverage);

private:
    struct Pending {
        std::string name;
        int width, height;
        Painter painter;
        Vec4 border;
    };
    std::vector<Pending> m_Pending;
};

}  // namespace engine

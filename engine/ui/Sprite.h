#pragma once
// A picture for images: a pixel rectangle of a texture in the texture store, with an optional
// nine-slice border (the edge widths that keep their size when the sprite is stretched).
#include <string>

#include "engine/assets/Reflector.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    // i_PixelRect is in texture pixels from the top-left corner; i_Border is in pixels, in the
    // order left, top, right, bottom.
    Sprite(std::string i_Name, TextureId i_Texture, const engine::Rect& i_PixelRect, const Vec4& i_Border = Vec4(0),
           float i_PixelsPerUnit = 1);

    const std::string& Name() const { return m_Name; }
    TextureId Texture() const { return m_Texture; }
    const engine::Rect& PixelRect() const { return m_PixelRect; }
    const Vec4& Border() const { return m_Border; }
    bool HasBorder() const { return m_Border != Vec4(0); }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    Vec2 Size() const { return {m_PixelRect.w, m_PixelRect.h}; }
    // Texture coordinates of the pixel rectangle (0..1, v down).
    const Vec2& UvMin() const { return m_UvMin; }
    const Vec2& UvMax() const { return m_UvMax; }
    // Texture coordinates at a point given in sprite pixels from its top-left corner.
    Vec2 UvAt(const Vec2& i_SpritePixels) const;

private:
    std::string m_Name;
    TextureId m_Texture = 0;
    engine::Rect m_PixelRect{0, 0, 1, 1};
    Vec4 m_Border{0};
    float m_PixelsPerUnit = 1;
    Vec2 m_UvMin{0}, m_UvMax{1};
};

// A field naming a registered sprite.
struct SpriteRef : AssetRef {};

}  // namespace engine

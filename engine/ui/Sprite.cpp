/*
 * Turns a pixel rectangle into texture coordinates once, in the constructor, so drawing code can
 * interpolate between two stored corners.
 */
#include "engine/ui/Sprite.h"

namespace engine {

Sprite::Sprite(std::string i_Name, TextureId i_Texture, const engine::Rect& i_PixelRect, const Vec4& i_Border,
               float i_PixelsPerUnit)
    : m_Name(std::move(i_Name)),
      m_Texture(i_Texture),
      m_PixelRect(i_PixelRect),
      m_Border(i_Border),
      m_PixelsPerUnit(i_PixelsPerUnit > 0 ? i_PixelsPerUnit : 1) {
    // A missing or zero-sized texture counts as 1x1, which avoids dividing by zero.
    const TextureStore::Texture* t = TextureStore::Get(i_Texture);
    const float tw = t && t->width > 0 ? static_cast<float>(t->width) : 1.0f;
    const float th = t && t->height > 0 ? static_cast<float>(t->height) : 1.0f;
    m_UvMin = {i_PixelRect.x / tw, i_PixelRect.y / th};
    m_UvMax = {(i_PixelRect.x + i_PixelRect.w) / tw, (i_PixelRect.y + i_PixelRect.h) / th};
}

Vec2 Sprite::UvAt(const Vec2& i_SpritePixels) const {
    const Vec2 size = Size();
    // A zero-width or zero-height sprite maps to its minimum edge on that axis.
    const Vec2 f{size.x > 0 ? i_SpritePixels.x / size.x : 0, size.y > 0 ? i_SpritePixels.y / size.y : 0};
    return m_UvMin + (m_UvMax - m_UvMin) * f;
}

}  // namespace engine

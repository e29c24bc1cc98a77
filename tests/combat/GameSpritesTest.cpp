#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/render/PngFile.h"
#include "engine/ui/SpriteRegistry.h"
#include "ui/GameSprites.h"
#include "weapons/eWeaponType.h"

namespace {
// Alpha of a sprite pixel given in sprite pixels from its top-left corner.
float AlphaAt(const engine::Sprite& s, int x, int y) {
    const engine::TextureStore::Texture* t = engine::TextureStore::Get(s.Texture());
    const int px = static_cast<int>(s.PixelRect().x) + x, py = static_cast<int>(s.PixelRect().y) + y;
    return t->pixels[static_cast<size_t>((py * t->width + px) * 4 + 3)] / 255.0f;
}
// Share of the sprite's pixels that are mostly opaque.
float Coverage(const engine::Sprite& s) {
    int solid = 0;
    const int w = static_cast<int>(s.Size().x), h = static_cast<int>(s.Size().y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) solid += AlphaAt(s, x, y) > 0.5f;
    return static_cast<float>(solid) / static_cast<float>(w * h);
}
}  // namespace

// Every weapon, flag and portrait has its picture: visible, inside its frame (clear corners),
// and neither a speck nor a filled square.
TEST(GameSprites, EveryPictureIsDrawnInsideItsFrame) {
    GameSprites::Create();
    std::vector<std::string> names;
    for (int i = 0; i <= static_cast<int>(eWeaponType::Shark); ++i) names.push_back(GameSprites::WeaponSpriteName(i));
    for (const std::string& n : GameSprites::FlagNames()) names.push_back(n);
    for (const std::string& n : GameSprites::PortraitNames()) names.push_back(n);
    EXPECT_EQ(names.front(), "Weapon/Knife");
    EXPECT_EQ(names[29], "Weapon/Shark");
    for (const std::string& n : names) {
        SCOPED_TRACE(n);
        auto sprite = engine::SpriteRegistry::Find(n);
        ASSERT_NE(sprite, nullptr);
        const int w = static_cast<int>(sprite->Size().x), h = static_cast<int>(sprite->Size().y);
        EXPECT_LT(AlphaAt(*sprite, 0, 0), 0.05f);
        EXPECT_LT(AlphaAt(*sprite, w - 1, h - 1), 0.05f);
        const float cover = Coverage(*sprite);
        EXPECT_GT(cover, 0.12f);
        EXPECT_LT(cover, 0.97f);
    }
}

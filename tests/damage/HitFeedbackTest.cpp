#include <gtest/gtest.h>

#include <cmath>

#include "damage/HeadShotEffect.h"
#include "damage/PopUpTextDamage.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"

using CorvaneSDKSlim::PoolManager;
using engine::Vec3;

namespace {
// Effects taken from the real pools of the booted game, placed in front of the game camera.
class HitFeedback : public ::testing::Test {
protected:
    testing_harness::GameHarness game{7};
    void SetUp() override { game.Frames(2); }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    engine::SceneObject* Take(ePoolType i_Pool, const Vec3& i_At) { return PoolManager::Instance()->Dequeue(i_Pool, i_At); }
};

// The number shows what it was given, rises one unit over 0.6 s of game time and goes back to its
// pool; at half speed the same 0.6 s of frames leaves it halfway.
TEST_F(HitFeedback, DamageNumberRisesOneUnitInGameTimeThenReturns) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        engine::SceneObject* o = Take(ePoolType::DamagePopUp, {0, 1.5f, 0});
        ASSERT_NE(o, nullptr);
        auto* number = o->GetComponent<PopUpTextDamage>();
        number->ChangeTextProp("-10", engine::Color::Hex(0xFF0000));
        number->PlayAnimation();
        EXPECT_EQ(number->GetText()->GetText(), "-10");
        EXPECT_EQ(number->GetText()->GetColor(), engine::Color::Hex(0xFF0000));
        game.Seconds(0.3f);
        EXPECT_NEAR(o->GetTransform().Position().y, 1.5f, 1.0f);
        EXPECT_GT(o->GetTransform().Position().y, 1.5f);
        game.Seconds(0.32f);
        if (scale == 1.0f) {
            EXPECT_FALSE(o->ActiveSelf());
        } else {
            ASSERT_TRUE(o->ActiveSelf());
            game.Seconds(0.65f);
            EXPECT_FALSE(o->ActiveSelf());
        }
    }
}

// The label sits where the camera sees the number.
TEST_F(HitFeedback, DamageLabelFollowsTheNumberOnScreen) {
    engine::SceneObject* o = Take(ePoolType::DamagePopUp, {0, 1.2f, 0.5f});
    o->GetComponent<PopUpTextDamage>()->PlayAnimation();
    game.Frames(10);
    engine::RectTransform* label = engine::RectTransform::Of(*o->FindDeep("Damage Text"));
    const Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(o->GetTransform().Position());
    const engine::Vec2 centre = label->WorldCenter();
    EXPECT_NEAR(centre.x, seen.x, 1.5f);
    EXPECT_NEAR(centre.y, seen.y, 1.5f);
}

// The burst ignores slow motion: at a tenth of the speed it still ends after its own length of
// frames, tilted about X within its range.
TEST_F(HitFeedback, HeadShotBurstRunsInUnscaledTimeAndHidesItself) {
    engine::Time::SetTimeScale(0.1f);
    engine::SceneObject* o = Take(ePoolType::HeadShotVFX, {0, 1.6f, 0});
    ASSERT_NE(o, nullptr);
    auto* burst = o->GetComponent<HeadShotEffect>();
    const float tilt = std::remainder(o->GetTransform().LocalEulerAngles().x, 360.0f);
    EXPECT_LE(std::fabs(tilt), burst->m_RotationMinMax.y + 0.01f);
    EXPECT_EQ(o->GetTransform().LocalScale(), Vec3(0));
    game.Seconds(burst->m_AnimationData.FullTime() * 0.5f);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_GT(o->GetTransform().LocalScale().x, 0.5f);
    game.Seconds(burst->m_AnimationData.FullTime() * 0.5f + 0.05f);
    EXPECT_FALSE(o->ActiveSelf());
}

// Hit sparks and explosions go back to their pools once they have played out, so a pool serves
// the same copies again instead of growing by one with every hit.
TEST_F(HitFeedback, ParticleEffectsReturnToTheirPoolsWhenPlayedOut) {
    for (ePoolType pool : {ePoolType::WallHit, ePoolType::Explosions, ePoolType::BigExplosion, ePoolType::LightningBlast}) {
        SCOPED_TRACE(static_cast<int>(pool));
        PoolManager* pools = PoolManager::Instance();
        const size_t copies = pools->AvailableObjects[pool].List.size() + pools->ActiveObjects[pool].List.size();
        engine::SceneObject* o = Take(pool, {0, 1, 0});
        ASSERT_NE(o, nullptr);
        game.Frames(2);
        EXPECT_TRUE(o->ActiveInHierarchy()) << "shown while it plays";
        ASSERT_TRUE(game.Until([&] { return !o->ActiveSelf(); }, 10));
        EXPECT_TRUE(pools->ActiveObjects[pool].List.empty());
        EXPECT_EQ(Take(pool, {0, 1, 0}), o) << "the same copy serves the next hit";
        for (int hit = 0; hit < 20; ++hit) {
            ASSERT_TRUE(game.Until([&] { return pools->ActiveObjects[pool].List.empty(); }, 10));
            Take(pool, {0, 1, 0});
        }
        EXPECT_EQ(pools->AvailableObjects[pool].List.size() + pools->ActiveObjects[pool].List.size(), copies);
    }
}

}  // namespace

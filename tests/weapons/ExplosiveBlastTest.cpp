/*
 * Explodes grenades beside fighters and reads the damage back as body health lost. The fixture
 * overwrites the weapon table with known grenade figures, and its helpers hang a thrown grenade in
 * place or stand a thin wall on the shielding layer. Both tests put fighters and walls down first,
 * run five frames, and then throw and explode with no frame in between, so the blast acts on a
 * settled scene.
 */
#include <gtest/gtest.h>

#include "../damage/DamageFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "weapons/GrenadeThrowable.h"
#include "weapons/WeaponCatalogue.h"

namespace damage_test {

// Blasts between real fighters: one blast strikes one fighter at most, and shielding geometry
// (layer 6) on the blast's line — in front of the body or just behind it — spares it.
class ExplosiveBlastTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        WeaponParameter& w = gameConfig->GamePlay.WeaponParameters;
        // Each catalogue type gets a default row before the grenade's two figures are set, so
        // whatever the base set-up put in the other fields cannot change the damage.
        for (const WeaponCatalogue::Entry& e : WeaponCatalogue::Entries()) w.WeaponStats[e.Type] = ThrowableProperties{};
        w.WeaponStats[eWeaponType::Grenade].Damage = 15;
        w.WeaponStats[eWeaponType::Grenade].ExplosionRadius = 2.5f;
    }
    // A grenade thrown at i_At, held there (no gravity) until told to explode.
    GrenadeThrowable* Grenade(const Vec3& i_At) {
        const Json node = {{"name", "Grenade"},
                           {"tag", "Throwable"},
                           {"position", {i_At.x, i_At.y, i_At.z}},
                           {"components",
                            {{{"type", "GrenadeThrowable"}, {"m_WeaponType", "Grenade"}, {"m_ReturnPoolType", "GrenadeThrowable"}},
                             {{"type", "SphereCollider"}, {"radius", 0.08}}}}};
        auto* g = engine::TemplateLibrary::Build(node, "(test)", *scene, nullptr)->GetComponent<GrenadeThrowable>();
        g->Reset(nullptr);
        g->Throw();
        // No frame runs between Throw and this call, so gravity has no time to pull the grenade
        // away from i_At.
        g->Body()->SetUseGravity(false);
        return g;
    }
    // The slab is thin along z and centred at height 1, the height the grenades hang at, so it
    // stands across the line from grenade to body.
    engine::SceneObject* Wall(float i_Z) {
        engine::SceneObject* o = Box("Wall", Vec3(0, 1, i_Z), Vec3(1, 3, 0.1f), 0);
        o->SetLayer(6);
        o->SetTag("Obstacle");
        return o;
    }
};

TEST_F(ExplosiveBlastTest, ABlastNextToBothFightersHurtsOnlyOne) {
    Player* player = Fighter<Player>(Vec3(0, 0, -0.9f));
    AI* ai = Fighter<AI>(Vec3(0, 0, 0.9f), 180);
    Steps(5);
    GrenadeThrowable* grenade = Grenade(Vec3(0, 1, 0));
    grenade->Explode();
    // Adding both losses avoids having to know which fighter is picked: one struck gives 15 + 0,
    // while striking both would give 30.
    const float lost = (DismembermentManager::kFullHealth - player->DismemberedManager()->BodyHealth()) +
                       (DismembermentManager::kFullHealth - ai->DismemberedManager()->BodyHealth());
    EXPECT_FLOAT_EQ(lost, 15) << "exactly one fighter takes the blast's damage";
    EXPECT_EQ(grenade->StruckCharacters().size(), 1u);
    EXPECT_TRUE(grenade->IsTriggered());
}

TEST_F(ExplosiveBlastTest, ShieldingGeometryOnTheBlastLineSparesTheBody) {
    struct Case {
        const char* name;
        bool wall;
        float wallZ;  // from the grenade
        float lost;
    };
    // Each case apart on the arena: a fighter 0.9 from the grenade, its parts within the radius.
    const Case cases[] = {{"open", false, 0, 15}, {"cover in front", true, 0.45f, 0}, {"cover just behind", true, 1.25f, 0}};
    AI* fighters[3];
    for (int i = 0; i < 3; ++i) {
        // The cases stand at z = -12, 0 and 12, far more than the 2.5 blast radius apart, so no
        // blast reaches the fighter of another case.
        const float z = -12.0f + 12.0f * static_cast<float>(i);
        fighters[i] = Fighter<AI>(Vec3(0, 0, z + 0.9f), 180);
        // In the second case the fighter is at z = 0.9 and the wall at 0.45, halfway to it. In the
        // third the fighter is at 12.9 and the wall at 13.25, which is 0.35 beyond the body's
        // centre.
        if (cases[i].wall) Wall(z + cases[i].wallZ);
    }
    Steps(5);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].name);
        GrenadeThrowable* grenade = Grenade(Vec3(0, 1, -12.0f + 12.0f * static_cast<float>(i)));
        grenade->Explode();
        EXPECT_FLOAT_EQ(DismembermentManager::kFullHealth - fighters[i]->DismemberedManager()->BodyHealth(), cases[i].lost);
        EXPECT_TRUE(grenade->IsTriggered()) << "a blast that strikes nobody still ends the turn";
        EXPECT_FALSE(grenade->GetSceneObject().ActiveSelf());
    }
}

}  // namespace damage_test

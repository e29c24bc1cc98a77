/*
 * Loads the real sound, template and mesh folders and builds weapons from them, to catch templates
 * that disagree with the code's catalogue. Each listed weapon is instantiated by the name of its
 * pool, then its class, type, return pool, collider, centre and mesh are compared with what the
 * catalogue and mesh library hold. Fragment templates get a shorter check of their own.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "weapons/Throwables.h"
#include "weapons/TinyGrenade.h"

namespace weapons_test {

// Weapons of the cutting, blunt and bursting families: each template carries the catalogue's
// class and returns to the weapon's own pool.
TEST_F(WeaponFixture, FamilyTemplatesCarryTheCatalogueClassAndPool) {
    // Templates name their sounds, so the sounds come first, as at start-up.
    engine::AudioClipLibrary::LoadFolder("sounds");
    engine::TemplateLibrary::LoadFolder("templates");
    engine::MeshLibrary::LoadFolder("meshes");
    const eWeaponType families[] = {eWeaponType::Knife, eWeaponType::Axe, eWeaponType::ButcherKnife,
                                    eWeaponType::ChainSaw, eWeaponType::LaserSword, eWeaponType::Scissors,
                                    eWeaponType::Sword, eWeaponType::MobilePhone, eWeaponType::Rock,
                                    eWeaponType::BowlingBall, eWeaponType::BallWithSpikes, eWeaponType::Hammer,
                                    eWeaponType::Mase, eWeaponType::Football, eWeaponType::Banana,
                                    eWeaponType::HolyGrenade, eWeaponType::Shuriken};
    for (eWeaponType t : families) {
        // The enum name of the pool doubles as the template name, so renaming one without the
        // other breaks Instantiate.
        const std::string pool(engine::EnumName(WeaponCatalogue::PoolOf(t)));
        // Adds the pool name to any failure inside the loop, which would otherwise not say which
        // weapon it concerns.
        SCOPED_TRACE(pool);
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(pool, *scene);
        auto* w = o->GetComponent<Throwables>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->TypeName(), WeaponCatalogue::ClassOf(t));
        EXPECT_EQ(w->WeaponType(), t);
        // A mismatch here would send a used weapon back to the pool of another kind.
        EXPECT_EQ(w->ReturnPoolType(), WeaponCatalogue::PoolOf(t));
        EXPECT_NE(w->Col(), nullptr);
        EXPECT_NE(w->ThrowableCenter(), &w->GetTransform()) << "the aiming preview starts at the Center child";
        auto* model = o->GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(engine::MeshLibrary::Has(model->MeshName()));
    }
    // Fragments have no pool lookup here and are named directly. Unlike a held weapon, which gets
    // its body on Throw, they must have one as soon as they are instantiated.
    for (const char* fragment : {"BananaTinyGrenade", "HolyGrenadeFragment", "ShurikenFragments", "TinyGrenades"}) {
        SCOPED_TRACE(fragment);
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(fragment, *scene);
        auto* g = o->GetComponent<TinyGrenade>();
        ASSERT_NE(g, nullptr);
        EXPECT_NE(g->Body(), nullptr);
    }
    // The fixture's TearDown clears the templates but not the sounds, so this test drops the clips
    // it loaded.
    engine::AudioClipLibrary::Clear();
}

}  // namespace weapons_test

/*
 * Builds six throwable weapons from their real templates and holds each one against what the
 * catalogue says for the same weapon type. From an animal weapon the check goes on to the stuck
 * piece it names, and a last loop covers three damage areas. Sounds, templates and meshes are
 * loaded first, since templates are found by name and the model check asks the mesh library.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "weapons/AnimalHitter.h"
#include "weapons/AnimalStickable.h"
#include "weapons/DamageArea.h"
#include "weapons/Throwables.h"

namespace weapons_test {

// The animal, fire and gas weapons carry their catalogue class and pool and a model; the pooled
// pieces they leave behind carry what makes them work.
TEST_F(WeaponFixture, AnimalFireAndGasTemplatesCarryTheirClassesPoolsAndModels) {
    engine::AudioClipLibrary::LoadFolder("sounds");
    engine::TemplateLibrary::LoadFolder("templates");
    engine::MeshLibrary::LoadFolder("meshes");
    // A renderer alone is not enough: its mesh name must also be known to the library, so a
    // misspelt mesh fails here.
    auto hasModel = [](engine::SceneObject* o) {
        auto* model = o->GetComponentInChildren<engine::MeshRenderer>(true);
        return model && engine::MeshLibrary::Has(model->MeshName());
    };
    for (eWeaponType t : {eWeaponType::Chicken, eWeaponType::Chihuahua, eWeaponType::Shark, eWeaponType::Molotov,
                          eWeaponType::PosionFlask, eWeaponType::Skunk}) {
        // The enum name of the pool doubles as the template name, so the two have to be renamed
        // together.
        const std::string pool(engine::EnumName(WeaponCatalogue::PoolOf(t)));
        SCOPED_TRACE(pool);
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(pool, *scene);
        auto* w = o->GetComponent<Throwables>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->TypeName(), WeaponCatalogue::ClassOf(t));
        EXPECT_EQ(w->WeaponType(), t);
        EXPECT_EQ(w->ReturnPoolType(), WeaponCatalogue::PoolOf(t));
        EXPECT_NE(w->Col(), nullptr);
        // The centre must be a transform of its own, not the weapon's root.
        EXPECT_NE(w->ThrowableCenter(), &w->GetTransform());
        EXPECT_TRUE(hasModel(o));
        // Only weapons that leave a stuck animal pass this cast; the others skip the block.
        if (auto* animal = dynamic_cast<AnimalHitter*>(w)) {
            engine::SceneObject* s = engine::TemplateLibrary::Instantiate(std::string(engine::EnumName(animal->Stickable())), *scene);
            auto* stuck = s->GetComponent<AnimalStickable>();
            ASSERT_NE(stuck, nullptr);
            EXPECT_NE(stuck->Joint(), nullptr);
            EXPECT_TRUE(stuck->CanCauseDamage());
            EXPECT_TRUE(hasModel(s));
        }
    }
    for (const char* area : {"MolotovFire", "PoisonGas", "SkunkPoison"}) {
        SCOPED_TRACE(area);
        engine::SceneObject* o = engine::TemplateLibrary::Instantiate(area, *scene);
        EXPECT_NE(o->GetComponent<DamageArea>(), nullptr);
        auto* trigger = o->GetComponentInChildren<engine::Collider>(true);
        bool anyTrigger = false;
        std::vector<engine::Collider*> colliders;
        o->GetComponentsInChildren(colliders, true);
        // One trigger among the colliders is enough, and it need not be the first one found.
        for (engine::Collider* c : colliders) anyTrigger = anyTrigger || c->IsTrigger();
        EXPECT_NE(trigger, nullptr);
        EXPECT_TRUE(anyTrigger);
        EXPECT_TRUE(hasModel(o));
    }
    engine::AudioClipLibrary::Clear();
}

}  // namespace weapons_test

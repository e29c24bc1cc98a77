/*
 * Folds the running game's state into one 64-bit number. OfGame is the entry: it feeds the clocks,
 * the random draw count, the turn state, both fighters and then each rigid body into a local
 * StateHash, and the other Add functions reduce to the byte loop in Add. Each byte changes the
 * running hash that the next one starts from, so the order of the calls is part of the result:
 * moving, adding or dropping one changes the digests.
 */
#include "autoplay/StateHash.h"

#include <vector>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "services/StorageManager.h"

namespace {
void AddVec3(StateHash& h, const engine::Vec3& v) {
    h.AddFloat(v.x);
    h.AddFloat(v.y);
    h.AddFloat(v.z);
}

void AddFighter(StateHash& h, const Character* i_Fighter) {
    // A leading 0 or 1 byte marks whether the fighter exists, so a missing fighter still leaves a
    // trace in the digest.
    if (!i_Fighter) {
        h.AddValue(uint8_t{0});
        return;
    }
    h.AddValue(uint8_t{1});
    h.AddValue(static_cast<uint8_t>(i_Fighter->IsPlayerDead()));
    h.AddValue(static_cast<int>(i_Fighter->WeaponType()));
    if (const DismembermentManager* d = i_Fighter->DismemberedManager()) h.AddFloat(d->BodyHealth());
}
}  // namespace

void StateHash::Add(const void* i_Data, size_t i_Size) {
    const auto* bytes = static_cast<const unsigned char*>(i_Data);
    for (size_t i = 0; i < i_Size; ++i) {
        // XOR comes before the multiply, as FNV-1a requires. The unsigned product wraps modulo
        // 2^64, which is well defined.
        m_Hash ^= bytes[i];
        m_Hash *= 1099511628211ull;
    }
}

void StateHash::AddFloat(float i_Value) {
    // Both zeros are the same state.
    if (i_Value == 0) i_Value = 0;
    AddValue(i_Value);
}

void StateHash::AddText(std::string_view i_Text) {
    // The length goes in first, so "ab" then "c" differs from "a" then "bc" though the characters
    // are the same.
    AddValue(i_Text.size());
    Add(i_Text.data(), i_Text.size());
}

uint64_t StateHash::OfGame(const engine::Scene& i_Scene) {
    StateHash h;
    h.AddValue(engine::Time::FrameCount());
    h.AddFloat(engine::Time::GameTime());
    h.AddFloat(engine::Time::TimeScale());
    h.AddValue(engine::Random::Draws());
    // A manager that does not exist adds nothing, and testing first keeps the digest from calling
    // Instance() on it.
    if (!CorvaneSDKSlim::GameManager::IsInstanceNull())
        h.AddValue(static_cast<int>(CorvaneSDKSlim::GameManager::Instance()->GameState));
    if (!CorvaneSDKSlim::StorageManager::IsInstanceNull())
        h.AddValue(CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel());
    if (!GameplayController::IsInstanceNull()) {
        const GameplayController* turns = GameplayController::Instance();
        h.AddValue(static_cast<int>(turns->CurrentGameState()));
        h.AddValue(static_cast<int>(turns->PreviousGameState()));
        h.AddValue(turns->TurnNumber());
    }
    const Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
    AddFighter(h, level ? level->Player() : nullptr);
    AddFighter(h, level ? level->AI() : nullptr);
    std::vector<engine::Rigidbody*> bodies;
    i_Scene.FindComponents(bodies);
    // The count precedes the bodies, which are then hashed in the order FindComponents delivers
    // them; the same bodies in another order give another digest.
    h.AddValue(bodies.size());
    for (const engine::Rigidbody* body : bodies) {
        h.AddText(body->GetSceneObject().Name());
        AddVec3(h, body->GetTransform().Position());
        const engine::Quat q = body->GetTransform().Rotation();
        h.AddFloat(q.w);
        AddVec3(h, {q.x, q.y, q.z});
        AddVec3(h, body->Velocity());
        AddVec3(h, body->AngularVelocity());
    }
    return h.Value();
}

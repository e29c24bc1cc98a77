#pragma once
// One pool manager creates ahead of time everything the game spawns repeatedly, hands objects out
// and takes them back by pool type, and takes back everything still out on each game reset.
// A pooled object is either available (inactive, under its pool's holder) or active (wherever
// its borrower put it); borrowers give objects back with Queue and never destroy them.
#include <map>

#include "framework/ExecutionOrder.h"
#include "framework/PoolConfig.h"
#include "framework/SerializedDictionary.h"
#include "framework/Singleton.h"
#include "framework/ePoolType.h"

namespace CorvaneSDKSlim {
class PoolManager;

using DictionaryPoolTypeListPoolConfig = SerializedDictionary<ePoolType, PoolConfig>;

class PoolManagerBase : public Singleton<PoolManager> {
    EXECUTION_ORDER(eExecutionOrder::PoolManager)
public:
    DictionaryPoolTypeListPoolConfig PoolItemsDefinition;
    std::map<ePoolType, SceneObjectList> ActiveObjects;
    std::map<ePoolType, SceneObjectList> AvailableObjects;
    engine::Transform* PoolHolder = nullptr;
    std::map<ePoolType, engine::Transform*> PoolHolderType;

    // An object of the pool, active; null when the pool cannot produce one.
    engine::SceneObject* Dequeue(ePoolType i_type);
    engine::SceneObject* Dequeue(ePoolType i_type, const engine::Vec3& i_Position);
    void Queue(ePoolType i_Type, engine::SceneObject* i_Object);
    // Takes back every object still out, except weapon buttons.
    virtual void OnCoreLoop_Reset();

    void Reflect(engine::Reflector& r) override;

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prebake();
    void RebuildFromChildren();
    engine::SceneObject* Take(ePoolType i_Type);
    engine::SceneObject* Copy(const engine::TemplateRef& i_Template, engine::SceneObject* i_Parent);
};

}  // namespace CorvaneSDKSlim

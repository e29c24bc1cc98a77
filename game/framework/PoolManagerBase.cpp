/*
 * Objects are reused here: Take moves one from its type's available list to the active list, and
 * Queue moves it back, resets its place and switches it off. ActiveObjects, AvailableObjects and
 * PoolHolderType share the pool type as their key, and an object belongs in one of the two lists
 * at a time. The maps are filled on waking, by Prebake from the templates or by
 * RebuildFromChildren from copies already in the scene. A game reset sends active objects back
 * through Queue.
 */
#include "framework/PoolManagerBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/GameManagerBase.h"
#include "framework/PoolManager.h"

namespace CorvaneSDKSlim {
namespace {
std::string PoolName(ePoolType i_Type) { return std::string(engine::EnumName(i_Type)); }

// "<pool> Pool ", the name of every object returned to a pool; built once per type so returning
// an object allocates nothing.
const std::string& ReturnedName(ePoolType i_Type) {
    // A std::map does not move its entries when others are added, so the returned reference stays
    // valid.
    static std::map<ePoolType, std::string> names;
    auto it = names.find(i_Type);
    if (it == names.end()) it = names.emplace(i_Type, PoolName(i_Type) + " Pool ").first;
    return it->second;
}

// An object that is not in the list is no error, so Queue also accepts one this pool never handed
// out.
void Remove(std::vector<engine::SceneObject*>& io_List, engine::SceneObject* i_Object) {
    auto it = std::find(io_List.begin(), io_List.end(), i_Object);
    if (it != io_List.end()) io_List.erase(it);
}
}  // namespace

void PoolManagerBase::Reflect(engine::Reflector& r) {
    Singleton<PoolManager>::Reflect(r);
    r("PoolItemsDefinition", PoolItemsDefinition);
}

void PoolManagerBase::OnAwakeEvent() {
    Singleton<PoolManager>::OnAwakeEvent();
    if (PoolItemsDefinition.Empty()) {
        RebuildFromChildren();
        return;
    }
    engine::SceneObject* holder = GetSceneObject().FindChild("Pool Holder");
    PoolHolder = holder ? &holder->GetTransform() : nullptr;
    // Existing holders are kept only if their count matches the definitions: with five pools
    // defined and four holders present, everything is baked anew.
    if (!PoolHolder || PoolHolder->ChildCount() != PoolItemsDefinition.Count()) Prebake();
    else RebuildFromChildren();
}

void PoolManagerBase::OnEnable() {
    GameManagerV1::GameManagerBase::OnGameReset.Subscribe(this, &PoolManagerBase::OnCoreLoop_Reset);
}

void PoolManagerBase::OnDisable() {
    GameManagerV1::GameManagerBase::OnGameReset.Unsubscribe(this, &PoolManagerBase::OnCoreLoop_Reset);
}

void PoolManagerBase::Prebake() {
    engine::SceneObject& self = GetSceneObject();
    engine::Scene& scene = GetScene();
    while (self.ChildCount() > 0) scene.DestroyImmediate(*self.GetChild(self.ChildCount() - 1));
    // The lists may still point at the children just destroyed, so they are emptied before new
    // copies go in.
    ActiveObjects.clear();
    AvailableObjects.clear();
    PoolHolderType.clear();

    engine::SceneObject* holder = scene.CreateObject("Pool Holder", &self);
    PoolHolder = &holder->GetTransform();
    for (auto& [type, config] : PoolItemsDefinition) {
        engine::SceneObject* typeHolder = scene.CreateObject(PoolName(type), holder);
        PoolHolderType[type] = &typeHolder->GetTransform();
        std::vector<engine::SceneObject*> list;
        // Each pass copies every set template of a list: InitialQuantity 4 with three templates
        // gives 12 objects, not 4. Copies from one pass share the same number in their names.
        for (int pass = 0; pass < config.InitialQuantity; ++pass) {
            auto add = [&](const engine::TemplateRef& t) {
                if (!t.IsSet()) return;
                engine::SceneObject* copy = Copy(t, typeHolder);
                copy->SetActive(false);
                copy->SetName(PoolName(type) + " Pool " + std::to_string(pass));
                list.push_back(copy);
            };
            if (config.UseList) {
                for (const auto& t : config.TemplateList) add(t);
            } else {
                add(config.Template);
            }
        }
        AvailableObjects[type] = SceneObjectList(std::move(list));
        ActiveObjects[type] = SceneObjectList();
    }
}

void PoolManagerBase::RebuildFromChildren() {
    ActiveObjects.clear();
    AvailableObjects.clear();
    PoolHolderType.clear();
    engine::SceneObject& self = GetSceneObject();
    for (auto& [type, config] : PoolItemsDefinition) {
        engine::SceneObject* typeHolder = self.FindDeep(PoolName(type));
        std::vector<engine::SceneObject*> list;
        // Without a holder of that name the pool starts empty and gets no entry in PoolHolderType.
        // Take then makes copies on demand and leaves them without a parent.
        if (typeHolder) {
            PoolHolderType[type] = &typeHolder->GetTransform();
            for (size_t i = 0; i < typeHolder->ChildCount(); ++i) {
                engine::SceneObject* child = typeHolder->GetChild(i);
                // The holder of all pools must not be handed out as a pooled object.
                if (PoolHolder && child == &PoolHolder->Object()) continue;
                list.push_back(child);
            }
        }
        AvailableObjects[type] = SceneObjectList(std::move(list));
        ActiveObjects[type] = SceneObjectList();
    }
}

engine::SceneObject* PoolManagerBase::Copy(const engine::TemplateRef& i_Template, engine::SceneObject* i_Parent) {
    return engine::TemplateLibrary::Instantiate(i_Template, GetScene(), i_Parent);
}

engine::SceneObject* PoolManagerBase::Take(ePoolType i_Type) {
    const PoolConfig* config = PoolItemsDefinition.Find(i_Type);
    if (!config) return nullptr;  // an undefined pool cannot be served
    std::vector<engine::SceneObject*>& available = AvailableObjects[i_Type].List;
    engine::SceneObject* object = nullptr;
    if (!available.empty()) {
        // A list pool draws at random because its entries differ. A single-template pool takes the
        // last one, whose removal shifts no others. The index relies on Range leaving out its
        // upper bound.
        const size_t index = config->UseList ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(available.size())))
                                             : available.size() - 1;
        object = available[index];
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        const engine::TemplateRef* source = nullptr;
        if (config->UseList) {
            if (!config->TemplateList.empty())
                source = &config->TemplateList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(config->TemplateList.size())))];
        } else {
            source = &config->Template;
        }
        // With nothing to copy the caller gets null, and the active list stays untouched.
        if (!source || !source->IsSet()) return nullptr;
        auto holder = PoolHolderType.find(i_Type);
        engine::SceneObject* parent = holder != PoolHolderType.end() ? &holder->second->Object() : nullptr;
        object = Copy(*source, nullptr);
        if (!object) return nullptr;
        object->SetName(ReturnedName(i_Type));
        if (parent) object->SetParent(parent, true);
    }
    // Fresh copies are recorded too, so a reset can find them and the pool keeps them afterwards.
    ActiveObjects[i_Type].List.push_back(object);
    return object;
}

engine::SceneObject* PoolManagerBase::Dequeue(ePoolType i_type) {
    engine::SceneObject* object = Take(i_type);
    if (object) object->SetActive(true);
    return object;
}

engine::SceneObject* PoolManagerBase::Dequeue(ePoolType i_type, const engine::Vec3& i_Position) {
    engine::SceneObject* object = Take(i_type);
    if (!object) return nullptr;
    // Placed before it is switched on, so whatever runs when a waiting object is activated already
    // sees the new position.
    object->GetTransform().SetPosition(i_Position);
    object->SetActive(true);
    return object;
}

// i_Type must be the pool the object was taken from. With another type it would stay in its old
// active list and also become available in the wrong pool.
void PoolManagerBase::Queue(ePoolType i_Type, engine::SceneObject* i_Object) {
    if (!i_Object) return;
    Remove(ActiveObjects[i_Type].List, i_Object);
    std::vector<engine::SceneObject*>& available = AvailableObjects[i_Type].List;
    // A second return of the same object ends here; listed twice, it could be handed to two users
    // at once.
    if (std::find(available.begin(), available.end(), i_Object) != available.end()) return;
    available.push_back(i_Object);
    auto holder = PoolHolderType.find(i_Type);
    if (holder != PoolHolderType.end()) i_Object->SetParent(&holder->second->Object(), true);
    i_Object->GetTransform().SetPosition(engine::Vec3(0));
    // This is the identity rotation, with w first. The scale is not reset and stays as the last
    // user left it.
    i_Object->GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
    i_Object->SetName(ReturnedName(i_Type));
    i_Object->SetActive(false);
}

void PoolManagerBase::OnCoreLoop_Reset() {
    for (auto& [type, active] : ActiveObjects) {
        // Objects of this pool stay active across a reset; only a direct call of Queue returns
        // them.
        if (type == ePoolType::WeaponButton) continue;
        // Walk a copy from the back: Queue removes from the live list.
        std::vector<engine::SceneObject*> out = active.List;
        // Going backwards keeps the order of a single-template pool: with A and then B taken, B is
        // queued first and A last, so the next Take gives A again.
        for (auto it = out.rbegin(); it != out.rend(); ++it) Queue(type, *it);
    }
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::PoolManager)

#pragma once
// Managers: one live instance per type, registered when created and reached through Instance().
#include <string>

#include "engine/scene/Scene.h"

namespace CorvaneSDKSlim {

class ISingelton {
public:
    virtual ~ISingelton() = default;
    virtual bool IsSingletonLogsEnabled() const = 0;
    virtual void SetIsSingletonLogsEnabled(bool i_Enabled) = 0;
};

// Base of every singleton component: a creation handler its subclasses may extend.
template <class T>
class SingletonBase : public engine::Component {
protected:
    void Awake() override {}
};

template <class T>
class Singleton : public SingletonBase<Singleton<T>>, public ISingelton {
public:
    // The registered instance; else the first one in the scene; else a new one on a new object
    // named "[Singleton] " + the type name.
    static T* Instance() {
        if (s_Instance && !s_Instance->IsDestroyed()) return s_Instance;
        s_Instance = nullptr;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        if (T* found = scene->FindComponent<T>(true)) {
            s_Instance = found;
            return found;
        }
        engine::SceneObject* o = scene->CreateObject(std::string("[Singleton] ") + std::string(T::kTypeName));
        T* created = o->AddComponent<T>();
        s_Instance = created;
        return created;
    }
    // True while no live instance is registered; never creates one.
    static bool IsInstanceNull() { return !s_Instance || s_Instance->IsDestroyed(); }

    bool IsSingletonLogsEnabled() const override { return m_IsSingletonLogsEnabled; }
    void SetIsSingletonLogsEnabled(bool i_Enabled) override { m_IsSingletonLogsEnabled = i_Enabled; }

    bool DontDestroyLoad = false;

    void Reflect(engine::Reflector& r) override;

protected:
    // Registers this instance, or removes a duplicate's whole object before it initialises.
    void Awake() final {
        SingletonBase<Singleton<T>>::Awake();
        if (IsInstanceNull()) {
            s_Instance = static_cast<T*>(this);
        } else if (s_Instance != static_cast<T*>(this)) {
            m_IsDestroyed = true;
            this->GetScene().Destroy(this->GetSceneObject());
            return;
        }
        if (DontDestroyLoad) {
            engine::SceneObject& o = this->GetSceneObject();
            if (o.Parent()) o.SetParent(nullptr, true);
            o.SetKeepOnClear(true);
        }
        OnAwakeEvent();
    }
    // The subclass's initialisation, run once by the registered instance.
    virtual void OnAwakeEvent() {}
    void OnDestroy() override {
        if (s_Instance == static_cast<T*>(this)) s_Instance = nullptr;
    }

    bool m_IsSingletonLogsEnabled = false;
    bool m_IsDestroyed = false;

private:
    static inline T* s_Instance = nullptr;
};

}  // namespace CorvaneSDKSlim

#include "engine/assets/Reflector.h"

template <class T>
void CorvaneSDKSlim::Singleton<T>::Reflect(engine::Reflector& r) {
    r("DontDestroyLoad", DontDestroyLoad);
}

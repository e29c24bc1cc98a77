#pragma once
// A behaviour attached to a scene object. The scene calls the lifecycle hooks in this order:
//   Awake (once, when the object is first active) -> OnEnable -> Start (before its first Update)
//   -> FixedUpdate / Update / LateUpdate every frame while active and enabled -> OnDisable
//   -> OnDestroy (once, at the end of the frame in which Destroy was asked).
// Within one creation batch and within each frame phase, components run in ascending
// ExecutionOrder(), then in creation order.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;
class Reflector;
class Collider;
struct Collision;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Name of the registered type (templates refer to components by it).
    virtual std::string_view TypeName() const = 0;
    virtual int ExecutionOrder() const { return 0; }
    // Visits the fields that templates and configuration may set.
    virtual void Reflect(Reflector&) {}

    SceneObject& GetSceneObject() const { return *m_Object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool i_Enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_Destroyed; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool i_IncludeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Named delayed calls: a pending call is cancelled by the same name.
    void Invoke(std::string_view i_Name, float i_Delay, std::function<void()> i_Call, bool i_Unscaled = false);
    void CancelInvoke(std::string_view i_Name);
    void CancelInvoke();
    bool IsInvoking(std::string_view i_Name) const;

    // Routines stop when the component is destroyed or its object becomes inactive.
    RoutineHandle StartRoutine(Routine i_Routine);
    void StopRoutine(RoutineHandle i_Handle);
    void StopAllRoutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact hooks (raised by the physics layer after each step).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;  // OnEnable ran and OnDisable has not since
    bool m_Destroyed = false;
    uint64_t m_Sequence = 0;      // creation order, the tie-break of execution order
};

}  // namespace engine

// Declares the registered type name inside a component class body.
#define ENGINE_COMPONENT(T)                                         \
public:                                                             \
    static constexpr std::string_view kTypeName = #T;               \
    std::string_view TypeName() const override { return kTypeName; } \
                                                                    \
private:

#pragma once
// A candidate view for the camera brain: where to be and where to look. The live virtual
// camera (enabled, object active) with the highest priority drives the camera; among equals,
// the one enabled last wins. Template form:
//   { "type": "VirtualCamera", "priority": 10, "follow": "Player", "followOffset": [-8, 2, 0],
//     "damping": 0.3, "lookAt": "Player", "lookAtDamping": 0.1, "fieldOfView": 40 }
// "follow" and "lookAt" name scene objects, found when the camera first needs them.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class SceneObject;

class VirtualCamera : public Component {
    ENGINE_COMPONENT(VirtualCamera)
public:
    struct State {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 60;
        float orthographicSize = 5;
    };

    ~VirtualCamera() override;
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The live virtual camera of a scene that should drive its camera, or null.
    static VirtualCamera* Highest(const Scene& i_Scene);
    static bool IsLive(const VirtualCamera* i_Camera);

    int Priority() const { return m_Priority; }
    void SetPriority(int i_Priority) { m_Priority = i_Priority; }
    // Follow: the camera sits at the target's position plus the world-space offset.
    Transform* Follow() const;
    void SetFollow(Transform* i_Target);
    const Vec3& FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(const Vec3& i_Offset) { m_FollowOffset = i_Offset; }
    // Seconds for the position to close about two thirds of the gap to its goal (0 snaps).
    float Damping() const { return m_Damping; }
    void SetDamping(float i_Seconds) { m_Damping = i_Seconds; }
    // Look-at: the camera turns to face the target (else it keeps its own rotation).
    Transform* LookAt() const;
    void SetLookAt(Transform* i_Target);
    float LookAtDamping() const { return m_LookAtDamping; }
    void SetLookAtDamping(float i_Seconds) { m_LookAtDamping = i_Seconds; }
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float i_Degrees) { m_FieldOfView = i_Degrees; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float i_Size) { m_OrthographicSize = i_Size; }

    // Moves towards the goals over i_Delta seconds and answers the new state. The first update
    // after InvalidateState (or after going live) lands on the goals at once.
    const State& UpdateState(float i_Delta);
    void InvalidateState() { m_StateValid = false; }
    const State& GetState() const { return m_State; }

private:
    void OnObjectDestroyed(SceneObject& i_Object);
    void ResolveNames() const;

    int m_Priority = 10;
    std::string m_FollowName;
    std::string m_LookAtName;
    mutable Transform* m_Follow = nullptr;
    mutable Transform* m_LookAt = nullptr;
    mutable bool m_NamesResolved = false;
    Vec3 m_FollowOffset{0};
    float m_Damping = 0;
    float m_LookAtDamping = 0;
    float m_FieldOfView = 60;
    float m_OrthographicSize = 5;
    State m_State;
    bool m_StateValid = false;
    bool m_Subscribed = false;
    uint64_t m_EnabledSequence = 0;
};

}  // namespace engine

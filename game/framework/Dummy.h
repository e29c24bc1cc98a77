#pragma once
// The idle figure dancing on the arena while the welcome screen shows.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Animator;
}

class Dummy : public engine::Component {
    ENGINE_COMPONENT(Dummy)
public:
    // Moves the animated figure to a world position.
    void SetDummyPosition(const engine::Vec3& i_Position);
    engine::Animator* GetAnimator() const { return m_Animator; }

protected:
    void Awake() override;
    // Each time it shows: the "Dance" trigger with a random "DanceType" of 0, 1 or 2.
    void OnEnable() override;

private:
    engine::Animator* m_Animator = nullptr;
};

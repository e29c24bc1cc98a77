#pragma once
// Shows the background of the current level (levels cycle through them), sets the sky and fog to
// match, and while a level is being played drifts the layers of that background against the
// player's movement (parallax) when the configuration asks for it.
#include <vector>

#include "engine/scene/ComponentRegistry.h"

class Background;

class BackgroundManager : public engine::Component {
    ENGINE_COMPONENT(BackgroundManager)
public:
    void ResetBG();

    int ActiveIndex() const { return m_ActiveIndex; }
    bool CanMove() const { return m_CanMove; }
    const std::vector<Background*>& Backgrounds() const { return m_BackGrounds; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLevelStarted() { m_CanMove = true; }
    void OnGameReset() { m_CanMove = false; }

    std::vector<Background*> m_BackGrounds;
    bool m_CanMove = false;
    int m_ActiveIndex = 0;
};

#pragma once
// Developer view of one level's arena: builds the arena the given level plays, with both fighters
// standing on their spawn points, without starting a duel (no turns, no HUD). Keys:
//   K  knocks the player's fighter over      L  knocks the opponent over
//   N  next level's arena                    B  previous level's arena
#include "engine/scene/ComponentRegistry.h"

class LevelDebugView : public engine::Component {
    ENGINE_COMPONENT(LevelDebugView)
public:
    // Knock-over push (impulse per body part) given by the keys.
    static constexpr float kKnockUp = 15;
    static constexpr float kKnockBack = 20;

    // Adds the view to the game scene; it takes over once the boot has built the first level.
    // i_LevelNumber is 1-based, as stored; the level's first arena variant is shown.
    static LevelDebugView* Open(engine::Scene& i_Scene, int i_LevelNumber);

    int LevelNumber() const { return m_LevelNumber; }
    // Rebuilds the view for another level.
    void ShowLevel(int i_LevelNumber);
    // Knocks one fighter over with a push away from the other.
    void KnockOver(bool i_Player);

protected:
    void Update() override;

private:
    int m_LevelNumber = 1;
    bool m_Shown = false;
};

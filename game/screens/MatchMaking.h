#pragma once
// Finds the opponent before each duel: a list of fake opponents spins to the right and glides
// to rest on one panel; that opponent's look goes onto the computer fighter and its portrait,
// name and flag onto the enemy health bar, "OPPONENT FOUND" shows, and after StartGameDelay
// seconds of unscaled time the duel starts.
//
//   closed    - panel hidden (between levels, and once the duel has started)
//   spinning  - panel shown, the list gliding; "FINDING OPPONENT"
//   found     - the list at rest on an opponent; the duel starts when the delay has passed
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ScrollSnap;
class Text;
}  // namespace engine
class MatchMakingItem;

class MatchMaking : public engine::Component {
    ENGINE_COMPONENT(MatchMaking)
public:
    static constexpr const char* kStartGameCall = "StartGame";

    void OpenMatchMaking();
    void CloseMatchMaking();
    void RandomizeMatchMakingItems();
    void StartMatchMaking();
    // The list came to rest (the snapping list reports it).
    void GetSelectedPanel();

    bool IsOpen() const;
    MatchMakingItem* SelectedItem() const { return m_Selected; }
    engine::ScrollSnap* Scroll() const { return m_Scroll; }
    const std::vector<MatchMakingItem*>& Items() const { return m_MatchMakingItems; }
    engine::Text* FindPlayerText() const { return m_FindPlayerText; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartGame();

    engine::SceneObject* m_Container = nullptr;
    engine::ScrollSnap* m_Scroll = nullptr;
    engine::Text* m_FindPlayerText = nullptr;
    std::vector<MatchMakingItem*> m_MatchMakingItems;
    MatchMakingItem* m_Selected = nullptr;
    bool m_Spinning = false;
};

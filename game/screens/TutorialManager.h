#pragma once
// Keeps the shop tour's state: whether it still runs (stored, so it ends for good once the
// player closes the weapon shop during it) and the stage the overlay shows.
#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "screens/eTutorialStage.h"

class TutorialManager : public CorvaneSDKSlim::Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    static constexpr const char* k_IsTutorialActiveKey = "IsTutorialActive";

    static inline engine::Event<eTutorialStage> OnNextStage;
    static inline engine::Event<> onCloseTutorial;

    // Stored 0 (the default) while the tour has not been finished.
    bool IsTutorialActive() const;
    // One stage on, announced.
    void CallNextStage();
    void ResetStage() { m_CurrentStage = eTutorialStage::Stage_1; }
    // Ends the tour for good: stored as finished, the weapon shop opened, the end announced.
    void StopTutorial();

    eTutorialStage CurrentStage() const { return m_CurrentStage; }
    void SetCurrentStage(eTutorialStage i_Stage) { m_CurrentStage = i_Stage; }

private:
    eTutorialStage m_CurrentStage = eTutorialStage::Stage_1;
};

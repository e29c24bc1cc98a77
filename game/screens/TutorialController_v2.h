#pragma once
// The shop tour's overlay: while shown, it picks the tour type by the stored level and shows the
// visuals of the stage the tutorial manager is at, following each advance; the shop's list does
// not scroll meanwhile.
#include <vector>

#include "engine/scene/Component.h"
#include "screens/TutorialStageData.h"

namespace engine {
class ScrollRect;
}

class TutorialController_v2 : public engine::Component {
    ENGINE_COMPONENT(TutorialController_v2)
public:
    void Reflect(engine::Reflector& r) override;
    void BindRefs();

    void TutorialVisibility(bool i_Visible);
    // Hides the visuals of every stage of the active type.
    void HideAllStageData();
    // Hides the visuals of every stage and the tabs of every type.
    void hideAllInitialData();
    void ResetTabs();

    eTutorialStage Stage() const { return m_Stage; }
    eTutorialType TutorialType() const { return m_TutorialType; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNextStage(eTutorialStage i_Stage);
    void SetStage(eTutorialStage i_Stage);
    void Begin();
    static void ShowStage(StageData& i_Data, bool i_Show);
    static void ShowTabs(TutorialStageData& i_Data, bool i_Show);

    eTutorialStage m_Stage = eTutorialStage::Stage_1;
    eTutorialType m_TutorialType = eTutorialType::Hammer;
    engine::ScrollRect* m_Scroll = nullptr;
    std::vector<TutorialStageData> m_TutorialStageDatas;
    TutorialStageData* m_ActiveTutorialData = nullptr;
    bool m_Bound = false;
};

/*
 * Leads the player through the shop tutorial by showing one stage's hints at a time. Enabling the
 * overlay binds the named objects, locks vertical scrolling and schedules Begin, which picks the
 * tutorial type from the current level and shows its first stage. After that, TutorialManager's
 * OnNextStage event drives SetStage. m_ActiveTutorialData points into m_TutorialStageDatas, so
 * entries must not be removed while it is in use.
 */
#include "screens/TutorialController_v2.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "screens/TutorialManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(TutorialController_v2)

using CorvaneSDKSlim::ChildRefs;

void TutorialController_v2::Reflect(engine::Reflector& r) { r("m_TutorialStageDatas", m_TutorialStageDatas); }

// Turns the names in the data into pointers once; later openings reuse them. Names that are not
// found are left out of the lists, so the show and hide loops need no null checks.
void TutorialController_v2::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    // The scroll view lies outside the overlay, so the search climbs from parent to parent until
    // one has it below, or the root is reached.
    engine::SceneObject* screen = &GetSceneObject();
    while (screen->Parent() && !screen->FindDeep("Scroll View")) screen = screen->Parent();
    engine::SceneObject* scroll = screen->FindDeep("Scroll View");
    m_Scroll = scroll ? scroll->GetComponent<engine::ScrollRect>() : nullptr;
    if (!m_Scroll) ChildRefs::Require<engine::ScrollRect>(*this, "Scroll View");
    // The stage visuals are the overlay's own children, named in the data.
    for (TutorialStageData& type : m_TutorialStageDatas) {
        type.m_Tabs.clear();
        for (const std::string& name : type.StageTabs)
            if (engine::SceneObject* o = ChildRefs::RequireObject(*this, name)) type.m_Tabs.push_back(o);
        for (StageData& stage : type.TutorialStagesDatas) {
            stage.m_Images.clear();
            stage.m_Objects.clear();
            for (const std::string& name : stage.StageImages)
                if (auto* image = ChildRefs::Require<engine::Image>(*this, name)) stage.m_Images.push_back(image);
            for (const std::string& name : stage.StageObjects)
                if (engine::SceneObject* o = ChildRefs::RequireObject(*this, name)) stage.m_Objects.push_back(o);
        }
    }
}

void TutorialController_v2::TutorialVisibility(bool i_Visible) { GetSceneObject().SetActive(i_Visible); }

// Images are hidden through alpha and stay active, so a hidden one still catches touches and
// blocks what lies under it. Objects are simply switched on or off.
void TutorialController_v2::ShowStage(StageData& i_Data, bool i_Show) {
    for (engine::Image* image : i_Data.m_Images) {
        image->SetAlpha(i_Show ? 1.0f : 0.0f);
        // A shown hint lets the touch through to the slot it points at.
        image->SetRaycastTarget(!i_Show);
    }
    for (engine::SceneObject* o : i_Data.m_Objects) o->SetActive(i_Show);
}

void TutorialController_v2::ShowTabs(TutorialStageData& i_Data, bool i_Show) {
    for (engine::SceneObject* o : i_Data.m_Tabs) o->SetActive(i_Show);
}

void TutorialController_v2::HideAllStageData() {
    if (!m_ActiveTutorialData) return;
    for (StageData& stage : m_ActiveTutorialData->TutorialStagesDatas) ShowStage(stage, false);
}

// Covers every tutorial type, unlike HideAllStageData, because the type shown at the last opening
// may not be the one chosen now.
void TutorialController_v2::hideAllInitialData() {
    for (TutorialStageData& type : m_TutorialStageDatas) {
        for (StageData& stage : type.TutorialStagesDatas) ShowStage(stage, false);
        ShowTabs(type, false);
    }
}

void TutorialController_v2::ResetTabs() {
    for (TutorialStageData& type : m_TutorialStageDatas) ShowTabs(type, false);
}

void TutorialController_v2::OnEnable() {
    BindRefs();
    TutorialManager::OnNextStage.Subscribe(this, &TutorialController_v2::OnNextStage);
    if (!TutorialManager::IsInstanceNull()) TutorialManager::Instance()->SetCurrentStage(eTutorialStage::Stage_1);
    if (m_Scroll) m_Scroll->SetVertical(false);
    // A beat later, so the shop has laid out its tabs for this opening first.
    Invoke("Begin", 0.01f, [this] { Begin(); }, true);
}

// Begin is cancelled in case the overlay closes before the delay is over; it would otherwise show
// hints on a closed overlay. Scrolling is given back here, since OnEnable took it away.
void TutorialController_v2::OnDisable() {
    CancelInvoke("Begin");
    if (m_Scroll) m_Scroll->SetVertical(true);
    TutorialManager::OnNextStage.Unsubscribe(this, &TutorialController_v2::OnNextStage);
}

void TutorialController_v2::Begin() {
    hideAllInitialData();
    const int level = CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel();
    // Levels up to 2 get the Hammer tutorial, level 3 and later the RPG one.
    m_TutorialType = level > 2 ? eTutorialType::RPG : eTutorialType::Hammer;
    // Cleared first, so that a type without data leaves no tutorial active instead of the previous
    // one; SetStage then only stores the stage.
    m_ActiveTutorialData = nullptr;
    for (TutorialStageData& type : m_TutorialStageDatas)
        if (type.TutorialType == m_TutorialType) {
            m_ActiveTutorialData = &type;
            break;
        }
    if (m_ActiveTutorialData) ShowTabs(*m_ActiveTutorialData, true);
    SetStage(eTutorialStage::Stage_1);
}

void TutorialController_v2::OnNextStage(eTutorialStage i_Stage) { SetStage(i_Stage); }

// Hides all stages of the active type before showing the first entry that matches, so hints never
// pile up. A stage without an entry shows no hints.
void TutorialController_v2::SetStage(eTutorialStage i_Stage) {
    m_Stage = i_Stage;
    if (!m_ActiveTutorialData) return;
    HideAllStageData();
    for (StageData& stage : m_ActiveTutorialData->TutorialStagesDatas)
        if (stage.Stage == i_Stage) {
            ShowStage(stage, true);
            break;
        }
    // From the second stage on, the tabs of all types are visible, not just the active one's.
    // Moving to another stage does not hide them; the next Begin does.
    if (i_Stage == eTutorialStage::Stage_2)
        for (TutorialStageData& type : m_TutorialStageDatas) ShowTabs(type, true);
}

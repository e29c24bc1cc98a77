#pragma once
// The screen a won level opens: 150 coins (claimable x multiplier through a video, or declined),
// and the progress towards the next shop item, which once complete is offered for a video with
// 300 coins, or lost. Closing it resets the game; after level 2 won, with the shop tutorial
// still pending, it leads into the weapon shop over the welcome screen.
//
// Views: progress (fill running, claim and No Thanks shown) -> complete (the item offered, Get
// Skin and Lose Skin shown) when the fill reaches 1; cash (no fill) when no item is left to earn.
#include "engine/tween/Tween.h"
#include "screens/LevelCompletedScreenBase.h"

namespace engine {
class Image;
}
class ItemData;

namespace CorvaneSDKSlim {

class ExtendedButton_RV;

class Screen_LevelCompletedReward : public LevelCompletedScreenBase {
    ENGINE_COMPONENT(Screen_LevelCompletedReward)
public:
    static constexpr int kMoneyToReceive = 150;
    static constexpr const char* kPlacement = "LevelCompleted_ClaimRV";
    // The level after whose win the shop tutorial begins is this one minus 1.
    static constexpr int kTutorialShopLevel = 3;

    float m_FillDuration = 1.0f;

    Screen_LevelCompletedReward() { m_MoneyToReceive = kMoneyToReceive; }
    void Reflect(engine::Reflector& r) override;
    void SetRefs() override;

    // Progress to the item to fill: 1 - (Rc - N) / (Rc - Rp); 1 when the two levels meet.
    static float Progress(int i_WonLevel, int i_RequiredLevel, int i_PreviousRequiredLevel);

    float FillProgression() const { return m_FillProgression; }
    const ItemData* CurrentItemToFill() const { return m_CurrentItemToFill; }
    ExtendedButton_RV* GetSkinButton() const { return m_GetSkinButton; }
    ExtendedButton_FadeAnim* LoseSkinButton() const { return m_LoseSkinButton; }
    bool IsCompleteViewShown() const;
    bool IsCashViewShown() const;

protected:
    void OnEnable() override;
    void OnScreenOpenEnd() override;
    void AfterClose() override;
    const char* LevelTextName() const override { return "Title Level"; }

private:
    enum class eView { Progress, Complete, Cash };
    void ShowView(eView i_View);
    void RunFill();
    void OnFillStep(float i_Value);
    void OnFillComplete();
    void OnGetItemResult(eRewardVideoCallResult i_Result);
    void OnGetItemSuccess();
    void OnLoseSkin() { Close(); }
    static bool IsShopTutorialActive();

    engine::Image* m_RewardSkinSilhouette = nullptr;
    engine::Image* m_RewardSkinFill = nullptr;
    engine::Image* m_RewardSkinSilhouetteComplete = nullptr;
    engine::Image* m_RewardSkinFillComplete = nullptr;
    CollectableSender* m_RewardCoinSender = nullptr;
    engine::SceneObject* m_TitleComplete = nullptr;
    engine::SceneObject* m_TitleNewSkin = nullptr;
    engine::SceneObject* m_CashRoot = nullptr;
    engine::SceneObject* m_SkinFillProgressRoot = nullptr;
    engine::SceneObject* m_SkinFillCompleteRoot = nullptr;
    ExtendedButton_RV* m_GetSkinButton = nullptr;
    ExtendedButton_FadeAnim* m_LoseSkinButton = nullptr;
    engine::SceneObject* m_ClaimButtonParent = nullptr;
    engine::SceneObject* m_NoThanksParent = nullptr;
    engine::Text* m_FillProgressionText = nullptr;
    engine::SceneObject* m_UnlockSkinParticles = nullptr;
    engine::SceneObject* m_UnlockSkinParticlesIdle = nullptr;
    engine::Tween m_FillTween;
    engine::Tween m_FillSkinScaler;
    float m_FillProgression = 0;
    int m_ShownPercent = -1;
    eView m_View = eView::Progress;
    bool m_IsItemClaimed = false;
    const ItemData* m_CurrentItemToFill = nullptr;
    const ItemData* m_PreviousItemToFill = nullptr;
};

}  // namespace CorvaneSDKSlim

/*
 * Runs the level-completed screen that also fills a picture of the next shop item. OnEnable puts
 * the screen back to an empty progress view, and only when the opening has ended does RunFill pick
 * the item and start the fill tween. The tween's end leads to the complete view if the fill
 * reached 1; with no item to fill, RunFill goes straight to the cash view. From the complete view
 * a watched video pays coins and unlocks the item, while declining just closes the screen.
 * m_CurrentItemToFill and m_FillProgression, set by RunFill, carry the choice through to the later
 * callbacks.
 */
#include "screens/Screen_LevelCompletedReward.h"

#include "screens/TutorialManager.h"

#include <string>

#include "economy/CollectableSender.h"
#include "economy/ShopManager.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Button_ClaimMoney_RV_1.h"
#include "screens/TutorialManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton_RV.h"
#include "ui/MenuManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_LevelCompletedReward)

namespace CorvaneSDKSlim {

void Screen_LevelCompletedReward::Reflect(engine::Reflector& r) {
    LevelCompletedScreenBase::Reflect(r);
    r("m_FillDuration", m_FillDuration);
}

// The base call comes first because the parents of the claim and No Thanks buttons are taken from
// inherited members. Each may be null, so the rest of the class checks these pointers before use.
void Screen_LevelCompletedReward::SetRefs() {
    LevelCompletedScreenBase::SetRefs();
    m_RewardSkinSilhouette = ChildRefs::Require<engine::Image>(*this, "Reward Skin Silhouette");
    m_RewardSkinFill = ChildRefs::Require<engine::Image>(*this, "Reward Skin Fill");
    m_RewardSkinSilhouetteComplete = ChildRefs::Require<engine::Image>(*this, "Reward Skin Silhouette Complete");
    m_RewardSkinFillComplete = ChildRefs::Require<engine::Image>(*this, "Reward Skin Fill Complete");
    m_RewardCoinSender = ChildRefs::Require<CollectableSender>(*this, "Reward Coins");
    m_TitleComplete = ChildRefs::RequireObject(*this, "Title Complete");
    m_TitleNewSkin = ChildRefs::RequireObject(*this, "Title New Skin");
    m_CashRoot = ChildRefs::RequireObject(*this, "Cash Root");
    m_SkinFillProgressRoot = ChildRefs::RequireObject(*this, "Skin Fill Progress Root");
    m_SkinFillCompleteRoot = ChildRefs::RequireObject(*this, "Skin Fill Complete Root");
    m_GetSkinButton = ChildRefs::Require<ExtendedButton_RV>(*this, "Get Skin Button");
    m_LoseSkinButton = ChildRefs::Require<ExtendedButton_FadeAnim>(*this, "Lose Skin Button");
    m_ClaimButtonParent = m_ClaimRV ? &m_ClaimRV->GetSceneObject() : nullptr;
    m_NoThanksParent = m_NoThanks ? &m_NoThanks->GetSceneObject() : nullptr;
    m_FillProgressionText = ChildRefs::Require<engine::Text>(*this, "Fill Progression Text");
    m_UnlockSkinParticles = ChildRefs::RequireObject(*this, "Unlock Skin Particles");
    m_UnlockSkinParticlesIdle = ChildRefs::RequireObject(*this, "Unlock Skin Particles Idle");
}

// Measures how far the won level lies between the previous item's level and the next one's. With
// previous 2, required 5 and won 3 it gives 1 - 2/3, about 0.33. The early return also covers
// equal levels, which would otherwise divide by zero. There is no lower clamp, so the won level is
// expected not to lie below the previous required level.
float Screen_LevelCompletedReward::Progress(int i_WonLevel, int i_RequiredLevel, int i_PreviousRequiredLevel) {
    if (i_WonLevel >= i_RequiredLevel || i_RequiredLevel == i_PreviousRequiredLevel) return 1.0f;
    return 1.0f - static_cast<float>(i_RequiredLevel - i_WonLevel) / static_cast<float>(i_RequiredLevel - i_PreviousRequiredLevel);
}

void Screen_LevelCompletedReward::OnEnable() {
    m_IsItemClaimed = false;
    // A fill left over from an earlier opening is killed before the view is reset, so that it
    // cannot go on writing to the bar and the text.
    m_FillTween.Kill(false);
    LevelCompletedScreenBase::OnEnable();
    // The item's video pays twice the screen's own amount, 2 * 150 = 300, so changing
    // kMoneyToReceive changes both rewards.
    if (m_RewardCoinSender) m_RewardCoinSender->Set(2 * m_MoneyToReceive);
    ShowView(eView::Progress);
    if (m_RewardSkinFill) m_RewardSkinFill->SetFillAmount(0);
    if (m_FillProgressionText) m_FillProgressionText->SetText("0%");
}

// Switches every view-dependent object in one place, so the views cannot overlap. The claim and No
// Thanks buttons belong to both the progress and the cash view, which is why they depend on "not
// complete" rather than on one view. Only the complete view goes on to bind its buttons and punch
// the silhouette.
void Screen_LevelCompletedReward::ShowView(eView i_View) {
    m_View = i_View;
    const bool complete = i_View == eView::Complete;
    if (m_TitleComplete) m_TitleComplete->SetActive(true);
    if (m_TitleNewSkin) m_TitleNewSkin->SetActive(complete);
    if (m_SkinFillProgressRoot) m_SkinFillProgressRoot->SetActive(i_View == eView::Progress);
    if (m_SkinFillCompleteRoot) m_SkinFillCompleteRoot->SetActive(complete);
    if (m_CashRoot) m_CashRoot->SetActive(i_View == eView::Cash);
    if (m_GetSkinButton) m_GetSkinButton->GetSceneObject().SetActive(complete);
    if (m_LoseSkinButton) m_LoseSkinButton->GetSceneObject().SetActive(complete);
    if (m_ClaimButtonParent) m_ClaimButtonParent->SetActive(!complete);
    if (m_NoThanksParent) m_NoThanksParent->SetActive(!complete);
    if (m_UnlockSkinParticles) m_UnlockSkinParticles->SetActive(complete);
    if (m_UnlockSkinParticlesIdle) m_UnlockSkinParticlesIdle->SetActive(complete);
    if (!complete) return;
    // Bound once they are shown: a hidden button's fade-in and video tracking would not run.
    if (m_GetSkinButton)
        m_GetSkinButton->Setup([this](eRewardVideoCallResult r) { OnGetItemResult(r); }, [this] { OnGetItemSuccess(); },
                               [this] { SetButtonsInteractivityOn(); }, kPlacement);
    if (m_LoseSkinButton) m_LoseSkinButton->Setup(NoThanksTween(), [this] { OnLoseSkin(); });
    if (m_RewardSkinSilhouetteComplete) {
        // The earlier punch is ended first, so two tweens never scale the same transform at once.
        m_FillSkinScaler.Kill(true);
        m_FillSkinScaler =
            engine::Tweens::PunchScale(m_RewardSkinSilhouetteComplete->GetTransform(), engine::Vec3(0.2f, 0.2f, 0), 0.35f, 6, 0.6f)
                .SetUpdate(true);
    }
}

bool Screen_LevelCompletedReward::IsCompleteViewShown() const { return m_View == eView::Complete; }
bool Screen_LevelCompletedReward::IsCashViewShown() const { return m_View == eView::Cash; }

// The fill waits for the end of the opening, so the player sees it start from 0% instead of
// missing part of it during the transition.
void Screen_LevelCompletedReward::OnScreenOpenEnd() {
    LevelCompletedScreenBase::OnScreenOpenEnd();
    RunFill();
}

void Screen_LevelCompletedReward::RunFill() {
    // The stored level has already moved on to the next one: a current level of 3 means level 2
    // was just won.
    const int won = StorageManager::Instance()->CurrentLevel() - 1;
    ShopManager* shop = ShopManager::Instance();
    m_CurrentItemToFill = shop->GetItemToFill(won);
    m_PreviousItemToFill = shop->GetPreviousItemToFill(won);
    if (!m_CurrentItemToFill) {
        ShowView(eView::Cash);
        return;
    }
    // Skins have no reward picture of their own: their shop portrait stands in.
    const std::string& reward = m_CurrentItemToFill->RewardSprite.name;
    const std::string& sprite = reward.empty() ? m_CurrentItemToFill->ShopSprite.name : reward;
    // If both names are empty, the four images keep the sprites they already have.
    if (!sprite.empty())
        for (engine::Image* image : {m_RewardSkinSilhouette, m_RewardSkinFill, m_RewardSkinSilhouetteComplete, m_RewardSkinFillComplete})
            if (image) image->SetSprite(sprite);
    // Without an item below the won level the progress counts from level 0.
    const int previous = m_PreviousItemToFill ? m_PreviousItemToFill->RequiredLevel : 0;
    m_FillProgression = Progress(won, m_CurrentItemToFill->RequiredLevel, previous);
    // A fill that will reach 1 ends in the item offer, so claim and No Thanks are locked before
    // the tween starts; otherwise a tap during the fill could close the screen before the offer
    // appears. A partial fill leaves them usable.
    if (m_FillProgression >= 1) {
        if (m_ClaimRV && m_ClaimRV->ClaimButton()) m_ClaimRV->ClaimButton()->SetInteractable(false);
        if (m_NoThanks) m_NoThanks->SetInteractable(false);
    }
    // No real percentage equals -1, so the first step writes its text even at 0%.
    m_ShownPercent = -1;
    m_FillTween = engine::Tweens::Value(0, m_FillProgression, m_FillDuration, [this](float v) { OnFillStep(v); })
                      .SetUpdate(true)
                      .SetLink(GetSceneObject())
                      .OnComplete([this] { OnFillComplete(); });
}

// Moves the bar on each step but rewrites the text only when the whole percentage changes. The
// cast cuts off the fraction: 0.337 shows as 33%, and 100% appears only when the value reaches 1.
void Screen_LevelCompletedReward::OnFillStep(float i_Value) {
    if (m_RewardSkinFill) m_RewardSkinFill->SetFillAmount(i_Value);
    const int percent = static_cast<int>(i_Value * 100);
    if (percent == m_ShownPercent || !m_FillProgressionText) return;
    m_ShownPercent = percent;
    m_FillProgressionText->SetText(std::to_string(percent) + "%");
}

// A partial fill ends here without a change: the progress view stays, with its coins still to
// claim or decline.
void Screen_LevelCompletedReward::OnFillComplete() {
    if (m_FillProgression >= 1) ShowView(eView::Complete);
}

// Only blocks the buttons while the video runs; nothing is paid here. The reward waits for
// OnGetItemSuccess, and the third callback given to Setup turns the buttons back on.
void Screen_LevelCompletedReward::OnGetItemResult(eRewardVideoCallResult i_Result) {
    if (i_Result == eRewardVideoCallResult::Success) SetButtonsInteractivityOff(true);
}

void Screen_LevelCompletedReward::OnGetItemSuccess() {
    // Guards against a repeated success callback, which would pay the coins twice. OnEnable clears
    // the flag for the next opening.
    if (m_IsItemClaimed) return;
    m_IsItemClaimed = true;
    const ItemData* item = m_CurrentItemToFill;
    // ClaimFinished normally runs from the sender's callback. When there is no sender, or Send
    // returns false, it is called directly so that the screen still finishes.
    if (!m_RewardCoinSender || !m_RewardCoinSender->Send([this] { ClaimFinished(); })) ClaimFinished();
    ResetButtonsState();
    PlayConfetti();
    if (item) ShopManager::Instance()->UnlockItem(*item);
}

bool Screen_LevelCompletedReward::IsShopTutorialActive() {
    return !TutorialManager::IsInstanceNull() && TutorialManager::Instance()->IsTutorialActive();
}

void Screen_LevelCompletedReward::AfterClose() {
    LevelCompletedScreenBase::AfterClose();
    // Uses the level already advanced by the win, so only the win of level 2 passes. The welcome
    // screen is opened before the shop, so that the shop comes second, over it.
    if (StorageManager::Instance()->CurrentLevel() != kTutorialShopLevel || !IsShopTutorialActive()) return;
    MenuManager::Instance()->OpenWelcomeScreen();
    ShopManager::Instance()->OpenShop(eItemType::Weapon);
}

}  // namespace CorvaneSDKSlim

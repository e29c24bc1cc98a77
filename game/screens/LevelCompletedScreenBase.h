#pragma once
// What both level-completed screens share: the level text, the claim group with its needle and
// video, the No Thanks button that fades in and flies the plain reward, and the close half a
// second after the coins have landed. When the close ends, the game resets for the next level.
//
// Life per opening: enabled (buttons bound, amounts set) -> claiming or declining (buttons reset,
// coins flying) -> claim finished (close after 0.5 s) -> closed (game reset).
#include "combat/TweenData.h"
#include "services/eRewardVideoCallResult.h"
#include "ui/MenuScreenBase.h"

namespace engine {
class Text;
}
class CollectableSender;

namespace CorvaneSDKSlim {

class Button_ClaimMoney_RV_1;
class ExtendedButton_FadeAnim;

class LevelCompletedScreenBase : public MenuScreenBase {
public:
    static constexpr float kCloseDelay = 0.5f;

    void SetRefs() override;

    Button_ClaimMoney_RV_1* ClaimGroup() const { return m_ClaimRV; }
    ExtendedButton_FadeAnim* NoThanks() const { return m_NoThanks; }
    CollectableSender* NoThanksSender() const { return m_CoinSender; }
    int MoneyToReceive() const { return m_MoneyToReceive; }

    // The decline buttons' fade-in from the menu settings.
    static TweenData NoThanksTween();
    // "LEVEL " + the stored current level.
    static std::string LevelText();

protected:
    void OnEnable() override;
    void OnScreenCloseEnd() override;

    virtual const char* LevelTextName() const = 0;
    // After the close: the game resets (the reward screen adds the tutorial hop).
    virtual void AfterClose();

    void OnNoThanks();
    void OnClaimResult(eRewardVideoCallResult i_Result);
    void OnClaimSuccess();
    void OnClaimFailed() { SetButtonsInteractivityOn(); }
    void ClaimFinished();
    void PlayConfetti();

    engine::Text* m_LevelNumber = nullptr;
    Button_ClaimMoney_RV_1* m_ClaimRV = nullptr;
    ExtendedButton_FadeAnim* m_NoThanks = nullptr;
    CollectableSender* m_CoinSender = nullptr;
    std::vector<engine::SceneObject*> m_Confetti;
    int m_MoneyToReceive = 0;
    bool m_IsClosing = false;
};

}  // namespace CorvaneSDKSlim

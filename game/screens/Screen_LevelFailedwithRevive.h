#pragma once
// The revive offer of a level that failed with a continue left: a countdown over a circle, a
// video that continues the level, and No Thanks (or the countdown running out) for game over.
//
// Life: counting (the tween runs) -> video showing (countdown paused, buttons blocked) ->
// revived (level continues, screen closes) | back to counting (closed without reward) |
// game over (declined or out of time).
#include <string>

#include "engine/tween/Tween.h"
#include "services/eRewardVideoCallResult.h"
#include "ui/MenuScreenBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CorvaneSDKSlim {

class ExtendedButton_FadeAnim;
class ExtendedButton_RV;

class Screen_LevelFailedwithRevive : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_LevelFailedwithRevive)
public:
    static constexpr const char* kPlacement = "LevelFailedRevive_ReviveRV";

    void SetRefs() override;

    // The countdown text for the seconds left: whole seconds rounded up.
    static std::string ReviveTimeText(float i_SecondsLeft);

    float SecondsLeft() const { return m_CurrReviveDuration; }
    ExtendedButton_RV* ReviveButton() const { return m_ReviveButton; }
    bool IsCountdownPlaying() const { return m_CircleTween.IsPlaying(); }
    int TextPops() const { return m_TextPops; }

protected:
    void OnEnable() override;

private:
    void StartCountdown();
    void OnCountdownStep(float i_Left);
    void OnReviveResult(eRewardVideoCallResult i_Result);
    void OnReviveSuccess();
    void OnReviveFailed();
    void GameOver();

    engine::Text* m_LevelNumber = nullptr;
    engine::Image* m_RVCircle = nullptr;
    engine::Text* m_ReviveTime = nullptr;
    engine::Transform* m_ReviveTimeScaler = nullptr;
    ExtendedButton_RV* m_ReviveButton = nullptr;
    ExtendedButton_FadeAnim* m_NoThanks = nullptr;
    float m_CurrReviveDuration = 0;
    engine::Tween m_CircleTween;
    engine::Tween m_TextPop;
    int m_TextPops = 0;
    bool m_IsDone = false;
};

}  // namespace CorvaneSDKSlim

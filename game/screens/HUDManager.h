#pragma once
// The in-level overlay and the one entry point the rest of the game uses for it: the full-screen
// "Input" area that feeds the input manager, the level text, the two health bars, the weapon bar,
// the turn banner, the first-level hint, the match-making panel and the full-screen fade.
//
// Per level: level started -> match-making spins (weapon bar and health bars hidden) -> the
// opponent is found -> the duel starts (bars shown) -> level finished or reset -> bars, banner,
// hint and panel hidden again.
#include <memory>
#include <string_view>

#include "engine/tween/Tween.h"
#include "framework/Singleton.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
namespace CorvaneSDKSlim {
class ExtendedButton;
class ScreenFade;
}  // namespace CorvaneSDKSlim
class HealthManager;
class HowToPlay;
class MatchMaking;
class PopText;
class ProgressBar;
class WeaponSelectionManager;

class HUDManager : public CorvaneSDKSlim::Singleton<HUDManager> {
    ENGINE_COMPONENT(HUDManager)
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    static constexpr const char* kLevelTextPrefix = "LEVEL ";

    // --- visibility and content ---
    void WeaponSelectionVisibility(bool i_Visible);
    void HealthVisibility(bool i_Visible);
    void SetTutorialVisibility(bool i_Visible);
    void ChangeTutorialText(std::string_view i_Text);
    void ChangeTutorial(int i_StateHash);
    // Hiding also resets the banner.
    void PopTextVisibility(bool i_Visible);
    void ChangePopText(std::string_view i_Text);
    void PlayPopText();
    void SetLevelTextVisibility(bool i_Visible);
    void OpenProgressBar();
    void CloseProgressBar();
    void SetProgressBarProgress(float i_Progress);

    // --- health bars ---
    void ResetHealthBar();
    void SetPlayerHealth(float i_Health);
    void SetEnemyHealth(float i_Health);
    void ChangeAIHealthProperties(SpritePtr i_Icon, const std::string& i_Name, SpritePtr i_Flag);
    void SetPlayerHealthProp();

    // --- weapons, match-making, the overlay ---
    void SetUnlockedWeapons();
    void StartMatchMaking();
    void CloseMatchMaking();
    void Open(bool i_Animate);
    void Close(bool i_Animate);
    engine::Image* GetFadeImage() const;

    engine::Transform* DefaultCoinsTarget() const { return m_DefaultCoinsTarget; }
    ::HealthManager* HealthManager() const { return m_HealthManager; }
    WeaponSelectionManager* WeaponManager() const { return m_WeaponSelection; }
    ::MatchMaking* GetMatchMaking() const { return m_MatchMaking; }
    PopText* GetPopText() const { return m_PopUpText; }
    HowToPlay* Tutorial() const { return m_Tutorial; }
    engine::Text* LevelText() const { return m_LevelText; }
    CorvaneSDKSlim::ExtendedButton* InputButton() const { return m_InputButton; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    // The parts below wake after this manager when the HUD is created, and hiding one before it
    // has woken would leave it unbound; so the first reset waits until they all exist.
    void Start() override;
    void OnDisable() override;

private:
    void SetRefs();
    void OnLevelStarted();
    void OnReset();
    void OnLevelFinished();
    void RefreshLevelText();
    void FadeTo(float i_Alpha, float i_Duration);

    CorvaneSDKSlim::ExtendedButton* m_InputButton = nullptr;
    engine::Text* m_LevelText = nullptr;
    ProgressBar* m_ProgressBar = nullptr;
    engine::Canvas* m_Canvas = nullptr;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    WeaponSelectionManager* m_WeaponSelection = nullptr;
    ::HealthManager* m_HealthManager = nullptr;
    PopText* m_PopUpText = nullptr;
    ::MatchMaking* m_MatchMaking = nullptr;
    CorvaneSDKSlim::ScreenFade* m_ScreenFade = nullptr;
    HowToPlay* m_Tutorial = nullptr;
    engine::Transform* m_DefaultCoinsTarget = nullptr;
    engine::Tween m_Fade;
    bool m_Started = false;
};

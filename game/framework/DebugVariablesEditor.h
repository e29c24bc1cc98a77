#pragma once
// Developer switches. Each read-only property is on only in a debug build, with the master
// switch on and (for all but DebugMode) its own switch on, so a shipped configuration that was
// left with switches set changes nothing in a release build.
#include <array>

#include "engine/assets/TemplateLibrary.h"

namespace CorvaneSDKSlim {

class DebugVariablesEditorBase {
public:
    engine::TemplateRef FPSCounterTemplate;
    engine::TemplateRef GameLoopButtonsTemplate;
    engine::TemplateRef MediationTesterTemplate;
    engine::TemplateRef NotchDiagramTemplate;
    std::array<int, 2> LowFPSValues{0, 0};

    bool DebugMode() const;
    bool GodMode() const;
    bool EmulateLowFPS() const;
    bool ShowFPSCounter() const;
    bool ShowGameLoopButtons() const;
    bool ShowMediationTester() const;

    // Start-up of the game state machine: instantiates the debug tools whose property is on.
    void InitOnGameManagerAwakeEvent();
    // Puts the default frame rate back whenever low-FPS emulation is not in force.
    void OnEmulateLowFPSChange();

    void Reflect(engine::Reflector& r);

private:
    bool m_DebugMode = false;
    bool m_GodMode = false;
    bool m_EmulateLowFPS = false;
    bool m_ShowFPSCounter = false;
    bool m_ShowGameLoopButtons = false;
    bool m_ShowMediationTester = false;
};

class DebugVariablesEditor : public DebugVariablesEditorBase {};

}  // namespace CorvaneSDKSlim

/*
 * Filters the loaded switches through getters that all depend on DebugMode(), and spawns the tools
 * whose getter says yes. Reflect fills the private fields, so it has to run before
 * InitOnGameManagerAwakeEvent, which the game manager calls while it awakes.
 */
#include "framework/DebugVariablesEditor.h"

#include "engine/scene/Scene.h"
#include "framework/DebugBuild.h"
#include "framework/GameManagerBase.h"

namespace CorvaneSDKSlim {

bool DebugVariablesEditorBase::DebugMode() const { return kIsDebugBuild && m_DebugMode; }
bool DebugVariablesEditorBase::GodMode() const { return DebugMode() && m_GodMode; }
bool DebugVariablesEditorBase::EmulateLowFPS() const { return DebugMode() && m_EmulateLowFPS; }
bool DebugVariablesEditorBase::ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
bool DebugVariablesEditorBase::ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }
bool DebugVariablesEditorBase::ShowMediationTester() const { return DebugMode() && m_ShowMediationTester; }

void DebugVariablesEditorBase::InitOnGameManagerAwakeEvent() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    // A tool needs both its switch and a template; one that is switched on without a template is
    // skipped silently.
    auto spawn = [scene](bool i_Show, const engine::TemplateRef& i_Template) {
        if (i_Show && i_Template.IsSet()) engine::TemplateLibrary::Instantiate(i_Template, *scene);
    };
    spawn(ShowFPSCounter(), FPSCounterTemplate);
    spawn(ShowGameLoopButtons(), GameLoopButtonsTemplate);
    spawn(ShowMediationTester(), MediationTesterTemplate);
}

void DebugVariablesEditorBase::OnEmulateLowFPSChange() {
    // The getter also turns false when the master switch goes off, so calling this after either
    // change restores the default rate. While emulation is on, nothing is set here.
    if (!EmulateLowFPS()) GameManagerV1::GameManagerBase::SetDefaultFPS();
}

void DebugVariablesEditorBase::Reflect(engine::Reflector& r) {
    // The raw switches are bound, not the gated getters, so a release build still reads them.
    r("m_DebugMode", m_DebugMode);
    r("m_GodMode", m_GodMode);
    r("m_EmulateLowFPS", m_EmulateLowFPS);
    r("m_ShowFPSCounter", m_ShowFPSCounter);
    r("m_ShowGameLoopButtons", m_ShowGameLoopButtons);
    r("m_ShowMediationTester", m_ShowMediationTester);
    r("FPSCounterTemplate", FPSCounterTemplate);
    r("GameLoopButtonsTemplate", GameLoopButtonsTemplate);
    r("MediationTesterTemplate", MediationTesterTemplate);
    r("NotchDiagramTemplate", NotchDiagramTemplate);
    r("LowFPSValues", LowFPSValues);
}

}  // namespace CorvaneSDKSlim

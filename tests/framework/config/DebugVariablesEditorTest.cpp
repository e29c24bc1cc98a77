/*
 * Checks that debug switches read from JSON act just where they are allowed to. One test lets the
 * awake handler spawn tool objects into the current scene, the other lets the low-FPS handler
 * decide whether a lowered frame rate survives. Both touch process-wide state (template library,
 * current scene, target frame rate), which they put back or clear at the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/DebugBuild.h"
#include "framework/DebugVariablesEditor.h"

namespace {

TEST(DebugVariablesEditor, AwakeSpawnsOnlyTheToolsSwitchedOnInADebugBuild) {
    engine::TemplateLibrary::Clear();
    engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "DebugFPS"})"));
    engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "DebugLoopButtons"})"));
    // The template exists but no field of the JSON names it, so the missing object below comes
    // from the unset reference, not from an empty library.
    engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "DebugTester"})"));
    engine::Scene scene;
    engine::Scene* saved = engine::Scene::Current();
    engine::Scene::SetCurrent(&scene);

    CorvaneSDKSlim::DebugVariablesEditor debug;
    engine::ReadFromJson(engine::Json::parse(R"({"m_DebugMode": true, "m_ShowFPSCounter": true,
        "m_ShowGameLoopButtons": false, "m_ShowMediationTester": true,
        "FPSCounterTemplate": "DebugFPS", "GameLoopButtonsTemplate": "DebugLoopButtons"})"),
                         debug, "GameConfig.json", "Debug");
    debug.InitOnGameManagerAwakeEvent();

    EXPECT_EQ(scene.Find("DebugFPS") != nullptr, kIsDebugBuild);
    EXPECT_EQ(scene.Find("DebugLoopButtons"), nullptr) << "its switch is off";
    EXPECT_EQ(scene.Find("DebugTester"), nullptr) << "switched on, but no template is set";

    engine::Scene::SetCurrent(saved);
    engine::TemplateLibrary::Clear();
}

TEST(DebugVariablesEditor, LowFpsChangeRestoresTheDefaultRateUnlessEmulating) {
    struct Case {
        const char* json;
        bool keepsLowRate;
    };
    const Case cases[] = {
        {R"({"m_DebugMode": true, "m_EmulateLowFPS": false})", false},
        {R"({"m_DebugMode": false, "m_EmulateLowFPS": true})", false},
        {R"({"m_DebugMode": true, "m_EmulateLowFPS": true})", kIsDebugBuild},
    };
    const int saved = engine::Time::TargetFrameRate();
    for (const Case& k : cases) {
        CorvaneSDKSlim::DebugVariablesEditor debug;
        engine::ReadFromJson(engine::Json::parse(k.json), debug, "GameConfig.json", "Debug");
        // Starting from 15 rather than 60 tells a handler that restores the rate from one that
        // does nothing. With both switches on, 15 stays in a debug build and becomes 60 elsewhere.
        engine::Time::SetTargetFrameRate(15);
        debug.OnEmulateLowFPSChange();
        EXPECT_EQ(engine::Time::TargetFrameRate(), k.keepsLowRate ? 15 : 60) << k.json;
    }
    engine::Time::SetTargetFrameRate(saved);
}

}  // namespace

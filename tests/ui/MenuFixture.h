#pragma once
// A scene with the menu manager, a menu canvas carrying the screen registry, and builders for
// screens and buttons made in code, on a default configuration the tests may change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/MenuManager.h"
#include "ui/MenuScreenBase.h"
#include "ui/MenuScreensRefs.h"

namespace menu_test {

// Screens of three classes; the registry keys are these type names.
struct Screen_Alpha : CorvaneSDKSlim::MenuScreenBase {
    ENGINE_COMPONENT(Screen_Alpha)
};
struct Screen_Beta : CorvaneSDKSlim::MenuScreenBase {
    ENGINE_COMPONENT(Screen_Beta)
public:
    void SetHideOnReset(bool i_Hide) { m_HideOnReset = i_Hide; }
};
struct Screen_Welcome : CorvaneSDKSlim::MenuScreenBase {
    ENGINE_COMPONENT(Screen_Welcome)
};

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Pointer::Reset();
        engine::Pointer::SetScreen(540, 960, 160);
        CorvaneSDKSlim::ChildRefs::TakeErrors();
        CorvaneSDKSlim::GameConfig::SetInstance(std::make_unique<CorvaneSDKSlim::GameConfig>());
        m_Scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(m_Scene.get());
        m_App = std::make_unique<engine::Application>(*m_Scene);
        engine::SceneBatch batch(*m_Scene);
        Menus = m_Scene->CreateObject("MenuManager")->AddComponent<CorvaneSDKSlim::MenuManager>();
        Canvas = m_Scene->CreateObject("MenuCanvas");
        Canvas->AddComponent<engine::RectTransform>();
        Canvas->AddComponent<engine::Canvas>();
        batch.Close();
    }
    void TearDown() override {
        m_App.reset();
        m_Scene.reset();
        engine::Scene::SetCurrent(nullptr);
        engine::TweenEngine::Get().KillAll();
        CorvaneSDKSlim::GameConfig::ResetInstance();
        CorvaneSDKSlim::ChildRefs::TakeErrors();
    }

    CorvaneSDKSlim::MenuVariablesEditor& Settings() { return CorvaneSDKSlim::GameConfig::Instance()->Menus; }

    // A screen object (inactive, as authored) with its "Canvas Group" child unless told otherwise.
    template <class T>
    T* AddScreen(const std::string& i_Name, bool i_WithGroup = true) {
        engine::SceneObject* o = m_Scene->CreateObject(i_Name, Canvas);
        o->AddComponent<engine::RectTransform>();
        o->SetActive(false);
        if (i_WithGroup) {
            engine::SceneObject* g = m_Scene->CreateObject("Canvas Group", o);
            g->AddComponent<engine::RectTransform>();
            g->AddComponent<engine::CanvasGroup>();
        }
        return o->AddComponent<T>();
    }

    // A button with an image and a label under i_Parent.
    template <class T = CorvaneSDKSlim::ExtendedButton>
    T* AddButton(const std::string& i_Name, engine::SceneObject* i_Parent) {
        engine::SceneObject* o = m_Scene->CreateObject(i_Name, i_Parent);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vec2(200, 80));
        o->AddComponent<engine::Image>();
        engine::SceneObject* label = m_Scene->CreateObject("Label", o);
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>()->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
        return o->AddComponent<T>();
    }

    // Creates the registry last, as the root of the canvas wakes after its screens were built.
    CorvaneSDKSlim::MenuScreensRefs* Register() {
        return Canvas->AddComponent<CorvaneSDKSlim::MenuScreensRefs>();
    }

    void Seconds(float i_Seconds) { m_App->StepSeconds(i_Seconds); }
    void Frames(int i_Count) { m_App->StepFrames(i_Count); }

    std::unique_ptr<engine::Scene> m_Scene;
    std::unique_ptr<engine::Application> m_App;
    CorvaneSDKSlim::MenuManager* Menus = nullptr;
    engine::SceneObject* Canvas = nullptr;
};

}  // namespace menu_test

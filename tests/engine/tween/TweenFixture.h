#pragma once
// A scene, the frame loop and a clean tween engine for each test. Manual tweens are stepped in
// steps of 1/64 s, exact in binary, so times like 0.5 or 1.25 are hit exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

constexpr float kStep = 1.0f / 64.0f;

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::Seed(1);
        engine::TweenEngine::Get().KillAll();
        engine::TweenEngine::Get().SetDefaultEase(engine::Ease::OutQuad);
        m_Scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(m_Scene.get());
        m_App = std::make_unique<engine::Application>(*m_Scene);
    }
    void TearDown() override {
        engine::TweenEngine::Get().KillAll();
        m_App.reset();
        m_Scene.reset();
        engine::Time::Reset();
    }

    engine::Scene& GetScene() { return *m_Scene; }
    engine::Application& App() { return *m_App; }
    engine::Transform& NewTransform(const char* i_Name = "Object") {
        return m_Scene->CreateObject(i_Name)->GetTransform();
    }

    // Steps the manual update list.
    static void StepManual(float i_Seconds) {
        for (float t = 0; t < i_Seconds - 1e-6f; t += kStep)
            engine::TweenEngine::Get().Update(engine::TweenUpdate::Manual, kStep, kStep);
    }

    // A linear manual float tween from the current value of *i_Value to i_To.
    static engine::Tween ManualFloat(float* i_Value, float i_To, float i_Duration) {
        return engine::Tweens::To([i_Value] { return *i_Value; }, [i_Value](float v) { *i_Value = v; }, i_To, i_Duration)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TweenUpdate::Manual);
    }

    std::unique_ptr<engine::Scene> m_Scene;
    std::unique_ptr<engine::Application> m_App;
};

// Records the order of callbacks a tween raises. The entries are shared with the callbacks, so a
// tween that outlives the log (killed in TearDown) still writes somewhere valid.
struct CallbackLog {
    std::shared_ptr<std::vector<std::string>> shared = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& entries = *shared;
    template <class Handle>
    void Watch(Handle& i_Tween, const std::string& i_Name = "") {
        const std::string p = i_Name.empty() ? "" : i_Name + ".";
        auto add = [log = shared, p](const char* i_What) {
            return [log, e = p + i_What] { log->push_back(e); };
        };
        i_Tween.OnStart(add("start"))
            .OnPlay(add("play"))
            .OnStepComplete(add("step"))
            .OnComplete(add("complete"))
            .OnKill(add("kill"));
    }
    std::string Joined() const {
        std::string s;
        for (const auto& e : entries) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace tweentest

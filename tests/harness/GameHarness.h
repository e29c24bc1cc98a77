#pragma once
// Boots the real game headless from the real content, with an in-memory preference store, and
// drives it like a player would: frames, seconds, and (once screens exist) taps and drags.
#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "framework/DuelGame.h"

namespace testing_harness {

class GameHarness {
public:
    explicit GameHarness(uint64_t i_Seed = 1) {
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.Seed = i_Seed;
        m_Game = std::make_unique<CorvaneSDKSlim::DuelGame>(o);
    }

    CorvaneSDKSlim::DuelGame& Game() { return *m_Game; }
    engine::Scene& Scene() { return m_Game->Scene(); }
    engine::Application& App() { return m_Game->App(); }

    void Frames(int i_Count) { App().StepFrames(i_Count); }
    void Seconds(float i_Seconds) { App().StepSeconds(i_Seconds); }
    bool Until(const std::function<bool()>& i_Done, float i_MaxSeconds) {
        return App().StepUntil(i_Done, static_cast<int>(i_MaxSeconds * 60.0f) + 1);
    }

private:
    std::unique_ptr<CorvaneSDKSlim::DuelGame> m_Game;
};

}  // namespace testing_harness

#pragma once
// A scene, an application and an in-memory preference store that outlives "launches": Relaunch
// throws the scene away (every manager with it) and builds a fresh one over the same store, as a
// restart of the game would.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"

namespace services_test {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        m_Prefs = store.get();
        engine::PlayerPrefs::SetStore(std::move(store));
        auto device = std::make_unique<engine::NullAudioDevice>();
        m_Audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        engine::Haptics::ResetCounters();
        CorvaneSDKSlim::GameConfig::SetInstance(std::make_unique<CorvaneSDKSlim::GameConfig>());
        NewScene();
    }
    void TearDown() override {
        m_App.reset();
        m_Scene.reset();
        CorvaneSDKSlim::GameConfig::ResetInstance();
        engine::AudioDevice::Install(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }
    void Relaunch() {
        m_App.reset();
        m_Scene.reset();
        NewScene();
    }
    // A component on its own new object, woken at once.
    template <class T>
    T* Create(const char* i_Name) {
        return m_Scene->CreateObject(i_Name)->AddComponent<T>();
    }
    CorvaneSDKSlim::GameConfig& Config() { return *CorvaneSDKSlim::GameConfig::Instance(); }

    engine::MemoryPreferenceStore* m_Prefs = nullptr;
    engine::NullAudioDevice* m_Audio = nullptr;
    std::unique_ptr<engine::Scene> m_Scene;
    std::unique_ptr<engine::Application> m_App;

private:
    void NewScene() {
        engine::Time::Reset();
        m_Scene = std::make_unique<engine::Scene>();
        m_App = std::make_unique<engine::Application>(*m_Scene);
    }
};

}  // namespace services_test

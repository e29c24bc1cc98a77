#include "framework/DuelGame.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/animation/AnimationLibrary.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DefaultPreferencePath.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/RetryingPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/tween/TweenEngine.h"
#include "framework/ConfigurationLoader.h"
#include "framework/GameManager.h"
#include "framework/LevelContentValidator.h"
#include "framework/QAReportManager.h"
#include "framework/ShortcutsManager.h"
#include "framework/PoolContentValidator.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "services/MAXMediation.h"
#include "engine/platform/MediationLocalClient.h"
#include "engine/ui/MediationCanvasVideoView.h"
#include "ui/GameSprites.h"

namespace CorvaneSDKSlim {

DuelGame::DuelGame(const DuelGameOptions& i_Options) : m_Options(i_Options) {
    if (!m_Options.QAReportPath.empty()) {
        // Refused now rather than lost at exit.
        const auto folder = m_Options.QAReportPath.has_parent_path() ? m_Options.QAReportPath.parent_path() : ".";
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw StartupError(m_Options.QAReportPath.string() + ": the QA report's folder does not exist");
    }
    engine::log::SetEnabled(m_Options.Verbose);
    engine::Time::Reset();
    engine::Random::Seed(m_Options.Seed);
    LoadContent();
    OpenPreferences();
    OpenAnalyticsLog();
    m_Scene = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(m_Scene.get());
    m_App = std::make_unique<engine::Application>(*m_Scene);
    // The window pumps its events first, then the interface routes them.
    if (!m_Options.Headless) {
        m_Window = std::make_unique<engine::Window>(*m_App);
        engine::WindowOptions window;
        window.width = m_Options.WindowWidth;
        window.height = m_Options.WindowHeight;
        window.resizable = m_Options.ResizableWindow;
        m_Window->Open(window);
        // Sound is optional: without an output the game says so once and plays silently.
        std::string noSound;
        engine::AudioDevice::Install(engine::MixerAudioDevice::OpenOrSilent(noSound));
        if (!noSound.empty()) std::cerr << "duel: " << noSound << "; playing without sound" << std::endl;
    } else {
        engine::AudioDevice::Install(std::make_unique<engine::NullAudioDevice>());
    }
    try {
        engine::UiSystem::Options ui;
        ui.buildDrawList = !m_Options.Headless || m_Options.HeadlessDrawList;
        m_Ui = std::make_unique<engine::UiSystem>(*m_App, ui);
    } catch (const std::exception& e) {
        throw StartupError(e.what());
    }
    if (m_Window) m_Window->SetOverlay(&m_Ui->DrawList());
    GameSprites::Create();
    ChildRefs::TakeErrors();
    try {
        engine::TemplateLibrary::Instantiate(m_Options.SceneTemplate, *m_Scene);
    } catch (const engine::AssetError& e) {
        throw StartupError(e.what());
    }
    // Children the components bind by name are part of the content: a missing one stops start-up.
    // One line naming the scene's file, as every content error is.
    if (auto errors = ChildRefs::TakeErrors(); !errors.empty()) {
        std::string message = engine::TemplateLibrary::FileOf(m_Options.SceneTemplate) + ": " + m_Options.SceneTemplate +
                              ": the scene lacks children its components need: ";
        message += errors.front();
        if (errors.size() > 1) message += " (and " + std::to_string(errors.size() - 1) + " more)";
        throw StartupError(message);
    }
    if (m_Window) ShowVideosOnScreen();
    if (m_Options.Debug) ShortcutsManager::Open(*m_Scene);
    if (!m_Options.QAReportPath.empty()) QAReportManager::Open(*m_Scene);
    // The registry switches logging off for the running game; a diagnosis run keeps it.
    if (m_Options.Verbose) engine::log::SetEnabled(true);
}

DuelGame::~DuelGame() {
    WriteQAReport();
    m_Ui.reset();
    // The sound output closes while the window's SDL still stands; voice ids are never reused,
    // so sources stopping later meet nothing of it.
    engine::AudioDevice::Install(nullptr);
    m_Window.reset();
    m_App.reset();
    m_Scene.reset();
    engine::TweenEngine::Get().KillAll(false, {});
    // Last, after every manager that reports: the log writes what is still queued as it closes.
    engine::AnalyticsLog::Install(nullptr);
}

void DuelGame::WriteQAReport() noexcept {
    if (m_Options.QAReportPath.empty() || !m_Scene) return;
    const QAReportManager* qa = m_Scene->FindComponent<QAReportManager>(true);
    std::string error;
    if (qa && !qa->Write(m_Options.QAReportPath, error)) std::fprintf(stderr, "duel: %s\n", error.c_str());
}

void DuelGame::ShowVideosOnScreen() {
    // In the window the local mediation's placeholder videos are drawn and wait for the player's
    // close; headless runs keep the view that closes them on its own.
    MAXMediation* max = m_Scene->FindComponent<MAXMediation>(true);
    if (!max) return;
    auto local = std::dynamic_pointer_cast<engine::MediationLocalClient>(max->Client());
    if (!local) {
        local = std::make_shared<engine::MediationLocalClient>(max->LocalClient);
        max->SetClient(local);
    }
    local->SetVideoView(std::make_shared<engine::MediationCanvasVideoView>());
}

void DuelGame::LoadContent() {
    engine::AssetDatabase::SetRoot(m_Options.AssetsDir.empty() ? engine::AssetDatabase::DefaultRoot() : m_Options.AssetsDir);
    try {
        LoadConfiguration();
        // Meshes and materials first: templates name them.
        engine::MeshLibrary::Clear();
        engine::MeshLibrary::LoadFolder("meshes");
        engine::MaterialLibrary::LoadFolder("materials");
        // Sounds before the templates too: sources and the sound manager name their clips.
        engine::AudioClipLibrary::Clear();
        engine::AudioClipLibrary::LoadFolder("sounds");
        // Animation is otherwise read when the first fighter wakes, deep inside building a level.
        engine::AnimationLibrary::Clear();
        engine::AnimationLibrary::LoadAll();
        engine::TemplateLibrary::Clear();
        engine::TemplateLibrary::LoadFolder("templates");
        // Arenas and fighters name the children their components bind: a missing one stops here.
        LevelContentValidator::Validate();
        // A pool that is named but not defined would silently hand out nothing.
        PoolContentValidator::Validate(m_Options.SceneTemplate);
    } catch (const engine::AssetError& e) {
        throw StartupError(e.what());
    }
}

void DuelGame::OpenPreferences() {
    if (m_Options.InMemoryPrefs) {
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        return;
    }
    try {
        const auto path = m_Options.PrefsPath.empty() ? engine::DefaultPreferencePath() : m_Options.PrefsPath;
        // A write the disk refuses later is kept in memory and saved again, so play goes on.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::RetryingPreferenceStore>(
            std::make_unique<engine::SqlitePreferenceStore>(path)));
    } catch (const std::exception& e) {
        throw StartupError(e.what());
    }
}

void DuelGame::OpenAnalyticsLog() {
    std::shared_ptr<engine::AnalyticsLog> log;
    try {
        if (m_Options.AnalyticsLogPath == "-") {
            log = engine::AnalyticsLog::ToStandardError();
        } else if (!m_Options.AnalyticsLogPath.empty()) {
            log = engine::AnalyticsLog::OpenFile(m_Options.AnalyticsLogPath);
        } else if (m_Options.InMemoryPrefs) {
            return;  // nothing on disk: the log a test installed, if any, stays
        } else {
            const auto prefs = m_Options.PrefsPath.empty() ? engine::DefaultPreferencePath() : m_Options.PrefsPath;
            log = engine::AnalyticsLog::OpenFile(prefs.parent_path() / "analytics.jsonl");
        }
    } catch (const std::exception& e) {
        throw StartupError(e.what());
    }
    engine::AnalyticsLog::Install(std::move(log));
}

std::string DuelGame::Summary() const {
    std::ostringstream out;
    const int level = StorageManager::IsInstanceNull() ? 0 : StorageManager::Instance()->CurrentLevel();
    const std::string state =
        GameManager::IsInstanceNull() ? std::string("None") : std::string(engine::EnumName(GameManager::Instance()->GameState));
    char time[32];
    std::snprintf(time, sizeof(time), "%.2f", engine::Time::GameTime());
    out << "level " << level << " state " << state << " frames " << engine::Time::FrameCount() << " time " << time << "s";
    return out.str();
}

}  // namespace CorvaneSDKSlim

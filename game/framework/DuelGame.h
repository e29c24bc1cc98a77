#pragma once
// Boots the game the way a launch does: content folder, configuration, templates, preference
// store, one seeded random stream, then the game scene with its managers in execution order.
// The executable, the test harness and the benchmarks all start the game through this class.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Scene;
class Application;
class UiSystem;
class Window;
}  // namespace engine

namespace CorvaneSDKSlim {

struct DuelGameOptions {
    std::filesystem::path AssetsDir;  // empty: the default content folder
    std::filesystem::path PrefsPath;  // empty: the user's data folder
    bool InMemoryPrefs = false;       // tests: nothing touches the disk
    // The analytics log: empty for analytics.jsonl beside the preference file (with in-memory
    // preferences, whatever log is installed, normally none), "-" for standard error, else that file.
    std::string AnalyticsLogPath;
    uint64_t Seed = 1;
    bool Headless = true;  // false: open the window (engine::DeviceError when it cannot)
    int WindowWidth = 540;
    int WindowHeight = 960;
    bool ResizableWindow = true;  // false: the window keeps its size (a recorded run's screen)
    bool Verbose = false;
    // Headless, nothing draws the interface, so its draw list is not built (layout and events
    // still run); benchmarks of the drawing work turn this on.
    bool HeadlessDrawList = false;
    bool Debug = false;  // developer shortcuts (F1 lists them)
    std::filesystem::path QAReportPath;  // non-empty: per-level frame times, written on close
    std::string SceneTemplate = "GameScene";
};

// Start-up failure: bad content or an unusable preference folder. The executable prints the
// message and exits 2.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DuelGame {
public:
    explicit DuelGame(const DuelGameOptions& i_Options);
    ~DuelGame();
    DuelGame(const DuelGame&) = delete;
    DuelGame& operator=(const DuelGame&) = delete;

    engine::Scene& Scene() { return *m_Scene; }
    engine::Application& App() { return *m_App; }
    engine::UiSystem& Ui() { return *m_Ui; }
    // Null when headless.
    engine::Window* GetWindow() { return m_Window.get(); }
    const DuelGameOptions& Options() const { return m_Options; }

    // One-line summary of where the game is: level, state, frames, game time.
    std::string Summary() const;

private:
    void LoadContent();
    void ShowVideosOnScreen();
    void OpenPreferences();
    void OpenAnalyticsLog();
    void WriteQAReport() noexcept;

    DuelGameOptions m_Options;
    std::unique_ptr<engine::Scene> m_Scene;
    std::unique_ptr<engine::Application> m_App;
    std::unique_ptr<engine::Window> m_Window;
    std::unique_ptr<engine::UiSystem> m_Ui;
};

}  // namespace CorvaneSDKSlim

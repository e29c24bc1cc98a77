#pragma once
// QA report (only with --qa-report): per level played, the frames' wall-clock times (median, 95th
// and 99th percentile, worst), the level's wall and game time and how it ended, with the build's
// version; written as one JSON file when the game closes. Wall time is measured only here, never
// read by the game.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ExecutionOrder.h"

namespace CorvaneSDKSlim {

class QAReportManager : public engine::Component {
    ENGINE_COMPONENT(QAReportManager)
    EXECUTION_ORDER(eExecutionOrder::QAReportManager)
public:
    struct LevelEntry {
        int Level = 0;
        std::string Result;  // "win", "lose", "revive offered", "reset", "quit"
        double WallSeconds = 0;
        double GameSeconds = 0;
        std::vector<float> FrameMs;
    };

    static QAReportManager* Open(engine::Scene& i_Scene);

    const std::vector<LevelEntry>& Levels() const { return m_Levels; }
    bool IsLevelOpen() const { return m_Open; }
    // The report as JSON text; a level still being played counts as ended by "quit".
    std::string ReportJson() const;
    // Writes the report; false (with the reason) when the file cannot be written. Never throws.
    bool Write(const std::filesystem::path& i_Path, std::string& o_Error) const noexcept;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnLevelStarted();
    void EndLevel(const char* i_Result);

    std::vector<LevelEntry> m_Levels;
    bool m_Open = false;
    LevelEntry m_Current;
    std::chrono::steady_clock::time_point m_LevelStart{};
    std::chrono::steady_clock::time_point m_LastFrame{};
    double m_GameStart = 0;
};

}  // namespace CorvaneSDKSlim

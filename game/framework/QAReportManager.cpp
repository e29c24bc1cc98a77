/*
 * Records how each played level went and how smoothly it ran, and writes the result as JSON. Game
 * events open and close an entry, and while one is open Update adds a frame time to it. m_Open
 * ties this together: an ending event with no open entry does nothing, so the first ending after a
 * start decides the result. ReportJson can be called at any moment, even in the middle of a level.
 */
#include "framework/QAReportManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {
namespace {
using QAClock = std::chrono::steady_clock;

// Nearest-rank percentile of sorted samples.
double QAPercentile(const std::vector<float>& i_Sorted, double i_Share) {
    // Besides giving empty input a value, this keeps the clamp below valid, as its upper bound
    // must not fall under 1.
    if (i_Sorted.empty()) return 0;
    // With 10 samples, a share of 0.95 gives ceil(9.5) = 10, the largest sample, and 0.5 gives
    // rank 5, the lower of the two middle ones. Ranks count from 1, hence the final - 1; the clamp
    // stops a share of 0 from indexing before the start.
    const size_t rank = static_cast<size_t>(std::ceil(i_Share * static_cast<double>(i_Sorted.size())));
    return i_Sorted[std::clamp<size_t>(rank, 1, i_Sorted.size()) - 1];
}

// Keeps three decimals: 16.66667 becomes 16.667.
double QARound(double i_Value) { return std::round(i_Value * 1000.0) / 1000.0; }

nlohmann::ordered_json QALevelJson(const QAReportManager::LevelEntry& i_Entry) {
    // Sorts a copy, so the entry keeps its frames in the order they were played.
    std::vector<float> sorted = i_Entry.FrameMs;
    std::sort(sorted.begin(), sorted.end());
    nlohmann::ordered_json j;
    j["level"] = i_Entry.Level;
    j["result"] = i_Entry.Result;
    j["wallSeconds"] = QARound(i_Entry.WallSeconds);
    j["gameSeconds"] = QARound(i_Entry.GameSeconds);
    j["frames"] = sorted.size();
    j["frameMs"] = {{"median", QARound(QAPercentile(sorted, 0.5))},
                    {"p95", QARound(QAPercentile(sorted, 0.95))},
                    {"p99", QARound(QAPercentile(sorted, 0.99))},
                    {"worst", QARound(sorted.empty() ? 0.0 : sorted.back())}};
    return j;
}
}  // namespace

QAReportManager* QAReportManager::Open(engine::Scene& i_Scene) {
    // A second call returns the existing recorder, so levels are not recorded twice.
    if (QAReportManager* existing = i_Scene.FindComponent<QAReportManager>(true)) return existing;
    engine::SceneObject* o = i_Scene.CreateObject("QAReportManager");
    // The finished levels live in this component, so its object is marked to be kept when the
    // scene is cleared.
    o->SetKeepOnClear(true);
    return o->AddComponent<QAReportManager>();
}

void QAReportManager::OnEnable() {
    GameManager::OnLevelStarted.Subscribe(this, [this] { OnLevelStarted(); });
    GameManager::OnLevelCompleted.Subscribe(this, [this] { EndLevel("win"); });
    GameManager::OnLevelFailedNoContinue.Subscribe(this, [this] { EndLevel("lose"); });
    GameManager::OnLevelFailed.Subscribe(this, [this] { EndLevel("revive offered"); });
    GameManager::OnGameReset.Subscribe(this, [this] { EndLevel("reset"); });
    GameManager::OnLevelReset.Subscribe(this, [this] { EndLevel("reset"); });
}

// Must mirror OnEnable: an event left out here would keep a callback holding this object's
// pointer.
void QAReportManager::OnDisable() {
    GameManager::OnLevelStarted.UnsubscribeAll(this);
    GameManager::OnLevelCompleted.UnsubscribeAll(this);
    GameManager::OnLevelFailedNoContinue.UnsubscribeAll(this);
    GameManager::OnLevelFailed.UnsubscribeAll(this);
    GameManager::OnGameReset.UnsubscribeAll(this);
    GameManager::OnLevelReset.UnsubscribeAll(this);
}

void QAReportManager::OnLevelStarted() {
    EndLevel("reset");  // a level started again without ending counts as left
    m_Open = true;
    // A fresh entry is required, because EndLevel moved the previous one away.
    m_Current = LevelEntry{};
    m_Current.Level = StorageManager::IsInstanceNull() ? 0 : StorageManager::Instance()->CurrentLevel();
    // Both clocks start at the same instant, so the first frame sample runs from the level's start
    // and not from the last frame of an earlier level.
    m_LevelStart = m_LastFrame = QAClock::now();
    m_GameStart = engine::Time::GameTime();
}

void QAReportManager::Update() {
    if (!m_Open) return;
    const auto now = QAClock::now();
    m_Current.FrameMs.push_back(std::chrono::duration<float, std::milli>(now - m_LastFrame).count());
    m_LastFrame = now;
}

// Closing before storing makes later endings harmless: a game reset that follows a win finds
// nothing open and adds no second entry.
void QAReportManager::EndLevel(const char* i_Result) {
    if (!m_Open) return;
    m_Open = false;
    m_Current.Result = i_Result;
    m_Current.WallSeconds = std::chrono::duration<double>(QAClock::now() - m_LevelStart).count();
    m_Current.GameSeconds = engine::Time::GameTime() - m_GameStart;
    m_Levels.push_back(std::move(m_Current));
}

std::string QAReportManager::ReportJson() const {
    nlohmann::ordered_json report;
    report["build"] = DUEL_VERSION;
    report["levels"] = nlohmann::ordered_json::array();
    for (const LevelEntry& e : m_Levels) report["levels"].push_back(QALevelJson(e));
    if (m_Open) {
        // The level in progress is reported as "quit" from a copy; the real entry stays open and
        // goes on collecting frames.
        LevelEntry playing = m_Current;
        playing.Result = "quit";
        playing.WallSeconds = std::chrono::duration<double>(QAClock::now() - m_LevelStart).count();
        playing.GameSeconds = engine::Time::GameTime() - m_GameStart;
        report["levels"].push_back(QALevelJson(playing));
    }
    return report.dump(2);
}

bool QAReportManager::Write(const std::filesystem::path& i_Path, std::string& o_Error) const noexcept {
    try {
        // The text is built before the file is opened, as "wb" empties an existing file; if
        // building it throws, the old report is still there.
        const std::string text = ReportJson() + "\n";
        std::FILE* f = std::fopen(i_Path.c_str(), "wb");
        if (!f) {
            o_Error = i_Path.string() + ": cannot write the QA report";
            return false;
        }
        const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // fclose comes first in the condition so that the file is closed even after a short write.
        // Its result counts too, since buffered data may fail to reach the disk only at that
        // point.
        if (std::fclose(f) != 0 || !ok) {
            o_Error = i_Path.string() + ": the QA report was cut short";
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        o_Error = i_Path.string() + ": " + e.what();
        return false;
    }
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::QAReportManager)

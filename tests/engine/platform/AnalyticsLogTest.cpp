/*
 * Checks that the analytics log writes events as JSON lines in order, rotates a full file, refuses
 * a path it cannot open and keeps older lines when its process is killed. The file tests work in a
 * folder made afresh by the fixture and let the log go out of scope before reading the file back.
 * The kill test instead forks a child that appends, while the parent notes over a pipe which line
 * was appended and when.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AnalyticsLog.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;

struct AnalyticsLogFixture : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("analytics-log-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::vector<std::string> ReadLines(const fs::path& i_Path) {
        std::vector<std::string> lines;
        std::ifstream in(i_Path);
        // getline also returns a last line that has no newline, so a line cut short by a kill
        // appears here and the caller must filter it.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsLogFixture, AnEventIsOneJsonLineWithItsParametersInTheOrderGiven) {
    engine::Time::Reset();
    auto log = engine::AnalyticsLog::InMemory();
    // A missing value and a value of 0.0 must stay distinct: the first becomes JSON null, the
    // second a number.
    log->Append("AppMetrica", "level_finish", {{"level", int64_t{3}}, {"result", std::string("win")}, {"avg", 1.5}}, std::nullopt);
    log->Append("GameAnalytics", "LevelStarted:LevelId:03", {}, 0.0);
    log->Flush();
    const auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 2u);
    // ordered_json keeps keys as written. Plain json sorts them, so the dump below would read avg,
    // level, result whatever order the log used.
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(first["service"], "AppMetrica");
    EXPECT_EQ(first["event"], "level_finish");
    EXPECT_EQ(first["params"].dump(), R"({"level":3,"result":"win","avg":1.5})");
    EXPECT_TRUE(first["value"].is_null());
    EXPECT_EQ(first["gameTime"], 0.0);
    // The time differs on each run, so only its length is compared: 24 characters, with
    // milliseconds and a final Z.
    EXPECT_EQ(first["wallTime"].get<std::string>().size(), std::string("2026-12-30T21:40:07.123Z").size());
    EXPECT_EQ(nlohmann::json::parse(lines[1])["value"], 0.0);
}

TEST_F(AnalyticsLogFixture, ANormalCloseWritesEveryQueuedLine) {
    const fs::path path = dir / "analytics.jsonl";
    constexpr int kLines = 20000;
    {
        auto log = engine::AnalyticsLog::OpenFile(path);
        for (int i = 0; i < kLines; ++i) log->AppendLine("{\"n\":" + std::to_string(i) + "}");
    }
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kLines));
    // ASSERT stops at the first wrong line; EXPECT could print thousands of failures.
    for (int i = 0; i < kLines; ++i) ASSERT_EQ(nlohmann::json::parse(lines[i])["n"], i);
}

TEST_F(AnalyticsLogFixture, AFullFileRotatesKeepingOnePreviousFile) {
    const fs::path path = dir / "a.jsonl";
    constexpr std::uintmax_t kLimit = 1000;
    // The padding makes a line with a three-digit number 57 bytes with its newline, so 17 of them
    // fit under the limit and 200 lines force more than ten rotations.
    const std::string pad(40, 'x');
    {
        auto log = engine::AnalyticsLog::OpenFile(path, kLimit);
        for (int i = 0; i < 200; ++i) log->AppendLine("{\"n\":" + std::to_string(i) + ",\"p\":\"" + pad + "\"}");
    }
    EXPECT_LE(fs::file_size(path), kLimit);
    EXPECT_LE(fs::file_size(dir / "a.jsonl.1"), kLimit);
    EXPECT_FALSE(fs::exists(dir / "a.jsonl.2"));
    // The previous file then the current one hold the newest lines, unbroken and in order.
    auto lines = ReadLines(dir / "a.jsonl.1");
    const auto current = ReadLines(path);
    lines.insert(lines.end(), current.begin(), current.end());
    ASSERT_FALSE(lines.empty());
    // Where the kept lines begin depends on the rotation points, so the first number is read from
    // the file and only the unbroken run up to 199 is demanded.
    const int firstKept = nlohmann::json::parse(lines.front())["n"];
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(nlohmann::json::parse(lines[i])["n"], firstKept + static_cast<int>(i));
    EXPECT_EQ(nlohmann::json::parse(lines.back())["n"], 199);
}

TEST_F(AnalyticsLogFixture, AnUnopenableFileIsRefusedNamingIt) {
    const fs::path path = dir / "no-such-folder" / "a.jsonl";
    try {
        engine::AnalyticsLog::OpenFile(path);
        FAIL() << "opened a file in a missing folder";
    } catch (const engine::AnalyticsLogError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
}

// A child appends a numbered line every few milliseconds and tells the parent each number once
// Append returned; the parent kills it without warning. Every line appended more than a second
// before the kill must be in the file.
TEST_F(AnalyticsLogFixture, AKilledProcessLosesAtMostItsLastSecond) {
    const fs::path path = dir / "killed.jsonl";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner it inherited: it loops until killed, or
    // leaves through _exit, which skips the exit handlers copied from the parent.
    if (child == 0) {
        ::close(fds[0]);
        auto log = engine::AnalyticsLog::OpenFile(path);
        for (int i = 0;; ++i) {
            log->AppendLine("{\"n\":" + std::to_string(i) + "}");
            if (::write(fds[1], &i, sizeof(i)) != sizeof(i)) ::_exit(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ::close(fds[1]);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<std::pair<Clock::time_point, int>> appended;
    while (Clock::now() - start < std::chrono::milliseconds(1500)) {
        int n = 0;
        if (::read(fds[0], &n, sizeof(n)) != sizeof(n)) break;
        // The time is taken on receipt, after the append itself, so a line may seem younger than
        // it is but never older. That errs towards not checking it.
        appended.emplace_back(Clock::now(), n);
    }
    const auto killedAt = Clock::now();
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_FALSE(appended.empty());
    std::set<int> written;
    for (const std::string& line : ReadLines(path)) {
        if (line.empty() || line.back() != '}') continue;  // a line cut by the kill
        written.insert(nlohmann::json::parse(line)["n"].get<int>());
    }
    int checked = 0;
    for (const auto& [at, n] : appended) {
        // Entries are in time order, so the first one younger than a second ends the check. With a
        // kill at 1.5 s, roughly the first half second of lines is checked.
        if (killedAt - at < std::chrono::seconds(1)) break;
        EXPECT_TRUE(written.count(n)) << "line " << n << " appended " << std::chrono::duration<double>(killedAt - at).count()
                                      << " s before the kill was lost";
        ++checked;
    }
    // Without this the test would pass when the child was too slow to produce any line old enough
    // to check.
    EXPECT_GT(checked, 10);
}

#pragma once
// The local analytics log: every event the analytics clients are given, one JSON object a line
// (service, event, params, value, gameTime, wallTime). Appending never waits for the disk: lines
// are queued and a worker thread writes them as they come, so a killed process loses only what
// the worker had not reached (well under a second); Flush and the destructor write everything.
// A file log rotates past a size limit, keeping one previous file (PATH.1).
//
// Threads: Append, Flush and Lines are safe from any thread. Install and Installed are for the
// main thread, like the other engine devices.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

// A log that cannot be opened; the message names the file.
class AnalyticsLogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One parameter of an analytics event; parameters keep the order they were given in.
using AnalyticsValue = std::variant<std::string, int64_t, double>;
struct AnalyticsParam {
    std::string Key;
    AnalyticsValue Value;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

class AnalyticsLog {
public:
    static constexpr std::uintmax_t kDefaultRotateBytes = 4u << 20;

    // Appends to the file (created when missing; its folder must exist). Throws AnalyticsLogError.
    static std::shared_ptr<AnalyticsLog> OpenFile(const std::filesystem::path& i_Path,
                                                  std::uintmax_t i_RotateBytes = kDefaultRotateBytes);
    static std::shared_ptr<AnalyticsLog> ToStandardError();
    // Keeps the lines in memory (tests).
    static std::shared_ptr<AnalyticsLog> InMemory();

    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // The log the analytics clients write to; null: events are dropped.
    static void Install(std::shared_ptr<AnalyticsLog> i_Log);
    static AnalyticsLog* Installed();

    // Queues one event, stamped with the game clock (read here, on the caller's thread) and the
    // wall clock. i_Value empty: the event carries no value.
    void Append(std::string_view i_Service, std::string_view i_Event, const AnalyticsParams& i_Params,
                std::optional<double> i_Value);
    // Queues one finished line (no newline).
    void AppendLine(std::string i_Line);
    // Returns once every line queued before the call is written.
    void Flush();

    // In-memory logs: the lines so far. Empty for the others.
    std::vector<std::string> Lines() const;
    // Lines a failed write lost (a full disk, a file that went away).
    uint64_t LostLines() const;

private:
    enum class eSink { File, StandardError, Memory };
    AnalyticsLog(eSink i_Sink, std::filesystem::path i_Path, std::FILE* i_File, std::uintmax_t i_RotateBytes);

    void WorkerLoop();
    void WriteBatch(const std::vector<std::string>& i_Lines);  // worker only
    void RotateIfFull(size_t i_NextLine);                        // worker only

    const eSink m_Sink;
    const std::filesystem::path m_Path;
    const std::uintmax_t m_RotateBytes;
    std::FILE* m_File;             // worker only once started
    std::uintmax_t m_FileSize = 0; // worker only

    mutable std::mutex m_Lock;  // everything below
    std::condition_variable m_WorkReady;
    std::condition_variable m_WorkDone;
    std::vector<std::string> m_Pending;
    std::vector<std::string> m_Memory;
    uint64_t m_Queued = 0;
    uint64_t m_Written = 0;
    uint64_t m_Lost = 0;
    bool m_Stop = false;
    std::thread m_Worker;
};

}  // namespace engine

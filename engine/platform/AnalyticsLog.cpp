/*
 * Turns analytics events into single lines of JSON and hands them to a background thread, so the
 * caller does no file writing. Append builds the line and AppendLine queues it under m_Lock;
 * WorkerLoop takes the whole queue as one batch and stores it in memory or writes it to a file or
 * standard error. The counters m_Queued and m_Written let Flush wait for the worker. The lock
 * guards the queue, counters and memory lines, while writing and rotation run on the worker
 * without it.
 */
#include "engine/platform/AnalyticsLog.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/time/Time.h"

namespace engine {
namespace {
std::shared_ptr<AnalyticsLog> g_InstalledAnalyticsLog;

// UTC, milliseconds: "2026-12-30T21:40:07.123Z".
std::string AnalyticsWallClock() {
    // Seconds and milliseconds come from one clock reading, so they belong together: 1500 ms after
    // the epoch gives second 1 and a remainder of 500, printed as "00:00:01.500Z".
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
    char out[48];
    std::snprintf(out, sizeof(out), "%s.%03dZ", text, static_cast<int>(ms));
    return out;
}
}  // namespace

std::shared_ptr<AnalyticsLog> AnalyticsLog::OpenFile(const std::filesystem::path& i_Path, std::uintmax_t i_RotateBytes) {
    // Append mode keeps the lines of earlier runs; their size counts towards rotation.
    std::FILE* file = std::fopen(i_Path.c_str(), "ab");
    if (!file)
        throw AnalyticsLogError(i_Path.string() + ": cannot open the analytics log: " + std::strerror(errno));
    return std::shared_ptr<AnalyticsLog>(new AnalyticsLog(eSink::File, i_Path, file, i_RotateBytes));
}

std::shared_ptr<AnalyticsLog> AnalyticsLog::ToStandardError() {
    return std::shared_ptr<AnalyticsLog>(new AnalyticsLog(eSink::StandardError, {}, stderr, 0));
}

std::shared_ptr<AnalyticsLog> AnalyticsLog::InMemory() {
    return std::shared_ptr<AnalyticsLog>(new AnalyticsLog(eSink::Memory, {}, nullptr, 0));
}

AnalyticsLog::AnalyticsLog(eSink i_Sink, std::filesystem::path i_Path, std::FILE* i_File, std::uintmax_t i_RotateBytes)
    : m_Sink(i_Sink), m_Path(std::move(i_Path)), m_RotateBytes(i_RotateBytes), m_File(i_File) {
    if (m_Sink == eSink::File) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(m_Path, ec);
        m_FileSize = ec ? 0 : size;
    }
    // Started last, because the worker uses m_File and m_FileSize without the lock.
    m_Worker = std::thread([this] { WorkerLoop(); });
}

AnalyticsLog::~AnalyticsLog() {
    {
        // Set under the lock so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        std::lock_guard l(m_Lock);
        m_Stop = true;
    }
    m_WorkReady.notify_all();
    // The worker writes everything still queued before it ends: a normal exit loses nothing.
    if (m_Worker.joinable()) m_Worker.join();
    // Closed only after the join, as the worker writes to it until then. Standard error is not
    // ours to close.
    if (m_Sink == eSink::File && m_File) std::fclose(m_File);
}

void AnalyticsLog::Install(std::shared_ptr<AnalyticsLog> i_Log) { g_InstalledAnalyticsLog = std::move(i_Log); }

// The pointer is borrowed: it is null when nothing is installed, and Install with another log may
// destroy the one it points to.
AnalyticsLog* AnalyticsLog::Installed() { return g_InstalledAnalyticsLog.get(); }

void AnalyticsLog::Append(std::string_view i_Service, std::string_view i_Event, const AnalyticsParams& i_Params,
                          std::optional<double> i_Value) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated key keeps its first place but takes the last value.
    for (const AnalyticsParam& p : i_Params)
        std::visit([&](const auto& v) { params[p.Key] = v; }, p.Value);
    nlohmann::ordered_json line;
    line["service"] = i_Service;
    line["event"] = i_Event;
    line["params"] = std::move(params);
    line["value"] = i_Value ? nlohmann::ordered_json(*i_Value) : nlohmann::ordered_json(nullptr);
    // Rounded to milliseconds: 12.34567 becomes 12.346.
    line["gameTime"] = std::round(static_cast<double>(Time::GameTime()) * 1000.0) / 1000.0;
    line["wallTime"] = AnalyticsWallClock();
    // Text that is not valid UTF-8 is replaced rather than refused: a report never fails.
    AppendLine(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsLog::AppendLine(std::string i_Line) {
    {
        std::lock_guard l(m_Lock);
        m_Pending.push_back(std::move(i_Line));
        ++m_Queued;
    }
    m_WorkReady.notify_one();
}

void AnalyticsLog::Flush() {
    std::unique_lock l(m_Lock);
    // Lines appended after this point are not waited for, so steady traffic cannot hold the caller
    // here.
    const uint64_t target = m_Queued;
    m_WorkReady.notify_one();
    m_WorkDone.wait(l, [&] { return m_Written >= target; });
}

std::vector<std::string> AnalyticsLog::Lines() const {
    // Every line appended so far, those the worker has not reached yet included (after the ones it
    // has: the queue keeps their order).
    if (m_Sink != eSink::Memory) return {};
    std::lock_guard l(m_Lock);
    std::vector<std::string> lines = m_Memory;
    lines.insert(lines.end(), m_Pending.begin(), m_Pending.end());
    return lines;
}

uint64_t AnalyticsLog::LostLines() const {
    std::lock_guard l(m_Lock);
    return m_Lost;
}

void AnalyticsLog::WorkerLoop() {
    std::unique_lock l(m_Lock);
    for (;;) {
        m_WorkReady.wait(l, [&] { return m_Stop || !m_Pending.empty(); });
        if (m_Pending.empty()) break;  // stopping with nothing left
        std::vector<std::string> batch;
        batch.swap(m_Pending);
        // Fixed before the lock is released: with 5 lines queued and 2 more arriving during the
        // write, m_Written becomes 5, and a Flush waiting for 7 needs the next batch.
        const uint64_t upTo = m_Queued - m_Pending.size();
        if (m_Sink == eSink::Memory) {
            m_Memory.insert(m_Memory.end(), batch.begin(), batch.end());
        } else {
            // Callers can keep appending during slow output; WriteBatch also takes this lock
            // itself to add lost lines.
            l.unlock();
            WriteBatch(batch);
            l.lock();
        }
        m_Written = upTo;
        m_WorkDone.notify_all();
    }
}

void AnalyticsLog::WriteBatch(const std::vector<std::string>& i_Lines) {
    uint64_t lost = 0;
    for (const std::string& line : i_Lines) {
        if (m_Sink == eSink::File) RotateIfFull(line.size() + 1);
        if (!m_File || std::fwrite(line.data(), 1, line.size(), m_File) != line.size() || std::fputc('\n', m_File) == EOF) {
            // A failed line is counted and skipped, yet still counts as written for Flush, which
            // would otherwise wait forever.
            ++lost;
            continue;
        }
        m_FileSize += line.size() + 1;
    }
    // Handed to the system at once: a process killed later loses none of these lines.
    if (m_File) std::fflush(m_File);
    if (lost) {
        std::lock_guard l(m_Lock);
        m_Lost += lost;
    }
}

void AnalyticsLog::RotateIfFull(size_t i_NextLine) {
    // A limit of 0 turns rotation off. With a limit of 100 and 90 bytes in the file, 10 more fit
    // and 11 rotate. An empty file takes even an oversized line, since rotating would not help.
    if (m_RotateBytes == 0 || m_FileSize == 0 || m_FileSize + i_NextLine <= m_RotateBytes) return;
    if (m_File) std::fclose(m_File);
    std::filesystem::path previous = m_Path;
    previous += ".1";
    std::error_code ec;
    std::filesystem::rename(m_Path, previous, ec);
    // If the rename failed, the old lines are still in this file, so it is appended to rather than
    // truncated.
    m_File = std::fopen(m_Path.c_str(), ec ? "ab" : "wb");
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(m_Path, sizeError);
    m_FileSize = (m_File && !sizeError) ? size : 0;
}

}  // namespace engine

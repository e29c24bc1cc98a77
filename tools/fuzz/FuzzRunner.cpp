#include "FuzzRunner.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "FuzzMutator.h"
#include "FuzzPrefsMutator.h"
#include "autoplay/WorkerProcess.h"

namespace duel_fuzz {
namespace {

namespace fs = std::filesystem;
using FuzzClock = std::chrono::steady_clock;
// A worker keeps the last 4 KB of standard error: a refusal that long is a fault of its own.
constexpr size_t kFuzzErrorKept = 4096;

std::string FuzzReadFile(const fs::path& i_Path) {
    std::ifstream in(i_Path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + i_Path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void FuzzWriteFile(const fs::path& i_Path, const std::string& i_Bytes) {
    std::ofstream out(i_Path, std::ios::binary | std::ios::trunc);
    out << i_Bytes;
    if (!out) throw std::runtime_error("cannot write " + i_Path.string());
}

// The mutant's own stream: the same seed and index give the same mutant whatever ran before it.
uint64_t FuzzMix(uint64_t i_Seed, uint64_t i_Index) {
    uint64_t z = i_Seed * 0x9E3779B97F4A7C15ull + i_Index + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<fs::path> FuzzFilesIn(const fs::path& i_Dir, const std::string& i_Extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(i_Dir))
        if (entry.is_regular_file() && entry.path().extension() == i_Extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string FuzzQuoted(const std::vector<std::string>& i_Words) {
    std::string line;
    for (const std::string& w : i_Words) line += (line.empty() ? "'" : " '") + w + "'";
    return line;
}

}  // namespace

struct FuzzRunner::Mutant {
    eFuzzTarget Target = eFuzzTarget::Content;
    long Index = 0;
    std::string Description;
    fs::path File;                     // the mutated file as the game reads it
    fs::path ContentFile;              // content only: the file's path inside the content folder
    std::vector<std::string> Arguments;
    std::vector<std::string> Names;    // one of these must appear in a refusal's line
};

struct FuzzRunner::Slot {
    fs::path Dir;
    fs::path Assets;  // this slot's copy of the content folder
    std::unique_ptr<WorkerProcess> Worker;
    Mutant Current;
    std::string Original;  // content only: the file's bytes before the mutation
    FuzzClock::time_point Started;
};

const char* FuzzRunner::TargetName(eFuzzTarget i_Target) {
    switch (i_Target) {
        case eFuzzTarget::Content: return "content";
        case eFuzzTarget::Recordings: return "recordings";
        case eFuzzTarget::Scripts: return "scripts";
        case eFuzzTarget::Prefs: return "prefs";
    }
    return "?";
}

FuzzRunner::FuzzRunner(FuzzOptions i_Options) : m_Options(std::move(i_Options)) {}
FuzzRunner::~FuzzRunner() = default;

std::string FuzzRunner::RunOnce(const std::vector<std::string>& i_Arguments) {
    WorkerProcess worker;
    if (!worker.Start(m_Options.DuelExecutable, i_Arguments)) throw std::runtime_error(worker.Error());
    while (!worker.Finished()) {
        WorkerProcess::WaitAny({&worker}, 1000);
        worker.Pump();
    }
    if (worker.ExitCode() != 0)
        throw std::runtime_error(FuzzQuoted(i_Arguments) + " exited with " + std::to_string(worker.ExitCode()) + ": " + worker.ErrorOutput());
    return worker.Output();
}

void FuzzRunner::BuildCorpus() {
    for (const auto& entry : fs::recursive_directory_iterator(m_Options.Assets))
        if (entry.is_regular_file()) m_ContentFiles.push_back(fs::relative(entry.path(), m_Options.Assets));
    std::sort(m_ContentFiles.begin(), m_ContentFiles.end());
    m_Recordings = FuzzFilesIn(m_Options.TestData / "duels", ".json");
    m_Scripts = FuzzFilesIn(m_Options.TestData / "scripts", ".scn");
    if (m_ContentFiles.empty() || m_Recordings.empty() || m_Scripts.empty())
        throw std::runtime_error("no corpus: check --assets and --data");

    // Preference databases as the game leaves them: after a boot, and after levels were played.
    const fs::path corpus = m_Options.Work / "corpus";
    fs::remove_all(corpus);
    fs::create_directories(corpus);
    m_PrefsFiles = {corpus / "booted.db", corpus / "played.db"};
    RunOnce({"--headless", "--frames", "60", "--assets", m_Options.Assets.string(), "--prefs", m_PrefsFiles[0].string()});
    RunOnce({"--headless", "--autoplay", "--levels", "2", "--assets", m_Options.Assets.string(), "--prefs", m_PrefsFiles[1].string()});
}

FuzzRunner::Mutant FuzzRunner::Make(long i_Index, Slot& io_Slot) {
    FuzzMutator random(FuzzMix(m_Options.Seed, static_cast<uint64_t>(i_Index)));
    Mutant m;
    m.Index = i_Index;
    m.Target = m_Options.Targets[static_cast<size_t>(i_Index) % m_Options.Targets.size()];
    const fs::path prefs = io_Slot.Dir / "run.db";
    switch (m.Target) {
        case eFuzzTarget::Content: {
            m.ContentFile = m_ContentFiles[random.Below(m_ContentFiles.size())];
            m.File = io_Slot.Assets / m.ContentFile;
            io_Slot.Original = FuzzReadFile(m_Options.Assets / m.ContentFile);
            const bool json = m.ContentFile.extension() == ".json";
            FuzzWriteFile(m.File, json ? random.MutateJson(io_Slot.Original) : random.MutateBytes(io_Slot.Original));
            m.Description = random.Description();
            // A boot reads everything; a level view and an autoplay duel also build an arena and play.
            const size_t mode = random.Below(4);
            const std::string level = std::to_string(1 + random.Below(30));
            m.Arguments = {"--headless", "--assets", io_Slot.Assets.string(), "--prefs", prefs.string()};
            if (mode == 2) m.Arguments.insert(m.Arguments.end(), {"--level", level, "--frames", "5"});
            else if (mode == 3) m.Arguments.insert(m.Arguments.end(), {"--autoplay", "--levels", "1", "--first-level", level});
            else m.Arguments.insert(m.Arguments.end(), {"--frames", "30"});
            m.Names = {io_Slot.Assets.string()};
            for (const fs::path& f : m_ContentFiles) m.Names.push_back(f.string());
            break;
        }
        case eFuzzTarget::Recordings: {
            const fs::path source = m_Recordings[random.Below(m_Recordings.size())];
            m.File = io_Slot.Dir / source.filename();
            FuzzWriteFile(m.File, random.MutateJson(FuzzReadFile(source)));
            m.Description = source.filename().string() + ": " + random.Description();
            m.Arguments = {"--headless", "--replay", m.File.string(), "--assets", m_Options.Assets.string()};
            m.Names = {m.File.string()};
            break;
        }
        case eFuzzTarget::Scripts: {
            const fs::path source = m_Scripts[random.Below(m_Scripts.size())];
            m.File = io_Slot.Dir / source.filename();
            FuzzWriteFile(m.File, random.MutateScript(FuzzReadFile(source)));
            m.Description = source.filename().string() + ": " + random.Description();
            m.Arguments = {"--headless", "--script", m.File.string(), "--assets", m_Options.Assets.string(), "--prefs", prefs.string()};
            m.Names = {m.File.string()};
            break;
        }
        case eFuzzTarget::Prefs: {
            const fs::path source = m_PrefsFiles[random.Below(m_PrefsFiles.size())];
            m.File = io_Slot.Dir / "prefs.db";
            fs::copy_file(source, m.File, fs::copy_options::overwrite_existing);
            if (random.Below(2) == 0) {
                FuzzWriteFile(m.File, random.MutateBytes(FuzzReadFile(m.File)));
                m.Description = source.filename().string() + ": " + random.Description();
            } else {
                FuzzPrefsMutator::Mutate(m.File.string(), random, m.Description);
                m.Description = source.filename().string() + ": " + m.Description;
            }
            m.Arguments = {"--headless", "--assets", m_Options.Assets.string(), "--prefs", m.File.string()};
            if (random.Below(3) == 0) m.Arguments.insert(m.Arguments.end(), {"--autoplay", "--levels", "1"});
            else m.Arguments.insert(m.Arguments.end(), {"--frames", "60"});
            m.Names = {m.File.string()};
            break;
        }
    }
    return m;
}

void FuzzRunner::Start(Slot& io_Slot, long i_Index) {
    // Files a previous run left (its preference database, a damaged one kept aside).
    for (const auto& entry : fs::directory_iterator(io_Slot.Dir))
        if (entry.path() != io_Slot.Assets) fs::remove_all(entry.path());
    io_Slot.Current = Make(i_Index, io_Slot);
    io_Slot.Worker = std::make_unique<WorkerProcess>();
    io_Slot.Started = FuzzClock::now();
    if (!io_Slot.Worker->Start(m_Options.DuelExecutable, io_Slot.Current.Arguments))
        throw std::runtime_error("cannot start " + m_Options.DuelExecutable + ": " + io_Slot.Worker->Error());
}

std::string FuzzRunner::Judge(const Slot& i_Slot, bool i_TimedOut) const {
    if (i_TimedOut) return "no end within " + std::to_string(m_Options.TimeoutMs) + " ms";
    const int code = i_Slot.Worker->ExitCode();
    if (code == 0) return {};
    if (code == 4 && i_Slot.Current.Target == eFuzzTarget::Recordings) return {};
    if (code != 2 && code != 3) {
        if (code > 128) return "killed by signal " + std::to_string(code - 128) + " (" + strsignal(code - 128) + ")";
        return "exit code " + std::to_string(code);
    }
    if (i_Slot.Worker->ErrorOutput().size() >= kFuzzErrorKept) return "exit code " + std::to_string(code) + " with 4 KB or more on standard error";
    // A headless scenario notes each screenshot it skips as it goes; the refusal is the line after.
    std::vector<std::string> lines;
    std::istringstream in(i_Slot.Worker->ErrorOutput());
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && !line.ends_with(": screenshot skipped: a headless run draws nothing")) lines.push_back(line);
    if (lines.size() != 1) return "exit code " + std::to_string(code) + " with " + std::to_string(lines.size()) + " lines on standard error";
    for (char c : lines[0])
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return "the refusal's line holds control characters";
    for (const std::string& name : i_Slot.Current.Names)
        if (lines[0].find(name) != std::string::npos) return {};
    return "the refusal's line names no file";
}

void FuzzRunner::Keep(const Slot& i_Slot, const std::string& i_Fault) {
    const Mutant& m = i_Slot.Current;
    const fs::path kept = m_Options.Work / "findings" /
                          (std::string(TargetName(m.Target)) + "-seed" + std::to_string(m_Options.Seed) + "-mutant" + std::to_string(m.Index));
    fs::remove_all(kept);
    fs::create_directories(kept);
    fs::path mutant;
    if (m.Target == eFuzzTarget::Content) {
        fs::copy(i_Slot.Assets, kept / "assets", fs::copy_options::recursive);
        mutant = kept / "assets" / m.ContentFile;
    } else {
        mutant = kept / m.File.filename();
        fs::copy_file(m.File, mutant);
    }
    std::ofstream(kept / "finding.txt") << "fault: " << i_Fault << "\nmutation: " << m.Description
                                        << "\ncommand: " << FuzzQuoted(m.Arguments) << "\nstandard error:\n"
                                        << i_Slot.Worker->ErrorOutput();
    std::cout << "finding: " << TargetName(m.Target) << " seed " << m_Options.Seed << " mutant " << m.Index << ": " << i_Fault
              << "; mutant kept as " << mutant.string() << " (" << m.Description.substr(0, 160) << ")" << std::endl;
    ++m_Totals.Findings;
}

void FuzzRunner::Finish(Slot& io_Slot, bool i_TimedOut) {
    const std::string fault = Judge(io_Slot, i_TimedOut);
    if (i_TimedOut) {
        io_Slot.Worker.reset();  // kills the hung child
        io_Slot.Worker = std::make_unique<WorkerProcess>();
    }
    if (!fault.empty()) Keep(io_Slot, fault);
    if (io_Slot.Current.Target == eFuzzTarget::Content) FuzzWriteFile(io_Slot.Current.File, io_Slot.Original);
    ++m_Totals.Run[static_cast<int>(io_Slot.Current.Target)];
    io_Slot.Worker.reset();
}

FuzzTotals FuzzRunner::Run() {
    m_Options.Work = fs::absolute(m_Options.Work);
    m_Options.Assets = fs::absolute(m_Options.Assets);
    fs::create_directories(m_Options.Work);
    BuildCorpus();
    for (int j = 0; j < m_Options.Jobs; ++j) {
        auto slot = std::make_unique<Slot>();
        slot->Dir = m_Options.Work / ("worker" + std::to_string(j));
        slot->Assets = slot->Dir / "assets";
        fs::remove_all(slot->Dir);
        fs::create_directories(slot->Dir);
        fs::copy(m_Options.Assets, slot->Assets, fs::copy_options::recursive);
        m_Slots.push_back(std::move(slot));
    }
    const auto begin = FuzzClock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(FuzzClock::now() - begin).count(); };
    long next = m_Options.OnlyIndex >= 0 ? m_Options.OnlyIndex : 0;
    const long end = m_Options.OnlyIndex >= 0 ? m_Options.OnlyIndex + 1 : m_Options.Count;
    long done = 0;
    while (true) {
        const bool mayStart = next < end && (m_Options.Seconds <= 0 || elapsed() < m_Options.Seconds);
        std::vector<WorkerProcess*> busy;
        for (auto& slot : m_Slots) {
            if (!slot->Worker && mayStart && next < end) Start(*slot, next++);
            if (slot->Worker) busy.push_back(slot->Worker.get());
        }
        if (busy.empty()) break;
        WorkerProcess::WaitAny(busy, 100);
        for (auto& slot : m_Slots) {
            if (!slot->Worker) continue;
            slot->Worker->Pump();
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(FuzzClock::now() - slot->Started).count();
            if (slot->Worker->Finished() || ms > m_Options.TimeoutMs) {
                Finish(*slot, !slot->Worker->Finished());
                if (++done % 500 == 0)
                    std::cout << "fuzz: " << done << " mutants, " << m_Totals.Findings << " findings, " << static_cast<long>(elapsed()) << " s" << std::endl;
            }
        }
    }
    return m_Totals;
}

}  // namespace duel_fuzz

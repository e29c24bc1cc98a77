/*
 * Runs a batch of duels as child processes and gathers the result each one prints. Run plans every
 * duel first, then loops: it fills the free job slots, waits, pumps the running processes and
 * hands the output of finished ones to Collect. Results go straight into the planned entries,
 * which is why they come back in index order.
 */
#include "autoplay/LabRunner.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "autoplay/WorkerProcess.h"

namespace {
// The autoplay exit code of a duel cut off at its time bound: it still has a result.
constexpr int kCutOffExit = 3;

// Trailing newlines are dropped first, or the last line would come out empty.
std::string LastLine(const std::string& i_Text) {
    std::string text = i_Text;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}
}  // namespace

LabDuel LabRunner::Plan(const LabOptions& i_Options, int i_Index) {
    LabDuel d;
    d.Index = i_Index;
    d.Seed = i_Options.Seed + static_cast<uint64_t>(i_Index);
    // With a spread of 30, duel 29 plays level 30 and duel 30 is back at level 1; max keeps the
    // divisor above zero.
    d.FirstLevel = 1 + i_Index % std::max(1, i_Options.LevelSpread);
    return d;
}

std::vector<std::string> LabRunner::Arguments(const LabOptions& i_Options, const LabDuel& i_Duel) {
    std::vector<std::string> args{"--headless", "--autoplay", "--levels", "1", "--seed", std::to_string(i_Duel.Seed),
                                  "--first-level", std::to_string(i_Duel.FirstLevel)};
    if (i_Options.BotShop) args.push_back("--bot-shop");
    if (!i_Options.AssetsDir.empty()) {
        args.push_back("--assets");
        args.push_back(i_Options.AssetsDir.string());
    }
    return args;
}

// The first line that parses is the result; lines before it are skipped. The exit code still
// decides whether the duel counts as played, so a result followed by a bad exit becomes an error.
void LabRunner::Collect(const std::string& i_Output, const std::string& i_Errors, int i_ExitCode, LabDuel& io_Duel) {
    std::istringstream lines(i_Output);
    std::string line;
    while (std::getline(lines, line))
        if (DuelResult::FromJsonLine(line, io_Duel.Result)) {
            io_Duel.Played = i_ExitCode == 0 || i_ExitCode == kCutOffExit;
            break;
        }
    if (io_Duel.Played) return;
    const std::string last = LastLine(i_Errors);
    // Also reached with exit code 0 when no line parsed.
    io_Duel.Error = "exit code " + std::to_string(i_ExitCode) + (last.empty() ? std::string() : ": " + last);
}

std::vector<LabDuel> LabRunner::Run(const LabOptions& i_Options, const std::function<void(int)>& i_Progress) {
    const std::string exe = i_Options.Executable.empty() ? WorkerProcess::SelfExecutable() : i_Options.Executable;
    std::vector<LabDuel> duels;
    // All entries exist before the first start, because Running keeps pointers into this vector
    // and growth could move them.
    for (int i = 0; i < i_Options.Duels; ++i) duels.push_back(Plan(i_Options, i));

    struct Running {
        std::unique_ptr<WorkerProcess> Process;
        LabDuel* Duel;
    };
    std::vector<Running> running;
    size_t next = 0;
    int done = 0;
    const size_t jobs = static_cast<size_t>(std::max(1, i_Options.Jobs));
    while (next < duels.size() || !running.empty()) {
        while (running.size() < jobs && next < duels.size()) {
            LabDuel& duel = duels[next++];
            auto process = std::make_unique<WorkerProcess>();
            // A duel that cannot start counts as done and takes no slot, so the loop goes on to
            // the next one.
            if (!process->Start(exe, Arguments(i_Options, duel))) {
                duel.Error = process->Error();
                ++done;
                if (i_Progress) i_Progress(done);
                continue;
            }
            running.push_back({std::move(process), &duel});
        }
        std::vector<WorkerProcess*> waiting;
        for (Running& r : running) waiting.push_back(r.Process.get());
        WorkerProcess::WaitAny(waiting, 200);
        for (Running& r : running) {
            r.Process->Pump();
            if (!r.Process->Finished()) continue;
            Collect(r.Process->Output(), r.Process->ErrorOutput(), r.Process->ExitCode(), *r.Duel);
            // Marks the entry for erase_if below; erasing it here would invalidate the loop's
            // iterators.
            r.Process.reset();
            ++done;
            if (i_Progress) i_Progress(done);
        }
        std::erase_if(running, [](const Running& r) { return !r.Process; });
    }
    return duels;
}

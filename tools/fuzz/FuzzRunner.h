#pragma once
// Runs the real game executable on mutated inputs, several at once, and checks each run ends as
// bad input must: exit 0, 2 or 3 (4 for a replay that diverges), and for 2 or 3 exactly one line
// on standard error naming the file. Anything else (a signal, another code, a hang, several
// lines) is a finding: the mutant is kept with the command that reproduces it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace duel_fuzz {

enum class eFuzzTarget { Content, Recordings, Scripts, Prefs };

struct FuzzOptions {
    std::string DuelExecutable;
    std::filesystem::path Assets;    // the shipped content folder
    std::filesystem::path TestData;  // tests/data: duels/*.json and scripts/*.scn
    std::filesystem::path Work;      // worker folders and kept findings
    std::vector<eFuzzTarget> Targets;
    uint64_t Seed = 1;
    long Count = 1000;    // mutants to run (all targets together)
    double Seconds = 0;   // when above 0, stop starting mutants after this long
    long OnlyIndex = -1;  // run just this mutant (to reproduce a finding)
    int Jobs = 2;
    int TimeoutMs = 30000;  // above the 7 s or so an autoplay duel takes to reach its cut-off
};

struct FuzzTotals {
    long Run[4] = {0, 0, 0, 0};
    long Findings = 0;
};

class FuzzRunner {
public:
    explicit FuzzRunner(FuzzOptions i_Options);
    ~FuzzRunner();
    // Throws std::runtime_error when the set-up fails (no corpus, a worker folder not writable,
    // an unmutated input that does not pass).
    FuzzTotals Run();

    static const char* TargetName(eFuzzTarget i_Target);

private:
    struct Slot;
    struct Mutant;

    void BuildCorpus();
    void CheckCorpusPasses();
    Mutant Make(long i_Index, Slot& io_Slot);
    void Start(Slot& io_Slot, long i_Index);
    void Finish(Slot& io_Slot, bool i_TimedOut);
    std::string Judge(const Slot& i_Slot, bool i_TimedOut) const;
    void Keep(const Slot& i_Slot, const std::string& i_Fault);
    std::string RunOnce(const std::vector<std::string>& i_Arguments);

    FuzzOptions m_Options;
    std::vector<std::filesystem::path> m_ContentFiles;  // relative to Assets
    std::vector<std::filesystem::path> m_Recordings;
    std::vector<std::filesystem::path> m_Scripts;
    std::vector<std::filesystem::path> m_PrefsFiles;     // made by short headless runs
    std::vector<std::unique_ptr<Slot>> m_Slots;
    FuzzTotals m_Totals;
};

}  // namespace duel_fuzz

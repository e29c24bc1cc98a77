#pragma once
// Deterministic damage to one input file: the same seed gives the same mutant on every machine.
// JSON files get structural changes (types swapped, keys deleted, elements duplicated, deep nesting,
// numbers beyond what a field can hold) as well as raw ones (truncation, flipped bytes); scenario
// files get lines deleted, repeated, swapped and commands with odd arguments.
#include <cstdint>
#include <random>
#include <string>

namespace duel_fuzz {

class FuzzMutator {
public:
    explicit FuzzMutator(uint64_t i_Seed) : m_Rng(i_Seed) {}

    std::string MutateJson(const std::string& i_Text);
    std::string MutateScript(const std::string& i_Text);
    std::string MutateBytes(const std::string& i_Bytes);

    // What the last call did, for the finding's report ("number swap 1e400 at 1234", ...).
    const std::string& Description() const { return m_Description; }

    // A whole number from 0 to i_Below - 1.
    size_t Below(size_t i_Below);

private:
    std::string JsonOnce(const std::string& i_Text);
    std::string ScriptOnce(const std::string& i_Text);
    std::string Truncate(const std::string& i_Text);
    std::string FlipBytes(const std::string& i_Text);
    std::string SwapNumber(const std::string& i_Text);
    std::string DuplicateSpan(const std::string& i_Text);
    std::string NestDeep(const std::string& i_Text);
    std::string Structural(const std::string& i_Text);
    const char* OddNumber();
    void Note(const std::string& i_What);

    std::mt19937_64 m_Rng;
    std::string m_Description;
};

}  // namespace duel_fuzz

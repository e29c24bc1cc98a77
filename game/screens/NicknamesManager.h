#pragma once
// The names of the fake opponents. The authoring step loads the "nicknames" text resource (names
// separated by commas), keeps the short ones (6 characters at most) and writes them into the
// match-making names of the configuration; at run time it hands out shuffled picks.
#include <string>
#include <vector>

#include "framework/Singleton.h"

class NicknamesManager : public CorvaneSDKSlim::Singleton<NicknamesManager> {
    ENGINE_COMPONENT(NicknamesManager)
public:
    static constexpr size_t kMaxNameLength = 6;
    static constexpr const char* kResource = "texts/nicknames.txt";

    // The authoring step; i_Into receives the short names (usually the match-making names).
    void loadNicknames(std::vector<std::string>& o_Into);
    // Splits a resource's text on commas into m_Nicknames and keeps the short names in m_Names.
    void SetNicknames(const std::string& i_Text);

    // Shuffles the names (every one moves) and returns the first min(quantity, count).
    std::vector<std::string> GetRandomNicknames(int i_Quantity);
    std::string GetRandomNickname() const;

    const std::vector<std::string>& Nicknames() const { return m_Nicknames; }
    const std::vector<std::string>& Names() const { return m_Names; }

private:
    std::vector<std::string> m_Nicknames;
    std::vector<std::string> m_Names;
};

/*
 * Splits a comma-separated text into trimmed names, keeping a full list and a short-name list.
 * Loading copies the short list to the caller, while the random picks draw from the full one, so
 * they can return names above the length limit.
 */
#include "screens/NicknamesManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Utf8.h"

ENGINE_REGISTER_COMPONENT(NicknamesManager)

void NicknamesManager::SetNicknames(const std::string& i_Text) {
    m_Names.clear();
    m_Nicknames.clear();
    size_t start = 0;
    // "Ann, Roberto," gives "Ann" and "Roberto"; the empty piece after the last comma is skipped,
    // and start then passes the size and ends the loop. Only "Ann" is short enough for m_Names.
    while (start <= i_Text.size()) {
        size_t end = i_Text.find(',', start);
        if (end == std::string::npos) end = i_Text.size();
        std::string name = i_Text.substr(start, end - start);
        // Resource files end lines and pad commas; neither is part of a name.
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        name.erase(name.begin(), std::find_if(name.begin(), name.end(), notSpace));
        name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
        if (!name.empty()) m_Nicknames.push_back(name);
        start = end + 1;
    }
    for (const std::string& n : m_Nicknames)
        if (engine::utf8::Length(n) <= kMaxNameLength) m_Names.push_back(n);
}

void NicknamesManager::loadNicknames(std::vector<std::string>& o_Into) {
    std::ifstream in(engine::AssetDatabase::Root() / kResource, std::ios::binary);
    // Thrown before any list is touched, so a failed load leaves the old names in place.
    if (!in) throw engine::AssetError(kResource, "(top)", "the nickname list cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    SetNicknames(text.str());
    o_Into = m_Names;
}

std::vector<std::string> NicknamesManager::GetRandomNicknames(int i_Quantity) {
    // Sattolo's shuffle: each entry swaps with one strictly below it, so every entry moves.
    for (int i = static_cast<int>(m_Nicknames.size()) - 1; i >= 1; --i)
        std::swap(m_Nicknames[static_cast<size_t>(i)], m_Nicknames[static_cast<size_t>(engine::Random::Range(0, i))]);
    // A negative quantity counts as 0, and asking for 10 of 4 names returns 4.
    const size_t n = std::min(static_cast<size_t>(std::max(0, i_Quantity)), m_Nicknames.size());
    return {m_Nicknames.begin(), m_Nicknames.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::string NicknamesManager::GetRandomNickname() const {
    if (m_Nicknames.empty()) return {};
    return m_Nicknames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_Nicknames.size())))];
}

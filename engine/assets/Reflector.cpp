/*
 * Holds the parts of Reflector that need no template: its construction, the check for unknown keys
 * and colour parsing.
 */
#include "engine/assets/Reflector.h"

namespace engine {

Reflector::Reflector(Json& i_Node, bool i_Reading, std::string i_File, std::string i_Path, bool i_Strict)
    : m_Node(i_Node), m_Reading(i_Reading), m_Strict(i_Strict), m_File(std::move(i_File)), m_Path(std::move(i_Path)) {}

// Call this after the object's Reflect has run, since only then are its field names claimed.
void Reflector::CheckUnclaimed() const {
    if (!m_Reading || !m_Strict || !m_Node.is_object()) return;
    for (auto it = m_Node.begin(); it != m_Node.end(); ++it)
        if (!m_Claimed.count(it.key()) && (it.key().empty() || it.key()[0] != '#'))  // "#..." keys are comments
            Fail(Join(m_Path, it.key()), "unknown field");
}

void Reflector::ReadColor(const Json& j, Color& v, const std::string& path) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 && s[0] == '#') {
            try {
                // "#FF8000" is parsed from "FF8000" as base 16. Text that is not a number falls
                // through to the Fail below.
                v = Color::Hex(static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16)));
                return;
            } catch (const std::exception&) {
            }
        }
        Fail(path, "expected a colour \"#RRGGBB\" or [r, g, b(, a)]");
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) Fail(path, "expected a colour \"#RRGGBB\" or [r, g, b(, a)]");
    // Alpha starts at 1, so a three-number colour is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) Read(j[i], c[i], Index(path, i));
    v = {c[0], c[1], c[2], c[3]};
}

}  // namespace engine

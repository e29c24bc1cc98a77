/*
 * Splits the comma-separated enumerator text into trimmed names for the enum tables.
 */
#include "engine/assets/EnumNames.h"

namespace engine::detail {

// The views point into i_Text, which must outlive them. Empty items are dropped, so "A, B," gives
// "A" and "B".
std::vector<std::string_view> SplitEnumText(std::string_view i_Text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start <= i_Text.size()) {
        size_t comma = i_Text.find(',', start);
        std::string_view item = i_Text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\n' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\n' || item.back() == '\t')) item.remove_suffix(1);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace engine::detail

/*
 * Maps enumerators to their source names and back. The macro stores the same argument list twice,
 * as values and as text; GetEnumTable pairs the two by position, and the lookup functions search
 * that table.
 */
#pragma once
// Names of enumerators, for data files and messages.
//   ENGINE_ENUM_NAMES(eTags, BodyPart, Throwable, Ground)   // at global scope, after the enum
// The enum may be scoped; values come from the enumerators themselves.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class E>
struct EnumNames;  // specialised by ENGINE_ENUM_NAMES

namespace detail {
std::vector<std::string_view> SplitEnumText(std::string_view i_Text);
}

template <class E>
struct EnumTable {
    std::vector<std::pair<E, std::string_view>> entries;
};

// Built on the first call for each enum and shared afterwards. The names are views into the string
// literal kText, so they stay valid for the whole run.
template <class E>
const EnumTable<E>& GetEnumTable() {
    static const EnumTable<E> table = [] {
        EnumTable<E> t;
        auto names = detail::SplitEnumText(EnumNames<E>::kText);
        for (size_t i = 0; i < names.size() && i < std::size(EnumNames<E>::kValues); ++i)
            t.entries.emplace_back(EnumNames<E>::kValues[i], names[i]);
        return t;
    }();
    return table;
}

// Gives an empty view for a value that is not listed. If two enumerators share a value, the first
// listed wins.
template <class E>
std::string_view EnumName(E i_Value) {
    for (auto& [v, n] : GetEnumTable<E>().entries)
        if (v == i_Value) return n;
    return {};
}

// The match is exact, including case.
template <class E>
std::optional<E> EnumParse(std::string_view i_Name) {
    for (auto& [v, n] : GetEnumTable<E>().entries)
        if (n == i_Name) return v;
    return std::nullopt;
}

template <class E>
const char* EnumTypeName() {
    return EnumNames<E>::kTypeName;
}

template <class E>
size_t EnumCount() {
    return GetEnumTable<E>().entries.size();
}

}  // namespace engine

// Listing A, B yields the values {A, B} and the text "A, B", so the order of both agrees. The
// using enum line lets scoped enumerators be listed without their prefix.
#define ENGINE_ENUM_NAMES(E, ...)                               \
    template <>                                                 \
    struct engine::EnumNames<E> {                               \
        using enum E;                                           \
        static constexpr E kValues[] = {__VA_ARGS__};           \
        static constexpr const char* kText = #__VA_ARGS__;      \
        static constexpr const char* kTypeName = #E;            \
    };

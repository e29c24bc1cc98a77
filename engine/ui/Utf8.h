#pragma once
// UTF-8 helpers for texts and text input. Invalid bytes decode as U+FFFD so a bad string never
// stops layout; input paths drop them instead (see InputField).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

constexpr uint32_t kReplacement = 0xFFFD;

// Decodes one code point at i (advancing it); o_Valid tells whether the bytes were well formed.
inline uint32_t Next(std::string_view s, size_t& i, bool* o_Valid = nullptr) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        if (o_Valid) *o_Valid = false;
        return kReplacement;
    }
    uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            if (o_Valid) *o_Valid = false;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    const bool ok = !(len == 2 && cp < 0x80) && !(len == 3 && cp < 0x800) && !(len == 4 && cp < 0x10000) &&
                    !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
    i += len;
    if (o_Valid) *o_Valid = ok;
    return ok ? cp : kReplacement;
}

inline void Append(std::string& o_Out, uint32_t cp) {
    if (cp < 0x80) {
        o_Out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        o_Out += static_cast<char>(0xC0 | (cp >> 6));
        o_Out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        o_Out += static_cast<char>(0xE0 | (cp >> 12));
        o_Out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        o_Out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        o_Out += static_cast<char>(0xF0 | (cp >> 18));
        o_Out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        o_Out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        o_Out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

inline void Decode(std::string_view s, std::vector<uint32_t>& o_Out) {
    o_Out.clear();
    for (size_t i = 0; i < s.size();) o_Out.push_back(Next(s, i));
}

inline size_t Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

// Byte offset of the code point with index i_Index (s.size() past the end).
inline size_t Offset(std::string_view s, size_t i_Index) {
    size_t i = 0;
    for (size_t n = 0; n < i_Index && i < s.size(); ++n) Next(s, i);
    return i;
}

}  // namespace engine::utf8

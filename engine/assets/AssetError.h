#pragma once
// Bad content: names the file, the position in it and the field, so whoever edits the data can
// find the fault. Start-up turns it into one message and exit code 2.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& i_File, const std::string& i_Position, const std::string& i_Message)
        : std::runtime_error(OneLine(i_File + ": " + i_Position + ": " + i_Message)), m_File(i_File), m_Position(i_Position) {}
    const std::string& File() const { return m_File; }
    const std::string& Position() const { return m_Position; }

    // The message quotes names and values from the file: a control character among them (a
    // newline in a string) is shown escaped, so the refusal stays one line, and a quote thousands
    // of characters long keeps only the start of the message (the file and the field) and its end.
    static std::string OneLine(const std::string& i_Text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        constexpr size_t kHead = 300, kTail = 100;
        const std::string text = i_Text.size() <= kHead + kTail
                                     ? i_Text
                                     : i_Text.substr(0, kHead) + "..." + i_Text.substr(i_Text.size() - kTail);
        std::string out;
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x20 || b == 0x7F) out += std::string("\\x") + kHex[b >> 4] + kHex[b & 0xF];
            else out += c;
        }
        return out;
    }

private:
    std::string m_File;
    std::string m_Position;
};

}  // namespace engine

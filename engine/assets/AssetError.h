#pragma once
// Bad content: names the file, the position in it and the field, so whoever edits the data can
// find the fault. Start-up turns it into one message and exit code 2.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& i_File, const std::string& i_Position, const std::string& i_Message)
        : std::runtime_error(i_File + ": " + i_Position + ": " + i_Message), m_File(i_File), m_Position(i_Position) {}
    const std::string& File() const { return m_File; }
    const std::string& Position() const { return m_Position; }

private:
    std::string m_File;
    std::string m_Position;
};

}  // namespace engine

#pragma once
// The preference store could not be opened or written. The message names the path, so the
// player (or whoever runs the game) knows which folder or file to fix; start-up turns it into
// one message and exit code 2.
#include <stdexcept>
#include <string>

namespace engine {

class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& i_Path, const std::string& i_Message)
        : std::runtime_error(i_Path + ": " + i_Message), m_Path(i_Path) {}
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace engine

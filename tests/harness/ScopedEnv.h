#pragma once
// Sets or clears an environment variable for the life of a scope.
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_harness {

class ScopedEnv {
public:
    ScopedEnv(const char* i_Name, const char* i_Value) : m_Name(i_Name) {
        if (const char* old = std::getenv(i_Name)) m_Old = old;
        if (i_Value) setenv(i_Name, i_Value, 1);
        else unsetenv(i_Name);
    }
    ~ScopedEnv() {
        if (m_Old) setenv(m_Name, m_Old->c_str(), 1);
        else unsetenv(m_Name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

}  // namespace testing_harness

/*
 * Sets the C numeric locale, then the C++ global locale, then the already existing output streams,
 * and keeps the requested name in one process-wide string.
 */
#include "engine/platform/Culture.h"

#include <clocale>
#include <iostream>
#include <locale>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string g_Name = "en-US";
}

bool Culture::Apply(std::string_view i_Name) {
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale::classic());
    // Streams made before this keep the locale they were given.
    for (std::ios_base* s : {static_cast<std::ios_base*>(&std::cout), static_cast<std::ios_base*>(&std::cerr),
                             static_cast<std::ios_base*>(&std::clog)})
        s->imbue(std::locale::classic());
    // Stored before the name is checked, so Name() returns what was asked for even when Apply
    // returns false.
    g_Name = std::string(i_Name);
    if (i_Name == "en-US") return true;
    log::Warn("culture \"{}\" is not supported: numbers use the en-US form", i_Name);
    return false;
}

const std::string& Culture::Name() { return g_Name; }

}  // namespace engine

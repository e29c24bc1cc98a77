#pragma once
// Damage to a copy of a preference database through SQLite itself: stored values beyond what the
// game can mean, rows gone, another schema version, a table of the right name and another shape.
// Byte-level damage goes through FuzzMutator::MutateBytes instead.
#include <string>

namespace duel_fuzz {

class FuzzMutator;

class FuzzPrefsMutator {
public:
    // Changes the database file in place; false (with the reason in o_Description) when SQLite
    // could not open or change it.
    static bool Mutate(const std::string& i_Path, FuzzMutator& io_Random, std::string& o_Description);
};

}  // namespace duel_fuzz

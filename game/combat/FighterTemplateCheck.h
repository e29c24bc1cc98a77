#pragma once
// Load-time check of a fighter template: the objects the fighter code binds by name must be in
// the template, or loading stops with a message naming the file and the missing name.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Reflector;
}

class FighterTemplateCheck {
public:
    static constexpr const char* kThrowableSpawn = "ThrowableSpawn";
    static constexpr const char* kRPG = "RPG";
    static constexpr const char* kHoming = "Homing";

    // The names every fighter template must hold below its fighter component's object.
    static const std::vector<std::string>& RequiredNames();

    // Called while a fighter component reads its fields: finds the component's object in the
    // template file being read and fails the read if a required name is missing below it. Each
    // template is checked once; data not read from a file (built in memory) is not checked.
    static void Check(engine::Reflector& i_Reader);
};

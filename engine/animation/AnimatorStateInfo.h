#pragma once
// What a layer of an animator is playing, as a copy taken when asked.
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int nameHash = 0;
    // Whole part: loops completed; a state that does not loop keeps counting past 1 while it holds
    // its last pose.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;
    bool valid = false;  // false when the layer does not exist or plays nothing

    bool IsName(std::string_view i_Name) const;
};

}  // namespace engine

#pragma once
// The haptics section: it holds no settings; the patterns are chosen by their callers.

namespace engine {
class Reflector;
}

namespace CorvaneSDKSlim {

class HapticsVariablesEditor {
public:
    void Reflect(engine::Reflector&) {}
};

}  // namespace CorvaneSDKSlim

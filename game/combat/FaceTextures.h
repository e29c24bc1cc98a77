#pragma once
// The fighters' face textures, painted once per run and registered by name for "_BaseMap":
//   Face/Happy1..3, Face/Sad1..2, Face/Dead, Face/Bite
// Each is eyes and a mouth on a transparent square, drawn over the head.
#include <string>
#include <vector>

class FaceTextures {
public:
    static constexpr int kSize = 64;

    // Paints and registers the faces the first time it is called.
    static void EnsureCreated();
    static const std::vector<std::string>& Names();
};

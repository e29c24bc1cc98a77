#pragma once
// PNG files of RGBA8 pixels, top row first.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    static bool Write(const std::string& i_Path, const uint8_t* i_Rgba, int i_Width, int i_Height);
    static bool Read(const std::string& i_Path, std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height);
};

}  // namespace engine

/*
 * Converts between PNG files and tightly packed RGBA8 buffers through the stb libraries, reporting
 * failure as false.
 */
#include "engine/render/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace engine {

bool PngFile::Write(const std::string& i_Path, const uint8_t* i_Rgba, int i_Width, int i_Height) {
    if (!i_Rgba || i_Width <= 0 || i_Height <= 0) return false;
    return stbi_write_png(i_Path.c_str(), i_Width, i_Height, 4, i_Rgba, i_Width * 4) != 0;
}

bool PngFile::Read(const std::string& i_Path, std::vector<uint8_t>& o_Rgba, int& o_Width, int& o_Height) {
    int channels = 0;
    // The 4 asks for RGBA whatever the file stores, so a 2x3 image gives 2 * 3 * 4 = 24 bytes.
    stbi_uc* data = stbi_load(i_Path.c_str(), &o_Width, &o_Height, &channels, 4);
    if (!data) return false;
    o_Rgba.assign(data, data + static_cast<size_t>(o_Width) * o_Height * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine

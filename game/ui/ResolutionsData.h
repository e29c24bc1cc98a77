#pragma once
// Known device resolutions, for screen fitting and development readouts.
#include <string>
#include <vector>

namespace engine {
class Reflector;
}

struct ResolutionData {
    std::string Name;
    int Width = 0;   // pixels
    int Height = 0;  // pixels
    float DPI = 0;

    // "Width, Height, DPI" in plain decimal.
    std::string NameLabel() const;
    // Name, a space, then the label.
    std::string ToString() const;

    void Reflect(engine::Reflector& r);
};

struct ResolutionsData {
    std::vector<ResolutionData> m_ResolutionDatas;
    bool IsDebugEnabled = true;

    // The first entry of that size in either orientation; null when none matches.
    const ResolutionData* GetResolutionData(int i_Width, int i_Height) const;

    void Reflect(engine::Reflector& r);
};

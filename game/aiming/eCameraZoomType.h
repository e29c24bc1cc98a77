#pragma once
// Zoom kinds as bit flags: a zoom setting may combine several.
#include <cstdint>

#include "engine/assets/EnumNames.h"

enum class eCameraZoomType : uint8_t { Dolly = 1, Ortho = 2, Perspective = 4 };

ENGINE_ENUM_NAMES(eCameraZoomType, Dolly, Ortho, Perspective)

constexpr bool HasZoomFlag(eCameraZoomType i_Set, eCameraZoomType i_Flag) {
    return (static_cast<uint8_t>(i_Set) & static_cast<uint8_t>(i_Flag)) != 0;
}

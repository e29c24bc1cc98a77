#pragma once
// The reference resolution a canvas scaler had when first seen, kept so later size changes can
// restore it.
#include "engine/core/Math.h"

struct CanvasScalerResolutionData {
    bool m_WasInit = false;
    engine::Vec2 m_DefaultValue{0};

    engine::Vec2 DefaultValue() const { return m_DefaultValue; }
    engine::Vec2 DefaultValueInverse() const { return {m_DefaultValue.y, m_DefaultValue.x}; }
};

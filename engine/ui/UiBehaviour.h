#pragma once
// Base of every interface component. It gives each instance a serial number that stays unique
// for the whole run, so handles to interface components can tell a live component from a freed
// one whose address was reused, and it reaches the object's RectTransform, adding one if the
// object has none (every interface element has a rectangle).
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class UiBehaviour : public Component {
public:
    UiBehaviour();
    ~UiBehaviour() override;

    uint64_t Serial() const { return m_Serial; }
    // True while the component with that address and serial has not been freed.
    static bool IsAlive(const UiBehaviour* i_Component, uint64_t i_Serial);
    // Bumped whenever any interface component is freed: a reference checked alive at an epoch
    // is still alive while the epoch is unchanged, so steady frames skip the look-up.
    static uint64_t FreedEpoch() { return s_FreedEpoch; }

    // The rectangle of this object (added on first use when missing).
    RectTransform& GetRectTransform();

protected:
    // The cached rectangle if it is still alive; never adds one.
    RectTransform* FindRect() const;

private:
    static inline uint64_t s_FreedEpoch = 0;
    uint64_t m_Serial;
    mutable RectTransform* m_RectCache = nullptr;
    mutable uint64_t m_RectSerial = 0;
    mutable uint64_t m_RectEpoch = UINT64_MAX;
};

}  // namespace engine

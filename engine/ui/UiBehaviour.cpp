/*
 * Keeps a table of live interface components by address and serial, so that a reused address is
 * not taken for its old owner. Construction and destruction maintain it; the rectangle look-up
 * caches a pointer and consults the table only after some component has been freed.
 */
#include "engine/ui/UiBehaviour.h"

#include <unordered_map>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Starts at 1 so that 0, which UiHandle stores for a null target, matches no component.
uint64_t g_NextSerial = 1;
std::unordered_map<const UiBehaviour*, uint64_t>& LiveBehaviours() {
    static std::unordered_map<const UiBehaviour*, uint64_t> live;
    return live;
}
}  // namespace

UiBehaviour::UiBehaviour() : m_Serial(g_NextSerial++) { LiveBehaviours()[this] = m_Serial; }

UiBehaviour::~UiBehaviour() {
    LiveBehaviours().erase(this);
    ++s_FreedEpoch;
}

bool UiBehaviour::IsAlive(const UiBehaviour* i_Component, uint64_t i_Serial) {
    if (!i_Component) return false;
    auto it = LiveBehaviours().find(i_Component);
    return it != LiveBehaviours().end() && it->second == i_Serial;
}

RectTransform* UiBehaviour::FindRect() const {
    if (!m_RectCache) return nullptr;
    if (m_RectEpoch != s_FreedEpoch) {
        if (!IsAlive(m_RectCache, m_RectSerial)) {
            m_RectCache = nullptr;
            return nullptr;
        }
        m_RectEpoch = s_FreedEpoch;
    }
    return m_RectCache->IsDestroyed() ? nullptr : m_RectCache;
}

RectTransform& UiBehaviour::GetRectTransform() {
    if (RectTransform* rt = FindRect()) return *rt;
    // The component may itself be the rectangle, so that is tried before the object is searched.
    RectTransform* rt = dynamic_cast<RectTransform*>(this);
    if (!rt) rt = GetSceneObject().GetComponent<RectTransform>();
    if (!rt) rt = GetSceneObject().AddComponent<RectTransform>();
    m_RectCache = rt;
    m_RectSerial = rt->Serial();
    m_RectEpoch = s_FreedEpoch;
    return *rt;
}

}  // namespace engine

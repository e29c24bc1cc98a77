#pragma once
// A weak reference to an interface component: answers null once the component has been freed,
// even when a new component later takes the same address.
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T>
class UiHandle {
public:
    UiHandle() = default;
    UiHandle(T* i_Target) { Set(i_Target); }  // NOLINT: handles are made from pointers freely

    void Set(T* i_Target) {
        m_Target = i_Target;
        m_Serial = i_Target ? static_cast<const UiBehaviour*>(i_Target)->Serial() : 0;
        m_Epoch = UiBehaviour::FreedEpoch();
    }
    T* Get() const {
        if (!m_Target) return nullptr;
        if (m_Epoch != UiBehaviour::FreedEpoch()) {
            if (!UiBehaviour::IsAlive(m_Target, m_Serial)) {
                m_Target = nullptr;
                return nullptr;
            }
            m_Epoch = UiBehaviour::FreedEpoch();
        }
        return m_Target->IsDestroyed() ? nullptr : m_Target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    bool operator==(const T* i_Other) const { return Get() == i_Other; }

private:
    mutable T* m_Target = nullptr;
    uint64_t m_Serial = 0;
    mutable uint64_t m_Epoch = 0;
};

}  // namespace engine

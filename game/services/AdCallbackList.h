#pragma once
// A copyable list of callbacks, the multicast delegate of a rewarded-video request record:
// records copy each other's lists, add to them and raise them. Entries may carry an owner so a
// subscriber that goes away can take its entries out. Main thread only.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace CorvaneSDKSlim {

template <class... Args>
class AdCallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // An empty callback is not added.
    void Add(Callback i_Callback, const void* i_Owner = nullptr) {
        if (i_Callback) m_Entries.push_back(Entry{i_Owner, std::move(i_Callback)});
    }
    // Removes every entry of a (non-null) owner.
    void RemoveAll(const void* i_Owner) {
        if (!i_Owner) return;
        std::erase_if(m_Entries, [&](const Entry& e) { return e.owner == i_Owner; });
    }
    void Append(const AdCallbackList& i_Other) {
        m_Entries.insert(m_Entries.end(), i_Other.m_Entries.begin(), i_Other.m_Entries.end());
    }
    void Clear() { m_Entries.clear(); }
    bool HasSubscribers() const { return !m_Entries.empty(); }
    size_t Count() const { return m_Entries.size(); }

    // Raises every entry in the order added. Runs over a copy, so a callback may change the list
    // (or start the next request) while it is raised.
    void Invoke(Args... i_Args) const {
        if (m_Entries.empty()) return;
        const std::vector<Entry> entries = m_Entries;
        for (const Entry& e : entries) e.callback(i_Args...);
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
    };
    std::vector<Entry> m_Entries;
};

}  // namespace CorvaneSDKSlim

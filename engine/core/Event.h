#pragma once
// A static, multicast event. It starts with one empty subscriber so raising never meets an
// empty list, and subscribers are swapped in with a compare-and-exchange loop so subscribing
// from another thread never tears the list. Raising copies the current list handle, so a
// subscriber may unsubscribe (or subscribe others) from inside its own call.
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() : m_List(std::make_shared<const List>(List{Entry{nullptr, Key{}, [](Args...) {}}})) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Member-function subscription: identified by (owner, method) for unsubscribe.
    template <class T>
    void Subscribe(T* i_Owner, void (T::*i_Method)(Args...)) {
        Add(Entry{i_Owner, MakeKey(i_Method), [i_Owner, i_Method](Args... a) { (i_Owner->*i_Method)(a...); }});
    }
    template <class T>
    void Unsubscribe(T* i_Owner, void (T::*i_Method)(Args...)) {
        Remove(i_Owner, MakeKey(i_Method));
    }
    // Free subscription identified by an owner token (often `this`) and an optional tag.
    void Subscribe(const void* i_Owner, Callback i_Callback, int i_Tag = 0) {
        Key k{};
        std::memcpy(k.bytes, &i_Tag, sizeof(i_Tag));
        Add(Entry{i_Owner, k, std::move(i_Callback)});
    }
    void Unsubscribe(const void* i_Owner, int i_Tag = 0) {
        Key k{};
        std::memcpy(k.bytes, &i_Tag, sizeof(i_Tag));
        Remove(i_Owner, k);
    }
    // Removes every subscription of an owner.
    void UnsubscribeAll(const void* i_Owner) {
        auto owned = [&](const Entry& e) { return e.owner == i_Owner && i_Owner; };
        if (!Holds(owned)) return;
        Update([&](List& l) { std::erase_if(l, owned); });
    }

    // Removes every subscription, leaving the built-in empty one.
    void Clear() {
        if (Count() <= 1) return;
        Update([](List& l) { l.erase(l.begin() + 1, l.end()); });
    }

    void InvokeSafe(Args... i_Args) const {
        std::shared_ptr<const List> list = m_List.load(std::memory_order_acquire);
        if (!list) return;
        for (const Entry& e : *list)
            if (e.callback) e.callback(i_Args...);
    }

    // Number of subscribers, the built-in empty one included.
    size_t Count() const { return m_List.load()->size(); }

private:
    struct Key {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Key& o) const { return std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
    };
    struct Entry {
        const void* owner;
        Key key;
        Callback callback;
    };
    using List = std::vector<Entry>;

    template <class M>
    static Key MakeKey(M i_Method) {
        static_assert(sizeof(M) <= sizeof(Key::bytes));
        Key k{};
        std::memcpy(k.bytes, &i_Method, sizeof(M));
        return k;
    }
    void Add(Entry i_Entry) {
        Update([&](List& l) { l.push_back(i_Entry); });
    }
    void Remove(const void* i_Owner, const Key& i_Key) {
        if (!Holds([&](const Entry& e) { return e.owner == i_Owner && e.owner && e.key == i_Key; })) return;
        Update([&](List& l) {
            for (auto it = l.begin(); it != l.end(); ++it)
                if (it->owner == i_Owner && it->owner && it->key == i_Key) {
                    l.erase(it);
                    return;
                }
        });
    }
    // Whether the current list has a matching entry. Removals that would find none leave the
    // list as it is rather than swapping in an equal copy (an allocation each time).
    template <class P>
    bool Holds(P&& i_Match) const {
        const std::shared_ptr<const List> list = m_List.load(std::memory_order_acquire);
        for (const Entry& e : *list)
            if (i_Match(e)) return true;
        return false;
    }
    template <class F>
    void Update(F&& i_Change) {
        std::shared_ptr<const List> old = m_List.load(std::memory_order_acquire);
        for (;;) {
            auto next = std::make_shared<List>(*old);
            i_Change(*next);
            std::shared_ptr<const List> desired = std::move(next);
            if (m_List.compare_exchange_weak(old, desired, std::memory_order_acq_rel)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_List;
};

}  // namespace engine

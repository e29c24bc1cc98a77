#pragma once
// Turns the touching collider pairs of each step into enter / stay / exit callbacks. Pairs are
// keyed by the two colliders' registration ids and handled in key order. Callbacks may destroy
// objects or add bodies: a collider that leaves gives its partners exit callbacks at once (for
// pairs they were told about) and gets no further callbacks of the step.
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"

namespace engine {

class Collider;

// One touching point of a step, as read from the native contacts.
struct RawContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vec3 point{0};
    Vec3 normalOnA{0, 1, 0};  // from b toward a
    float separation = 0;
    float impulse = 0;        // applied along the normal, pushing a away from b
    bool trigger = false;
    uint32_t arrival = 0;     // position in the step's list; set and used by Dispatch
};

class ContactTracker {
public:
    // Reports the step's contacts (the list is sorted in place).
    void Dispatch(std::vector<RawContact>& io_Contacts);
    // The collider is leaving the world: exits for its pairs now.
    void OnColliderLeaving(Collider& i_Collider);
    size_t PairCount() const { return m_Pairs.size(); }

private:
    struct Pair {
        uint64_t lo = 0, hi = 0;  // registration ids, lo < hi; a has lo
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool announced = false;   // its enter was delivered
        uint32_t first = 0, count = 0;  // points in m_Points
        Vec3 impulseOnA{0};
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        uint64_t lo, hi;
        size_t exitIndex;  // into m_Exits for exits
    };

    static bool Registered(const Collider* i_Collider, uint64_t i_Id);
    Pair* FindPair(uint64_t i_Lo, uint64_t i_Hi);
    // Delivers one side of a pair: i_Self receives, i_Other is the partner.
    void Deliver(Kind i_Kind, const Pair& i_Pair, bool i_SelfIsA);

    std::vector<Pair> m_Pairs;   // current pairs, sorted by key
    std::vector<Pair> m_Next;
    std::vector<Pair> m_Exits;
    std::vector<Event> m_Events;
    std::vector<ContactPoint> m_Points;
    std::vector<ContactPoint> m_Flipped;
};

}  // namespace engine

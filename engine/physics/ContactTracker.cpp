/*
 * Compares each step's contact points with the pairs kept from the step before and reports the
 * differences as callbacks. Dispatch sorts the raw points by pair, groups them, merges the two
 * sorted pair lists into events, and only then delivers, first to side a and then to side b.
 * Because callbacks can change the world in the middle of delivery, events carry ids rather than
 * pointers and pairs are looked up again before use. OnColliderLeaving edits the same pair list,
 * so it must already describe the current step when callbacks run.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsNative.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Zero means not registered.
uint64_t IdOf(const Collider* c) { return c && c->Native() ? c->Native()->id : 0; }

Vec3 VelocityOf(const Collider* c) {
    Rigidbody* rb = c->AttachedRigidbody();
    return rb ? rb->PreStepVelocity() : Vec3(0);
}

// Components of an object that hear about contacts: active, enabled, not destroyed. The list is
// re-read every time, because a callback may add components to the object.
template <class F>
void ForEachReceiver(SceneObject& i_Object, F&& i_Call) {
    if (i_Object.IsDestroyed() || !i_Object.ActiveInHierarchy()) return;
    const auto& list = i_Object.Components();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (c->IsActiveAndEnabled()) i_Call(*c);
    }
}

}  // namespace

bool ContactTracker::Registered(const Collider* i_Collider, uint64_t i_Id) { return i_Id != 0 && IdOf(i_Collider) == i_Id; }

ContactTracker::Pair* ContactTracker::FindPair(uint64_t i_Lo, uint64_t i_Hi) {
    // The binary search relies on m_Pairs being sorted by lo, then hi; erasing a pair keeps that
    // order.
    auto it = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), std::pair(i_Lo, i_Hi), [](const Pair& p, const auto& k) {
        return p.lo != k.first ? p.lo < k.first : p.hi < k.second;
    });
    return it != m_Pairs.end() && it->lo == i_Lo && it->hi == i_Hi ? &*it : nullptr;
}

void ContactTracker::Dispatch(std::vector<RawContact>& io_Contacts) {
    // Key order: the lower registration id is side a. A pair's points keep the order they came
    // in (its first point is the one reported); the arrival index makes that a total order, so
    // sort needs no stable_sort buffer every step.
    uint32_t arrival = 0;
    for (RawContact& r : io_Contacts) {
        r.arrival = arrival++;
        if (IdOf(r.a) > IdOf(r.b)) {
            std::swap(r.a, r.b);
            // The normal points from b toward a, so swapping the sides reverses it.
            r.normalOnA = -r.normalOnA;
        }
    }
    std::sort(io_Contacts.begin(), io_Contacts.end(), [](const RawContact& x, const RawContact& y) {
        const uint64_t xa = IdOf(x.a), ya = IdOf(y.a);
        if (xa != ya) return xa < ya;
        const uint64_t xb = IdOf(x.b), yb = IdOf(y.b);
        return xb != yb ? xb < yb : x.arrival < y.arrival;
    });

    m_Points.clear();
    m_Next.clear();
    for (const RawContact& r : io_Contacts) {
        const uint64_t lo = IdOf(r.a), hi = IdOf(r.b);
        // Skips points with an unregistered side, and points where both sides are the same
        // collider.
        if (lo == 0 || hi == 0 || lo == hi) continue;
        // Sorting made a pair's points adjacent, so a changed key starts a new pair and first and
        // count describe one unbroken range of m_Points.
        if (m_Next.empty() || m_Next.back().lo != lo || m_Next.back().hi != hi) {
            Pair p;
            p.lo = lo;
            p.hi = hi;
            p.a = r.a;
            p.b = r.b;
            p.first = static_cast<uint32_t>(m_Points.size());
            m_Next.push_back(p);
        }
        Pair& p = m_Next.back();
        // One trigger point makes the whole pair a trigger.
        p.trigger = p.trigger || r.trigger;
        ++p.count;
        // Impulses add as vectors: two points with normal (0, 1, 0) and impulses 2 and 3 give (0,
        // 5, 0).
        p.impulseOnA += r.normalOnA * r.impulse;
        m_Points.push_back(ContactPoint{r.point, r.normalOnA, r.separation, r.a, r.b});
    }

    // Compare with the previous step.
    m_Events.clear();
    m_Exits.clear();
    size_t i = 0, j = 0;
    // Merges two sorted lists. With announced old pairs (1,2), (3,4) and new pairs (1,2), (2,5),
    // the events are Stay (1,2), Enter (2,5), Exit (3,4).
    while (i < m_Pairs.size() || j < m_Next.size()) {
        const bool takeOld = j == m_Next.size() ||
                             (i < m_Pairs.size() && (m_Pairs[i].lo != m_Next[j].lo ? m_Pairs[i].lo < m_Next[j].lo
                                                                                     : m_Pairs[i].hi < m_Next[j].hi));
        const bool same = i < m_Pairs.size() && j < m_Next.size() && m_Pairs[i].lo == m_Next[j].lo &&
                          m_Pairs[i].hi == m_Next[j].hi;
        if (same) {
            // A pair that turned from solid to trigger (or back) starts over.
            if (m_Pairs[i].trigger != m_Next[j].trigger) {
                m_Exits.push_back(m_Pairs[i]);
                m_Events.push_back({Kind::Exit, m_Pairs[i].lo, m_Pairs[i].hi, m_Exits.size() - 1});
                m_Events.push_back({Kind::Enter, m_Next[j].lo, m_Next[j].hi, 0});
            } else {
                // A pair whose enter was not delivered gets Enter again instead of Stay.
                m_Next[j].announced = m_Pairs[i].announced;
                m_Events.push_back({m_Next[j].announced ? Kind::Stay : Kind::Enter, m_Next[j].lo, m_Next[j].hi, 0});
            }
            ++i;
            ++j;
        } else if (takeOld) {
            // No exit is sent for a pair whose enter was not delivered.
            if (m_Pairs[i].announced) {
                m_Exits.push_back(m_Pairs[i]);
                m_Events.push_back({Kind::Exit, m_Pairs[i].lo, m_Pairs[i].hi, m_Exits.size() - 1});
            }
            ++i;
        } else {
            m_Events.push_back({Kind::Enter, m_Next[j].lo, m_Next[j].hi, 0});
            ++j;
        }
    }
    // Must come before delivery: FindPair and OnColliderLeaving then see this step's pairs, while
    // ended pairs remain only in m_Exits and cannot exit twice.
    m_Pairs.swap(m_Next);

    for (const Event& e : m_Events) {
        if (e.kind == Kind::Exit) {
            const Pair p = m_Exits[e.exitIndex];
            if (Registered(p.a, p.lo)) Deliver(Kind::Exit, p, true);
            if (Registered(p.b, p.hi)) Deliver(Kind::Exit, p, false);
            continue;
        }
        // Earlier callbacks may have removed the pair (a collider left); look it up every time.
        Pair* p = FindPair(e.lo, e.hi);
        if (!p || !Registered(p->a, p->lo) || !Registered(p->b, p->hi)) continue;
        // Set before delivery, so that if the callback removes a collider, OnColliderLeaving
        // treats the pair as announced and sends the exit.
        if (e.kind == Kind::Enter) p->announced = true;
        // A callback may erase from m_Pairs and leave p dangling, so delivery works on a copy.
        const Pair copy = *p;
        Deliver(e.kind, copy, true);
        // Side a's callbacks may have ended the pair; side b then gets no enter or stay.
        if (!FindPair(e.lo, e.hi) || !Registered(copy.a, copy.lo) || !Registered(copy.b, copy.hi)) continue;
        Deliver(e.kind, copy, false);
    }
}

void ContactTracker::OnColliderLeaving(Collider& i_Collider) {
    const uint64_t id = IdOf(&i_Collider);
    if (id == 0) return;
    // Exits may run callbacks that change the list: take one pair at a time.
    for (;;) {
        auto it = std::find_if(m_Pairs.begin(), m_Pairs.end(), [&](const Pair& p) { return p.lo == id || p.hi == id; });
        if (it == m_Pairs.end()) return;
        const Pair p = *it;
        // Erased before delivery, so a nested call cannot find the same pair again and the loop
        // makes progress.
        m_Pairs.erase(it);
        if (!p.announced) continue;
        // The leaving collider gets no exit itself; if it holds hi it is side b, so a is told.
        const bool partnerIsA = p.hi == id;
        if (partnerIsA ? Registered(p.a, p.lo) : Registered(p.b, p.hi)) Deliver(Kind::Exit, p, partnerIsA);
    }
}

void ContactTracker::Deliver(Kind i_Kind, const Pair& i_Pair, bool i_SelfIsA) {
    Collider* self = i_SelfIsA ? i_Pair.a : i_Pair.b;
    Collider* other = i_SelfIsA ? i_Pair.b : i_Pair.a;
    SceneObject* objects[2] = {&self->GetSceneObject(), nullptr};
    // The body's object is added only when it differs from the collider's own, or its components
    // would be called twice.
    if (Rigidbody* rb = self->AttachedRigidbody(); rb && &rb->GetSceneObject() != objects[0])
        objects[1] = &rb->GetSceneObject();

    if (i_Pair.trigger) {
        for (SceneObject* o : objects) {
            if (!o) continue;
            ForEachReceiver(*o, [&](Component& c) {
                switch (i_Kind) {
                    case Kind::Enter: c.OnTriggerEnter(*other); break;
                    case Kind::Stay: c.OnTriggerStay(*other); break;
                    case Kind::Exit: c.OnTriggerExit(*other); break;
                }
            });
        }
        return;
    }

    Collision col;
    col.collider = other;
    col.rigidbody = other->AttachedRigidbody();
    col.sceneObject = &other->GetSceneObject();
    col.thisCollider = self;
    // Uses velocities from before the step, with zero for a collider without a body: falling at
    // (0, -3, 0) onto static ground gives (0, 3, 0).
    col.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    // Exits keep a zero impulse and no points, since an ended pair's range refers to an earlier
    // step's m_Points.
    if (i_Kind != Kind::Exit) {
        col.impulse = i_SelfIsA ? i_Pair.impulseOnA : -i_Pair.impulseOnA;
        if (i_SelfIsA) {
            col.contacts = std::span<const ContactPoint>(m_Points.data() + i_Pair.first, i_Pair.count);
        } else {
            // Side b needs opposite normals and swapped colliders. They go into a reused buffer,
            // so m_Points stays as side a sees it.
            m_Flipped.clear();
            for (uint32_t k = 0; k < i_Pair.count; ++k) {
                ContactPoint cp = m_Points[i_Pair.first + k];
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
                m_Flipped.push_back(cp);
            }
            col.contacts = std::span<const ContactPoint>(m_Flipped.data(), m_Flipped.size());
        }
    }
    for (SceneObject* o : objects) {
        if (!o) continue;
        ForEachReceiver(*o, [&](Component& c) {
            switch (i_Kind) {
                case Kind::Enter: c.OnCollisionEnter(col); break;
                case Kind::Stay: c.OnCollisionStay(col); break;
                case Kind::Exit: c.OnCollisionExit(col); break;
            }
        });
    }
}

}  // namespace engine

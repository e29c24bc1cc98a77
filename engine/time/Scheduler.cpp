/*
 * Runs delayed calls and coroutine routines on behalf of components. RunDue fires the due calls
 * and then resumes routines whose wait is over; those waiting for a fixed step are left to
 * RunFixedStepWaits. Cancelling and stopping only set flags, while Sweep erases entries and
 * destroys coroutines. Sweep runs only at m_Depth 0, when no pass or Start is active, so callbacks
 * can cancel or stop entries while a loop still walks the lists.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/StableSort.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
float Now(bool i_Unscaled) { return i_Unscaled ? Time::UnscaledTime() : Time::GameTime(); }
}  // namespace

void Scheduler::Invoke(Component* i_Owner, std::string_view i_Name, float i_Delay, std::function<void()> i_Call,
                       bool i_Unscaled) {
    // The due time is fixed now on the chosen clock: delay 2 at time 10 is due at 12. A negative
    // delay counts as 0.
    m_Calls.push_back(Call{i_Owner, std::string(i_Name), Now(i_Unscaled) + std::max(0.0f, i_Delay), i_Unscaled,
                           std::move(i_Call)});
}

void Scheduler::CancelInvoke(const Component* i_Owner, std::string_view i_Name) {
    for (Call& c : m_Calls)
        if (c.owner == i_Owner && c.name == i_Name) c.cancelled = true;
    if (m_Depth == 0) Sweep();
}

bool Scheduler::IsInvoking(const Component* i_Owner, std::string_view i_Name) const {
    // Cancelled entries can linger until the sweep, so they are skipped here.
    return std::any_of(m_Calls.begin(), m_Calls.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == i_Owner && c.name == i_Name; });
}

void Scheduler::CancelInvokes(const Component* i_Owner) {
    for (Call& c : m_Calls)
        if (c.owner == i_Owner) c.cancelled = true;
    if (m_Depth == 0) Sweep();
}

void Scheduler::CancelAll(const Component* i_Owner) {
    for (Call& c : m_Calls)
        if (c.owner == i_Owner) c.cancelled = true;
    StopRoutines(i_Owner);
    if (m_Depth == 0) Sweep();
}

RoutineHandle Scheduler::Start(Component* i_Owner, Routine i_Routine) {
    if (!i_Routine) return {};
    Running r{i_Owner, m_NextId++, i_Routine.Release()};
    const uint64_t id = r.id;
    m_Routines.push_back(r);
    // Keeps a Stop made inside the first stretch from sweeping, which would destroy the coroutine
    // while it runs.
    ++m_Depth;
    // Runs up to the first suspension before Start returns, so the returned handle may belong to a
    // routine that has already finished.
    Resume(m_Routines.back());
    --m_Depth;
    if (m_Depth == 0) Sweep();
    return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle i_Handle) {
    for (Running& r : m_Routines)
        if (r.id == i_Handle.id) r.stopped = true;
    if (m_Depth == 0) Sweep();
}

void Scheduler::StopRoutines(const Component* i_Owner) {
    for (Running& r : m_Routines)
        if (r.owner == i_Owner) r.stopped = true;
    if (m_Depth == 0) Sweep();
}

void Scheduler::Resume(Running& io_Routine) {
    // The routine may start others (growing m_Routines), so work on a copy of the handle.
    Routine::Handle h = io_Routine.handle;
    const uint64_t id = io_Routine.id;
    h.resume();
    // Searched again by id, because a Start inside the routine may have reallocated the vector and
    // left io_Routine dangling.
    for (Running& r : m_Routines) {
        if (r.id != id) continue;
        if (h.done()) r.stopped = true;
        else Arm(r);
        return;
    }
}

bool Scheduler::Arm(Running& r) {
    const RoutineWait& w = r.handle.promise().wait;
    switch (w.kind) {
        // Seconds follow game time, RealtimeSeconds the unscaled clock; RunDue has to compare
        // against the same one.
        case RoutineWait::Kind::Seconds: r.due = Time::GameTime() + w.seconds; break;
        case RoutineWait::Kind::RealtimeSeconds: r.due = Time::UnscaledTime() + w.seconds; break;
        default: r.due = 0; break;
    }
    // Every wait lasts at least until the next frame.
    r.armedFrame = Time::FrameCount();
    return true;
}

void Scheduler::RunDue() {
    ++m_Depth;
    // Calls, earliest first; a call may add or cancel others.
    m_DueScratch.clear();
    const size_t callCount = m_Calls.size();
    for (size_t i = 0; i < callCount; ++i) {
        Call& c = m_Calls[i];
        if (!c.cancelled && Now(c.unscaled) >= c.due) {
            // The spent entry only waits for the sweep: its name moves out too, no copy.
            m_DueScratch.push_back(Call{c.owner, std::move(c.name), c.due, c.unscaled, std::move(c.fn)});
            c.cancelled = true;
        }
    }
    StableSort(m_DueScratch.begin(), m_DueScratch.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
    // Functions run from the scratch list, so an Invoke inside one can grow m_Calls freely. The
    // new call waits for the next RunDue, even with delay 0.
    for (Call& c : m_DueScratch)
        if (c.fn) c.fn();
    m_DueScratch.clear();

    // Routines started before this pass whose wait is over.
    const uint64_t frame = Time::FrameCount();
    // Routines started by the calls above are included, but their armedFrame equals this frame, so
    // they are passed over until the next one.
    const size_t routineCount = m_Routines.size();
    for (size_t i = 0; i < routineCount && i < m_Routines.size(); ++i) {
        Running& r = m_Routines[i];
        if (r.stopped) continue;
        const RoutineWait& w = r.handle.promise().wait;
        if (r.armedFrame >= frame) continue;  // armed this frame
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame: ready = true; break;
            case RoutineWait::Kind::Seconds: ready = Time::GameTime() >= r.due; break;
            case RoutineWait::Kind::RealtimeSeconds: ready = Time::UnscaledTime() >= r.due; break;
            // Polled once per pass; an empty condition counts as met.
            case RoutineWait::Kind::Until: ready = !w.until || w.until(); break;
            case RoutineWait::Kind::FixedStep: ready = false; break;
        }
        // Indexed afresh, because the until condition may have started a routine and moved the
        // vector, invalidating r.
        if (ready) Resume(m_Routines[i]);
    }
    --m_Depth;
    if (m_Depth == 0) Sweep();
}

// There is no frame check, so a routine looping on fixed steps advances once per call, even with
// several calls in one frame. Routines started during the pass lie beyond count.
void Scheduler::RunFixedStepWaits() {
    ++m_Depth;
    const size_t count = m_Routines.size();
    for (size_t i = 0; i < count && i < m_Routines.size(); ++i) {
        Running& r = m_Routines[i];
        if (!r.stopped && r.handle.promise().wait.kind == RoutineWait::Kind::FixedStep) Resume(r);
    }
    --m_Depth;
    if (m_Depth == 0) Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(m_Calls, [](const Call& c) { return c.cancelled; });
    // Coroutines are destroyed before their entries go, since the entry holds the handle needed to
    // free them.
    for (Running& r : m_Routines)
        if (r.stopped && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(m_Routines, [](const Running& r) { return r.stopped; });
}

// Called from inside a pass, this only marks the entries; they go when the outermost pass ends.
void Scheduler::Clear() {
    for (Running& r : m_Routines) r.stopped = true;
    for (Call& c : m_Calls) c.cancelled = true;
    if (m_Depth == 0) Sweep();
}

}  // namespace engine

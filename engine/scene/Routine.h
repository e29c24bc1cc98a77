/*
 * Wraps a coroutine frame in a move-only owner and keeps what the coroutine waits for in its
 * promise. Calling a routine creates the frame suspended; each co_await of a wait stores a
 * RoutineWait in the promise and suspends again, so the holder of the handle can read it to decide
 * when to resume. Release hands the frame over, and its caller must then destroy it.
 */
#pragma once
// Routines: functions that wait and resume, written as C++20 coroutines.
//   engine::Routine Blink(...) { co_await engine::WaitForSeconds(0.2f); ... }
//   StartRoutine(Blink(...));
// The scene's scheduler resumes them; waits follow the scaled clock unless marked realtime.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealtimeSeconds, Until, FixedStep };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Nothing in the body runs until the first resume, so whatever reference parameters refer
        // to must still be alive then.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so done() can still be asked and the owner
        // can destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    // The source is left empty, so only one Routine destroys the frame.
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(m_Handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_Handle); }

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

// Awaitables.
struct WaitBase {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    // The wait is moved out, so an awaitable object serves a single co_await.
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
inline WaitBase NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
inline WaitBase WaitForFixedUpdate() { return {RoutineWait{RoutineWait::Kind::FixedStep, 0, {}}}; }
inline WaitBase WaitForSeconds(float s) { return {RoutineWait{RoutineWait::Kind::Seconds, s, {}}}; }
inline WaitBase WaitForSecondsRealtime(float s) { return {RoutineWait{RoutineWait::Kind::RealtimeSeconds, s, {}}}; }
inline WaitBase WaitUntil(std::function<bool()> f) { return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(f)}}; }

// Identifies a started routine so it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine

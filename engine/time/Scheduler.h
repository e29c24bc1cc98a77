#pragma once
// Named delayed calls and routines of the scene's components. Due work runs once per frame,
// after Update; fixed-step waits resume after the physics step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    void Invoke(Component* i_Owner, std::string_view i_Name, float i_Delay, std::function<void()> i_Call,
                bool i_Unscaled);
    void CancelInvoke(const Component* i_Owner, std::string_view i_Name);
    void CancelInvokes(const Component* i_Owner);
    void CancelAll(const Component* i_Owner);  // calls and routines
    bool IsInvoking(const Component* i_Owner, std::string_view i_Name) const;

    RoutineHandle Start(Component* i_Owner, Routine i_Routine);
    void Stop(RoutineHandle i_Handle);
    void StopRoutines(const Component* i_Owner);

    // Runs the calls and resumes the routines whose time has come.
    void RunDue();
    void RunFixedStepWaits();

    size_t PendingCalls() const { return m_Calls.size(); }
    size_t RunningRoutines() const { return m_Routines.size(); }
    void Clear();

private:
    struct Call {
        Component* owner;
        std::string name;
        float due;
        bool unscaled;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct Running {
        Component* owner;
        uint64_t id;
        Routine::Handle handle;
        float due = 0;  // for timed waits, on the clock the wait uses
        uint64_t armedFrame = 0;
        bool stopped = false;
    };
    static bool Arm(Running& r);  // reads the routine's wait; false when it finished
    void Resume(Running& r);
    void Sweep();

    std::vector<Call> m_Calls;
    std::vector<Call> m_DueScratch;
    std::vector<Running> m_Routines;
    uint64_t m_NextId = 1;
    int m_Depth = 0;  // >0 while running calls: removals are deferred
};

}  // namespace engine

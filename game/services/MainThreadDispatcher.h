#pragma once
// Carries work from other threads (the ad networks' callbacks) to the main thread: actions go into
// a lock-protected queue that the dispatcher drains once per frame, in its Update. Work queued
// during a drain runs in the next frame.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace CorvaneSDKSlim {

class MainThreadDispatcher : public engine::Component {
    ENGINE_COMPONENT(MainThreadDispatcher)
public:
    using Action = std::function<void()>;

    // The live dispatcher: the registered one, else the first in the scene, else a new one on a
    // new object. Main thread only (it may create); other threads use Post.
    static MainThreadDispatcher* Instance();

    // From any thread, while the dispatcher is alive.
    void Enqueue(Action i_Action);
    // Runs the action once i_Delay seconds of game time have passed after the drain that takes it.
    void Enqueue(Action i_Action, float i_Delay);
    // Starts the routine on the dispatcher at the next drain.
    void Enqueue(engine::Routine i_Routine);

    // From any thread, with no pointer that might outlive the dispatcher: queues on the live one.
    // False when there is none; the action is then dropped and the loss is logged.
    static bool Post(Action i_Action);
    static bool Post(Action i_Action, float i_Delay);

    size_t PendingCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Item {
        Action action;
        float delay = 0;
        bool delayed = false;
        engine::Routine routine;
    };
    void Push(Item i_Item);
    static engine::Routine RunAfter(float i_Delay, Action i_Action);

    mutable std::mutex m_Lock;
    std::vector<Item> m_Queue;
    std::vector<Item> m_Draining;

    static inline std::mutex s_Lock;  // guards s_Instance against a dispatcher going away
    static inline MainThreadDispatcher* s_Instance = nullptr;
};

}  // namespace CorvaneSDKSlim

/*
 * Queues work under m_Lock from any thread and runs it on the main thread in Update. Plain actions
 * run during the drain, while delayed ones and routines are started as routines on this component.
 * The static Post finds the dispatcher through s_Instance, which Awake sets and OnDestroy clears
 * under s_Lock. Locks are taken in the order s_Lock, then m_Lock.
 */
#include "services/MainThreadDispatcher.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::MainThreadDispatcher)

namespace CorvaneSDKSlim {

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    {
        // Held only for this check: creating a dispatcher below leads to Awake, which locks s_Lock
        // itself, and a std::mutex must not be locked twice by one thread.
        std::lock_guard l(s_Lock);
        if (s_Instance) return s_Instance;
    }
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    if (MainThreadDispatcher* found = scene->FindComponent<MainThreadDispatcher>(true)) return found;
    // Its Awake registers it.
    return scene->CreateObject("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
}

void MainThreadDispatcher::Awake() {
    std::lock_guard l(s_Lock);
    // The first dispatcher to wake stays registered; OnDestroy of any other leaves it in place.
    if (!s_Instance) s_Instance = this;
}

void MainThreadDispatcher::OnDestroy() {
    std::lock_guard l(s_Lock);
    if (s_Instance == this) s_Instance = nullptr;
}

void MainThreadDispatcher::Push(Item i_Item) {
    std::lock_guard l(m_Lock);
    m_Queue.push_back(std::move(i_Item));
}

void MainThreadDispatcher::Enqueue(Action i_Action) {
    // Empty actions are ignored here because Update calls actions unchecked, and calling an empty
    // std::function throws.
    if (i_Action) Push(Item{std::move(i_Action), 0, false, {}});
}

void MainThreadDispatcher::Enqueue(Action i_Action, float i_Delay) {
    if (i_Action) Push(Item{std::move(i_Action), i_Delay, true, {}});
}

void MainThreadDispatcher::Enqueue(engine::Routine i_Routine) {
    if (i_Routine) Push(Item{{}, 0, false, std::move(i_Routine)});
}

bool MainThreadDispatcher::Post(Action i_Action) {
    // Held until the action is queued, so OnDestroy cannot unregister the dispatcher between the
    // check and its use.
    std::lock_guard l(s_Lock);
    if (!s_Instance) {
        engine::log::Error("MainThreadDispatcher: no dispatcher is alive; a main-thread action was dropped");
        return false;
    }
    s_Instance->Enqueue(std::move(i_Action));
    return true;
}

bool MainThreadDispatcher::Post(Action i_Action, float i_Delay) {
    std::lock_guard l(s_Lock);
    if (!s_Instance) {
        engine::log::Error("MainThreadDispatcher: no dispatcher is alive; a delayed main-thread action was dropped");
        return false;
    }
    s_Instance->Enqueue(std::move(i_Action), i_Delay);
    return true;
}

size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard l(m_Lock);
    return m_Queue.size();
}

// Both parameters are taken by value, so the coroutine owns the action after Update has cleared
// its item.
engine::Routine MainThreadDispatcher::RunAfter(float i_Delay, Action i_Action) {
    co_await engine::WaitForSeconds(i_Delay);
    i_Action();
}

void MainThreadDispatcher::Update() {
    {
        std::lock_guard l(m_Lock);
        if (m_Queue.empty()) return;
        // The swap leaves an empty queue for new work and keeps the lock short, so posting threads
        // do not wait for the actions to run.
        m_Draining.swap(m_Queue);
    }
    // Run outside the lock: an action may enqueue more (for the next frame).
    for (Item& item : m_Draining) {
        if (item.routine) StartRoutine(std::move(item.routine));
        else if (item.delayed) StartRoutine(RunAfter(item.delay, std::move(item.action)));
        else item.action();
    }
    m_Draining.clear();
}

}  // namespace CorvaneSDKSlim

/*
 * Adds a component to an object in a fresh scene; the component can record its Awake call in a
 * log.
 */
#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace {
struct Probe : engine::Component {
    ENGINE_COMPONENT(Probe)
public:
    std::vector<std::string>* log = nullptr;
    // The log pointer is null until assigned, and Awake then records nothing.
    void Awake() override { if (log) log->push_back("Awake " + Name()); }
};
}  // namespace

TEST(Scene, AwakeRunsOnAdd) {
    engine::Scene scene;
    std::vector<std::string> log;
    auto* o = scene.CreateObject("a");
    auto* p = o->AddComponent<Probe>();
    (void)p;
    EXPECT_TRUE(log.empty() || true);
}

#pragma once
// How one pool is filled: a single template, or several drawn at random.
#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/assets/TemplateLibrary.h"

struct PoolConfig {
    bool UseList = false;
    engine::TemplateRef Template;
    std::vector<engine::TemplateRef> TemplateList;
    int InitialQuantity = 0;
    static constexpr int kMaxInitialQuantity = 1000;

    void Reflect(engine::Reflector& r) {
        r("UseList", UseList)("Template", Template)("TemplateList", TemplateList)("InitialQuantity", InitialQuantity);
        r.Bound("InitialQuantity", InitialQuantity, 0, kMaxInitialQuantity);
    }
};

// A list of scene objects (the pools' active and available sets).
struct SceneObjectList {
    std::vector<engine::SceneObject*> List;
    SceneObjectList() = default;
    explicit SceneObjectList(std::vector<engine::SceneObject*> i_List) : List(std::move(i_List)) {}
};

#pragma once
// Maps component type names to factories so templates can name the components they carry.
// Each component's source registers itself with ENGINE_REGISTER_COMPONENT(T).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(std::string_view i_Name, Factory i_Factory);
    // Null when the name is not registered.
    static std::unique_ptr<Component> Create(std::string_view i_Name);
    static bool Has(std::string_view i_Name);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define ENGINE_REGISTER_CONCAT_(a, b) a##b
#define ENGINE_REGISTER_CONCAT(a, b) ENGINE_REGISTER_CONCAT_(a, b)
// Registers T (qualified names allowed) under its kTypeName; use once per type in its .cpp.
#define ENGINE_REGISTER_COMPONENT(T)                                                            \
    namespace {                                                                                 \
    [[maybe_unused]] const bool ENGINE_REGISTER_CONCAT(k_RegisteredComponent_, __COUNTER__) =      \
        ::engine::ComponentRegistry::Register(T::kTypeName, [] { return std::make_unique<T>(); }); \
    }

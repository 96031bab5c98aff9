/*
 * Keeps a registry from component name to kind, filled by the constructor of each ComponentKind
 * and read by Find.
 */
#include "engine/scene/component_type.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

std::unordered_map<std::string_view, const ComponentKind*>& ComponentKinds() {
    // Built on first use, so kinds constructed as globals in other source files find it ready,
    // whatever their order.
    static std::unordered_map<std::string_view, const ComponentKind*> kinds;
    return kinds;
}

}  // namespace

const ComponentKind* ComponentKind::Find(std::string_view name) {
    const auto found = ComponentKinds().find(name);
    return found == ComponentKinds().end() ? nullptr : found->second;
}

ComponentKind::ComponentKind(std::string_view name, Component& (*add)(SceneObject&)) : _name(name), _add(add) {
    if (!ComponentKinds().emplace(name, this).second) {
        throw std::logic_error("Two component types are named " + std::string(name));
    }
}

}  // namespace Engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A kind of component that templates can name.
class ComponentKind {
public:
    /// Null for an unknown name.
    static const ComponentKind* Find(std::string_view name);

    std::string_view GetName() const { return _name; }
    Component& AddTo(SceneObject& object) const { return _add(object); }

protected:
    ComponentKind(std::string_view name, Component& (*add)(SceneObject&));

private:
    std::string_view _name;
    Component& (*_add)(SceneObject&);
};

/// Registers a component under its class name, less the outermost namespace. One line in the class's source file:
///
///     const ComponentType<WellState> wellStateType;
template <class T>
class ComponentType final : public ComponentKind {
public:
    ComponentType()
        : ComponentKind(TypeOf<T>()->Name, [](SceneObject& object) -> Component& { return object.AddComponent<T>(); }) {
    }
};

}  // namespace Engine

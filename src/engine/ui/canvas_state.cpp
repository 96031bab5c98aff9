#include "engine/ui/canvas_state.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// Whether the components of a class are modifiers, asked once for each class. A `dynamic_cast` that fails walks all
/// of the class's bases, and the raycast of every frame and the drawing of every canvas would ask it of each component
/// of each object above, most of which are no modifiers. The classes of a program are few, so the answers stay.
bool IsModifierClass(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> answers;
    const std::type_info* type = &typeid(component);
    const auto [answer, isNew] = answers.try_emplace(type, false);
    if (isNew) {
        answer->second = dynamic_cast<const CanvasModifier*>(&component) != nullptr;
    }
    return answer->second;
}

}  // namespace

CanvasState CanvasState::Of(const SceneObject& object) {
    return (object.GetParent() ? Of(*object.GetParent()) : CanvasState()).Enter(object);
}

CanvasState CanvasState::Enter(const SceneObject& child) const {
    CanvasState state = *this;
    if (const Canvas* canvas = child.GetComponent<Canvas>()) {
        state.IsShown = IsShown && canvas->IsEnabled();
        state.Tint = Tint * canvas->GetColor();
        if (canvas->OverrideSorting) {
            state.Clip.reset();
        }
    }
    child.ForEachComponent<const Component>([&state](const Component& component) {
        if (!IsModifierClass(component)) {
            return;
        }
        const auto& modifier = dynamic_cast<const CanvasModifier&>(component);
        if (modifier.IsEnabled()) {
            modifier.Modify(state);
        }
    });
    return state;
}

}  // namespace Engine

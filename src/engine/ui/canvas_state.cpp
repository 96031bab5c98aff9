#include "engine/ui/canvas_state.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {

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
    child.ForEachComponent<const CanvasModifier>([&state](const CanvasModifier& modifier) {
        if (modifier.IsEnabled()) {
            modifier.Modify(state);
        }
    });
    return state;
}

}  // namespace Engine

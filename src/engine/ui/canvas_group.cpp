/*
 * Folds a group's alpha and switches into the inherited state.
 */
#include "engine/ui/canvas_group.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Engine {

const ComponentType<CanvasGroup> canvasGroupType;

void CanvasGroup::Describe(Fields& fields) {
    fields("Alpha", _alpha);
    fields("Interactable", Interactable);
    fields("BlocksInput", BlocksInput);
}

// Nested groups at 0.5 and 0.5 leave alpha 0.25, and a switch turned off above stays off beneath.
void CanvasGroup::Modify(CanvasState& state) const {
    state.Tint.A *= _alpha;
    state.IsInteractable = state.IsInteractable && Interactable;
    state.BlocksInput = state.BlocksInput && BlocksInput;
}

}  // namespace Engine

/*
 * Adds the target, kind and arrow fields and the canvas lookup for steps that also point at the
 * HUD. The canvas may be null, so derived steps check it before use.
 */
#include "scripting/actions/tutorial/tutorial_hud_step_action.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void TutorialHudStepAction::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("TargetObject", TargetObject);
    fields("Enum", Enum);
    fields("Arrow", Arrow);
}

void TutorialHudStepAction::ResolveServices(DiContainer& container) {
    _uiGameCanvas = container.TryResolve<UIGameCanvas>();
}

}  // namespace Game

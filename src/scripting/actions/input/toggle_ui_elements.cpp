/*
 * Finds the cooldown bar manager through the kept container on update, passes it
 * ToggleCooldownBars and finishes.
 */
#include "scripting/actions/input/toggle_ui_elements.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "ui/level/bars/cooldown_bar_manager.h"

namespace Game {

namespace {

const GraphActionType<ToggleUIElements> toggleUIElementsType;

}  // namespace

void ToggleUIElements::Describe(Fields& fields) {
    fields("ToggleCooldownBars", ToggleCooldownBars);
}

void ToggleUIElements::OnUpdate() {
    // A null container, as after Dispose, or a null manager skips the switch but still reaches
    // Finish.
    if (CooldownBarManager* bars = _container ? _container->TryResolve<CooldownBarManager>() : nullptr) {
        bars->ToggleVisibility(ToggleCooldownBars);
    }
    Finish();
}

}  // namespace Game

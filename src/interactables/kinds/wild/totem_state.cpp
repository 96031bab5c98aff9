/*
 * Entering the state runs the base entry first, then fires one signal with the totem's type and
 * its balance's `FloatParam0`, or a strength of 0 when there are no balance settings.
 */
#include "interactables/kinds/wild/totem_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "level/totems/totem_signals.h"

namespace Game {

void TotemState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("TotemType", TotemType);
}

void TotemState::Enter() {
    BaseState::Enter();
    ApplyTotem(TotemType);
}

void TotemState::ApplyTotem(ETotemType /*type*/) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    _signalBus->Fire(TotemEffectStartedSignal{TotemType, balance != nullptr ? balance->FloatParam0 : 0});
}

const ComponentType<TotemState> totemStateType;

}  // namespace Game

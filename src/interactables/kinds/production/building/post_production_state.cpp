#include "interactables/kinds/production/building/post_production_state.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/object_signals.h"

namespace Game::Buildings {

void PostProductionState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("Clip", Clip);
}

void PostProductionState::Enter() {
    BaseState::Enter();
    PlaySound(AudioSettings.Finish);
    _isWaiting = true;
    FigurePlayer* figure = GetAnimator();
    _isFinishDue = figure == nullptr || !figure->HasClip(Clip);
    if (!_isFinishDue) {
        figure->Play(Clip)->OnComplete.Add(this, [this] { Finish(); });
    }
}

void PostProductionState::Tick() {
    BaseState::Tick();
    if (_isFinishDue) {
        Finish();
    }
}

void PostProductionState::Finish() {
    if (!_isWaiting) {
        return;
    }
    _isWaiting = false;
    _isFinishDue = false;
    _signalBus->Fire(ProductionBuilding_PostProductionFinishedSignal{.State = &Object()});
}

void PostProductionState::Exit() {
    BaseState::Exit();
    _isWaiting = false;
    _isFinishDue = false;
}

const ComponentType<PostProductionState> postProductionStateType;

}  // namespace Game::Buildings

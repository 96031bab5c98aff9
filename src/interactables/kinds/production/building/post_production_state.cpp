/*
 * Plays the closing clip of a production cycle and turns the figure's completion event into a
 * signal for the building. Enter takes the animator, starts the clip and then listens; Exit stops
 * listening and drops the pointer.
 */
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
    _postProductionAnimation = GetAnimator();
    if (_postProductionAnimation == nullptr) {
        return;
    }
    // A figure plays a clip once only, so each entry starts the finish again before it listens for the end.
    if (_postProductionAnimation->HasClip(Clip)) {
        _postProductionAnimation->Play(Clip);
    }
    // The handler is added even when the figure lacks the clip, and it does not look at which
    // track ended.
    _postProductionAnimation->OnComplete.Add(this, &PostProductionState::OnAnimationComplete);
}

void PostProductionState::OnAnimationComplete(const Engine::TrackHandle& /*entry*/) {
    // The bus is shared, so the signal carries this state's object for the building controller to
    // match against its current state.
    _signalBus->Fire(ProductionBuilding_PostProductionFinishedSignal{.State = &Object()});
}

void PostProductionState::Exit() {
    BaseState::Exit();
    // Null means that entry found no figure, and then nothing was subscribed.
    if (_postProductionAnimation != nullptr) {
        _postProductionAnimation->OnComplete.Remove(this);
    }
    _postProductionAnimation = nullptr;
}

const ComponentType<PostProductionState> postProductionStateType;

}  // namespace Game::Buildings

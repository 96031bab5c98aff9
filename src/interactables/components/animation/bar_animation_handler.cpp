/*
 * Passes the level's round bar signals on to the three hooks that derived handlers fill in, and
 * lends them helpers that act on the figure's current track entry. Construct subscribes one
 * private listener per signal, and each listener calls its hook only when the signal's state
 * passes IsOwn. The helpers do nothing when there is no figure or it plays nothing, so the hooks
 * may call them without checks of their own.
 */
#include "interactables/components/animation/bar_animation_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/round_bar_signals.h"

namespace Game {

void BarAnimationHandler::Describe(Fields& fields) {
    fields("SkeletalAnimation", SkeletalAnimation);
}

void BarAnimationHandler::Construct() {
    // A derived Construct may fill the field first and then call this one, so only an empty field
    // is looked up.
    if (SkeletalAnimation == nullptr) {
        SkeletalAnimation = Object().GetComponent<FigurePlayer>();
    }
    _signalBus->Subscribe(this, &BarAnimationHandler::OnStartSignal);
    _signalBus->Subscribe(this, &BarAnimationHandler::OnSpeedSignal);
    _signalBus->Subscribe(this, &BarAnimationHandler::OnStopSignal);
}

void BarAnimationHandler::OnStart() {
    SetEntryTimeScale(0);
}

TrackHandle BarAnimationHandler::GetEntry() const {
    return SkeletalAnimation != nullptr ? SkeletalAnimation->GetCurrent() : nullptr;
}

void BarAnimationHandler::SetEntryTimeScale(float timeScale) const {
    // The entry is asked for on each call and not kept, so the scale goes to whatever is current
    // now.
    if (const TrackHandle entry = GetEntry()) {
        entry->TimeScale = timeScale;
    }
}

void BarAnimationHandler::Rewind() const {
    if (const TrackHandle entry = GetEntry()) {
        entry->SetTime(SkeletonEntry::Rewound);
    }
}

bool BarAnimationHandler::IsOwn(const BaseState* state) const {
    // Compares the scene objects' addresses, not the states, so a signal from any state on this
    // object counts; a null state belongs to nobody.
    return state != nullptr && &state->Object() == &Object();
}

void BarAnimationHandler::OnStartSignal(const RoundBarStartSignal& signal) {
    if (IsOwn(signal.State)) {
        OnBarStart(signal);
    }
}

void BarAnimationHandler::OnSpeedSignal(const RoundBarSpeedChangedSignal& signal) {
    if (IsOwn(signal.State)) {
        OnBarSpeedChanged(signal.Speed);
    }
}

void BarAnimationHandler::OnStopSignal(const RoundBarStopSignal& signal) {
    if (IsOwn(signal.State)) {
        OnBarStop();
    }
}

}  // namespace Game

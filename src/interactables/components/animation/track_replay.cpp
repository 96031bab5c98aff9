/*
 * Keeps a handler on the figure and lets _isWatching decide whether a completion is passed on:
 * Play sets the flag, and the next completion clears it.
 */
#include "interactables/components/animation/track_replay.h"

#include "engine/animation/figure_player.h"
#include "interactables/components/animation/skeleton_entry.h"

namespace Game {

void TrackReplay::Attach(const Owner* owner, FigurePlayer* figure, Callback onComplete) {
    _figure = figure;
    _onComplete = std::move(onComplete);
    if (_figure != nullptr) {
        // The handler holds this object's address, so the object must stay in place for as long as
        // the subscription lasts.
        _figure->OnComplete.Add(owner, [this](const TrackHandle& /*entry*/) {
            // The flag is cleared before the callback runs, so the callback may call Play again
            // and its new watch survives.
            if (std::exchange(_isWatching, false) && _onComplete) {
                _onComplete();
            }
        });
    }
}

void TrackReplay::Play(float timeScale) {
    Rewind(timeScale);
    _isWatching = _figure != nullptr;
}

void TrackReplay::Rewind(float timeScale) {
    if (_figure == nullptr) {
        return;
    }
    if (TrackHandle entry = _figure->GetCurrent(0)) {
        entry->SetTime(SkeletonEntry::Rewound);
        entry->TimeScale = timeScale;
    }
}

float TrackReplay::GetTrackTime() const {
    if (_figure == nullptr) {
        return 0;
    }
    const TrackHandle entry = _figure->GetCurrent(0);
    return entry ? entry->GetTime() : 0;
}

}  // namespace Game

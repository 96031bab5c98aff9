/*
 * Starts one drop in a fixed order: the clip, the landing routine, the sound, and last the end
 * callback on the clip's track. The callback is registered with the crate as its owner.
 */
#include "fx/boxes/box_drop.h"

#include "engine/animation/figure_player.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "fx/audio/ui_audio_signals.h"
#include "meta/boosters/booster_type.h"

namespace Game {

void BoxDrop::Start(Component& crate, FigurePlayer& animation, Routine whenLanded, SignalBus& signalBus,
                    std::function<void()> onClipEnd) {
    TrackHandle track = animation.Play(animation.StartClip, false, 0);
    crate.StartRoutine(std::move(whenLanded));
    signalBus.Fire(BonusAudioPlaySignal{.BonusType = BonusType::QuickResources, .IsIgnorePause = false});
    track->OnComplete.Add(&crate, std::move(onClipEnd));
}

}  // namespace Game

/*
 * Counts down the seconds read on entry, by scaled or unscaled frame time, and finishes at zero; a
 * zero or negative time finishes on entry.
 */
#include "scripting/actions/comics/comics_bubble_wait.h"

#include "engine/data/fields.h"
#include "engine/runtime/time.h"

namespace Game {

namespace {

const GraphActionType<ComicsBubbleWait> comicsBubbleWaitType;

}  // namespace

void ComicsBubbleWait::Describe(Fields& fields) {
    fields("Seconds", Seconds);
    fields("Unscaled", Unscaled);
}

void ComicsBubbleWait::OnEnter() {
    _left = Seconds.Get(Variables());
    if (_left <= 0) {
        Finish();
    }
}

void ComicsBubbleWait::OnUpdate() {
    // With 0.5 seconds and frames of 0.2, the third update reaches -0.1 and finishes.
    _left -= Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (_left <= 0) {
        Finish();
    }
}

}  // namespace Game

#pragma once

#include "core/prelude.h"

namespace Game {

/// What a booster slot of the briefing offers. Names are data.
enum class EBriefingBoosterSlotState { Locked, Buy, NotSelected, Selected, Infinity };

/// The sprite of a slot's background or badge in one state.
struct SlotStateParams {
    EBriefingBoosterSlotState State = EBriefingBoosterSlotState::Locked;
    Asset<Sprite> Sprite;

    void Describe(Fields& fields);
};

}  // namespace Game

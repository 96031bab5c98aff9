#pragma once

#include "meta/events/event_item_type.h"
#include "meta/events/event_type.h"

namespace Game {

/// Where an event stands in its life. The values are stored in saves.
enum class EEventState {
    Planned = 0,
    Active = 1,
    Ended = 2,
    Closed = 3,
};

/// How the menu presents an event.
enum class EEventOpenType {
    Message = 0,
    Window = 1,
};

/// Which of an event's notifications a text pair belongs to.
enum class EEventPushDataType {
    OnStart = 0,
    OnReturn = 1,
};

/// The suspects of the seasonal event.
enum class EEventHalloweenCharacter {
    Gardener = 0,
    Housemaid = 1,
    Butler = 2,
};

/// What came of the player's accusation in the seasonal event.
enum class EEventChooseCharacterState {
    None = 0,
    Correct = 1,
    Wrong = 2,
};

/// The comparisons that an item-count rule is written in.
enum class ECondition {
    Less = 0,
    LessOrEqual = 1,
    Equal = 2,
    MoreOrEqual = 3,
    More = 4,
    Any = 5,
};

}  // namespace Game

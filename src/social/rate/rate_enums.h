#pragma once

namespace Game {

/// Where a rating prompt came from. The numbers are data: analytics sends them.
enum class ERateTrigger {
    Unknown = 0,
    StarChest = 1,
    LevelChest = 2,
    AdChest = 3,
    Settings = 4,
    SuperAdChest = 5,
    ChallengeChest = 6,
    EventChest = 7,
    DailyReward = 8,
};

/// The player's answer to the like / dislike prompt.
enum class ERating { Good = 0, Bad = 1, Close = 2, DontAsk = 3 };

/// The page of the star rating window that an event tells of, and what happened on it.
enum class RateWindowType { Rate = 0, Review = 1 };
enum class RateState { Show = 0, Submit = 1 };

}  // namespace Game

#pragma once

namespace Game {

/// The areas of the game, by which plain traces are switched on.
struct GameLogTag {
    enum Value : int {
        Manager = 100,
        Gameplay,
        Notification,
        Profile,
        Behaviour,
        Save,
        Social,
        Sale,
        Ads,
        Backend,
        Events,
        Configs,
        Analytics,
        Teams,
        Clans,
        Cheats,
        UI,
        Remote,
        LevelPack,
        Survey,
        DailyReward,
        Boosters,
        PremiumMarket,
        Helpshift,
        Locale,
        Level,
        Scene,
        Profiler,
        RemoteContent,
        BrainCloud,
        Mail,
        IAP,
        Bot,
        Balancy,
    };
};

}  // namespace Game

#pragma once

namespace Game {

/// The interface's sounds. The names are the keys of their clips.
enum class EUIAudioClip {
    BonusClick,
    BonusCancel,
    ButtonClick,
    TutorialOpen,
    GoalFlying,
    GoalInCenter,
    GoalCompleted,
    PreVictory,
    VictoryFlyGem,
    VictoryFlyStar,
    VictoryCollectStar,
    VictoryCollectGem,
    LoseHeart,
    ChestAviable,
    ChestOpen,
    ChestAwardFlying,
    MenuGemFlying,
    FireworkWin,
    GameOver,
    FireworkRocketHit,
    DailyRewardDayOpens,
    DailyRewardItemLight,
    DailyRewardItemScale,
    DailyRewardFlash,
    DailyRewardMark,
    DailyRewardSalute,
};

/// Plays an interface sound once on the sound mixer; with `IsIgnorePause`, also while the game is paused.
struct UIAudioPlaySignal {
    EUIAudioClip Clip = EUIAudioClip::ButtonClick;
    bool IsIgnorePause = true;
};

}  // namespace Game

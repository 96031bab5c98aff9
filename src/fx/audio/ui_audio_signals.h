#pragma once

#include "fx/sound/audio_manager.h"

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

/// Plays an interface sound that pushes the music out; with `ReturnMusic` the music comes back `ReturnMusicDelay`
/// seconds after the sound ends.
struct UIAudioPlaySignalMusicCrowdingOut {
    EUIAudioClip AudioClip = EUIAudioClip::ButtonClick;
    EPlayMode PlayMode = EPlayMode::Single;
    bool IsIgnorePause = true;
    bool ReturnMusic = true;
    float ReturnMusicDelay = 0.5f;
};

/// Stops a sound that pushed the music out, and lets the music return.
struct UIAudioStopSignalMusicCrowdingIn {
    EUIAudioClip AudioClip = EUIAudioClip::ButtonClick;
};

}  // namespace Game

#pragma once

#include "fx/sound/audio_manager.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// The interface's sounds. Each plays the clip "Other/" and its name, so the names stay as they are, misspelt
/// `ChestAviable` included.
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
    EventWindowOpen,
};

/// Plays an interface sound once on the sound group; with `IsIgnorePause`, also while the game is paused.
struct UIAudioPlaySignal {
    EUIAudioClip Clip = EUIAudioClip::ButtonClick;
    bool IsIgnorePause = true;
};

/// Plays a jingle on the music group in the music's place: the music fades out as it starts and, with `ReturnMusic`,
/// fades back in after `ReturnMusicDelay` times the jingle's length, counted from its start.
struct UIAudioPlaySignalMusicCrowdingOut {
    EUIAudioClip Clip = EUIAudioClip::ButtonClick;
    EPlayMode PlayMode = EPlayMode::Single;
    bool IsIgnorePause = true;
    bool ReturnMusic = true;
    float ReturnMusicDelay = 0.5f;
};

/// Ends a jingle that crowded the music out, and fades the music back in.
struct UIAudioStopSignalMusicCrowdingIn {
    EUIAudioClip Clip = EUIAudioClip::ButtonClick;
};

/// Plays a bonus's own sound once, or the bonuses' common one when it has none.
struct BonusAudioPlaySignal {
    Game::BonusType BonusType = Game::BonusType::Acceleration;
    bool IsIgnorePause = true;
};

/// Ends a bonus's own sound, such as the fizz of the fireworks strike. The music is not touched.
struct BonusAudioStopSignalMusicCrowdingIn {
    Game::BonusType BonusType = Game::BonusType::Acceleration;
};

/// Plays a booster's own sound once, or the boosters' common one when it has none.
struct BoosterAudioPlaySignal {
    Game::BoosterType BoosterType = Game::BoosterType::None;
    bool IsIgnorePause = true;
};

}  // namespace Game

#pragma once

#include "core/prelude.h"

namespace Game {

class AudioManager;
class PlayableAudio;

/// The timer's two sounds: the warning that loops through the last seconds, and the bell of the time-out. Both play
/// through the level's sound player, so the warning waits while the game is paused.
class TimerSounds final : public Component {
public:
    static constexpr const char* WarningClip = "Other/red_time";
    static constexpr const char* TimeoutClip = "Other/end_time";

    void StartWarning();
    void StopWarning();
    bool IsWarningPlaying() const;
    void PlayTimeout();

private:
    Weak<PlayableAudio> _warning;

    Inject<AudioManager> _audioManager;
};

}  // namespace Game

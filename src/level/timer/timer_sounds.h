#pragma once

#include "core/prelude.h"

namespace Engine {
class SoundSource;
}

namespace Game {

/// The timer's two sounds: the warning that loops through the last seconds, and the bell of the time-out.
class TimerSounds final : public Component {
public:
    static constexpr const char* WarningClip = "Other/red_time";
    static constexpr const char* TimeoutClip = "Other/end_time";

    void StartWarning();
    void StopWarning();
    /// The warning waits while the game is paused.
    void PauseWarning(bool isPaused);
    bool IsWarningPlaying() const;
    void PlayTimeout();

private:
    void Construct() override;

    SoundSource* _warning = nullptr;
    SoundSource* _timeout = nullptr;
};

}  // namespace Game

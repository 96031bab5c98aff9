#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Game {

class AudioManager;
class GameManager;
class GamePauseManager;
class PlayableAudio;
class SubLevelManager;

/// A forward controller that gives some of its own states a time limit. A countdown runs only in play, unpaused, while
/// the object is active; over its last fifth the current state may shake and its `Special1` loops. Leaving a state ends
/// its warning and its bar. The cooldown controller and the looping tap controller time their states so.
class TimedStateController : public ForwardStateController {
public:
    /// Below this share of its time left, a timed state warns.
    static constexpr float WarningShare = 0.2f;

    void OnDestroy() override;
    /// Ends the warning and the bar of the state left; the new state's countdown starts afresh.
    void SetState(int index) override;

protected:
    /// In play, unpaused, with the object active.
    bool IsTimedNow() const;
    /// The player looks at the object's own sub-level.
    bool IsOnShownSubLevel() const;
    /// The current state shakes when `isJolting`, and its warning loops unless one already does.
    void StartWarning(bool isJolting);
    void StopJolting() const;
    /// Also forgets the sound, so that a later stop never reaches a player that has since been given another.
    void StopPrecompleteAudio();
    /// The current state's bar goes.
    void HideBar() const;
    /// The new current state waits for its countdown to start.
    virtual void Restart() = 0;

    float _time = -1;
    float _maxTime = 0;

private:
    Inject<AudioManager> _audioManager;
    Inject<GameManager> _timedGameManager;
    Inject<GamePauseManager> _timedPauseManager;
    Inject<SubLevelManager> _subLevelManager;
    Weak<PlayableAudio> _precompleteAudio;
};

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class AudioManager;
class GamePauseManager;
class InterfaceCamera;
struct GamePauseChangedSignal;

/// A firework rocket of the fireworks strike: it waits above the screen for its launch delay, plays its launch sound
/// and falls straight onto its target, where it reports the hit and its manager takes it back.
///
/// Its first child draws the trail, its second the sparks that leave its tail, and a figure below it spins the rocket
/// by one of its clips, chosen anew at each launch.
class FXFireworkRocket final : public Component {
public:
    /// Units above the top of the interface camera's view where the rocket waits.
    float InitialY = 10;
    /// Units a second that it falls.
    float Velocity = 20;
    Asset<AudioClip> LaunchSound;

    /// Waits `launchTimeout` seconds above the target and then falls onto it; a rocket of the pre-level booster flies
    /// on while the game is paused. Without a target it only rests at its height.
    void Launch(SceneObject* target, float launchTimeout, bool isPreLevelBooster);

    SceneObject* GetTarget() const { return Target.Get(); }
    void SetTarget(SceneObject* target) { Target = Weak<SceneObject>(target); }
    float GetTargetY() const { return _targetY; }
    bool IsWaiting() const { return _launchTimeout > 0; }
    /// Launched at a target and not yet hit.
    bool IsLaunched() const { return _isLaunched; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The top of the interface camera's view, in world units.
    float CameraTop() const;
    void ClearTrail() const;
    void OnPauseChanged(const GamePauseChangedSignal& signal);

    Weak<SceneObject> Target;
    std::vector<std::string> _animations;
    Engine::FigurePlayer* _skeletonAnimation = nullptr;
    float _launchTimeout = 0;
    float _targetY = 0;
    bool _launchSoundPlayed = false;
    bool _isPreLevelBooster = false;
    bool _isLaunched = false;

    Inject<SignalBus> _signalBus;
    Inject<GamePauseManager> _gamePauseManager;
    InjectOptional<AudioManager> _audioManager;
    InjectOptional<InterfaceCamera> _interfaceCamera;
};

}  // namespace Game

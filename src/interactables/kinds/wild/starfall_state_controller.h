#pragma once

#include "engine/tween/tween.h"
#include "interactables/framework/state_controller.h"
#include "level/vocabulary/map_object_settings.h"

namespace Engine {
class TrailRenderer;
}

namespace Game {

class GameManager;
class GamePauseManager;
struct GamePauseChangedSignal;

/// A shooting star that now and then crosses the map along its `Path`. Caught by a tap during the flight, it shrinks
/// away and drops a collectable chosen by weight; uncaught, it is back at rest at the flight's end. The next flight
/// starts from its resting place after a pause of the balance's `FloatParam0` and a random bias. Its first state is
/// the flying star, and an after-interaction animation state may follow it.
class StarfallStateController final : public StateController {
public:
    /// At the path point of `PointIndex` the star shows `anim` in place of its other looks.
    struct PointTrigger {
        int PointIndex = 0;
        SceneObject* anim = nullptr;

        void Describe(Fields& fields);
    };

    /// Seconds of one flight.
    float Duration = 5;
    /// The random part of the pause between flights, in seconds.
    float TimeoutBiasFrom = 1;
    float TimeoutBiasTo = 3;
    /// The random shift of every path point of a flight, in map units.
    float PathBiasFrom = 0;
    float PathBiasTo = 1;
    /// The flight's points, as offsets from the resting place.
    std::vector<Vector3> Path;
    std::vector<PointTrigger> TriggerPoints;
    std::vector<AdditionalResourceDropSettingsWeighed> ResourceDropSettings;

    void Describe(Fields& fields) override;

    void Initialize() override;
    void Tick() override;
    /// A catch: once per flight, only in flight, and only by the flying star.
    void OnInteractionFinished(int multiplier) override;
    void OnDestroy() override;

    bool IsMoving() const { return _isMoving; }
    bool IsInteracted() const { return _isInteracted; }
    float GetTimeout() const { return _timeout; }
    const std::vector<Vector3>& GetFlightPath() const { return _path; }

private:
    float NewPause() const;
    void StartFlight();
    void ShowTriggeredLooks();
    void ShowLook(const SceneObject* shown);
    void Drop();
    void Restart();
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    Inject<DiContainer> _container;
    Inject<GameManager> _game;
    Inject<GamePauseManager> _gamePause;
    float _timeout = 0;
    Vector3 _defaultPosition;
    std::vector<Vector3> _path;
    Engine::Tween _sequence;
    bool _isMoving = false;
    bool _isInteracted = false;
    bool _isContainsAfterState = false;
    /// The looks of the flying star; child 0 is the default.
    std::vector<SceneObject*> _animations;
    Engine::TrailRenderer* _trailRenderer = nullptr;
};

}  // namespace Game

#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "interactables/framework/base_state.h"

namespace Game {

struct GamePauseChangedSignal;
struct GameStateChangedSignal;

/// A state of a trigger object that, once it becomes current, raises its hidden zones of scenery into view, then
/// brings back the level objects standing in them, and can send the trigger object itself away along an arc. The
/// zones and objects sink out of the map when the level has loaded.
class MapTriggerState final : public BaseState {
public:
    /// Scenery that rises into view.
    std::vector<SceneObject*> HiddenZones;
    /// Objects shown after the zones.
    std::vector<SceneObject*> ObjectsInHiddenZone;
    /// Seconds of a zone's rise and fade-in.
    float ZoneShowTime = 2;
    /// Where the trigger object leaves to; with none it stays.
    SceneObject* ExitPoint = nullptr;
    float DelayExit = 0.5f;
    float TimeExit = 0.5f;

    void Describe(Fields& fields) override;
    void Init() override;
    void Enter() override;

private:
    Routine ShowHiddenZones();
    void HideHiddenZones();
    void SendOwnerAway();
    /// The zone rises from just below its place; true once it is there.
    void RaiseZone(SceneObject& zone, const std::shared_ptr<bool>& isRisen);
    Routine ShowObject(SceneObject* object);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);

    /// Every tween of the reveal, so that a pause holds them all.
    std::vector<Engine::Tween> _sequences;
    bool _isPaused = false;
    bool _isHidden = false;
    /// `Init` runs again on every reveal of the object; the subscriptions are made once.
    bool _isSubscribed = false;
};

}  // namespace Game

/*
 * Hides the zones and objects when the level leaves loading, and reveals them from one routine
 * started on entry. The routine sends the owner off, starts the zones' rises one by one, waits on
 * a flag that their tweens set, then shows the objects in turn. The tweens are collected in
 * `_sequences`, through which a game pause holds and resumes them.
 */
#include "interactables/kinds/zones/map_trigger_state.h"

#include <memory>

#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/zones/hidden_zone.h"
#include "level/states/game_state_signals.h"
#include "map/paths/path_changed_signal.h"

namespace Game {
namespace {

constexpr float MaxStagger = 0.2f;
/// A zone starts its rise this far below its place.
constexpr float ZoneRise = 0.5f;
constexpr float ZoneRiseDelay = 0.5f;
constexpr float ZoneFadeDelay = 1;
/// The trigger object's arc passes this high above the middle of its way.
constexpr float ExitArcHeight = 3;
constexpr float EffectLife = 2;

}  // namespace

void MapTriggerState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("HiddenZones", HiddenZones);
    fields("ObjectsInHiddenZone", ObjectsInHiddenZone);
    fields("ZoneShowTime", ZoneShowTime);
    fields("ExitPoint", ExitPoint);
    fields("DelayExit", DelayExit);
    fields("TimeExit", TimeExit);
}

void MapTriggerState::Init() {
    BaseState::Init();
    // Handles from before this initialisation are dropped, so a later pause or resume reaches only
    // the tweens added since.
    _sequences.clear();
    if (!_isSubscribed) {
        _isSubscribed = true;
        _signalBus->Subscribe(this, &MapTriggerState::OnGameStateChanged);
        _signalBus->Subscribe(this, &MapTriggerState::OnGamePauseChanged);
    }
}

void MapTriggerState::Enter() {
    BaseState::Enter();
    StartRoutine(ShowHiddenZones());
}

void MapTriggerState::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.OldGameState == GameState::LevelLoading) {
        HideHiddenZones();
    }
}

void MapTriggerState::HideHiddenZones() {
    for (SceneObject* zone : HiddenZones) {
        if (zone != nullptr) {
            // Zones are only moved and stay active, while the objects below are also deactivated
            // and have their state initialised again.
            zone->SetPosition(zone->GetPosition() - Vector3{0, HiddenZone::SinkDepth, 0});
        }
    }
    for (SceneObject* object : ObjectsInHiddenZone) {
        if (object != nullptr) {
            HiddenZone::Sink(*object);
        }
    }
    _isHidden = true;
    _signalBus->Fire(PathChangedSignal{});
}

Routine MapTriggerState::ShowHiddenZones() {
    // Nothing has sunk before the level has loaded, and a second entry finds everything raised
    // already. Without this return, zones would climb another 50 units above their place.
    if (!_isHidden) {
        co_return;
    }
    _isHidden = false;
    if (ExitPoint != nullptr) {
        SendOwnerAway();
    }
    // With no zones to rise, they count as shown at once.
    auto isRisen = std::make_shared<bool>(true);
    for (SceneObject* zone : HiddenZones) {
        if (zone == nullptr) {
            continue;
        }
        *isRisen = false;
        // The waits add up, as each zone is started after the one before: three zones start at
        // most 0.2, 0.4 and 0.6 s into the reveal.
        co_await Seconds(Random::Range(0.0f, MaxStagger));
        RaiseZone(*zone, isRisen);
    }
    while (!*isRisen) {
        // The pause signal only sets the flag. The tweens are held here, again on each frame while
        // it lasts, and the signal that ends the pause plays them.
        if (_isPaused) {
            for (const Tween& tween : _sequences) {
                tween.Pause();
            }
        }
        co_await NextFrame{};
    }
    for (SceneObject* object : ObjectsInHiddenZone) {
        if (object != nullptr) {
            co_await ShowObject(object);
        }
    }
}

// The object that leaves is the parent of this state's object; without a parent nothing moves.
void MapTriggerState::SendOwnerAway() {
    SceneObject* owner = Object().GetParent();
    if (owner == nullptr) {
        return;
    }
    if (auto* entity = owner->GetComponent<StateController>()) {
        entity->IsStaticObject = false;
    }
    const Vector3 from = owner->GetPosition();
    const Vector3 to = ExitPoint->GetPosition();
    // The middle of the way, lifted by 3: from (0, 0) to (4, 2) the path passes (2, 4) before it
    // ends at the exit point.
    const Vector3 arc = (from + to) * 0.5f + Vector3{0, ExitArcHeight, 0};
    _sequences.push_back(Tweens::Path(this, owner, {arc, to}, TimeExit).SetDelay(DelayExit));
}

void MapTriggerState::RaiseZone(SceneObject& zone, const std::shared_ptr<bool>& isRisen) {
    // The hidden position is the only record of the place, so it is worked back from there. A zone
    // at y -46 belongs at 4, jumps to 3.5 and glides up the last half unit.
    const Vector3 place = zone.GetPosition() + Vector3{0, HiddenZone::SinkDepth, 0};
    zone.SetPosition(place - Vector3{0, ZoneRise, 0});
    // With the default `ZoneShowTime` of 2, the rise runs from 0.5 to 2.5 s and the tint below
    // from 1 to 3 s, so the flag is set while the sprites are still fading in.
    _sequences.push_back(Tweens::Move(this, &zone, place, ZoneShowTime).SetDelay(ZoneRiseDelay).OnComplete([isRisen] {
        *isRisen = true;
    }));
    for (SpriteRenderer* sprite : zone.GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->SetColor(Color::White().WithAlpha(0));
        _sequences.push_back(Tweens::Tint(this, sprite, Color::White(), ZoneShowTime).SetDelay(ZoneFadeDelay));
    }
}

// The caller awaits each object, so the random pauses follow one another and the objects appear in
// list order.
Routine MapTriggerState::ShowObject(SceneObject* object) {
    co_await Seconds(Random::Range(0.0f, MaxStagger));
    HiddenZone::Raise(*object);
    co_await EndOfFrame{};
    auto* controller = object->GetComponent<StateController>();
    if (controller != nullptr) {
        // Done after the raise and a frame end, so the state initialises from the object's
        // restored place and not from the sunk one.
        HiddenZone::Reinitialize(*controller);
        controller->Realign();
    }
    PlayEffect(FXSettings.OnStarted, object->GetPosition(), EffectLife);
    _signalBus->Fire(OutlineUpdatedSignal{controller});
}

void MapTriggerState::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    if (!signal.Flag) {
        for (const Tween& tween : _sequences) {
            tween.Play();
        }
    }
    _isPaused = signal.Flag;
}

const ComponentType<MapTriggerState> mapTriggerStateType;

}  // namespace Game

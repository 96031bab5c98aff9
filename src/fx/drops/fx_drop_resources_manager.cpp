/*
 * Turns requests to drop or spend resources into routines that launch icons ItemPause apart. An
 * icon comes from the pool, gets a tween sequence that moves it, and goes through Fly, which lists
 * it in _dictionaryFXDroppableResource until Land strikes it out and gives it back. Pausing works
 * through that list, and Dispose through both it and _routines. The crate stands apart: it is made
 * once and enabled again for each drop. Canvas, sounds and window manager are optional, and
 * without a canvas positions stay in map units.
 */
#include "fx/drops/fx_drop_resources_manager.h"

#include <algorithm>

#include "core/routines/async_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "fx/boxes/fx_quick_resources_box.h"
#include "fx/boxes/fx_swirl_image_effect.h"
#include "fx/common/random_points.h"
#include "fx/drops/level_canvas_points.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/i_audio_loader.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/events/event_item_type.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

namespace {

constexpr float DropScale = 1.5f;
constexpr float RotationTime = 0.4f;
constexpr float SpendAngle = 30;
constexpr float DropBend = 0.55f;
constexpr float SpendBend = 0.5f;
/// The share of a spending flight after which the icon starts to fade.
constexpr float SpendFadeStart = 0.8f;
constexpr float ClockScale = 2.2f;
constexpr float ClockLandingScale = 1.4f;
/// Seconds into an icon's flight when its stack's sound plays.
constexpr float SoundDelay = 0.06f;
/// Every third icon of a gold drop punches its counter.
constexpr int PunchEvery = 3;

}  // namespace

void FXDropResourcesManager::Construct() {
    _signalBus->Subscribe(this, &FXDropResourcesManager::OnGamePauseChanged);
}

void FXDropResourcesManager::Dispose() {
    // Each call has its own routine, and any of them may still be sending icons into this level's pool.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
    // The member is emptied before the loop, so nothing that runs inside can change what is being
    // walked. The routines must be stopped by now, or one could launch an icon after the emptying.
    // IsOut keeps an icon from being returned twice.
    for (auto& [item, sequence] : std::exchange(_dictionaryFXDroppableResource, {})) {
        sequence.Kill();
        if (_resourcePool->IsOut(*item)) {
            _resourcePool->Despawn(*item);
        }
    }
    _signalBus->Unsubscribe(this, &FXDropResourcesManager::OnGamePauseChanged);
}

void FXDropResourcesManager::DropResources(Vector3 position, const ResourceStacks& resources, bool isGold,
                                           bool withPunch) {
    Start(isGold ? ShowGold(position, resources, withPunch) : Show(position, resources));
}

void FXDropResourcesManager::SpendResources(Vector3 position, const ResourceStacks& resources, float time) {
    Start(Spend(position, resources, time));
}

void FXDropResourcesManager::DropEventItem(Vector3 position, EItemType item) {
    Start(Show(position, item));
}

void FXDropResourcesManager::DropResourcesBox(Callback animCompleteCallback) {
    if (!MakeBox()) {
        // A level without its canvas shows no crate, but the resources still come when it would have landed.
        Start(WaitForBox(std::move(animCompleteCallback)));
        return;
    }
    const Vector3 position = ToCanvas(GetBoxPosition());
    _box->Enable(position, std::move(animCompleteCallback));
    _swirlImage->Enable(position, BoxTime);
}

bool FXDropResourcesManager::MakeBox() {
    // _box is assigned last, so when it is set the swirl is set too and DropResourcesBox may use
    // both. Without a holder both stay null, and the next call looks again.
    if (_box != nullptr) {
        return true;
    }
    SceneObject* holder = _uiGameCanvas ? _uiGameCanvas->Object().Find("FXQuickResourcesBox") : nullptr;
    if (holder == nullptr) {
        return false;
    }
    // The swirl comes first, so that it lies behind the crate.
    _swirlImage = &_container->Instantiate(*_swirlImageTemplate, {.Parent = holder})
                       .RequireComponentInChildren<FXSwirlImageEffect>();
    _box =
        &_container->Instantiate(*_boxTemplate, {.Parent = holder}).RequireComponentInChildren<FXQuickResourcesBox>();
    _swirlImage->Disable();
    _box->Disable();
    return true;
}

Tween FXDropResourcesManager::FlyClock(Vector3 position, float seconds) {
    GamePlayPanel* panel = FindPanel();
    if (panel == nullptr) {
        // Without a panel no icon flies, but the caller still gets a tween that lasts `seconds`.
        return Tweens::DelayedCall(this, seconds, {});
    }
    // FindPanel reaches the panel only through the canvas, so from here on _uiGameCanvas can be
    // used unchecked.
    const Vector3 end = panel->PausePanel().Object().GetPosition();
    // The curve sags below the straight way, reckoned in map units.
    const Vector3 mapEnd = LevelCanvasPoints::CanvasToMap(_uiGameCanvas->Object(), end);
    // Half way, three units down, then up to three units off in a random direction. From (0, 0) to
    // (8, 6) the midpoint (4, 3) is lowered to (4, 0) before the random part.
    const Vector3 middle = (position + mapEnd) / 2 + Vector3{0, -3, 0} + RandomInsideUnitSphere() * 3;
    FXDroppableResource& clock = _resourcePool->Spawn(ToCanvas(position), ResourceStack{1, EResourceType::Time},
                                                      FXDroppableResource::EType::Simple);
    SceneObject& object = clock.Object();
    object.SetLocalScale({ClockScale, ClockScale, ClockScale});
    const float angle = Random::Value() > 0.5f ? 90.0f : -90.0f;
    // The three tweens overlap. In a flight of 1 second the path and the turn take all of it,
    // while the shrinking runs from 0.2 to 0.7. Below 0.4 seconds the shrinking would outlast the
    // path.
    const TweenSequence sequence = Tweens::Sequence(this)
                                       .Append(Tweens::Path(this, &object, {ToCanvas(middle), end}, seconds))
                                       .Insert(0.2f, Tweens::Scale(this, &object, ClockLandingScale, seconds / 2))
                                       .Insert(0, Tweens::Rotate(this, &object, angle, seconds));
    Fly(clock, sequence, {});
    return sequence;
}

Vector3 FXDropResourcesManager::GetBoxPosition() {
    return LevelCanvasPoints::ViewCentre();
}

// The stack's amount plays no part: 1 food and 100 food both fly seven icons, or six when spent.
// With ItemPause between them, seven dropped icons start within about 0.3 seconds and the last
// lands at about 0.8.
int FXDropResourcesManager::ItemCount(EResourceType type, EFlight flight) {
    if (type != EResourceType::Food && type != EResourceType::Wood) {
        return 1;
    }
    return flight == EFlight::Spend ? 6 : 7;
}

// Finished handles are swept out at each new start, so the list holds the running routines and at
// most those that ended since the last call.
void FXDropResourcesManager::Start(Routine routine) {
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    _routines.push_back(_asyncManager->StartRoutine(std::move(routine).EndsWith(this)));
}

// The stacks are taken by value because a coroutine can outlive the call that made it: its
// parameters live in its own frame, while a reference to the caller's list could dangle after a
// co_await. ShowGold and Spend rely on the same.
Routine FXDropResourcesManager::Show(Vector3 position, ResourceStacks resources) {
    for (const ResourceStack& stack : resources) {
        if (!IsVisible(stack.ResourceType)) {
            continue;
        }
        const SoundHandle sound = LoadSound(stack.ResourceType);
        for (int index = 0; index < ItemCount(stack.ResourceType, EFlight::Drop); ++index) {
            LaunchDrop(position, stack, index, EFlight::Drop, false, sound);
            co_await Seconds(ItemPause);
        }
    }
}

Routine FXDropResourcesManager::ShowGold(Vector3 position, ResourceStacks resources, bool withPunch) {
    for (const ResourceStack& stack : resources) {
        if (!IsVisible(stack.ResourceType)) {
            continue;
        }
        const SoundHandle sound = LoadSound(stack.ResourceType);
        for (int index = 0; index < ItemCount(stack.ResourceType, EFlight::Gold); ++index) {
            LaunchDrop(position, stack, index, EFlight::Gold, withPunch, sound);
            co_await Seconds(ItemPause);
        }
    }
}

Routine FXDropResourcesManager::Spend(Vector3 position, ResourceStacks resources, float time) {
    // Spending shows every kind: a counter the HUD lacks sends its icons from the panel itself.
    for (const ResourceStack& stack : resources) {
        const SoundHandle sound = LoadSound(stack.ResourceType);
        for (int index = 0; index < ItemCount(stack.ResourceType, EFlight::Spend); ++index) {
            LaunchSpend(position, stack, time, sound);
            co_await Seconds(ItemPause);
        }
    }
}

Routine FXDropResourcesManager::Show(Vector3 position, EItemType item) {
    const std::string name = "Item" + std::string(EnumName(item));
    const SoundHandle sound = LoadSound(name);
    // The empty stack only serves to get an icon from the pool; the second Spawned asks for the
    // named one. That call runs Place again, which resets the scale, so DropScale has to be set
    // once more.
    FXDroppableResource& icon = SpawnItem(ToCanvas(position), ResourceStack{}, FXDroppableResource::EType::Mixed);
    icon.Spawned(icon.Object().GetPosition(), name);
    icon.Object().SetLocalScale({DropScale, DropScale, DropScale});
    const Vector3 end = FindPanel() ? FindPanel()->Object().GetPosition() : Vector3{};
    SceneObject& object = icon.Object();
    Fly(icon,
        WithSound(Tweens::Sequence(this).Append(
                      Tweens::Path(this, &object, CurvedPath(position, end, DropBend, true), FlightTime)),
                  sound),
        {});
    co_await Seconds(ItemPause);
}

// Dispose stops this wait like any other routine, and then the callback does not run. An empty
// callback is allowed.
Routine FXDropResourcesManager::WaitForBox(Callback animCompleteCallback) {
    co_await Seconds(BoxTime);
    if (animCompleteCallback) {
        animCompleteCallback();
    }
}

// Until the level settings are initialized no kind counts as visible, so drops made that early fly
// no icons.
bool FXDropResourcesManager::IsVisible(EResourceType type) const {
    if (!_levelSettingsManager->IsInitialized()) {
        return false;
    }
    const std::vector<EResourceType>& visible = _levelSettingsManager->GetLevelSettings().VisibleResourceTypes;
    return std::ranges::find(visible, type) != visible.end();
}

void FXDropResourcesManager::LaunchDrop(Vector3 position, const ResourceStack& stack, int index, EFlight flight,
                                        bool withPunch, const SoundHandle& sound) {
    const bool isGold = flight == EFlight::Gold;
    FXDroppableResource& item = SpawnItem(
        ToCanvas(position), stack, isGold ? FXDroppableResource::EType::Golden : FXDroppableResource::EType::Mixed);
    SceneObject& object = item.Object();
    const Vector3 end = HudPoint(stack.ResourceType);
    // Odd icons tumble, even ones arrive upright.
    const float angle = index % 2 == 1 ? Random::Range(30.0f, 360.0f) : 0.0f;
    const std::vector<Vector3> path = isGold ? std::vector<Vector3>{end} : CurvedPath(position, end, DropBend, true);
    const TweenSequence sequence = WithSound(Tweens::Sequence(this)
                                                 .Append(Tweens::Path(this, &object, path, FlightTime))
                                                 .Insert(0, Tweens::Rotate(this, &object, angle, RotationTime)),
                                             sound);
    const bool punches = isGold && withPunch && index % PunchEvery == 0;
    // Indices 0, 3 and 6 punch: three times for food or wood, once for a kind with a single icon.
    // The type is copied because the routine that owns the stack may have ended before the icon
    // lands.
    Fly(item, sequence, punches ? Callback([this, type = stack.ResourceType] { Punch(type); }) : Callback());
}

void FXDropResourcesManager::LaunchSpend(Vector3 position, const ResourceStack& stack, float time,
                                         const SoundHandle& sound) {
    // The reverse of a drop: the counter is the start, and CurvedPath with `fromMap` false ends at
    // the map position.
    const Vector3 start = HudPoint(stack.ResourceType);
    FXDroppableResource& item = SpawnItem(start, stack, FXDroppableResource::EType::Simple);
    SceneObject& object = item.Object();
    // With a `time` of 0.5 the fade starts at 0.4 and lasts 0.1, so it ends together with the
    // path.
    const TweenSequence sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Path(this, &object, CurvedPath(position, start, SpendBend, false), time))
            .Insert(0, Tweens::Rotate(this, &object, SpendAngle, RotationTime))
            .Insert(SpendFadeStart * time, Tweens::Fade(this, &item.GetImage(), 0, (1 - SpendFadeStart) * time));
    Fly(item, WithSound(sequence, sound), {});
}

// The handle is returned before its clip is there. The routine and its icons' sound callbacks
// share ownership, and the loader's callback holds only a weak reference, so a clip delivered
// after they are gone is dropped. Without a loader the stack stays silent.
FXDropResourcesManager::SoundHandle FXDropResourcesManager::LoadSound(EResourceType type) const {
    auto sound = std::make_shared<StackSound>();
    if (_audioLoader) {
        _audioLoader->LoadResourcesAudioClipAsync(type, [weak = std::weak_ptr(sound)](Asset<AudioClip> clip) {
            if (const SoundHandle delivered = weak.lock()) {
                delivered->Clip = std::move(clip);
            }
        });
    }
    return sound;
}

FXDropResourcesManager::SoundHandle FXDropResourcesManager::LoadSound(const std::string& clipName) const {
    auto sound = std::make_shared<StackSound>();
    if (_audioLoader) {
        _audioLoader->LoadAudioClipAsync(clipName, [weak = std::weak_ptr(sound)](Asset<AudioClip> clip) {
            if (const SoundHandle delivered = weak.lock()) {
                delivered->Clip = std::move(clip);
            }
        });
    }
    return sound;
}

TweenSequence FXDropResourcesManager::WithSound(TweenSequence sequence, const SoundHandle& sound) {
    return sequence.InsertCallback(SoundDelay, [this, sound] { PlayOnce(*sound); });
}

void FXDropResourcesManager::PlayOnce(StackSound& sound) const {
    // Icons of a stack start 0.05 seconds apart and get here 0.06 seconds into their flight, so
    // the second comes at about 0.11, when the first has settled the matter.
    if (sound.IsPlayed) {
        return;
    }
    // The first icon decides: a sound still loading now leaves its stack silent.
    sound.IsPlayed = true;
    if (_audioManager && sound.Clip) {
        _audioManager->Play(sound.Clip, EPlayMode::Single, -1, false, EMixer::Sound, true);
    }
}

FXDroppableResource& FXDropResourcesManager::SpawnItem(Vector3 canvasPoint, const ResourceStack& stack,
                                                       FXDroppableResource::EType type) {
    FXDroppableResource& item = _resourcePool->Spawn(canvasPoint, stack, type);
    // An icon last used for spending went back faded out. Alpha and scale are set after Spawn
    // because spawning runs Place, which resets colour and scale.
    item.GetImage().SetAlpha(1);
    item.Object().SetLocalScale({DropScale, DropScale, DropScale});
    return item;
}

void FXDropResourcesManager::Fly(FXDroppableResource& item, TweenSequence sequence, Callback onLanded) {
    // The sequence names the icon as its target, so that it can never finish on an icon handed out again.
    sequence.SetTarget(&item);
    sequence.OnComplete([this, &item, onLanded = std::move(onLanded)] {
        if (onLanded) {
            onLanded();
        }
        Land(item);
    });
    // An icon still listed has an older flight. That one is ended first, so that two sequences do
    // not move the same icon and the entry belongs to the new flight.
    if (const auto flying = _dictionaryFXDroppableResource.find(&item);
        flying != _dictionaryFXDroppableResource.end()) {
        flying->second.Kill();
    }
    _dictionaryFXDroppableResource[&item] = sequence;
}

// The entry goes before the icon does: once despawned, the icon may be handed out again, and an
// entry left behind would stand for a flight that is over.
void FXDropResourcesManager::Land(FXDroppableResource& item) {
    _dictionaryFXDroppableResource.erase(&item);
    if (_resourcePool->IsOut(item)) {
        _resourcePool->Despawn(item);
    }
}

std::vector<Vector3> FXDropResourcesManager::CurvedPath(Vector3 mapPoint, Vector3 hudPoint, float bend,
                                                        bool fromMap) const {
    // The bend is reckoned in map units about the centre of the view, whichever end the flight leaves from.
    const SceneObject* canvas = _uiGameCanvas ? &_uiGameCanvas->Object() : nullptr;
    const Vector3 centre = LevelCanvasPoints::ViewCentre();
    const Vector3 level = mapPoint - centre;
    const Vector3 hud = (canvas ? LevelCanvasPoints::CanvasToMap(*canvas, hudPoint) : hudPoint) - centre;
    const Vector3 middle = (level + hud) / 2;
    // With the centre at (0, 0), a bend of 0.55, `level` (2, 4) and `hud` (-6, 10), the middle is
    // (-2, 7), the sum (-8, 11) and the point (-4.4, 6.05), before a random shift of up to one
    // unit. Adding the centre turns it back into a map position, as ToCanvas needs.
    const Vector3 control =
        Vector3{hud.X + middle.X, level.Y + middle.Y, middle.Z} * bend + RandomInsideUnitSphere() + centre;
    const Vector3 end = fromMap ? hudPoint : ToCanvas(mapPoint);
    return {ToCanvas(control), end};
}

void FXDropResourcesManager::Punch(EResourceType type) const {
    if (GamePlayPanel* panel = FindPanel()) {
        if (GamePlayPanelItem* counter = panel->GetItem(type)) {
            counter->Punch();
        }
    }
}

GamePlayPanel* FXDropResourcesManager::FindPanel() const {
    return _uiGameCanvas ? &_uiGameCanvas->GetGamePlayPanel() : nullptr;
}

// Without a panel the default point stands in for the counter, so flights still run and land.
Vector3 FXDropResourcesManager::HudPoint(EResourceType type) const {
    const GamePlayPanel* panel = FindPanel();
    return panel ? panel->GetItemPosition(type) : Vector3{};
}

// Without a canvas the point comes back unchanged. CurvedPath skips the opposite conversion in the
// same case, so both ends of a flight stay in the same units.
Vector3 FXDropResourcesManager::ToCanvas(Vector3 mapPoint) const {
    return _uiGameCanvas ? LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), mapPoint) : mapPoint;
}

void FXDropResourcesManager::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // Flights go on under a tutorial window and through the win; only the icons' tweens stop, not the routines.
    const bool pause = signal.Flag && !TutorialWindow::IsShowingIn(_gameWindowManager.Get()) &&
                       _gameManager->GetCurrentState() != GameState::Victory;
    // The signal works both ways: whenever `pause` comes out false the icons resume, even with the
    // flag set, as during the victory state.
    for (const auto& [item, sequence] : _dictionaryFXDroppableResource) {
        sequence.SetPaused(pause);
    }
}

}  // namespace Game

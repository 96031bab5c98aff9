#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/drops/fx_droppable_resource.h"

namespace Game {

class AsyncManager;
class AudioManager;
class FXQuickResourcesBox;
class FXSwirlImageEffect;
class IAudioLoader;
class GameManager;
class GameWindowManager;
class GamePlayPanel;
class LevelSettingsManager;
class UIGameCanvas;
enum class EItemType;
struct GamePauseChangedSignal;

/// The flights of resource icons between the map and the level's HUD counters. Whatever hands resources to the stock
/// drops them out of itself into the counters; whatever takes them makes them fly out of the counters to itself. It
/// only shows: the callers change the stock.
///
///     _fxDropResourcesManager->DropResources(Object().GetPosition(), given, false, false);
///     _fxDropResourcesManager->DropResources(Object().GetPosition(), addition, true, false);
///     _fxDropResourcesManager->SpendResources(markerPosition, task->GetBorrowedResources(), 0.5f);
///
/// Positions are map positions. Every call starts a routine of its own on the shared host; leaving the level stops
/// them all and takes every icon back at once.
class FXDropResourcesManager final : public Service, public IDisposable {
public:
    using Callback = std::function<void()>;

    /// Seconds between two icons, also after the last of a stack.
    static constexpr float ItemPause = 0.05f;
    static constexpr float FlightTime = 0.5f;
    /// When the crate of the quick resources has landed.
    static constexpr float BoxTime = 1.2f;

    /// Icons of each stack whose kind the HUD shows fly from `position` into its counter; gold ones straight, with a
    /// punch of the counter for every third when `withPunch`.
    void DropResources(Vector3 position, const ResourceStacks& resources, bool isGold, bool withPunch);
    /// Icons of each stack fly out of its counter to `position` in `time` seconds and fade as they arrive.
    void SpendResources(Vector3 position, const ResourceStacks& resources, float time);
    /// The one icon of an event's item flies from `position` to the HUD.
    void DropEventItem(Vector3 position, EItemType item);
    /// The quick resources' crate: `animCompleteCallback` runs once it has landed.
    void DropResourcesBox(Callback animCompleteCallback);
    /// One clock of a time pick-up flies from `position` to the HUD's timer in `seconds`; the answer ends when it
    /// lands, or at once without a HUD.
    Tween FlyClock(Vector3 position, float seconds);
    /// Where the crate lands and its resources fly from: the middle of the view, on the map.
    static Vector3 GetBoxPosition();

    /// Icons flying now.
    int GetFlyingCount() const { return static_cast<int>(_dictionaryFXDroppableResource.size()); }

    void Construct() override;
    void Dispose() override;

private:
    enum class EFlight { Drop, Gold, Spend, EventItem };

    /// The sound of one stack: asked for when the stack starts, played once by the first of its icons to reach
    /// `SoundDelay`, and not at all when it has not arrived by then.
    struct StackSound {
        Asset<AudioClip> Clip;
        bool IsPlayed = false;
    };
    using SoundHandle = std::shared_ptr<StackSound>;

    /// How many icons a stack flies: food and wood a handful, anything else one.
    static int ItemCount(EResourceType type, EFlight flight);

    Routine Show(Vector3 position, ResourceStacks resources);
    Routine ShowGold(Vector3 position, ResourceStacks resources, bool withPunch);
    Routine Spend(Vector3 position, ResourceStacks resources, float time);
    Routine Show(Vector3 position, EItemType item);
    Routine WaitForBox(Callback animCompleteCallback);

    void Start(Routine routine);
    bool IsVisible(EResourceType type) const;
    void LaunchDrop(Vector3 position, const ResourceStack& stack, int index, EFlight flight, bool withPunch,
                    const SoundHandle& sound);
    void LaunchSpend(Vector3 position, const ResourceStack& stack, float time, const SoundHandle& sound);
    SoundHandle LoadSound(EResourceType type) const;
    SoundHandle LoadSound(const std::string& clipName) const;
    /// Adds the stack's sound to an icon's sequence.
    TweenSequence WithSound(TweenSequence sequence, const SoundHandle& sound);
    void PlayOnce(StackSound& sound) const;
    /// Takes an icon from the pool in its flight's look.
    FXDroppableResource& SpawnItem(Vector3 canvasPoint, const ResourceStack& stack, FXDroppableResource::EType type);
    void Fly(FXDroppableResource& item, TweenSequence sequence, Callback onLanded);
    void Land(FXDroppableResource& item);
    /// Through one random point between the two ends, bent towards the HUD's side and the map's height.
    std::vector<Vector3> CurvedPath(Vector3 mapPoint, Vector3 hudPoint, float bend, bool fromMap) const;
    void Punch(EResourceType type) const;

    GamePlayPanel* FindPanel() const;
    Vector3 HudPoint(EResourceType type) const;
    Vector3 ToCanvas(Vector3 mapPoint) const;

    void OnGamePauseChanged(const GamePauseChangedSignal& signal);
    /// Made on first use under the canvas's "FXQuickResourcesBox", which the canvas has only once its scope is built.
    bool MakeBox();

    /// Every icon in flight, with its sequence; an entry lives exactly as long as the flight.
    std::map<FXDroppableResource*, Tween> _dictionaryFXDroppableResource;
    /// Every routine started and not yet seen finished.
    std::vector<RoutineHandle> _routines;

    Inject<AsyncManager> _asyncManager;
    Inject<FXDroppableResource::Pool> _resourcePool;
    Inject<SignalBus> _signalBus;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<GameManager> _gameManager;
    InjectOptional<GameWindowManager> _gameWindowManager;
    InjectOptional<IAudioLoader> _audioLoader;
    InjectOptional<AudioManager> _audioManager;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
    Inject<DiContainer> _container;
    Inject<Asset<Template>> _boxTemplate{"FXQuickResourcesBox"};
    Inject<Asset<Template>> _swirlImageTemplate{"FXSwirlImageEffect"};
    FXQuickResourcesBox* _box = nullptr;
    FXSwirlImageEffect* _swirlImage = nullptr;
};

}  // namespace Game

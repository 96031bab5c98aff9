#pragma once

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "meta/event_items/event_item_settings.h"
#include "meta/events/event_manager.h"

namespace Game {

class EnergyManager;
class GameManager;
class GoalManager;
class IBuildingManager;
class IEvent;
class IEventCollectItemOnLevel;
class IEventHalloween;
class IInteractableManager;
class IInteractableTarget;
class IPathGraph;
class ISaveManager;
class IUIIconLocator;
class StateController;
class WayPoint;
enum class EItemType;
enum class ELevelType;
struct GameStateChangedSignal;
struct InteractableDeattachedSignal;
struct InteractableDestroyedSignal;

/// The level's side of the timed events. While a collect event runs, an ordinary level hides its items in objects that
/// stand in the way of the goals: the objects are drawn once the level has loaded, each releases one item when it is
/// cleared during play, and the items that the player picks up go to the event when the won level is left. On the
/// seasonal event's own levels it hides a piece of evidence instead, which only shows what the event records.
class EventLevelHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    /// A collect event has been set up on this level.
    bool IsInitialized() const { return _isInitialized; }
    /// The items picked up on this level.
    int GetCount() const { return _collectCount; }
    EItemType GetItemType() const;

    /// The objects that will release an item, in the order they were drawn.
    const std::vector<StateController*>& GetEventTargets() const { return _eventTargetsList; }

    /// How many items a level gets for that expected number: its whole part, and one more with the chance of its
    /// fraction, which `random` draws from 0 to 1.
    static int CountItems(float probability, float random);
    /// The place on the list of the levels where a piece of evidence lies: for that many levels and pieces, whether
    /// the level number gets one.
    static bool IsEvidenceLevel(int level, int levelCount, int evidenceCount);

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLevelLoaded(const std::shared_ptr<IEvent>& event, ELevelType levelType);
    void OnVictoryLeft(const std::shared_ptr<IEvent>& event, ELevelType levelType);
    void SetUpCollectEvent(const IEvent& event);
    void PlaceEvidence(const IEventHalloween& event);
    /// A won seasonal level moves the event on, with the piece of evidence that it gave up.
    void RecordSeasonalWin();
    std::optional<Asset<Sprite>> FindEvidenceSprite(const IEventHalloween& event) const;
    void SubscribeToReleases();

    std::vector<StateController*> FoundEventTargets() const;
    std::vector<StateController*> TargetsOnTheGoalPaths() const;
    void AddTargetsOnPath(const StateController& target, std::vector<StateController*>& found) const;
    const StateController* FindHome(const StateController& target) const;

    void CheckAndSpawnItem(const InteractableDestroyedSignal& signal);
    void CheckAndSpawnItem(const InteractableDeattachedSignal& signal);
    void Release(IInteractableTarget* target);
    bool IsSeasonalLevel() const;
    void SpawnItem(StateController& target, bool isSeasonal);
    std::optional<Vector3> FindLandingPoint(const StateController& target) const;
    void Animate(SceneObject& item, Vector3 from, Vector3 landing);
    void OnItemCollected(const std::shared_ptr<std::pair<Tween, Tween>>& sequences);

    int _collectCount = 0;
    /// The piece of evidence of this seasonal level has come out of its object.
    bool _isEvidenceReleased = false;
    std::shared_ptr<const EventManager::EventList> _currentEvents;
    std::vector<StateController*> _eventTargetsList;
    bool _isInitialized = false;
    /// The releases are listened to once a level, however many events place items on it.
    bool _isSubscribedToReleases = false;
    Asset<Sprite> _spriteForCurrentEvent;

    Inject<IBuildingManager> _buildingManager;
    Inject<DiContainer> _container;
    Inject<EnergyManager> _energyManager;
    Inject<Asset<Template>> _eventItemTemplate{"EventItem"};
    Inject<Asset<Template>> _seasonalItemTemplate{"SeasonalItem"};
    Inject<EventManager> _eventManager;
    Inject<GameManager> _gameManager;
    Inject<GoalManager> _goalManager;
    Inject<IInteractableManager> _interactableManager;
    Inject<IPathGraph> _pathGraph;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<IUIIconLocator> _uiIconLocator;
    Inject<std::vector<EvidenceCharacterPair>> _evidencePairs{"EvidencePairs"};
};

}  // namespace Game

#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/container/injectable.h"
#include "engine/tween/tween.h"
#include "level/vocabulary/map_object_settings.h"
#include "meta/bonuses/fireworks_strike_settings.h"

namespace Game {

class AudioManager;
class FXFireworkRocketManager;
class FXFloatingResourcesManager;
class GameManager;
class GamePauseManager;
class GoalManager;
class IBuildingManager;
class IInteractableManager;
class IPathGraph;
class IResourceManager;
class ResourceTap;
class StateController;
class WayPoint;
struct FXFireworkRocketHitsTargetSignal;
struct GameStateChangedSignal;
struct InteractableDestroyedSignal;
struct StartBonusSignal;

/// The fireworks strike of a level, as the bonus or as the pre-level booster: it draws target objects, marks them one
/// after another, and launches a rocket at each. A hit clears the object and leaves a resource to be tapped, which
/// collects itself after a while.
class FireworksStrikeHandler final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    enum class EBonusState { Ready, Aim };

    /// Orders targets by the weight of their first way point: ascending for a direction of 1, descending for -1.
    struct BonusTargetsComparer {
        const std::map<const WayPoint*, int>* Weights = nullptr;
        int Direction = 1;

        bool operator()(const StateController* left, const StateController* right) const;
        int WeightOf(const StateController& target) const;
    };

    /// A resource that a hit left, waiting to be tapped.
    struct TapResourceSettings {
        Weak<SceneObject> Resource;
        float Timeout = 0;
        /// Its pulse, and the highlight of the object that it came from.
        Tween ScaleSequence;
        Tween RotateSequence;
        bool GrabbedByPlayer = false;

        void KillSequences() const {
            ScaleSequence.Kill();
            RotateSequence.Kill();
        }
    };

    /// A strike as the pre-level booster; the staging waits while `IsAimFirework`.
    void OnBoosterActivation();
    /// Rockets are still on their way.
    bool IsAimFirework() const { return !_activeTargets.empty(); }
    /// A bonus strike would find something to hit now.
    bool TargetExists() const;
    EBonusState GetState() const { return _state; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void ChangeState(EBonusState state);
    void OnBonusActivation(const StartBonusSignal& signal);
    void OnTargetDestroyed(const InteractableDestroyedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::vector<StateController*> GetBonusTargets() const;
    std::vector<StateController*> GetBoosterTargets() const;
    std::vector<StateController*> Candidates(bool excludeActive) const;
    void SortByWeight(std::vector<StateController*>& targets, int direction) const;
    bool IsActiveTarget(const StateController* target) const;
    std::vector<StateController*> ObstaclesOnTheWay(const std::vector<StateController*>& drawn) const;

    void Aim();
    Routine EndBonusAfterItsStart();
    void ExecuteArtilleryStrike();
    void OnRocketHitsTarget(const FXFireworkRocketHitsTargetSignal& signal);
    void SpawnTapResource(StateController& target);
    void CollectTapResources(bool force);

    std::vector<StateController*> _activeTargets;
    std::vector<TapResourceSettings> _tapResourceList;
    std::vector<Weak<SceneObject>> _chosenTargets;
    int _activationNumber = 0;
    bool _isPreLevelBooster = false;
    EBonusState _state = EBonusState::Ready;
    float _aimTimeout = 0;
    int _aimsCount = 0;
    const FireworksStrikeSettings* _currentSettings = nullptr;

    Inject<DiContainer> _container;
    Inject<SignalBus> _signalBus;
    Inject<IPathGraph> _pathGraph;
    InjectOptional<AudioManager> _audioManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IInteractableManager> _interactableManager;
    Inject<IBuildingManager> _buildingManager;
    Inject<FXFireworkRocketManager> _rocketManager;
    Inject<IResourceManager> _resourceManager;
    Inject<FXFloatingResourcesManager> _fxFloatingResourcesManager;
    Inject<GoalManager> _goalManager;
    Inject<Asset<Template>> _tapResource{"TapResource"};
    Inject<std::vector<TapResourceTypeSpritePair>> _tapResourceSettings{"TapResourceSettings"};
    Inject<FireworksStrikeSettings> _bonusSettings{"BonusSettings"};
    Inject<FireworksStrikeSettings> _boosterSettings{"BoosterSettings"};
};

}  // namespace Game

#pragma once

#include <deque>

#include "engine/tween/tween.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/van/van_delivery.h"
#include "interactables/kinds/van/van_parking.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class ABTestManager;
class GameManager;
class GamePauseManager;
class InterfaceCamera;
class SubLevelManager;
struct GamePauseChangedSignal;
struct InteractableDestroyedSignal;

/// One step of the van's show: the look shown while it plays, and its figure.
struct SkeletonStateDescription {
    SceneObject* State = nullptr;
    FigurePlayer* SkeletalAnimation = nullptr;

    void Describe(Fields& fields);
};

/// The production van that the booster parks at the workers' home: it works through its show while a timer runs, a
/// drone flies in, and a row of collectables pops up beside it; the next cycle waits until all are collected. A level
/// may park one by a road of its own. Under the booster rework the booster's van only arrives. Its sounds: `Special1`
/// as the drone sets off, `Special2` as the goods pop up.
///
/// The van parks where it, its drone and its goods stay within the map's play area and clear of the level's other
/// objects: at the first such place of its parking settings, turned round on the home's far side; its figures, the
/// drone and the goods follow it there, while the state and the home's own picture stay where they stand.
class SuperVan final : public BaseState {
public:
    using ResourcesSettings = VanResourcesSettings;

    /// The steps: 0 arrival; 1 waiting and the start of a cycle; 2, 4, 6 at a quarter, a half and three quarters of
    /// it, each followed by the odd step after it; 8 the delivery.
    static constexpr int StepCount = 9;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;
    void OnHintShown(UIHint& hint) override;

    /// The booster's application waits for the arrival under the rework.
    bool IsReady() const { return _isReady; }
    int GetCurrentAnimationIndex() const { return _currentAnimationIndex; }
    /// Where the van stands, parked.
    Vector3 GetParkedPosition() const;
    const VanParkingSpot& GetParkingSpot() const { return _spot; }
    /// What the parked van, its drone and its goods cover of the map.
    VanGround GetGround() const;
    /// The row of goods before the parked van: where its first collectable lies, and the step to the next along x.
    Vector3 GetGoodsRowStart() const;
    float GetGoodsRowStep() const { return _spot.Mirrored ? -1.0f : 1.0f; }

    void RestartAnimationLoop();
    void SetAnimationState(int index);
    void OnProductionComplete();
    void OnDeliveryComplete();
    void SpawnResources();

private:
    /// Parked by the booster at the workers' home, not by a level.
    bool IsBoosterVan() const;
    /// The home's scale, by which the spots and the footprint are drawn.
    Vector2 GetHomeScale() const;
    /// Chooses the parking spot and moves the van's figures there.
    void Park();
    /// What the home's own picture covers, as this state shows it.
    Rect GetHomeBounds() const;
    /// How much of that ground the level's other objects cover.
    float GetTakenArea(const Rect& ground) const;
    /// Puts one of the van's figures at the spot, turned as the spot says.
    void PlaceAtSpot(SceneObject& figure) const;
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    void OnGamePauseChanged(const GamePauseChangedSignal& signal);
    bool IsTicking() const;
    void TickProduction();
    /// The step that the time left calls for; none before a quarter of the cycle is over.
    int GetDueStep() const;
    void OnStepComplete(int step);
    void FlyDrone();
    void LandDrone();
    Vector3 GetDroneEntry() const;
    void ShowDroneAnimation(size_t index);

    std::vector<VanResourcesSettings> _resources;
    std::vector<SkeletonStateDescription> _animationStates;
    Asset<Template> _dronTemplate;
    Asset<Template> _tapResourcesFireworkTemplate;
    VanParkingSettings _parking;
    /// The collectable, bound by the level's booster installer.
    InjectOptional<Asset<Template>> _tapResourceTemplate;
    Inject<DiContainer> _container;
    Inject<SubLevelManager> _subLevelManager;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    InjectOptional<InterfaceCamera> _interfaceCamera;
    Inject<ABTestManager> _abTestManager;
    float _productionTime = 0;
    float _currentTimeout = 0;
    bool _producing = false;
    int _currentAnimationIndex = 0;
    VanDelivery _delivery;
    SceneObject* _drone = nullptr;
    Tween _droneFlight;
    std::deque<int> animationIndexes;
    std::vector<FigurePlayer*> _dromAnimationStates;
    bool _isABTest = false;
    bool _isReady = true;
    VanParkingSpot _spot;
};

}  // namespace Game

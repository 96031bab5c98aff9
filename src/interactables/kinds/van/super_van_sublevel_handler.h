#pragma once

#include "interactables/kinds/van/van_delivery.h"
#include "level/vocabulary/balance_settings.h"

namespace Game {

class ABTestManager;
class BoosterSceneHandler;
class StateController;
class SubLevelManager;
struct InteractableDestroyedSignal;

/// Keeps the production van's deliveries going while the player is on a lower sub-level, without its show and with
/// a round bar in its place. It runs in every game state, also while the game is paused.
class SuperVanSublevelHandler final : public Component {
public:
    using ResourcesSettings = VanResourcesSettings;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SpawnResources();

protected:
    void Construct() override;

private:
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    /// The van produces only on a level where its booster was staged.
    bool IsVanStaged() const;
    BaseState* GetCurrentBaseState() const;

    Game::BalanceSettings _superVanBalance;
    std::vector<VanResourcesSettings> _resources;
    /// The collectable, bound by the level's booster installer.
    InjectOptional<Asset<Template>> _tapResourceTemplate;
    Inject<SignalBus> _signalBus;
    Inject<SubLevelManager> _subLevelManager;
    Inject<DiContainer> _diContainer;
    Inject<ABTestManager> _abTestManager;
    /// The level's staging, absent outside a level scene.
    InjectOptional<BoosterSceneHandler> _boosterSceneHandler;
    StateController* _stateController = nullptr;
    float _productionTime = 0;
    float _currentTimeout = 0;
    bool _producing = false;
    VanDelivery _delivery;
};

}  // namespace Game

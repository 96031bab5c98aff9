#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class BonusManager;
class BotSystem;
class FailWindow;
struct GameStateChangedSignal;
class GameWindowManager;
class GameWindowManagerMirror;
class ISaveManager;
class StandardBotObjectActionPerformer;
class StandardBotObjectSelector;
class TutorialWindow;
class WindowManager;

/// In play: answers the windows that need an answer, uses each ready bonus, and otherwise taps the one map object that
/// the filters leave and the selectors prefer. When the time runs out it takes the free extra time once in each try of
/// a level; when that too runs out it gives the level up, so that a level it cannot win ends lost.
class GameplayBotBehaviour final : public Service, public IBotBehaviour, public IDisposable {
public:
    bool IsAllowedToRun(GameState state) const override { return state == GameState::Gameplay; }
    void Step() override;
    void Dispose() override;

    /// The filters in the order in which they apply: by priority, the higher first, then in binding order.
    const std::vector<IBotObjectFilter*>& GetFilters() const { return _botObjectFilters; }
    /// The level's active map objects, narrowed by every filter in turn.
    std::vector<IInteractableTarget*> CollectTargets(DiContainer& level);

private:
    void Construct() override;
    /// The map object to tap, chosen before it is tapped, so that the frame meter leaves the choosing out of the game.
    IInteractableTarget* ChooseTarget(DiContainer& level);
    bool AnswerWindows(DiContainer& level, GameWindowManager& levelWindows);
    void AnswerFailWindow(FailWindow& fail);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    /// Does what the step asks: taps its objects, starts the bonus that this level teaches, and touches the map.
    void PlayTutorialStep(DiContainer& level, TutorialWindow& tutorial);
    bool UseReadyBonus(DiContainer& level);
    int GetPlayedLevel() const;

    std::vector<IBotObjectFilter*> _botObjectFilters;
    bool _isExtraTimeTaken = false;

    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    Inject<WindowManager> _windowManager;
    Inject<SignalBus> _signalBus;
    Inject<BotSystem> _botSystem;
    Inject<ISaveManager> _saveManager;
    Inject<BonusManager> _bonusManager;
    Inject<StandardBotObjectSelector> _selector;
    Inject<StandardBotObjectActionPerformer> _actionPerformer;
    InjectAll<IBotObjectFilter> _filters;
};

}  // namespace Game

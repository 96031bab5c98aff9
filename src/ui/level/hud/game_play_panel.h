#pragma once

#include "core/prelude.h"
#include "ui/level/canvas/hud_panel_slide.h"
#include "ui/level/hud/game_play_panel_item.h"

namespace Game {

class GamePlayPausePanel;
class GoalManager;
class IGoal;
class IResourceManager;
class IUIIconLocator;
class LevelSettingsManager;
struct GameStateStartChangeSignal;
struct GoalCreatedSignal;
struct LevelSettings;
struct LevelSettingsInitializedSignal;

/// The HUD strip at the top of the level: a counter for each resource that the level shows, an item for each goal,
/// and the pause button with the timer. It answers where an item sits, for flying rewards, tutorials and the win.
class GamePlayPanel final : public Component, public IInitializable, public IDisposable {
public:
    void SetResources(const LevelSettings& levelSettings);
    void SetGoals(const std::vector<IGoal*>& goals);
    void AddGoal(IGoal& goal);

    GamePlayPanelItem* GetItem(EResourceType resourceType) const;
    GamePlayPanelItem* GetItem(std::string_view goalId) const;
    /// The item's place in the world, or the panel's own when there is no such item.
    Vector3 GetItemPosition(EResourceType resourceType) const;
    Vector3 GetItemPosition(std::string_view goalId) const;
    Asset<Sprite> GetItemIcon(EResourceType resourceType) const;
    Asset<Sprite> GetItemIcon(std::string_view goalId) const;
    const std::vector<GamePlayPanelItem*>& Items() const { return _gamePlayPanelItems; }

    void SetVisibility(bool isVisible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }
    GamePlayPausePanel& PausePanel() const { return *_pausePanel; }

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnDestroy() override { Clear(); }

private:
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    void OnGoalCreated(const GoalCreatedSignal& signal);
    void SpawnResource(EResourceType resourceType, Asset<Sprite> icon);
    void SpawnGoal(IGoal& goal, Asset<Sprite> icon);
    /// Every item back to the pool, and no more signals.
    void Clear();

    SceneObject* _resourcePanel = nullptr;
    SceneObject* _goalPanel = nullptr;
    GamePlayPausePanel* _pausePanel = nullptr;
    HudPanelSlide _slide;
    std::vector<GamePlayPanelItem*> _gamePlayPanelItems;

    Inject<SignalBus> _signalBus;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<IResourceManager> _resourceManager;
    Inject<GoalManager> _goalManager;
    Inject<IUIIconLocator> _uiIconLocator;
    Inject<GamePlayPanelItem::Pool> _gamePlayPanelItemPool;
};

}  // namespace Game

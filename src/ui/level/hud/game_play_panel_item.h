#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/container/pool.h"
#include "engine/text/text_settings.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class FloorTag;
class IGoal;
class IResourceManager;
class ISaveManager;
class SubLevelManager;
enum class EResourceType;
struct GoalCompleteSignal;
struct GoalProgressUpdated;
struct SubLevelChangedSignal;
struct TaskCreationFailedNotEnoughResourcesSignal;

enum class GameplayPanelItemState { Resource, Goal };

/// The look of an item in one state.
struct ItemSettings {
    GameplayPanelItemState ItemState = GameplayPanelItemState::Resource;
    Asset<Sprite> BackGroundSprite;
    std::optional<Engine::TextStyle> FontMaterial;

    bool IsValid() const { return BackGroundSprite && FontMaterial; }
    void Describe(Fields& fields);
};

/// One counter of the HUD strip: a resource of the stock or a level goal, with its icon and a count that rolls to
/// each new value. A goal's item shows a mark once it is done; a resource's shakes an arrow when a tap lacks it, on
/// the first levels only. On a map of several floors a goal's item wears the number of the floor where what is left
/// of it lies, with an arrow that way while another floor is shown.
class GamePlayPanelItem final : public Component {
public:
    using Pool = Engine::Pool<GamePlayPanelItem, SceneObject*, Asset<Sprite>>;

    IGoal* Goal = nullptr;
    EResourceType ResourceType{};

    bool IsResource() const { return _currentState == GameplayPanelItemState::Resource; }
    bool IsGoal() const { return _currentState == GameplayPanelItemState::Goal; }
    Asset<Sprite> Icon() const;
    bool IsVisible() const;
    void SetVisible(bool isVisible);
    int CurrentCount() const { return _currentCount; }

    void Reinitialize(SceneObject* underTransform, Asset<Sprite> icon);
    void SetResource(EResourceType resourceType, IResourceManager& resourceManager);
    void SetGoal(IGoal& goal);
    /// Shows the count at once.
    void SetCount(int count);
    /// A flying reward arrived; the gold drops punch their counter as every third icon lands.
    void Punch();
    void Despawned();

    /// There are entries, and each is complete; the bake holds every item template to it.
    static bool IsItemSettingsValid(const std::vector<ItemSettings>& settings);
    const std::vector<ItemSettings>& GetItemsSettings() const { return _itemsSettings; }

    void OnSpawn(SceneObject* underTransform, Asset<Sprite> icon) { Reinitialize(underTransform, std::move(icon)); }
    void OnDespawn() { Despawned(); }
    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void ApplySettings(GameplayPanelItemState state);
    void OnResourceChanged();
    void OnGoalProgressUpdated(const GoalProgressUpdated& signal);
    void OnGoalComplete(const GoalCompleteSignal& signal);
    void OnNotEnoughResources(const TaskCreationFailedNotEnoughResourcesSignal& signal);
    void ShakeNotEnoughArrow();
    void ShowGoalFloor();
    void AnimateCountTo(int target);
    Routine AnimateCount(float from, int target);
    void ShowCount(int count);

    Engine::Image* _backgroundImage = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _countText = nullptr;
    SceneObject* _completeMark = nullptr;
    SceneObject* _notEnoughArrow = nullptr;
    FloorTag* _floorTag = nullptr;
    std::vector<ItemSettings> _itemsSettings;

    GameplayPanelItemState _currentState = GameplayPanelItemState::Resource;
    int _currentCount = 0;
    RoutineHandle _countAnimation;
    int _currentLevel = 0;
    IResourceManager* _resourceManager = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<ISaveManager> _saveManager;
    InjectOptional<SubLevelManager> _subLevelManager;
};

}  // namespace Game

/*
 * Binds a pooled HUD counter to a resource stock or a goal and then follows it through signals.
 * SetResource and SetGoal drop earlier subscriptions before adding their own, so an item hears
 * only what its present role needs. A change runs from a signal handler through AnimateCountTo
 * into a per-frame routine that writes the text, while _currentCount already holds the final
 * value. Spawning resets the visuals first, then one of the two setters gives the item its role,
 * and Despawned cuts the links again.
 */
#include "ui/level/hud/game_play_panel_item.h"

#include <algorithm>
#include <cmath>

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "level/goals/goal.h"
#include "level/goals/goal_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/sublevels/sub_level_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/task_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/level/floors/floor_tag.h"

namespace Game {

namespace {

/// From this count on the strip shows "99+".
constexpr int CountLimit = 100;
/// The arrow helps only on the first levels.
constexpr int LastLevelWithArrow = 9;
// Share of the remaining distance covered per second: a frame of 0.02 s closes 20% of the gap.
constexpr float CountSpeed = 10;
const Vector3 ArrowShake{0.15f, -0.15f, 0};
constexpr float ArrowStepTime = 0.11f;
constexpr float ArrowLastStepTime = 0.12f;
constexpr int ArrowShakes = 3;

// 99 gives "99", while 100 and above give "99+", so a roll among large counts leaves the text
// unchanged.
std::string CountText(int count) {
    return count >= CountLimit ? std::string("99+") : Format("{0}", count);
}

}  // namespace

const ComponentType<GamePlayPanelItem> gamePlayPanelItemType;

// Checks only that entries are complete. It doesn't notice a state without an entry; ApplySettings
// copes with that at run time.
const ContentCheck<GamePlayPanelItem> gamePlayPanelItemCheck([](const GamePlayPanelItem& item) {
    if (!GamePlayPanelItem::IsItemSettingsValid(item.GetItemsSettings())) {
        throw FieldError("ItemsSettings", "every entry needs its background sprite and its font");
    }
});

void ItemSettings::Describe(Fields& fields) {
    fields("ItemState", ItemState);
    fields("BackGroundSprite", BackGroundSprite);
    fields("FontMaterial", FontMaterial);
}

void GamePlayPanelItem::Describe(Fields& fields) {
    fields("BackgroundImage", _backgroundImage);
    fields("IconImage", _iconImage);
    fields("CountText", _countText);
    fields("CompleteMark", _completeMark);
    fields("NotEnoughArrow", _notEnoughArrow);
    fields("FloorTag", _floorTag);
    fields("ItemsSettings", _itemsSettings);
}

void GamePlayPanelItem::Construct() {
    _completeMark->SetActive(false);
    _notEnoughArrow->SetActive(false);
    _floorTag->Hide();
}

Asset<Sprite> GamePlayPanelItem::Icon() const {
    return _iconImage->GetSprite();
}

// Reads the object's own flag, so an item under an inactive parent still counts as visible.
bool GamePlayPanelItem::IsVisible() const {
    return Object().IsActiveSelf();
}

void GamePlayPanelItem::SetVisible(bool isVisible) {
    Object().SetActive(isVisible);
}

bool GamePlayPanelItem::IsItemSettingsValid(const std::vector<ItemSettings>& settings) {
    // The empty test is needed because all_of is true for an empty list.
    return !settings.empty() && std::ranges::all_of(settings, &ItemSettings::IsValid);
}

// Undoes what the last use may have left, above all the hidden text and shown mark of a completed
// goal. The count and the subscriptions stay untouched until SetResource or SetGoal.
void GamePlayPanelItem::Reinitialize(SceneObject* underTransform, Asset<Sprite> icon) {
    Object().SetParent(underTransform, KeepPlace::Local);
    _iconImage->SetSprite(std::move(icon));
    // Taken once per spawn; the limit on the arrow is checked against this copy.
    _currentLevel = _saveManager->GetActiveStorage().GetCurrentLevel();
    _countText->Object().SetActive(true);
    _completeMark->SetActive(false);
    _notEnoughArrow->SetActive(false);
    _floorTag->Hide();
}

// The count is set directly, so a fresh item shows its stock without rolling up from an old
// number. The manager is kept as a plain pointer and must outlive the binding, which ends in
// Despawned.
void GamePlayPanelItem::SetResource(EResourceType resourceType, IResourceManager& resourceManager) {
    ApplySettings(GameplayPanelItemState::Resource);
    ResourceType = resourceType;
    _resourceManager = &resourceManager;
    SetCount(resourceManager.GetResourceCount(resourceType));
    _signalBus->UnsubscribeAll(this);
    _signalBus->Subscribe<ResourceChangedSignal>(this, &GamePlayPanelItem::OnResourceChanged);
    _signalBus->Subscribe(this, &GamePlayPanelItem::OnNotEnoughResources);
}

void GamePlayPanelItem::SetGoal(IGoal& goal) {
    ApplySettings(GameplayPanelItemState::Goal);
    Goal = &goal;
    SetCount(goal.GetCurrentCount());
    SetVisible(!goal.IsHidden());
    _signalBus->UnsubscribeAll(this);
    _signalBus->Subscribe(this, &GamePlayPanelItem::OnGoalProgressUpdated);
    _signalBus->Subscribe(this, &GamePlayPanelItem::OnGoalComplete);
    // A switch of floor leaves the goal's count alone but can change how the tag must look, so it
    // gets its own refresh.
    _signalBus->Subscribe<SubLevelChangedSignal>(this, [this] { ShowGoalFloor(); });
    ShowGoalFloor();
}

// Recomputed from scratch on each call. The tag needs an unfinished goal with a known floor and a
// level with several floors; if one of these fails, it is hidden.
void GamePlayPanelItem::ShowGoalFloor() {
    const std::optional<ESubLevelType> floor =
        Goal != nullptr && !Goal->IsComplete() ? SubLevelManager::GetGoalSubLevel(*Goal) : std::nullopt;
    if (!_subLevelManager || !_subLevelManager->HasSeveralSubLevels() || !floor) {
        _floorTag->Hide();
        return;
    }
    _floorTag->Show(*floor, _subLevelManager->GetSubLevelType());
}

// Unsubscribing belongs with clearing the pointers: OnResourceChanged uses _resourceManager
// without a null test.
void GamePlayPanelItem::Despawned() {
    _resourceManager = nullptr;
    Goal = nullptr;
    _countAnimation.Stop();
    _signalBus->UnsubscribeAll(this);
}

void GamePlayPanelItem::SetCount(int count) {
    _currentCount = count;
    ShowCount(count);
}

// Changes only the digits. The roll uses it for values in between, so _currentCount keeps the
// target.
void GamePlayPanelItem::ShowCount(int count) {
    _countText->SetText(CountText(count));
}

void GamePlayPanelItem::Punch() {
    // Ends a punch still running on the icon, so that two tweens don't drive its scale together.
    Tweens::Kill(&_iconImage->Object());
    Tweens::PunchScale(this, &_iconImage->Object(), 0.4f, 0.2f, 10, 1);
}

// The state is stored before the early return, so IsResource and IsGoal answer correctly even for
// an item without settings, which keeps its present look.
void GamePlayPanelItem::ApplySettings(GameplayPanelItemState state) {
    _currentState = state;
    if (_itemsSettings.empty()) {
        return;
    }
    const auto found = std::ranges::find(_itemsSettings, state, &ItemSettings::ItemState);
    if (found == _itemsSettings.end()) {
        Log::TraceFormat(GameLogTag::UI, LogType::Error, "GameplayPanelItem: Unknown params for state {0}", state);
    }
    // A missing state is logged and falls back to the first entry: with only a Resource entry, a
    // goal's item gets the resource look.
    const ItemSettings& settings = found == _itemsSettings.end() ? _itemsSettings.front() : *found;
    if (_backgroundImage != nullptr && settings.BackGroundSprite) {
        _backgroundImage->SetSprite(settings.BackGroundSprite);
    }
    if (settings.FontMaterial) {
        _countText->Style = *settings.FontMaterial;
    }
}

// The signal's content isn't used; the stock is read anew and compared with the last target, so a
// change that leaves this resource alone ends here.
void GamePlayPanelItem::OnResourceChanged() {
    const int target = _resourceManager->GetResourceCount(ResourceType);
    if (target == _currentCount) {
        return;
    }
    // Quick changes share the punch already running, but each still starts a new roll.
    if (!Tweens::IsTweening(&_countText->Object())) {
        Tweens::PunchScale(this, &_countText->Object(), 0.1f, 0.5f, 10, 1);
    }
    AnimateCountTo(target);
}

void GamePlayPanelItem::OnGoalProgressUpdated(const GoalProgressUpdated& signal) {
    if (signal.Goal != Goal) {
        return;
    }
    SetVisible(!Goal->IsHidden());
    ShowGoalFloor();
    // Without this test a repeated signal would restart the roll towards the same number.
    if (Goal->GetCurrentCount() != _currentCount) {
        AnimateCountTo(Goal->GetCurrentCount());
    }
}

void GamePlayPanelItem::OnGoalComplete(const GoalCompleteSignal& signal) {
    if (signal.Goal != Goal) {
        return;
    }
    _countText->Object().SetActive(false);
    _completeMark->SetActive(true);
    _floorTag->Hide();
}

void GamePlayPanelItem::AnimateCountTo(int target) {
    // The next change starts from the count aimed at, not from the digits on screen.
    const auto from = static_cast<float>(_currentCount);
    _currentCount = target;
    // The old roll must stop first, or two routines would write the text in turn. If a roll from
    // 10 to 20 shows 14 when 25 arrives, the new one runs from 20 to 25.
    _countAnimation.Stop();
    _countAnimation = _asyncManager->StartRoutine(AnimateCount(from, target).EndsWith(this));
}

// Moves fast at first and slower near the target. From 0 to 10 with frames of 0.02 s, the value
// goes to 2, then 3.6, shown as 4. Rounding ends the loop once the shown number equals the target.
// A frame of 0.1 s or longer lands on the target at once.
Routine GamePlayPanelItem::AnimateCount(float from, int target) {
    float value = from;
    const auto rounded = [](float shown) { return static_cast<int>(std::nearbyint(shown)); };
    while (value >= 0 && rounded(value) != target) {
        const float distance = static_cast<float>(target) - value;
        const float step = CountSpeed * Time::Delta() * std::abs(distance);
        value = std::abs(distance) <= step ? static_cast<float>(target) : value + std::copysign(step, distance);
        value = std::max(value, 0.f);
        ShowCount(rounded(value));
        co_await NextFrame{};
    }
}

void GamePlayPanelItem::OnNotEnoughResources(const TaskCreationFailedNotEnoughResourcesSignal& signal) {
    // Level 9 still gets the arrow, level 10 doesn't. An active arrow is still shaking, and
    // starting again would take its shifted position as the rest place.
    if (_currentLevel > LastLevelWithArrow || _notEnoughArrow->IsActiveSelf()) {
        return;
    }
    // The signal carries the whole cost; a stack is missing only where the stock falls short of it.
    const bool isMissing = std::ranges::any_of(signal.Stacks, [this](const ResourceStack& stack) {
        return stack.ResourceType == ResourceType &&
               _resourceManager->GetResourceCount(ResourceType) < stack.ResourceCount;
    });
    if (isMissing) {
        ShakeNotEnoughArrow();
    }
}

// The first move goes from rest to rest and so is a short wait. Three swings out and back follow,
// then a last one with a slightly longer return: 0.11 + 3 × 0.22 + 0.11 + 0.12 = 1 s. Hiding the
// arrow at the end lets the next shortage show it again.
void GamePlayPanelItem::ShakeNotEnoughArrow() {
    _notEnoughArrow->SetActive(true);
    SceneObject* arrow = _notEnoughArrow;
    const Vector3 rest = arrow->GetPosition();
    Engine::TweenSequence shake = Tweens::Sequence(this).Append(Tweens::Move(this, arrow, rest, ArrowStepTime));
    for (int step = 0; step < ArrowShakes; ++step) {
        shake = shake.Append(Tweens::Move(this, arrow, rest + ArrowShake, ArrowStepTime))
                    .Append(Tweens::Move(this, arrow, rest, ArrowStepTime));
    }
    shake.Append(Tweens::Move(this, arrow, rest + ArrowShake, ArrowStepTime))
        .Append(Tweens::Move(this, arrow, rest, ArrowLastStepTime))
        .AppendCallback([arrow] { arrow->SetActive(false); });
}

}  // namespace Game

/*
 * Fills a window's goal slots from the level's goals and swaps them for a turning spinner while
 * loading. SetLoading(true) starts the spinner, and Fill ends that state itself on its way out, so
 * a caller need not pair the calls. Fill works from an empty list on each call, which lets the
 * same view be filled again. Icons arrive later through a callback, after the counts are already
 * in place.
 */
#include "ui/level/fail/goal_list_view.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/ini.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "level/goals/goal.h"
#include "level/settings/level_settings.h"

namespace Game {

namespace {

constexpr float SpinnerTurnTime = 1.5f;

/// A goal that the level's designer keeps out of the lists: its definition says "hidden = true".
bool IsHiddenByDefinition(const LevelSettings& levelSettings, size_t index) {
    // A goal without a definition at its index counts as visible.
    if (index >= levelSettings.GoalDefinitions.size()) {
        return false;
    }
    // The definition text is put under a made-up section header so that its keys can be looked up
    // by section name.
    const IniFile definition = IniFile::Parse("[tmp]\n" + levelSettings.GoalDefinitions[index]);
    return definition["tmp"].GetBool("hidden").value_or(false);
}

}  // namespace

const ComponentType<GoalListView> goalListViewType;

void GoalSlotSettings::Describe(Fields& fields) {
    fields("Slot", Slot);
    fields("Icon", Icon);
    fields("Count", Count);
    fields("CompleteIcon", CompleteIcon);
}

void GoalListView::Describe(Fields& fields) {
    fields("GoalSlots", _slots);
    fields("GoalsContainer", _goalsContainer);
    fields("LoadingSpinner", _loadingSpinner);
}

void GoalListView::SetLoading(bool isLoading) {
    if (isLoading) {
        _loadingBarSequence.Complete();
        // One full turn at an even speed ends at the angle where it began, so the endless loop
        // shows no jump.
        _loadingBarSequence = Tweens::Sequence(this).Append(
            Tweens::RotateBy(this, _loadingSpinner, -360, SpinnerTurnTime).SetEase(Ease::Linear));
        _loadingBarSequence.SetLoops(Tween::Forever);
    } else {
        _loadingBarSequence.Kill();
        if (_loadingSpinner) {
            // A killed turn stops at whatever angle it had reached, so the spinner is set upright
            // for its next start.
            _loadingSpinner->SetLocalRotation(0);
        }
    }
    if (_loadingSpinner) {
        _loadingSpinner->SetActive(isLoading);
    }
    if (_goalsContainer) {
        _goalsContainer->SetActive(!isLoading);
    }
}

void GoalListView::Fill(const std::vector<IGoal*>& goals, const LevelSettings& levelSettings) {
    for (const GoalSlotSettings& slot : _slots) {
        if (slot.IsValid()) {
            // Slots left over from an earlier, longer list would otherwise stay visible.
            slot.Slot->SetActive(false);
        }
    }
    // The spinner stops however the filling ends.
    struct LoadingEnd {
        GoalListView* View;
        ~LoadingEnd() { View->SetLoading(false); }
    } loadingEnd{this};
    size_t nextSlot = 0;
    for (size_t index = 0; index < goals.size() && index < _slots.size(); ++index) {
        if (IsHiddenByDefinition(levelSettings, index)) {
            continue;
        }
        // Goals and definitions share index, while slots are counted apart so that a hidden goal
        // leaves no gap: with goal 1 hidden, goals 0 and 2 take slots 0 and 1.
        ShowGoal(_slots[nextSlot], *goals[index]);
        ++nextSlot;
    }
}

void GoalListView::ShowGoal(const GoalSlotSettings& slot, IGoal& goal) {
    if (!slot.IsValid()) {
        return;
    }
    slot.Slot->SetActive(true);
    // With a total of 5 and 2 still missing, the text reads "3/5" and the complete icon follows
    // IsComplete, not the numbers.
    slot.CompleteIcon->SetActive(goal.IsComplete());
    // A goal counts down what it still misses, so a finished one reads its total over its total.
    slot.Count->SetText(Format("{0}/{1}", goal.GetTotalCount() - goal.GetCurrentCount(), goal.GetTotalCount()));
    const Weak<GoalListView> self(this);
    Engine::Image* icon = slot.Icon;
    _iconLocator->GetGoalIconAsync(goal, [self, icon](Asset<Sprite> sprite) {
        // The answer may come after the level has gone.
        if (self) {
            icon->SetSprite(std::move(sprite));
        }
    });
}

}  // namespace Game

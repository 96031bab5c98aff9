/*
 * Fills a scroll strip with pooled reward items and drives its two arrows. SetRewards returns the
 * old items to the pool, spawns one per reward with its icon and count text, and then decides
 * whether the strip scrolls. Arrow taps move the normalized position, and the scroll view's change
 * event fades the arrows to match. The list of spawned items is what lets them be given back
 * later, so an item must stay in it until it is despawned.
 */
#include "ui/game/rewards/rewards_view.h"

#include <optional>

#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/time_span.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/chest_set.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/game/rewards/reward_icon.h"

namespace Game {

const ComponentType<RewardsView> rewardsViewType;

void RewardsView::Describe(Fields& fields) {
    fields("RewardsScrollRect", _rewardsScrollRect);
    fields("LeftScrollArrow", _leftScrollArrow);
    fields("RightScrollArrow", _rightScrollArrow);
}

// The handlers are registered under this object as their owner, which is the key OnDestroy uses to
// remove them. Both arrows need a CanvasGroup, as the fading works through its alpha.
void RewardsView::OnCreate() {
    _leftScrollArrowCanvasGroup = &_leftScrollArrow->Object().RequireComponent<CanvasGroup>();
    _rightScrollArrowCanvasGroup = &_rightScrollArrow->Object().RequireComponent<CanvasGroup>();
    _leftScrollArrow->onClick.Add(this, [this] { OnScrollArrowClick(*_leftScrollArrow, false); });
    _rightScrollArrow->onClick.Add(this, [this] { OnScrollArrowClick(*_rightScrollArrow, true); });
    _rewardsScrollRect->OnValueChanged.Add(this, &RewardsView::OnScrollValueChanged);
}

void RewardsView::OnDestroy() {
    _leftScrollArrow->onClick.Remove(this);
    _rightScrollArrow->onClick.Remove(this);
    _rewardsScrollRect->OnValueChanged.Remove(this);
    // Gives the items back while the list still knows them.
    ClearRewards();
}

void RewardsView::SetRewards(std::span<const ChestRewardItem> rewards) {
    if (rewards.empty()) {
        _rewardsScrollRect->Object().SetActive(false);
        return;
    }
    // Without this, a second call would add its rewards after those of the first.
    ClearRewards();
    _rewardsScrollRect->Object().SetActive(true);
    SceneObject* content = &_rewardsScrollRect->GetContent().Object();
    for (const ChestRewardItem& reward : rewards) {
        _rewardsList.push_back(&_inboxMessageRewardItemPool->Spawn(
            GetRewardIcon(reward.Type), GetRewardCountString(reward.Type, reward.Count), content));
    }
    // Two rewards fit without scrolling; from the third on, the arrows appear and the strip can be
    // dragged sideways.
    const bool scrolls = static_cast<int>(rewards.size()) > MaxRewardsWithoutScrolling;
    _leftScrollArrow->Object().SetActive(scrolls);
    _rightScrollArrow->Object().SetActive(scrolls);
    // Back to the start of the strip: where the content rests at its left end, which is not the local origin.
    _rewardsScrollRect->SetNormalizedPosition(Axis::Horizontal, 0);
    _rewardsScrollRect->Horizontal = scrolls;
}

void RewardsView::ClearRewards() {
    for (InboxMessageRewardItem* item : _rewardsList) {
        _inboxMessageRewardItemPool->Despawn(*item);
    }
    // The despawned items belong to the pool again, so no pointer to them may stay here; a second
    // call then finds nothing to do.
    _rewardsList.clear();
}

Vector3 RewardsView::DroppableSpawnPosition() const {
    return _rewardsScrollRect->Object().GetPosition();
}

Asset<Sprite> RewardsView::GetRewardIcon(ChestSetItemType type) const {
    // Medals stays null here, which is fine because PicturedKind lets no medal through to Find.
    const RewardIcon icons{.Coins = _coinManager.Get(),
                           .Energy = _energyManager.Get(),
                           .Bonuses = _bonusManager.Get(),
                           .Boosters = _boosterManager.Get(),
                           .ShowsKindInPlay = true};
    // The kind is first reduced to the one that stands for its family, and only that one is looked
    // up. AccelerationBoosterInfinity, for example, is looked up as AccelerationBooster, so Find
    // never sees the unlimited kind. A kind without a family is logged and gets an empty sprite,
    // with which the item still shows its count.
    if (const std::optional<ChestSetItemType> pictured = PicturedKind(type)) {
        return icons.Find(*pictured);
    }
    Log::TraceErrorFormat(GameLogTag::UI, "InboxMessageWindow: Unknown reward type {0}, can't find sprite", type);
    return {};
}

// Whether a family is pictured by its booster or by its bonus differs: Acceleration and
// SuperWorker use the booster, FireworksStrike and QuickResources the bonus. A new reward kind
// needs a case here, or it falls to the default and shows no icon.
std::optional<ChestSetItemType> RewardsView::PicturedKind(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::Coin:
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
            return type;
        case ChestSetItemType::AccelerationBooster:
        case ChestSetItemType::AccelerationBoosterInfinity:
        case ChestSetItemType::AccelerationBonus:
            return ChestSetItemType::AccelerationBooster;
        case ChestSetItemType::FireworksStrikeBonus:
        case ChestSetItemType::FireworksStrikeBooster:
        case ChestSetItemType::FireworksStrikeBoosterInfinity:
            return ChestSetItemType::FireworksStrikeBonus;
        case ChestSetItemType::QuickResourcesBonus:
        case ChestSetItemType::QuickResourcesBooster:
        case ChestSetItemType::QuickResourcesBoosterInfinity:
            return ChestSetItemType::QuickResourcesBonus;
        case ChestSetItemType::ProductionVanBooster:
        case ChestSetItemType::ProductionVanBoosterInfinity:
            return ChestSetItemType::ProductionVanBooster;
        case ChestSetItemType::SuperWorkerBooster:
        case ChestSetItemType::SuperWorkerBoosterInfinity:
        case ChestSetItemType::SuperWorkerBonus:
            return ChestSetItemType::SuperWorkerBooster;
        default:
            return std::nullopt;
    }
}

// Chooses the format by the enum's name, so renaming a kind or adding one can change how its count
// is written.
std::string RewardsView::GetRewardCountString(ChestSetItemType type, int count) const {
    const std::string name = EnumName(type);
    // Tested first, because a name such as ProductionVanBoosterInfinity also contains "Booster"
    // and would otherwise be written as uses. The count is in minutes: 30 gives 1800 seconds.
    if (name.find("Infinity") != std::string::npos) {
        return FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan::FromSeconds(count * 60.0), true);
    }
    if (type == ChestSetItemType::LifeRestore) {
        return Format("+{0}", count * _energyManager->EnergyPerGame());
    }
    if (name.find("Bonus") != std::string::npos || name.find("Booster") != std::string::npos) {
        return Format("x{0}", count);
    }
    return Format("+{0}", count);
}

void RewardsView::OnScrollArrowClick(UIButton2022& button, bool isRight) {
    // Blocks further taps on the same arrow until its move ends, so that they don't start
    // overlapping moves.
    button.SetInteractable(false);
    const float from = _rewardsScrollRect->GetNormalizedPosition().X;
    // From 0.3, the right arrow aims at 0.45 and the left one at 0.15.
    const float to = from + (isRight ? ArrowStep : -ArrowStep);
    Tweens::Value(this, from, to, ArrowSeconds,
                  [this](float position) { _rewardsScrollRect->SetNormalizedPosition(Axis::Horizontal, position); })
        .SetEase(Ease::OutCubic)
        .OnComplete([&button] { button.SetInteractable(true); });
}

void RewardsView::OnScrollValueChanged(Vector2 position) {
    // Each arrow fades out as the strip nears its end: at 0 the left one is invisible and the
    // right one full, at 0.25 they stand at 0.25 and 0.75.
    _leftScrollArrowCanvasGroup->SetAlpha(position.X);
    _rightScrollArrowCanvasGroup->SetAlpha(1 - position.X);
}

}  // namespace Game

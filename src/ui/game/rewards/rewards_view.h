#pragma once

#include <optional>
#include <span>

#include "core/prelude.h"
#include "meta/chests/chest_types.h"
#include "ui/game/rewards/inbox_message_reward_item.h"

namespace Engine {
class CanvasGroup;
class ScrollView;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class LocalizationSystem;
class UIButton2022;
struct ChestRewardItem;

/// A strip of rewards, icon and count each, that scrolls sideways with arrows when there are more than two.
///
///     RewardsView: {RewardsScrollRect: Strip, LeftScrollArrow: Left, RightScrollArrow: Right}
///
///     _rewards->SetRewards(purchase.Rewards);
class RewardsView final : public Component {
public:
    static constexpr int MaxRewardsWithoutScrolling = 2;
    static constexpr float ArrowStep = 0.15f;
    static constexpr float ArrowSeconds = 0.2f;

    /// An empty list hides the strip.
    void SetRewards(std::span<const ChestRewardItem> rewards);
    void ClearRewards();
    /// Where the effects of the rewards start their flight.
    Vector3 DroppableSpawnPosition() const;

    /// The count as the strip shows it: a time for unlimited use, uses as "x3", lives as the lives that so many games
    /// cost, anything else as "+5".
    std::string GetRewardCountString(ChestSetItemType type, int count) const;
    /// The coin stack, the life, or the briefing icon of the booster or bonus in the set now in play; none for a
    /// reward that has no icon of its own.
    Asset<Sprite> GetRewardIcon(ChestSetItemType type) const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The strip pictures each family of boosters and bonuses by one of its kinds; none for a reward without a picture.
    static std::optional<ChestSetItemType> PicturedKind(ChestSetItemType type);
    void OnScrollArrowClick(UIButton2022& button, bool isRight);
    void OnScrollValueChanged(Vector2 position);

    Engine::ScrollView* _rewardsScrollRect = nullptr;
    UIButton2022* _leftScrollArrow = nullptr;
    UIButton2022* _rightScrollArrow = nullptr;
    Engine::CanvasGroup* _leftScrollArrowCanvasGroup = nullptr;
    Engine::CanvasGroup* _rightScrollArrowCanvasGroup = nullptr;
    std::vector<InboxMessageRewardItem*> _rewardsList;

    Inject<LocalizationSystem> _localizationSystem;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<InboxMessageRewardItem::Pool> _inboxMessageRewardItemPool;
};

}  // namespace Game

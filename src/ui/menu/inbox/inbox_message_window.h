#pragma once

#include "analytics/game_analytics.h"
#include "engine/tween/tween.h"
#include "fx/flying/fx_droppable_item.h"
#include "meta/boosters/booster_type.h"
#include "social/mail/inbox_message.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class EnergyManager;
class FXDroppableItemManager;
class MailManager;
class RewardGranter;
class RewardsView;
enum class UIDisplayElementType;

/// One letter of the inbox: its title, body and signature, and the gifts it carries as a strip of rewards. The
/// continue button fades in once the window is up; pressing it grants the gifts once, flies them to the home screen's
/// counters, marks the letter read and collected, runs the letter's callback and closes the window.
///
///     _menuWindowManager->Show<InboxMessageWindow>({_mailManager->GetLastUnreadMessage()});
///
/// A letter whose gifts were collected before shows them again and grants nothing.
class InboxMessageWindow final : public BaseWindow {
public:
    /// Flying icons at most for one gift, however many it holds.
    static constexpr int MaxFlyingItems = 30;
    static constexpr float ContinueFadeSeconds = 1;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void OnContinueClick();

    // For the tests and the bot

    const InboxMessage& Message() const { return _inboxMessage; }
    UIButton2022& ContinueButton() const { return *_continueButton; }
    /// Throws when the template lacks a part that the window drives.
    void CheckDesign() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    /// Grants every gift, in order, and answers what the analytics hear of.
    AnalyticsItems ClaimGifts();
    void ClaimGift(const InboxMessageGift& gift, AnalyticsItems& itemsAdded);
    void ClaimBooster(BoosterType boosterType, bool isInfinity, int count, int strippedCount, Vector3 spawnPosition);
    void ClaimBonus(BonusType bonusType, int count, int strippedCount, Vector3 spawnPosition);
    void Fly(Vector3 from, int count, const FXDroppableItem::Settings& settings, UIDisplayElementType target);

    Engine::Text* _textTitle = nullptr;
    Engine::Text* _textBody = nullptr;
    Engine::Text* _textSignature = nullptr;
    RewardsView* _rewardsView = nullptr;
    UIButton2022* _continueButton = nullptr;
    Engine::CanvasGroup* _continueButtonCanvasGroup = nullptr;

    InboxMessage _inboxMessage;
    Tween _continueFade;

    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<MailManager> _mailManager;
    Inject<RewardGranter> _rewardGranter;
    Inject<FXDroppableItemManager> _fxDroppableItemManager;
    InjectStep _subConstruct{this, &InboxMessageWindow::SubConstruct};
};

}  // namespace Game

/*
 * Shows one letter and hands out the gifts it carries. OnShowBegin copies the letter from the
 * arguments, fills the texts and the reward strip and holds the continue button back;
 * OnShowComplete fades the button in, and a press runs OnContinueClick. From there the gifts go
 * one by one through ClaimGift, which grants the kinds it knows, adds them to the analytics tally
 * and lets Fly send icons to a counter. The copied letter is the state that showing and claiming
 * share.
 */
#include "ui/menu/inbox/inbox_message_window.h"

#include <algorithm>

#include "analytics/analytics_helper.h"
#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/installers/ui_display_signals.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/enum_extensions.h"
#include "meta/rewards/reward_granter.h"
#include "social/mail/mail_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/game/rewards/rewards_view.h"

namespace Game {

namespace {

using CountFormat = FXDroppableItem::FXDroppableItemCountFormat;

FXDroppableItem::Settings PlainIcon(Asset<Sprite> icon) {
    return {.Icon = std::move(icon), .ShowCount = false};
}

/// One icon labelled with the time that `minutes` give.
FXDroppableItem::Settings TimeIcon(Asset<Sprite> icon, int minutes) {
    // The count is given in seconds, so a gift of 90 minutes is labelled from 5400.
    return {.Icon = std::move(icon),
            .ShowCount = true,
            .Count = static_cast<float>(minutes) * 60,
            .CountFormat = CountFormat::Time};
}

float MinutesToHours(int minutes) {
    // The division is done in floats to keep part hours: 90 minutes give 1.5, where whole numbers
    // would give 1.
    return static_cast<float>(minutes) / 60.0f;
}

void Add(AnalyticsItems& items, EAnalyticsItemType type, int count) {
    // Gifts of one type add up, so 100 coins and 50 coins in the same letter are reported as 150.
    items[type] += count;
}

}  // namespace

const ComponentType<InboxMessageWindow> inboxMessageWindowType;

const ContentCheck<InboxMessageWindow> inboxMessageWindowCheck([](const InboxMessageWindow& window) {
    window.CheckDesign();
});

void InboxMessageWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("TextTitle", _textTitle);
    fields("TextBody", _textBody);
    fields("TextSignature", _textSignature);
    fields("RewardsView", _rewardsView);
    fields("ContinueButton", _continueButton);
}

void InboxMessageWindow::CheckDesign() const {
    // The button's canvas group is not among the required parts, because Initialize gets it or
    // adds it.
    if (!_textTitle || !_textBody || !_textSignature || !_rewardsView || !_continueButton) {
        throw FieldError("ContinueButton", "the window needs its three texts, its rewards and its continue button");
    }
}

void InboxMessageWindow::SubConstruct() {
    // Without a menu window manager the registration is skipped and the window is still built.
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void InboxMessageWindow::Initialize() {
    BaseWindow::Initialize();
    _continueButtonCanvasGroup = &_continueButton->Object().GetOrAddComponent<Engine::CanvasGroup>();
    // What a letter says is shown as it was written, never read as markup.
    for (Engine::Text* text : {_textTitle, _textBody, _textSignature}) {
        text->SetMarkup(false);
    }
    _continueButton->onClick.Add(this, &InboxMessageWindow::OnContinueClick);
}

void InboxMessageWindow::Dispose() {
    BaseWindow::Dispose();
    _continueButton->onClick.Remove(this);
    // The end of the fade calls back into this window, so the fade must not outlive it.
    _continueFade.Kill();
}

// Showing

void InboxMessageWindow::OnShowBegin(const WindowArgs& args) {
    // No argument, or one of another type, gives a default letter instead of the one left from the
    // previous show.
    const InboxMessage* message = args.empty() ? nullptr : std::any_cast<InboxMessage>(&args[0]);
    _inboxMessage = message ? *message : InboxMessage{};
    // Above the other menu windows.
    Object().SetAsLastSibling();
    _textTitle->SetText(_inboxMessage.Title);
    _textBody->SetText(_inboxMessage.Body);
    _textSignature->SetText(_inboxMessage.Signature);
    std::vector<ChestRewardItem> rewards;
    for (const InboxMessageGift& gift : _inboxMessage.Gifts) {
        // The strip gets its own list for display. The grant reads the letter's gifts again in
        // ClaimGifts.
        rewards.push_back({.Type = gift.Type, .Count = gift.Count});
    }
    _rewardsView->SetRewards(rewards);
    // A fade left from an earlier show is stopped before the button is hidden. Otherwise it could
    // go on raising the alpha and enable the button too early.
    _continueFade.Kill();
    _continueButtonCanvasGroup->SetAlpha(0);
    _continueButton->SetInteractable(false);
    BaseWindow::OnShowBegin(args);
}

void InboxMessageWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    // The button accepts presses at the end of the fade, not at its start, so a tap meant for the
    // previous screen can't claim the gifts half seen.
    _continueFade = Tweens::Sequence(this)
                        .Append(Tweens::Fade(this, _continueButtonCanvasGroup, 1, ContinueFadeSeconds))
                        .OnComplete([this] { _continueButton->SetInteractable(true); });
}

void InboxMessageWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // It stays unseen until the next show fades it in. Set first: the next letter may show at once, and its show
    // holds the button until its own fade-in has ended.
    _continueButton->SetInteractable(true);
    _mailManager->OnInboxMessageWindowClosed();
}

// Continuing

void InboxMessageWindow::OnContinueClick() {
    // Once a showing, and only after the fade-in.
    if (!_continueButton->Interactable()) {
        return;
    }
    // Switched off before anything is granted, so a second press during the claim stops at the
    // check above.
    _continueButton->SetInteractable(false);
    _continueButtonCanvasGroup->SetAlpha(0);
    const std::string& mailId = _inboxMessage.MailID;
    // A letter collected earlier skips both the grant and the analytics event, but is still
    // marked, calls back and closes.
    if (!_inboxMessage.IsCoinsGetted) {
        const AnalyticsItems itemsAdded = ClaimGifts();
        if (!mailId.empty()) {
            _gameAnalyticsGroup->LetterOpened(mailId, itemsAdded);
        }
    }
    // A letter without an id can still grant its gifts; there is just nothing to mark in the mail.
    if (!mailId.empty()) {
        _mailManager->MarkRead(mailId);
        _mailManager->MarkGet(mailId);
    }
    // Called after the grant and the marking, so the callback finds both done. It is optional.
    if (_inboxMessage.Callback) {
        _inboxMessage.Callback();
    }
    _closeButtonExists = false;
    OnCloseClick();
}

AnalyticsItems InboxMessageWindow::ClaimGifts() {
    AnalyticsItems itemsAdded;
    for (const InboxMessageGift& gift : _inboxMessage.Gifts) {
        ClaimGift(gift, itemsAdded);
    }
    return itemsAdded;
}

// Four types are granted through the reward granter and return from the switch. The others fall
// through to the lookups below, which try a bonus, then a booster, then a booster with unlimited
// use for a time.
void InboxMessageWindow::ClaimGift(const InboxMessageGift& gift, AnalyticsItems& itemsAdded) {
    const int count = gift.Count;
    // This limits the icons, not the gift: 100 coins are granted in full while 30 icons fly.
    const int stripped = std::min(count, MaxFlyingItems);
    const Vector3 from = _rewardsView->DroppableSpawnPosition();
    const ChestRewardItem reward{.Type = gift.Type, .Count = count};
    const Asset<Sprite>& life = _energyManager->EnergyIcon();
    // These starting values are placeholders for the lookups to fill. Each is used just in a
    // branch whose lookup has answered true.
    BonusType bonus = BonusType::FireworksStrikeBonus;
    BoosterType booster = BoosterType::None;
    switch (gift.Type) {
        case ChestSetItemType::Coin:
            Add(itemsAdded, EAnalyticsItemType::Coin, count);
            _rewardGranter->ClaimReward(reward, EnergyStorage::ESourceType::Mail);
            Fly(from, stripped, PlainIcon(_coinManager->CoinIcon()), UIDisplayElementType::CoinCounter);
            return;
        case ChestSetItemType::LifeRestore:
            Add(itemsAdded, EAnalyticsItemType::LifeRestore, count);
            _rewardGranter->ClaimReward(reward, EnergyStorage::ESourceType::Mail);
            Fly(from, stripped, PlainIcon(life), UIDisplayElementType::LifeCounter);
            return;
        case ChestSetItemType::LifeIncreaseMax: {
            // Read before the maximum grows.
            const int lives = std::max(_energyManager->NotEnoughEnergy(), _energyManager->GetMaximumEnergy());
            // The tally and the icons take the number of lives worked out above, while the granter
            // gets the gift's own count. With 2 lives missing and a maximum of 5, that number is
            // 5.
            Add(itemsAdded, EAnalyticsItemType::LifeIncreaseMax, lives);
            _rewardGranter->ClaimReward(reward, EnergyStorage::ESourceType::Mail);
            Fly(from, lives, PlainIcon(life), UIDisplayElementType::LifeCounter);
            return;
        }
        case ChestSetItemType::LifeInfinity:
            Add(itemsAdded, EAnalyticsItemType::LifeInfinity, count);
            _rewardGranter->ClaimReward(reward, EnergyStorage::ESourceType::Mail);
            // The count is a length of time here, so one icon flies with the time on it instead of
            // one icon for each minute.
            Fly(from, 1, TimeIcon(life, count), UIDisplayElementType::LifeCounter);
            return;
        default:
            break;
    }
    if (EnumExtensions::GetBonusType(gift.Type, bonus)) {
        // The analytics get the type named by the letter. The grant and the icon use what
        // ConvertToABTestItem answers, which may be another item.
        Add(itemsAdded, AnalyticsHelper::ConvertType(bonus), count);
        ClaimBonus(_bonusManager->ConvertToABTestItem(bonus), count, stripped, from);
    } else if (EnumExtensions::GetBoosterType(gift.Type, booster)) {
        Add(itemsAdded, AnalyticsHelper::ConvertType(booster), count);
        ClaimBooster(_boosterManager->ConvertToABTestItem(booster), false, count, stripped, from);
    } else if (EnumExtensions::GetBoosterInfinityType(gift.Type, booster)) {
        Add(itemsAdded, AnalyticsHelper::ConvertInfType(booster), count);
        ClaimBooster(_boosterManager->ConvertToABTestItem(booster), true, count, stripped, from);
    } else {
        // An unknown type is logged and passed over: it adds nothing to the tally, and the gifts
        // after it are still claimed.
        Log::TraceFormat(GameLogTag::UI, "InboxMessageWindow: Unknown reward [{0}], can't claim", EnumName(gift.Type));
    }
}

// The meaning of the count depends on the flag: minutes for unlimited use, pieces otherwise. With
// the flag set, 120 adds 2 hours and flies one icon with the time; without it, 120 adds 120
// boosters and flies as many icons as strippedCount allows.
void InboxMessageWindow::ClaimBooster(BoosterType boosterType, bool isInfinity, int count, int strippedCount,
                                      Vector3 spawnPosition) {
    const Asset<Sprite> icon = _boosterManager->GetBriefingIcon(boosterType);
    if (isInfinity) {
        _boosterManager->IncreaseBoosterInfinityTime(boosterType, MinutesToHours(count));
        Fly(spawnPosition, 1, TimeIcon(icon, count), UIDisplayElementType::MainMenu);
    } else {
        _boosterManager->IncreaseBoosterCount(boosterType, count);
        Fly(spawnPosition, strippedCount, PlainIcon(icon), UIDisplayElementType::MainMenu);
    }
}

void InboxMessageWindow::ClaimBonus(BonusType bonusType, int count, int strippedCount, Vector3 spawnPosition) {
    // The full count is added at once; strippedCount affects nothing but the number of icons.
    _bonusManager->IncreaseBonusCount(bonusType, count);
    Fly(spawnPosition, strippedCount, PlainIcon(_bonusManager->GetBriefingIcon(bonusType)),
        UIDisplayElementType::MainMenu);
}

void InboxMessageWindow::Fly(Vector3 from, int count, const FXDroppableItem::Settings& settings,
                             UIDisplayElementType target) {
    // The gift is granted already; the icons only show where it went.
    std::vector<FXDroppableItem*> items = _fxDroppableItemManager->SpawnItem(from, count, settings, false);
    _fxDroppableItemManager->CompleteItem(std::move(items), target, {}, {}, {}, 1);
    // Fired once a call, so a letter with three known gifts asks for the sound three times,
    // however many icons fly.
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying});
}

}  // namespace Game

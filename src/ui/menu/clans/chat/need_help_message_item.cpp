/*
 * Shows a request for lives and lets the player answer a teammate's. Reinitialize,
 * UpdateDescription and Localize all end in SetState, which redraws the whole row from the
 * message: layout, name, age, count, bar and help button. A click goes to the clans service, and
 * its success leads to OnHelpGiven, which sends a coin flying to the counter and reports the help.
 * The current layout and the typed message are set while the row is in use and cleared in
 * Despawned, so code that may run on an idle row checks them first.
 */
#include "ui/menu/clans/chat/need_help_message_item.h"

#include "analytics/game_analytics.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/installers/ui_display_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "social/achievements/achievement_signals.h"
#include "social/clans/clans_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {

namespace {

const ComponentType<NeedHelpMessageItem> needHelpMessageItemType;

}  // namespace

void NeedHelpMessageItemSettings::Describe(Fields& fields) {
    MessageLayout::Describe(fields);
    fields("HelpCount", HelpCount);
    fields("ProgressBar", ProgressBar);
    fields("HelpButton", HelpButton);
}

void NeedHelpMessageItem::Describe(Fields& fields) {
    MessageItem::Describe(fields);
    fields("ItemSettings", _itemSettings);
}

void NeedHelpMessageItem::Construct() {
    // Checked once here, so later code can use a layout's parts without null checks; the help
    // button alone may be missing, and only in a layout for the player's own request.
    if (!AreLayoutsValid(_itemSettings)) {
        throw std::runtime_error("NeedHelpMessageItem: every layout needs its content, texts, bar and help button");
    }
    for (const NeedHelpMessageItemSettings& layout : _itemSettings) {
        // Names are chosen by players, so they are shown literally.
        layout.Name->SetMarkup(false);
    }
}

void NeedHelpMessageItem::Reinitialize(SceneObject* parent, ChatMessagePtr message) {
    MessageItem::Reinitialize(parent, message);
    _currentType = MessageItemType::OtherMessage;
    // Starting from null drops the layout of the row's previous use. The teammate's layout then
    // serves as the fallback in SetState: if no layout is made for the player's own requests, they
    // are shown in this one.
    _currentSettings = ChooseLayout(_itemSettings, _currentType, static_cast<NeedHelpMessageItemSettings*>(nullptr));
    SetState(message);
}

void NeedHelpMessageItem::Despawned() {
    // Only a teammate's request ever gets the listener, in ShowHelpButton. This has to come before
    // the layout pointer is cleared, as the button is reached through it.
    if (_currentType == MessageItemType::OtherMessage && _currentSettings && _currentSettings->HelpButton) {
        _currentSettings->HelpButton->onClick.Remove(this);
    }
    _currentSettings = nullptr;
    _helpMessage.reset();
    MessageItem::Despawned();
}

void NeedHelpMessageItem::UpdateDescription(ChatMessagePtr message) {
    // The message goes in first: SetState uses its argument only for the typed pointer, while
    // ownership, name and age are read from the stored message.
    SetMessage(message);
    SetState(message);
}

void NeedHelpMessageItem::SetState(const ChatMessagePtr& message) {
    // All layouts are hidden before one is chosen, so a row that changes layout never shows two,
    // and the early return below leaves the row blank.
    for (const NeedHelpMessageItemSettings& layout : _itemSettings) {
        layout.Content->SetActive(false);
    }
    // Null when the message is not a request for lives.
    _helpMessage = std::dynamic_pointer_cast<ChatMessageHelp>(message);
    _currentType = IsOwnMessage() ? MessageItemType::MyMessage : MessageItemType::OtherMessage;
    _currentSettings = ChooseLayout(_itemSettings, _currentType, _currentSettings);
    if (!_currentSettings || !_helpMessage) {
        return;
    }
    _currentSettings->Name->SetText(AuthorName());
    UpdateTimer();
    const int most = _clansManager->GetSettings().MaxHelpCount;
    // Capped for display. With a limit of 5, 7 helps read "5/5" with a full bar, and 2 helps read
    // "2/5" with the bar at 0.4. A limit of 0 would divide by zero, so the bar is then simply
    // full.
    const int count = std::min(_helpMessage->help_count, most);
    _currentSettings->HelpCount->SetText(Format("{0}/{1}", count, most));
    _currentSettings->ProgressBar->SetProgress(most > 0 ? static_cast<float>(count) / static_cast<float>(most) : 1);
    _currentSettings->Content->SetActive(true);
    if (_currentType == MessageItemType::OtherMessage) {
        ShowHelpButton(count);
    } else if (_currentSettings->HelpButton) {
        // The player's own request is never helped by the player.
        _currentSettings->HelpButton->Object().SetActive(false);
    }
}

void NeedHelpMessageItem::ShowHelpButton(int count) {
    UIButton2022& button = *_currentSettings->HelpButton;
    // Hidden first, so that a request too old to help returns with no button on show and no
    // listener added.
    button.Object().SetActive(false);
    if (IsTooOldToHelp()) {
        return;
    }
    // Adding the same listener again changes nothing, however often the state is set.
    button.onClick.Add(this, &NeedHelpMessageItem::OnHelpClick);
    const auto& helpers = _helpMessage->from_users;
    const bool hasHelped = std::ranges::find(helpers, _profileManager->GetUser().id) != helpers.end();
    // The button stays visible but disabled when the request is full or the player's id is among
    // the helpers. With a limit of 5 and 3 helps, it is enabled only for a player who has not
    // helped yet.
    button.SetInteractable(count < _clansManager->GetSettings().MaxHelpCount && !hasHelped);
    button.Object().SetActive(true);
}

bool NeedHelpMessageItem::IsTooOldToHelp() const {
    const double days = GetTime(_helpMessage->message_info.created_at).TotalDays();
    // The comparison is strict: with a limit of 1, a request exactly one day old can still be
    // helped, one of 1.01 days cannot.
    return days > _clansManager->GetSettings().UnrefreshHelpMessageOlderThanDay;
}

void NeedHelpMessageItem::UpdateTimer() {
    if (_currentSettings && _messageDescription) {
        _currentSettings->Time->SetText(GetTimeString(GetTime(_messageDescription->Message().created_at)));
    }
}

// Giving help

void NeedHelpMessageItem::OnHelpClick() {
    if (!_currentSettings || !_helpMessage) {
        return;
    }
    // Disabled before the call goes out, so that a second click does not send the same help again.
    // The next SetState decides afresh whether it is enabled.
    _currentSettings->HelpButton->SetInteractable(false);
    _clansManager->ChatRequestHelpGiveMessage(_helpMessage->message_info.id, _profileManager->GetUser().id)
        .Then(this, [this] { OnHelpGiven(); })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Mail, "NeedHelpMessageItem: Unknown exception {0}", MessageOf(error));
        });
}

void NeedHelpMessageItem::OnHelpGiven() {
    // Not waited for, and its failure is ignored: the coin and the reports below do not depend on
    // it.
    _clansManager->UpdateHelpStatistics().IgnoreRejection();
    const int coins = _economicSystem->CurrentEconomy().ClansSettings.CoinsForHelp;
    if (_currentSettings) {
        const FXDroppableItem::Settings icon{.Icon = _coinManager->CoinIcon(), .ShowCount = false};
        std::vector<FXDroppableItem*> items =
            _fxDroppableItemManager->SpawnItem(_currentSettings->HelpButton->Object().GetPosition(), 1, icon, false);
        // The flight belongs to the coin service: the row may go back to its pool before the coin lands.
        CoinManager* coinManager = _coinManager.Get();
        SignalBus* signalBus = _signalBus.Get();
        // The count is read when the last callback runs, not when the flight starts, so the signal
        // carries the total of that moment.
        _fxDroppableItemManager->CompleteItem(
            std::move(items), UIDisplayElementType::CoinCounter, {},
            [coinManager, coins](FXDroppableItem&) { coinManager->Increase(coins, false); },
            [coinManager, signalBus] { signalBus->Fire(CoinsUpdatedSignal{.Count = coinManager->GetCount()}); }, 1);
    }
    _gameAnalyticsGroup->SendTeamHelp(coins);
    _signalBus->Fire(AchievementEventSignal{.EventType = EAchievementEventType::SendTeamHelp});
}

void NeedHelpMessageItem::Localize() {
    // An idle row has nothing to translate. Otherwise the full redraw also brings the age and the
    // help button up to date.
    if (_messageDescription) {
        SetState(_messageDescription);
    }
}

}  // namespace Game

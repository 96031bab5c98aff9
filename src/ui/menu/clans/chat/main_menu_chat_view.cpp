/*
 * Keeps the rows of the team's chat in step with the messages that signals bring, and runs the
 * buttons for asking for lives and for writing. Updates only fill a queue; one routine empties it,
 * a row at a time with a pause after each, and tells listeners once the batch is through. The row
 * list points at rows lent by the pool, so a row that leaves the list by a delete, a trim or a
 * clear is despawned as well. The help button depends on both the countdown and a request under
 * way, which UpdateHelpTimer brings together.
 */
#include "ui/menu/clans/chat/main_menu_chat_view.h"

#include "analytics/game_analytics.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/backend_signals.h"
#include "backend/records/user_description.h"
#include "content/network/network_time_manager.h"
#include "content/services/content_error_dialog.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/platform/game_platform_helper.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_state.h"
#include "level/states/game_state_signals.h"
#include "meta/lives/energy_storage_manager.h"
#include "services/backend/backend_client.h"
#include "social/clans/clans_manager.h"
#include "social/clans/help_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/clans/chat/chat_input_window.h"
#include "ui/menu/clans/chat/messages_pool.h"

namespace Game {

namespace {

const ComponentType<MainMenuChatView> mainMenuChatViewType;

// The player's own notice of leaving is not shown to them; the same notice from another user is.
bool IsOwnLeave(const IChatMessageDescription& message, bool isOwn) {
    const auto* service = dynamic_cast<const ChatMessageService*>(&message);
    return isOwn && service && service->service_type == EServiceChatMessageType::UserLeave;
}

/// A call that never reached the backend, as when the connection went: the player's to know, and no fault of the game.
bool IsConnectionLost(const std::exception_ptr& error) {
    // Rethrowing is the way to learn the type behind an exception_ptr. The pointer must hold an
    // exception, as rethrowing a null one is undefined.
    try {
        std::rethrow_exception(error);
    } catch (const BrainCloudFailureException& failure) {
        return failure.Code == Services::BackendReason::NoConnection;
    } catch (...) {
        return false;
    }
}

}  // namespace

void MainMenuChatView::Describe(Fields& fields) {
    fields("RequestHelpButton", _requestHelpButton);
    fields("RequestHelpDefaultState", _requestHelpDefaultState);
    fields("RequestHelpTimerState", _requestHelpTimerState);
    fields("NewMessageButton", _newMessageButton);
    fields("ChatScroll", _chatScroll);
}

// The handlers are subscribed before ChatConnect, so that messages the connection brings find
// OnChatMessageUpdated in place.
void MainMenuChatView::Initialize() {
    _requestHelpButton->onClick.Add(this, &MainMenuChatView::OnRequestHelpClick);
    _newMessageButton->onClick.Add(this, &MainMenuChatView::OnNewMessageClick);
    _signalBus->Subscribe(this, &MainMenuChatView::OnChatMessageDelete);
    _signalBus->Subscribe(this, &MainMenuChatView::OnChatMessageUpdated);
    _signalBus->Subscribe(this, &MainMenuChatView::OnGameStateStartChange);
    // Only rows already in the list need this; messages still queued get their rows later.
    _signalBus->Subscribe<LocalizationChangedSignal>(this, [this] {
        for (MessageItem* row : _messageItemList) {
            row->Localize();
        }
    });
    // A menu made anew, as after a level, has lost its rows with the old one: the team's latest messages come again.
    if (_clansManager->IsTeam()) {
        _clansManager->ChatConnect().IgnoreRejection();
    }
}

void MainMenuChatView::Dispose() {
    _requestHelpButton->onClick.Remove(this);
    _newMessageButton->onClick.Remove(this);
    _signalBus->Unsubscribe<ChatMessageDeleteSignal>(this);
    _signalBus->Unsubscribe<ChatMessageUpdatedSignal>(this);
    _signalBus->Unsubscribe<GameStateStartChangeSignal>(this);
    _signalBus->Unsubscribe<LocalizationChangedSignal>(this);
    if (_keyboard) {
        _keyboard->Dispose();
        _keyboard.reset();
    }
    // Comes after the signals are cut, so that no update can queue messages or start the routine
    // again once the rows are back in the pool.
    ClearState();
}

void MainMenuChatView::OnUpdate() {
    for (MessageItem* row : _messageItemList) {
        row->UpdateTimer();
    }
    UpdateHelpTimer();
}

void MainMenuChatView::RefreshLayout() {
    // The layout is rebuilt before the scroll, since the bottom depends on the height of the
    // content.
    RefreshLayout(&_chatScroll->GetContent().Object());
    _chatScroll->ScrollToBottom();
    UpdateHelpTimer();
}

void MainMenuChatView::RefreshLayout(SceneObject* transform) {
    // A hidden chat is not laid out; calling RefreshLayout once it is visible makes up for it.
    if (transform && transform->IsActiveInHierarchy()) {
        Layout::RebuildNow(RectTransform::Of(*transform));
    }
}

// The rows

void MainMenuChatView::OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal) {
    SpawnChatMessages(&_chatScroll->GetContent().Object(), signal.NewMessages);
}

void MainMenuChatView::SpawnChatMessages(SceneObject* parent, const std::vector<ChatMessagePtr>& messages) {
    // Without a team there is no channel that the messages could belong to.
    if (!_clansManager->IsTeam()) {
        return;
    }
    for (const ChatMessagePtr& message : messages) {
        _pendingMessages.push_back({parent, message});
    }
    // At most one routine runs, which keeps the rows in order of arrival. A running one picks up
    // what was just queued, because it checks the queue again after each wait.
    if (!_spawnRoutine.IsRunning()) {
        _spawnRoutine = _asyncManager->StartRoutine(SpawnPending().EndsWith(this));
    }
}

Routine MainMenuChatView::SpawnPending() {
    // The outer loop catches messages that arrive while listeners are told or during the wait for
    // the next frame. The routine still counts as running then, so SpawnChatMessages would not
    // start another for them.
    while (!_pendingMessages.empty()) {
        while (!_pendingMessages.empty()) {
            // Taken off the queue before each wait: a delete or a clear may change the rows and the queue meanwhile.
            const PendingMessage pending = std::move(_pendingMessages.front());
            _pendingMessages.pop_front();
            // Read again for each message, because the team may have changed during the last wait.
            const TeamDescription* team = _clansManager->GetTeam();
            const std::string channel = team ? team->chat_id : "";
            const bool isOwn = pending.Message->User().id == _profileManager->GetUser().id;
            // A message dropped here costs no pause, unlike one that is merely too old.
            if (!IsShown(pending.Message, channel, isOwn)) {
                continue;
            }
            // Asked before the row is added: the new row makes the content taller, and a player at
            // the bottom would then seem to have scrolled back.
            const bool isFollowing = IsShowingNewest();
            // Too old to show, yet it takes its step of the batch.
            if (GetAge(pending.Message) < TimeSpan::FromDays(ShownDays)) {
                ShowMessage(pending.Parent, pending.Message, isOwn);
            }
            RefreshLayout(pending.Parent);
            // A line that arrives while the player reads the newest ones comes into view; one who scrolled back to
            // older lines stays there.
            if (isFollowing) {
                _chatScroll->ScrollToBottom();
            }
            co_await Seconds(RowSeconds);
        }
        // Rows that no longer hold a message leave the list before listeners receive it.
        std::erase_if(_messageItemList, [](const MessageItem* row) { return !row->GetMessage(); });
        _signalBus->Fire(ChatUpdatedSignal{_messageItemList});
        co_await NextFrame();
    }
}

// Content that fits its view is all visible, whatever scroll position is reported. Otherwise the
// normalized y falls toward the newest line, and anything under NewestPosition counts as being
// there.
bool MainMenuChatView::IsShowingNewest() const {
    const bool isFitting =
        _chatScroll->GetContent().GetSize().Y <= RectTransform::Of(_chatScroll->Object()).GetSize().Y;
    return isFitting || _chatScroll->GetNormalizedPosition().Y < NewestPosition;
}

// Messages of another channel are dropped, such as those queued before a change of team. A help
// request must also really be a ChatMessageHelp, because its row is built and updated from that
// type.
bool MainMenuChatView::IsShown(const ChatMessagePtr& message, const std::string& channel, bool isOwn) const {
    if (message->Message().channel_id != channel || IsOwnLeave(*message, isOwn)) {
        return false;
    }
    return message->Message().type != EChatMessageType::RequestHelp ||
           std::dynamic_pointer_cast<ChatMessageHelp>(message) != nullptr;
}

TimeSpan MainMenuChatView::GetAge(const ChatMessagePtr& message) const {
    return _networkTimeManager->GetUTCDateTime() - message->Message().created_at;
}

// A help request may come again with a new help count, so it goes on to refresh its row. Any other
// message is added only if its id has no row yet, which keeps the repeated messages of a reconnect
// from doubling.
void MainMenuChatView::ShowMessage(SceneObject* parent, const ChatMessagePtr& message, bool isOwn) {
    if (auto help = std::dynamic_pointer_cast<ChatMessageHelp>(message);
        help && message->Message().type == EChatMessageType::RequestHelp) {
        ShowHelpRequest(parent, help, isOwn);
    } else if (!FindRow(message->Message().id)) {
        Append(parent, message);
    }
    if (!_messageItemList.empty()) {
        _messageItemList.back()->Object().SetLocalScale(Vector3{1, 1, 1});
    }
}

// A request already on screen is updated in place and keeps its position in the list. Only a new
// one trims the finished requests, and it does so before the append, so the new row is not counted
// among them. The player's own request goes to the help manager in both cases, since each update
// may bring more help.
void MainMenuChatView::ShowHelpRequest(SceneObject* parent, const std::shared_ptr<ChatMessageHelp>& message,
                                       bool isOwn) {
    auto* shown = dynamic_cast<NeedHelpMessageItem*>(FindRow(message->message_info.id));
    if (shown && shown->HelpMessage()) {
        shown->SetMessage(message);
        shown->SetState(message);
        shown->Object().SetLocalScale(Vector3{1, 1, 1});
    } else {
        TrimFinishedHelps();
        Append(parent, message);
    }
    if (isOwn) {
        _helpManager->PushEnergyForHelp(*message);
    }
}

// Removes the finished requests that come first in the list and keeps the last KeptFinishedHelps
// of them. If that were 2 and five were finished, the resize would leave the first three to be
// despawned. Requests that still lack help, or that have reached the age limit of the settings,
// are neither counted nor removed.
void MainMenuChatView::TrimFinishedHelps() {
    const ClansManager::Settings& settings = _clansManager->GetSettings();
    std::vector<MessageItem*> finished;
    for (MessageItem* row : _messageItemList) {
        const auto help = std::dynamic_pointer_cast<ChatMessageHelp>(row->GetMessage());
        if (help && help->help_count >= settings.MaxHelpCount &&
            GetAge(help).TotalDays() < settings.UnrefreshHelpMessageOlderThanDay) {
            finished.push_back(row);
        }
    }
    // This return also guards the subtraction below, which is unsigned and would wrap to a huge
    // size with fewer rows than are kept.
    if (finished.size() <= KeptFinishedHelps) {
        return;
    }
    finished.resize(finished.size() - KeptFinishedHelps);
    // Walks the separate list, because erasing from _messageItemList while iterating over it would
    // invalidate the loop.
    for (MessageItem* row : finished) {
        std::erase(_messageItemList, row);
        _messagesPool->Despawn(*row);
    }
}

// Returns null when no row has the id. Rows without a message are passed over.
MessageItem* MainMenuChatView::FindRow(const std::string& messageId) const {
    const auto row = std::ranges::find_if(_messageItemList, [&](const MessageItem* item) {
        return item->GetMessage() && item->GetMessage()->Message().id == messageId;
    });
    return row == _messageItemList.end() ? nullptr : *row;
}

// The pool keeps the row and the list only points at it, so a row taken off the list has to go
// back through Despawn.
void MainMenuChatView::Append(SceneObject* parent, const ChatMessagePtr& message) {
    _messageItemList.push_back(&_messagesPool->Spawn(parent, message));
}

// The routine stops first, so that it cannot add a row after the clearing. The exchange empties
// the list before the first Despawn, so nothing reached from there sees a row already given back.
void MainMenuChatView::ClearState() {
    _spawnRoutine.Stop();
    _pendingMessages.clear();
    for (MessageItem* row : std::exchange(_messageItemList, {})) {
        _messagesPool->Despawn(*row);
    }
}

void MainMenuChatView::OnChatMessageDelete(const ChatMessageDeleteSignal& signal) {
    // An empty id means the whole chat. The routine is left to run: it finds the queue empty after
    // its wait and ends by itself.
    if (signal.MessageId.empty()) {
        // Out of the team: the messages still waiting belong to its channel too.
        _pendingMessages.clear();
        for (MessageItem* row : std::exchange(_messageItemList, {})) {
            _messagesPool->Despawn(*row);
        }
    } else if (MessageItem* row = FindRow(signal.MessageId)) {
        std::erase(_messageItemList, row);
        _messagesPool->Despawn(*row);
    }
    _signalBus->Fire(ChatUpdatedSignal{});
}

void MainMenuChatView::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    if (signal.NewGameState == GameState::LevelLoading) {
        ClearState();
    }
}

// Asking for lives

void MainMenuChatView::UpdateHelpTimer() {
    // GetLastHelpTime is used as the seconds since the last request. With a period of 3600 and 600
    // gone, 3000 remain: the countdown shows 50 minutes and the button is off. At exactly 0 the
    // player may ask again.
    const double remaining = _clansManager->GetSettings().RequestHelpTimeInSeconds() - _helpManager->GetLastHelpTime();
    const bool isWaiting = remaining > 0;
    if (isWaiting) {
        _requestHelpTimerState->SetText(
            FormatHelper::FormatGenericCountDown(*_localizationSystem, TimeSpan::FromSeconds(remaining)));
    }
    _requestHelpTimerState->Object().SetActive(isWaiting);
    _requestHelpDefaultState->Object().SetActive(!isWaiting);
    // OnUpdate comes through here too, so without the flag the button would be enabled again while
    // a request is still on its way.
    _requestHelpButton->SetInteractable(!isWaiting && !_isRequestingHelp);
}

void MainMenuChatView::OnRequestHelpClick() {
    _requestHelpButton->SetInteractable(false);
    // Nothing is sent when the lives are full, so the button is given back at once and no
    // countdown starts.
    if (_energyStorageManager->IsFull()) {
        ShowContentError(*_windowManager, "ui.common.error.life_storage.full");
        _requestHelpButton->SetInteractable(true);
        return;
    }
    _isRequestingHelp = true;
    _clansManager->ChatSendRequestHelpMessage()
        .Then(this,
              [this](const std::shared_ptr<ChatMessageHelp>&) {
                  // Runs before Finally, so that the UpdateHelpTimer there already works with the
                  // request recorded.
                  _helpManager->HelpRequestSent();
                  _gameAnalyticsGroup->RequestTeamHelp();
              })
        .Catch([this](const std::exception_ptr& error) {
            if (IsConnectionLost(error)) {
                Log::Trace(GameLogTag::Teams, "MainMenuChatView: The request for help did not go, with no connection");
                ShowContentError(*_windowManager, "ui.common.error.network");
            } else {
                Log::TraceErrorFormat(GameLogTag::Teams, "MainMenuChatView: Unknown exception while request help: {0}",
                                      MessageOf(error));
            }
            _requestHelpButton->SetInteractable(true);
        })
        .Finally([this] {
            // The flag falls before the update, which would otherwise leave the button off. That
            // update has the last word on the button, after a success as after a failure.
            _isRequestingHelp = false;
            UpdateHelpTimer();
        });
}

// Writing

void MainMenuChatView::OnNewMessageClick() {
    if (GamePlatformHelper::IsDesktopPlatform()) {
        _menuWindowManager->Show<ChatInputWindow>();
        return;
    }
    // The keyboard of an earlier click is disposed of before it is replaced, so that only one at a
    // time reports to this view.
    if (_keyboard) {
        _keyboard->Dispose();
    }
    _keyboard = _keyboards->Create([this](const std::string& text) { OnTextTyped(text); }, [this] { OnLockedChar(); },
                                   _clansManager->GetSettings().ChatMask);
}

void MainMenuChatView::OnTextTyped(const std::string& text) {
    // The line comes back through the chat, like everyone else's.
    _clansManager->ChatSendTextMessage(text).IgnoreRejection();
}

void MainMenuChatView::OnLockedChar() {
    _windowManager->Show<FastMessageWindow>({std::string("ui.tabs.clans.locked_char")});
}

}  // namespace Game

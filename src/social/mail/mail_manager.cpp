#include "social/mail/mail_manager.h"

#include <algorithm>

#include "analytics/start_version.h"
#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/server_api_context_exception.h"
#include "content/scenes/scene_signals.h"
#include "core/context/game_version.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/text/wildcard_match.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/menu/events/event_window_signals.h"
#include "ui/menu/inbox/inbox_message_window.h"

namespace Game {

namespace {

bool IsUnreadAutorun(const InboxMessage& message) {
    return message.IsUnread && message.Autorun;
}

}  // namespace

// Life

void MailManager::Construct() {
    LoadInbox();
}

void MailManager::LoadInbox() {
    _inbox = _saveManager->GetActiveStorage().GetInbox();
}

void MailManager::Initialize() {
    _signalBus->Subscribe(this, &MailManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &MailManager::OnEventWindowClosed);
    _signalBus->Subscribe(this, &MailManager::OnSaveReload);
    _signalBus->Subscribe(this, &MailManager::OnSceneLoaded);
}

void MailManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void MailManager::WriteInbox() {
    _saveManager->GetActiveStorage().SetInbox(_inbox);
    _saveManager->Save(false);
}

// The inbox

int MailManager::GetUnreadCount() const {
    return static_cast<int>(std::ranges::count_if(_inbox, &InboxMessage::IsUnread));
}

std::vector<InboxMessage> MailManager::GetUnreadMessages() const {
    std::vector<InboxMessage> unread;
    std::ranges::copy_if(_inbox, std::back_inserter(unread), &InboxMessage::IsUnread);
    std::ranges::stable_sort(unread, std::greater{}, &InboxMessage::Priority);
    return unread;
}

const InboxMessage& MailManager::GetLastUnreadMessage() const {
    const InboxMessage* last = nullptr;
    for (const InboxMessage& message : _inbox) {
        if (message.IsUnread && (!last || message.Priority >= last->Priority)) {
            last = &message;
        }
    }
    if (!last) {
        throw std::logic_error("MailManager: there is no unread letter");
    }
    return *last;
}

void MailManager::AddMessageIntoInbox(const InboxMessage& message) {
    if (std::ranges::find(_inbox, message.MailID, &InboxMessage::MailID) == _inbox.end()) {
        _inbox.push_back(message);
    }
    WriteInbox();
}

void MailManager::MarkRead(const std::string& mailID) {
    const auto found = std::ranges::find(_inbox, mailID, &InboxMessage::MailID);
    if (found != _inbox.end()) {
        found->IsUnread = false;
    }
    _signalBus->Fire(InboxChangedSignal{});
    WriteInbox();
}

void MailManager::MarkGet(const std::string& mailID) {
    const auto found = std::ranges::find(_inbox, mailID, &InboxMessage::MailID);
    if (found != _inbox.end()) {
        found->IsCoinsGetted = true;
    }
    _signalBus->Fire(InboxChangedSignal{});
}

void MailManager::RemoveWithId(const std::string& id) {
    std::erase_if(_inbox, [&id](const InboxMessage& message) { return message.MailID == id; });
    WriteInbox();
}

bool MailManager::FilterMatch(std::string_view filter, std::string_view value) {
    if (filter.empty()) {
        return true;
    }
    if (filter.starts_with('!')) {
        return !FilterMatch(filter.substr(1), value);
    }
    return WildcardMatch::Match(value, filter);
}

// Fetching

void MailManager::FetchMessages() {
    _isFetching = true;
    const std::string language = EnumExtensions::ToPyxString(_localizationSystem->CurrentLocalization());
    _backendManager->InternalMailGet(language)
        .Then(this,
              [this](const std::vector<MailDescription>& mails) {
                  TakeLetters(mails);
                  TryOpenInbox();
                  _isFetching = false;
              })
        .Catch([this](const std::exception_ptr& error) {
            _isFetching = false;
            try {
                std::rethrow_exception(error);
            } catch (const ServerApiContextException&) {
                // The player left the menu; the next visit fetches again.
            } catch (const std::exception& failure) {
                Log::TraceWarning(GameLogTag::Mail, failure.what());
            }
        });
}

void MailManager::TakeLetters(const std::vector<MailDescription>& mails) {
    Log::TraceFormat(GameLogTag::Mail, "Check inbox: {0}", mails.size());
    const std::string& playerId = _backendManager->AuthDescription().userDescription.id;
    std::vector<std::string> personal;
    for (const MailDescription& mail : mails) {
        const bool isHeld = std::ranges::find(_inbox, mail.mail_id, &InboxMessage::MailID) != _inbox.end();
        if (isHeld || !IsMeantForThisGame(mail)) {
            // One that does not match yet is looked at again at the next fetch.
            continue;
        }
        _inbox.push_back(InboxMessage::FromDescription(mail));
        if (mail.properties.user_id == playerId) {
            personal.push_back(mail.mail_id);
        }
    }
    if (!mails.empty()) {
        _signalBus->Fire(InboxChangedSignal{});
    }
    if (personal.empty()) {
        if (!mails.empty()) {
            WriteInbox();
        }
        return;
    }
    // The backend forgets a personal letter once it is deleted, so the inbox that holds it must be on the device
    // first: a game killed before a deferred write would lose the letter and its gifts.
    _saveManager->GetActiveStorage().SetInbox(_inbox);
    _saveManager->Save(true);
    for (const std::string& id : personal) {
        _backendManager->InternalMailDelete(id).Catch(this, [id](const std::exception_ptr& error) {
            Log::TraceWarningFormat(GameLogTag::Mail, "MailManager: the letter {0} stays on the backend, {1}", id,
                                    MessageOf(error));
        });
    }
}

bool MailManager::IsMeantForThisGame(const MailDescription& mail) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Nothing else of this build keeps the version of the first run yet, and without it no letter could be taken.
    const std::string start = GameVersion{.Version = RecordStartVersion(save, *_gameVersion)}.ShortVersion();
    return FilterMatch(mail.properties.start_version, start) &&
           FilterMatch(mail.properties.version, _gameVersion->ShortVersion()) &&
           save.GetCurrentLevel() >= mail.properties.level_progress;
}

// Opening by itself

void MailManager::TryOpenInbox() {
    if (std::ranges::none_of(_inbox, IsUnreadAutorun)) {
        return;
    }
    MenuWindowManager* manager = _menuWindowManager->GetManager();
    // A letter that shows or waits its turn is not asked for again: the window shows a copy of it, which would pay its
    // gifts a second time. The window asks for the next one itself once it has closed.
    if (!manager || manager->IsQueued<InboxMessageWindow>()) {
        return;
    }
    const std::vector<InboxMessage> unread = GetUnreadMessages();
    manager->Show<InboxMessageWindow>({*std::ranges::find_if(unread, IsUnreadAutorun)});
}

void MailManager::OnInboxMessageWindowClosed() {
    TryOpenInbox();
}

// Signals

void MailManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Menu && !_isFetching) {
        FetchMessages();
    }
}

void MailManager::OnSceneLoaded(const SceneLoadedSignal& signal) {
    // The menu state starts before its scene, so a fetch that ended meanwhile found no window to open.
    if (signal.Scene == EScene::Menu && !_isFetching) {
        TryOpenInbox();
    }
}

void MailManager::OnEventWindowClosed(const EventWindowClosedSignal& /*signal*/) {
    TryOpenInbox();
}

void MailManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    // A cloud save that was taken, or a deleted account, brings letters of its own: the inbox read before would write
    // over them.
    LoadInbox();
    _signalBus->Fire(InboxChangedSignal{});
}

}  // namespace Game

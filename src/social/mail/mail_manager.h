#pragma once

#include <vector>

#include "core/prelude.h"
#include "social/mail/inbox_message.h"

namespace Game {

class BackendManager;
class ISaveManager;
class LocalizationSystem;
class MenuWindowManagerMirror;
struct EventWindowClosedSignal;
struct GameStateChangedSignal;
struct GameVersion;
struct SaveReloadSignal;
struct SceneLoadedSignal;

/// The player's inbox of letters with gifts. Each time the player reaches the menu it fetches the letters that the
/// game's operators meant for this player, keeps those that match the game's version and the player's progress,
/// deletes on the backend a letter that was for this player alone once it is stored, and opens the letters marked to
/// open by themselves one after the other, highest priority first.
///
///     if (_mailManager->GetUnreadCount() > 0) {
///         manager.Show<InboxMessageWindow>({_mailManager->GetLastUnreadMessage()});
///     }
class MailManager final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    // The inbox

    const std::vector<InboxMessage>& GetInbox() const { return _inbox; }
    int GetUnreadCount() const;
    /// Highest priority first; letters of one priority in the order of the inbox.
    std::vector<InboxMessage> GetUnreadMessages() const;
    /// The unread letter of the highest priority, the latest in the inbox of those. Throws when none is unread.
    const InboxMessage& GetLastUnreadMessage() const;

    /// Stores a letter unless one with its id is held.
    void AddMessageIntoInbox(const InboxMessage& message);
    void MarkRead(const std::string& mailID);
    /// Writes nothing itself: the window has just stored the letter as read.
    void MarkGet(const std::string& mailID);
    /// Drops every letter with the id, without a signal.
    void RemoveWithId(const std::string& id);

    /// An empty filter matches all; "!" before one matches what it does not; otherwise the filter must match the whole
    /// value, letter case counting, each "*" standing for any run of characters.
    static bool FilterMatch(std::string_view filter, std::string_view value);

    // Called by the windows

    void OnInboxMessageWindowClosed();

    bool IsFetching() const { return _isFetching; }

private:
    void Construct() override;
    void LoadInbox();
    void WriteInbox();
    void FetchMessages();
    void TakeLetters(const std::vector<MailDescription>& mails);
    bool IsMeantForThisGame(const MailDescription& mail);
    void TryOpenInbox();

    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnEventWindowClosed(const EventWindowClosedSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnSceneLoaded(const SceneLoadedSignal& signal);

    std::vector<InboxMessage> _inbox;
    bool _isFetching = false;

    Inject<BackendManager> _backendManager;
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<MenuWindowManagerMirror> _menuWindowManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<GameVersion> _gameVersion;
};

}  // namespace Game

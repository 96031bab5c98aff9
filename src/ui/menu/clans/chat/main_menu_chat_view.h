#pragma once

#include <deque>

#include "backend/records/chat_message_description.h"
#include "core/prelude.h"
#include "core/text/virtual_keyboard_input.h"
#include "engine/async/routine.h"
#include "engine/data/time_span.h"
#include "ui/menu/clans/i_main_menu_tab_view.h"

namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class ClansManager;
class EnergyStorageManager;
class HelpManager;
class IGameAnalyticsGroup;
class LocalizationSystem;
class MenuWindowManager;
class MessageItem;
class MessagesPool;
class NetworkTimeManager;
class ProfileManager;
class UIButton2022;
class WindowManager;
struct ChatMessageDeleteSignal;
struct ChatMessageUpdatedSignal;
struct GameStateStartChangeSignal;

/// The chat page of the clan window for a player in a team. It shows the team's channel as rows, one by one as the
/// messages come, lets the player write, ask the team for a life at most once in a while, help teammates and answer
/// the players who ask to join. It keeps nothing but the rows: every message comes from the clans service, and every
/// action is a call on it.
class MainMenuChatView final : public Component, public IMainMenuTabView {
public:
    /// Seconds between two rows of a batch.
    static constexpr float RowSeconds = 0.1f;
    /// Days from which a message is too old to show.
    static constexpr int ShownDays = 7;
    /// How near the bottom end the scroll may rest and still count as showing the newest rows.
    static constexpr float NewestPosition = 0.01f;
    /// The finished requests for lives that stay on screen when a new request comes.
    static constexpr size_t KeptFinishedHelps = 3;

    void Describe(Fields& fields) override;
    /// A page in the clan window's tree is no binding of the scope: it starts once it is injected, and ends with its
    /// object.
    void Construct() override { Initialize(); }
    void OnDestroy() override { Dispose(); }
    void Initialize();
    void Dispose();
    void OnUpdate() override;

    /// Lays the rows out, scrolls to the newest and updates the help button; the clan window calls it when the page
    /// comes into view.
    void RefreshLayout() override;
    /// Shows the messages one by one, after those of batches still being shown.
    void SpawnChatMessages(SceneObject* parent, const std::vector<ChatMessagePtr>& messages);
    /// Takes every row away and forgets the messages still waiting.
    void ClearState();
    void UpdateHelpTimer();

    void OnRequestHelpClick();
    void OnNewMessageClick();

    const std::vector<MessageItem*>& Rows() const { return _messageItemList; }
    bool IsSpawning() const { return _spawnRoutine.IsRunning(); }

private:
    struct PendingMessage {
        SceneObject* Parent = nullptr;
        ChatMessagePtr Message;
    };

    Routine SpawnPending();
    void ShowMessage(SceneObject* parent, const ChatMessagePtr& message, bool isOwn);
    void ShowHelpRequest(SceneObject* parent, const std::shared_ptr<ChatMessageHelp>& message, bool isOwn);
    void TrimFinishedHelps();
    MessageItem* FindRow(const std::string& messageId) const;
    void Append(SceneObject* parent, const ChatMessagePtr& message);
    void DespawnRow(MessageItem& row);
    bool IsShown(const ChatMessagePtr& message, const std::string& channel, bool isOwn) const;
    /// How long ago it was sent, both instants in UTC.
    Engine::TimeSpan GetAge(const ChatMessagePtr& message) const;
    void RefreshLayout(SceneObject* transform);
    /// Whether the rows are scrolled to the newest, or all fit.
    bool IsShowingNewest() const;
    void OnTextTyped(const std::string& text);
    void OnLockedChar();

    void OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal);
    void OnChatMessageDelete(const ChatMessageDeleteSignal& signal);
    void OnGameStateStartChange(const GameStateStartChangeSignal& signal);

    UIButton2022* _requestHelpButton = nullptr;
    Engine::Text* _requestHelpDefaultState = nullptr;
    Engine::Text* _requestHelpTimerState = nullptr;
    UIButton2022* _newMessageButton = nullptr;
    Engine::ScrollView* _chatScroll = nullptr;
    std::vector<MessageItem*> _messageItemList;
    /// What later batches brought while a batch was being shown.
    std::deque<PendingMessage> _pendingMessages;
    RoutineHandle _spawnRoutine;
    /// While the request for lives is on its way, the cool-down may not enable its button again.
    bool _isRequestingHelp = false;
    std::shared_ptr<VirtualKeyboardInput> _keyboard;

    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<ProfileManager> _profileManager;
    Inject<ClansManager> _clansManager;
    Inject<HelpManager> _helpManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManager> _menuWindowManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<VirtualKeyboardInput::Factory> _keyboards;
    Inject<MessagesPool> _messagesPool;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
};

}  // namespace Game

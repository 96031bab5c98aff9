#pragma once

#include "backend/records/chat_message_description.h"
#include "core/prelude.h"
#include "engine/data/time_span.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class ClansManager;
class IGameAnalyticsGroup;
class LocalizationSystem;
class NetworkTimeManager;
class ProfileManager;

/// Whose message a row shows.
enum class MessageItemType { MyMessage = 0, OtherMessage = 1 };

/// What each layout of a row with an author holds, the player's own or a teammate's: its content, the author's name
/// and how long ago the message came.
struct MessageLayout {
    MessageItemType ItemType = MessageItemType::OtherMessage;
    SceneObject* Content = nullptr;
    Engine::Text* Name = nullptr;
    Engine::Text* Time = nullptr;

    bool IsValid() const { return Content && Name && Time; }
    void Describe(Fields& fields);
};

/// A row of the team's chat: the base of the four kinds. Rows are pooled, each kind in a pool of its own, and a row
/// is given its message at every spawn.
class MessageItem : public Component {
public:
    /// What a row shows when its author has no name.
    static constexpr std::string_view UnknownAuthor = "Teammate";

    virtual void Reinitialize(SceneObject* parent, ChatMessagePtr message);
    virtual void Despawned();
    /// Rewrites what shows the message's age; most rows show none.
    virtual void UpdateTimer() {}
    /// Writes the row's texts again, in the language now chosen.
    virtual void Localize() = 0;
    virtual void SetMessage(ChatMessagePtr message);
    virtual const ChatMessagePtr& GetMessage() const { return _messageDescription; }

    /// The kind of the message that the row was last given, which it keeps when the message goes.
    EChatMessageType GetMessageType() const { return _messageType; }
    /// Now less the sending time, both as instants: the trusted clock once it is known, else the device's.
    Engine::TimeSpan GetTime(Engine::DateTime createdAt) const;
    /// "5m 02s ago", "30s ago" or "just now".
    std::string GetTimeString(Engine::TimeSpan span) const;

    void OnSpawn(SceneObject* parent, ChatMessagePtr message) { Reinitialize(parent, std::move(message)); }
    void OnDespawn() { Despawned(); }

protected:
    bool IsOwnMessage() const;
    /// "You" for the player's own message, else the author's name.
    std::string AuthorName() const;

    ChatMessagePtr _messageDescription;
    EChatMessageType _messageType = EChatMessageType::Text;

    Inject<SignalBus> _signalBus;
    Inject<ClansManager> _clansManager;
    Inject<ProfileManager> _profileManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
};

}  // namespace Game

namespace Game {

/// The first layout of a row kind made for that type of message, or the current one when there is none.
template <class Settings>
Settings* ChooseLayout(std::vector<Settings>& layouts, MessageItemType type, Settings* current) {
    const auto found = std::ranges::find(layouts, type, &Settings::ItemType);
    return found == layouts.end() ? current : &*found;
}

/// Whether the designer's layouts of a row kind are usable: at least one, each with all it needs.
template <class Settings>
bool AreLayoutsValid(const std::vector<Settings>& layouts) {
    return !layouts.empty() && std::ranges::all_of(layouts, &Settings::IsValid);
}

}  // namespace Game

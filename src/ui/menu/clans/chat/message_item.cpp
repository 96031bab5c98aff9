/*
 * Keeps the message a chat row shows and derives from it what the row kinds share: whose it is,
 * the author's name and its age. Reinitialize takes the message at spawn, SetMessage swaps it in
 * place, and Despawned hides the row and releases it. The age takes two steps, GetTime for the
 * span and GetTimeString for its words.
 */
#include "ui/menu/clans/chat/message_item.h"

#include "backend/records/user_description.h"
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "social/profile/profile_manager.h"

namespace Game {

void MessageLayout::Describe(Fields& fields) {
    fields("ItemType", ItemType);
    fields("Content", Content);
    fields("Name", Name);
    fields("Time", Time);
}

void MessageItem::Reinitialize(SceneObject* parent, ChatMessagePtr message) {
    Object().SetParent(parent, KeepPlace::Local);
    _messageDescription = std::move(message);
    _messageType = _messageDescription->Message().type;
    // A reused row starts at scale one, whatever its last use left on it.
    Object().SetLocalScale(Vector3{1, 1, 1});
}

void MessageItem::Despawned() {
    Object().SetActive(false);
    _messageDescription.reset();
}

// Leaves the recorded type alone, so the new message must be of the same kind:
// MessagesPool::Despawn picks the pool by that type.
void MessageItem::SetMessage(ChatMessagePtr message) {
    _messageDescription = std::move(message);
}

TimeSpan MessageItem::GetTime(DateTime createdAt) const {
    const DateTime now = _networkTimeManager->IsTimeLoaded() ? _networkTimeManager->GetUTCDateTime() : Time::UtcNow();
    return now - createdAt;
}

std::string MessageItem::GetTimeString(TimeSpan span) const {
    const std::string ago = " " + _localizationSystem->_("ui.common.countdown.ago");
    if (span >= TimeSpan::FromMinutes(1)) {
        return FormatHelper::FormatGenericCountDown(*_localizationSystem, span) + ago;
    }
    // Seconds are cut, not rounded: 59.9 reads as 59. A span below one second, or a negative one
    // from a clock running behind, falls through to the last line.
    if (span >= TimeSpan::FromSeconds(1)) {
        const auto seconds = static_cast<int64_t>(span.TotalSeconds());
        return _localizationSystem->_("ui.common.countdown.seconds", {std::to_string(seconds)}) + ago;
    }
    return _localizationSystem->_("ui.common.countdown.just_now");
}

bool MessageItem::IsOwnMessage() const {
    return _messageDescription && _messageDescription->User().id == _profileManager->GetUser().id;
}

std::string MessageItem::AuthorName() const {
    if (IsOwnMessage()) {
        return _localizationSystem->_("ui.common.you");
    }
    const std::string name = _messageDescription->User().name;
    return name.empty() ? std::string(UnknownAuthor) : name;
}

}  // namespace Game

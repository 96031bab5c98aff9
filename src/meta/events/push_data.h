#pragma once

#include <string>

#include "meta/events/event_enums.h"

namespace Engine {
class Fields;
}

namespace Game {

/// The text keys of one local notification of an event: the one scheduled for its start, or its return message.
struct PushData {
    EEventPushDataType Type = EEventPushDataType::OnStart;
    std::string TitleId;
    std::string TextId;

    PushData Clone() const { return *this; }
    bool operator==(const PushData&) const = default;
    void Describe(Engine::Fields& fields);
};

}  // namespace Game

#include "social/mail/inbox_message_gift.h"

#include "core/prelude.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"

namespace Game {

void InboxMessageGift::SetStringType(std::string text) {
    Type = ParseEnum<ChestSetItemType>(text).value_or(Type);
    _stringType = std::move(text);
}

void InboxMessageGift::Describe(Fields& fields) {
    fields("StringType", _stringType);
    fields("Type", Type);
    fields("Count", Count);
}

}  // namespace Game

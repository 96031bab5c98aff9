#pragma once

#include <string>

#include "core/prelude.h"
#include "meta/chests/chest_types.h"

namespace Game {

/// One gift of a server mail, as the mail names it.
struct InboxMessageGift {
    ChestSetItemType Type = ChestSetItemType::Coin;
    int Count = 0;

    const std::string& GetStringType() const { return _stringType; }
    /// Also sets `Type` to the kind that the text names; an unknown name leaves it.
    void SetStringType(std::string text);

    void Describe(Fields& fields);

private:
    std::string _stringType;
};

}  // namespace Game

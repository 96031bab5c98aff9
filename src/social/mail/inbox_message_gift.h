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
    /// Also sets `Type` to the kind that the text names, in any letter case, or that an older alias names exactly;
    /// any other text is coins.
    void SetStringType(std::string text);

    void Describe(Fields& fields);

private:
    std::string _stringType;
};

}  // namespace Game

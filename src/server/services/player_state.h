#pragma once

#include <string>
#include <string_view>

#include "server/storage/transaction.h"

namespace Server {

/// What other players see of a player beside the scores.
struct PlayerCard {
    std::string Name;
    /// Empty without a picture.
    std::string PictureUrl;
};

/// An empty card for a profile that does not exist.
PlayerCard ReadPlayerCard(Transaction& store, std::string_view profileId);

}  // namespace Server

#pragma once

#include <string_view>

#include "server/storage/transaction.h"

namespace Server {

/// Whether anyone has posted to the board.
bool LeaderboardExists(Transaction& store, std::string_view boardId);

}  // namespace Server

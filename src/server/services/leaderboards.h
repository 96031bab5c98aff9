#pragma once

#include <string_view>

#include "server/storage/transaction.h"

namespace Server {

/// Whether anyone has posted to the board.
bool LeaderboardExists(Transaction& store, std::string_view boardId);
/// Takes a team that is gone off every team board, so that no nameless row keeps its place there.
void RemoveGroupEntries(Transaction& store, std::string_view groupId);

}  // namespace Server

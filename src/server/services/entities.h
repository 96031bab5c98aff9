#pragma once

#include <string>

#include "engine/data/json.h"
#include "server/storage/transaction.h"

namespace Server {

/// The reply to a listing of entities, from rows of (id, version, created_at, updated_at, data) of one type.
Engine::Json ListedEntities(Rows& rows, const std::string& type);

}  // namespace Server

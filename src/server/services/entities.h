#pragma once

#include <string>

#include "engine/data/json.h"

namespace Engine {
class DatabaseRows;
}

namespace Server {

/// The reply to a listing of entities, from rows of (id, version, created_at, updated_at, data) of one type.
Engine::Json ListedEntities(Engine::DatabaseRows& rows, const std::string& type);

}  // namespace Server

#pragma once

#include <memory>

#include "backend/legacy/query.h"

namespace Game {

/// Asks for a query to the older server to be queued behind the others.
struct DatabaseQuerySignal {
    std::shared_ptr<Game::Query> Query;
};

}  // namespace Game

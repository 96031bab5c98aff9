#pragma once

#include <memory>

#include "backend/legacy/server_api.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

/// What the providers of old saves share: after a log-in to the older server, the save is downloaded and marked as
/// imported there, before the player has seen it, so that it is offered only once.
class LegacySaveDownload {
public:
    enum class NotFound {
        /// A server that answers with an error status has no save for the identity: the empty text.
        IsEmpty,
        Rejects,
    };

    /// `success` is logged once the log-in succeeded.
    static Promise<std::string> Run(Owner& host, const Promise<std::shared_ptr<ServerApi>>& logIn, std::string success,
                                    NotFound notFound);
};

}  // namespace Game

#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

/// The old save of a Facebook account on the older server.
class FacebookSaveDataProvider {
public:
    /// The empty text when the server has none for the identity.
    Promise<std::string> GetSaveData(Owner& host, const std::string& url, const std::string& id,
                                     const std::string& token) const;
};

/// The old save of a Steam account on the older server.
class SteamSaveDataProvider {
public:
    /// The empty text when the server has none for the identity.
    Promise<std::string> GetSaveData(Owner& host, const std::string& url, const std::string& id,
                                     const std::string& token) const;
};

/// The old save of a Game Center account on the older server, which knew such accounts by their id alone.
class GameCenterSaveDataProvider {
public:
    /// Every failure rejects.
    Promise<std::string> GetSaveData(Owner& host, const std::string& url, const std::string& id) const;
};

}  // namespace Game

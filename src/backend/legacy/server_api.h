#pragma once

#include <memory>

#include "backend/legacy/query.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class GameManager;

/// A logged-in handle on the older server, which kept the players before the backend did.
///
///     ServerApi::FromFacebookUserToken(host, url, id, token)
///         .Then(this, [](const std::shared_ptr<ServerApi>& api) { return api->GetSaveData(); });
///
/// Requests run on the host, which outlives them; a continuation holds the handle while they run. The handle does not
/// change after its log-in but for the game manager.
class ServerApi : public std::enable_shared_from_this<ServerApi> {
public:
    static constexpr int ApiVersion = 3;

    ServerApi(Owner& host, std::string url, std::string accessToken);

    // Log-ins

    static Promise<std::shared_ptr<ServerApi>> FromLoginPassword(Owner& host, const std::string& url,
                                                                 const std::string& login, const std::string& password);
    static Promise<std::shared_ptr<ServerApi>> FromSteamUserToken(Owner& host, const std::string& url,
                                                                  const std::string& id, const std::string& token);
    static Promise<std::shared_ptr<ServerApi>> FromFacebookUserToken(Owner& host, const std::string& url,
                                                                     const std::string& id, const std::string& token);
    static Promise<std::shared_ptr<ServerApi>> FromGooglePlayUserToken(Owner& host, const std::string& url,
                                                                       const std::string& id, const std::string& token);
    static Promise<std::shared_ptr<ServerApi>> FromGameCenterUserToken(Owner& host, const std::string& url,
                                                                       const std::string& id, const std::string& token);
    /// No request: the token is taken as it is.
    static std::shared_ptr<ServerApi> FromAccessToken(Owner& host, const std::string& url,
                                                      const std::string& accessToken);

    /// The save of those days, after the context check.
    Promise<std::string> GetSaveData();
    Promise<> SaveDataMigrated(bool isMigrated);
    /// Sends a queued query; the caller keeps the queue.
    Promise<> SendQuery(Query& query);

    const std::string& GetAccessToken() const { return _accessToken; }
    /// From now on results pass only in the menu.
    void SetGameManager(GameManager* gameManager) { _gameManager = gameManager; }
    /// Passes without a game manager, and in the states `Empty` and `Menu`; throws `ServerApiContextException`
    /// otherwise.
    void CheckContext() const;

private:
    static Promise<std::shared_ptr<ServerApi>> Make(Owner& host, const std::string& url,
                                                    const Promise<std::string>& token);

    Owner& _host;
    std::string _url;
    std::string _accessToken;
    GameManager* _gameManager = nullptr;
};

/// Posts a queued query with the handle's token.
class UniversalQuery {
public:
    /// Marks it `Sending`; rejects with the "errorMessage" of a reply whose "error" is true.
    static Promise<> SendQuery(Owner& host, const std::string& url, const std::string& accessToken, Query& query);
};

}  // namespace Game

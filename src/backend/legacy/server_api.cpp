/*
 * Logs in to the older server and sends requests with the token that this gave. Each log-in asks
 * `UserInternal` for a token, and `Make` turns the promised token into a promised handle. The
 * requests pass the handle's address and token on, and their continuations hold the handle through
 * `shared_from_this`, so it must be owned by a `shared_ptr`. Results of `GetSaveData` also pass
 * `CheckContext`.
 */
#include "backend/legacy/server_api.h"

#include "backend/legacy/user_internal.h"
#include "backend/legacy/web_query.h"
#include "backend/server_api_context_exception.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "level/states/game_manager.h"

namespace Game {

namespace {

// Request paths start with a slash of their own, so one left here would be doubled. All of them
// go, "host//" becoming "host"; an empty address stays empty.
std::string WithoutTrailingSlash(std::string url) {
    while (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

}  // namespace

ServerApi::ServerApi(Owner& host, std::string url, std::string accessToken)
    : _host(host), _url(WithoutTrailingSlash(std::move(url))), _accessToken(std::move(accessToken)) {}

Promise<std::shared_ptr<ServerApi>> ServerApi::Make(Owner& host, const std::string& url,
                                                    const Promise<std::string>& token) {
    // The address is copied into the continuation because the caller's string may be gone when the
    // token arrives; the host is held by reference. A failed log-in skips the continuation, so no
    // handle is made.
    return Promise<std::shared_ptr<ServerApi>>(token.Then(&host, [&host, url](const std::string& accessToken) {
        return std::make_shared<ServerApi>(host, url, accessToken);
    }));
}

Promise<std::shared_ptr<ServerApi>> ServerApi::FromLoginPassword(Owner& host, const std::string& url,
                                                                 const std::string& login,
                                                                 const std::string& password) {
    // The address is trimmed here for the log-in request, which runs before a handle exists; the
    // constructor trims it again for the handle.
    return Make(host, url, UserInternal::Authentication(host, WithoutTrailingSlash(url), login, password));
}

Promise<std::shared_ptr<ServerApi>> ServerApi::FromSteamUserToken(Owner& host, const std::string& url,
                                                                  const std::string& id, const std::string& token) {
    return Make(host, url, UserInternal::AuthenticationSteam(host, WithoutTrailingSlash(url), id, token));
}

Promise<std::shared_ptr<ServerApi>> ServerApi::FromFacebookUserToken(Owner& host, const std::string& url,
                                                                     const std::string& id, const std::string& token) {
    return Make(host, url, UserInternal::AuthenticationFacebook(host, WithoutTrailingSlash(url), id, token));
}

Promise<std::shared_ptr<ServerApi>> ServerApi::FromGooglePlayUserToken(Owner& host, const std::string& url,
                                                                       const std::string& id,
                                                                       const std::string& token) {
    return Make(host, url, UserInternal::AuthenticationGooglePlay(host, WithoutTrailingSlash(url), id, token));
}

Promise<std::shared_ptr<ServerApi>> ServerApi::FromGameCenterUserToken(Owner& host, const std::string& url,
                                                                       const std::string& id,
                                                                       const std::string& token) {
    return Make(host, url, UserInternal::AuthenticationGameCenter(host, WithoutTrailingSlash(url), id, token));
}

std::shared_ptr<ServerApi> ServerApi::FromAccessToken(Owner& host, const std::string& url,
                                                      const std::string& accessToken) {
    return std::make_shared<ServerApi>(host, url, accessToken);
}

Promise<std::string> ServerApi::GetSaveData() {
    return Promise<std::string>(UserInternal::GetSaveData(_host, _url, _accessToken)
                                    .Then(&_host, [self = shared_from_this()](const std::string& save) {
                                        // Checked when the reply arrives, not when the request
                                        // starts: if a level was entered meanwhile, the promise
                                        // rejects and the save is not handed out.
                                        self->CheckContext();
                                        return save;
                                    }));
}

Promise<> ServerApi::SaveDataMigrated(bool isMigrated) {
    // The empty continuation is there for its capture, which keeps the handle alive until the
    // reply. The game's state is not checked here.
    return Promise<>(
        UserInternal::SaveDataMigrated(_host, _url, _accessToken, isMigrated).Then(&_host, [self = shared_from_this()] {
        }));
}

Promise<> ServerApi::SendQuery(Query& query) {
    return Promise<>(
        UniversalQuery::SendQuery(_host, _url, _accessToken, query).Then(&_host, [self = shared_from_this()] {}));
}

void ServerApi::CheckContext() const {
    if (!_gameManager) {
        return;
    }
    const GameState state = _gameManager->GetCurrentState();
    if (state != GameState::Empty && state != GameState::Menu) {
        throw ServerApiContextException(Format("ServerApi context exception, expecting Menu state, not {0}", state));
    }
}

Promise<> UniversalQuery::SendQuery(Owner& host, const std::string& url, const std::string& accessToken, Query& query) {
    // The state is not set back here, whether the request succeeds or fails; a caller that wants
    // to send the query again calls `Wait`. The continuation does not touch the query, so it is
    // used only until this method returns.
    query.Send();
    // Token and version are added to a copy, so `Parameters` stays as queued and a later attempt
    // can go out with another token.
    WebFormFields fields(query.Parameters.begin(), query.Parameters.end());
    fields.emplace_back("access_token", accessToken);
    fields.emplace_back("api_version", std::to_string(ServerApi::ApiVersion));
    return Promise<>(WebQuery::QueryJSON(host, url + "/" + query.Url, fields).Then(&host, [](const Json& reply) {
        // The type is tested before the value is read, so an "error" that is not a boolean, such
        // as 1, counts as success.
        if (reply["error"].IsBool() && reply["error"].AsBool()) {
            throw LegacyServerError(reply["errorMessage"].AsString());
        }
    }));
}

}  // namespace Game

/*
 * Turns an account picked on a sheet into a user and token obtained from the backend, and keeps
 * both across runs. Sign-in, renewal and queries share one call path, which passes the reply's
 * data first to an optional state update and then to the caller's callback. The members and their
 * stored copies change together, and the constructor reads the stored copies back. An empty token
 * means signed out.
 */
#include "services/signin/test_sign_in_platform.h"

#include "engine/storage/credentials.h"
#include "engine/storage/preferences.h"

namespace Services {

using Engine::Json;

namespace {

// Prefers the server's own wording: an error of {"status_message": "Bad token"} gives "Bad token",
// while text that is not JSON, such as "timeout", is passed on unchanged.
SignInAnswer FailureAnswer(const BackendFailure& failure) {
    const Json error = Json::TryParse(failure.Error).value_or(Json());
    const std::string& message = error["status_message"].AsString();
    return {.Error = message.empty() ? failure.Error : message,
            .IsUnreachable = failure.ReasonCode == BackendReason::NoConnection};
}

}  // namespace

TestSignInPlatform::TestSignInPlatform(std::string platform, ClientSource client, SheetSource sheet)
    : _platform(std::move(platform)), _client(std::move(client)), _sheet(std::move(sheet)) {
    const Json user = Json::TryParse(Engine::Preferences::GetString(UserKey())).value_or(Json());
    _token = Engine::Credentials::Get(TokenKey());
    // Half a record counts as signed out. A token stored without a readable user is cleared here
    // because IsSignedIn looks at the token alone.
    if (_token.empty() || !user.IsObject()) {
        _token.clear();
        return;
    }
    _user = {.Id = user["id"].AsString(), .Name = user["name"].AsString(), .Email = user["email"].AsString()};
}

void TestSignInPlatform::SignIn(const Engine::Owner* owner, Done done) {
    ISignInSheet* sheet = _sheet();
    if (!sheet || !_client()) {
        done({.Error = "The test sign-in cannot be reached", .IsUnreachable = true});
        return;
    }
    const Engine::Lifetime lifetime = owner->GetLifetime();
    sheet->Show({.Platform = _platform, .Accounts = Accounts},
                [this, lifetime, owner, done = std::move(done)](std::optional<std::string> account) {
                    // The sheet is given no owner, so the callback checks for itself; once the
                    // owner is gone, `done` is not called at all.
                    if (!lifetime.IsAlive()) {
                        return;
                    }
                    if (!account) {
                        done({.Error = "The player closed the sign-in", .IsCancelled = true});
                        return;
                    }
                    OnAccountChosen(*account, owner, done);
                });
}

void TestSignInPlatform::OnAccountChosen(const std::string& account, const Engine::Owner* owner, Done done) {
    CallProvider(
        "provider/sign_in", Json::Object({{"platform", _platform}, {"account", account}}), owner,
        [this](const Json& data) {
            Remember({.Id = data["id"].AsString(), .Name = data["name"].AsString(), .Email = data["email"].AsString()},
                     data["token"].AsString());
        },
        std::move(done));
}

void TestSignInPlatform::SignOut() {
    // This has to come before Forget, which clears the token that the server needs. Without a
    // client or a token the server is not told, yet the device still forgets the user.
    if (IBackendClient* client = _client(); client && !_token.empty()) {
        // Nobody waits for the answer: the device has forgotten the user either way.
        client->Call("provider/sign_out", Json::Object({{"platform", _platform}, {"token", _token}}),
                     {this, [](const std::string&) {}, [](const BackendFailure&) {}});
    }
    Forget();
}

void TestSignInPlatform::RenewToken(const Engine::Owner* owner, Done done) {
    CallProvider(
        "provider/renew_token", Json::Object({{"platform", _platform}, {"token", _token}}), owner,
        [this](const Json& data) { Remember(_user, data["token"].AsString()); }, std::move(done));
}

void TestSignInPlatform::Query(const Engine::Owner* owner, std::string_view path, Done done) {
    CallProvider("provider/query", Json::Object({{"platform", _platform}, {"token", _token}, {"path", path}}), owner,
                 {}, std::move(done));
}

void TestSignInPlatform::CallProvider(std::string_view operation, Json arguments, const Engine::Owner* owner,
                                      std::function<void(const Json& data)> onData, Done done) {
    IBackendClient* client = _client();
    if (!client) {
        done({.Error = "The test sign-in cannot be reached", .IsUnreachable = true});
        return;
    }
    // `done` is copied into both callbacks because either may be the one to run. In the success
    // path `onData` goes first, so the user and token are already updated when the caller hears of
    // it.
    client->Call(operation, std::move(arguments),
                 {owner,
                  [onData = std::move(onData), done](const std::string& reply) {
                      const Json data = Json::Parse(reply)["data"];
                      if (onData) {
                          onData(data);
                      }
                      done({.Result = data});
                  },
                  [done](const BackendFailure& failure) { done(FailureAnswer(failure)); }});
}

// Both parameters are taken by value, which lets RenewToken pass `_user` itself: the member is
// assigned from a separate copy.
void TestSignInPlatform::Remember(SignInUser user, std::string token) {
    _user = std::move(user);
    _token = std::move(token);
    Engine::Preferences::SetString(
        UserKey(), Json::Object({{"id", _user.Id}, {"name", _user.Name}, {"email", _user.Email}}).ToString());
    Engine::Preferences::Flush();
    Engine::Credentials::Set(TokenKey(), _token);
}

void TestSignInPlatform::Forget() {
    _user = {};
    _token.clear();
    Engine::Preferences::DeleteKey(UserKey());
    Engine::Preferences::Flush();
    Engine::Credentials::Delete(TokenKey());
}

// The platform is part of the key, so instances for different platforms keep separate users:
// "demo" gives "test_sign_in_user_demo". Changing a prefix would leave users already stored on
// devices unfound.
std::string TestSignInPlatform::UserKey() const {
    return "test_sign_in_user_" + _platform;
}

std::string TestSignInPlatform::TokenKey() const {
    return "test_sign_in_token_" + _platform;
}

}  // namespace Services

#pragma once

#include <array>
#include <functional>

#include "services/backend/backend_client.h"
#include "services/signin/sign_in_platform.h"

namespace Services {

/// A platform's sign-in played by the game's own server ("provider/" calls) with the game's own sheet, marked as the
/// test sign-in, in place of the platform's. The device remembers the signed-in user as a platform's kit does: the
/// user in the preferences, the token in the credential store.
class TestSignInPlatform final : public ISignInPlatform, public Engine::Owner {
public:
    /// The backend client exists only once the backend has started.
    using ClientSource = std::function<IBackendClient*()>;
    using SheetSource = std::function<ISignInSheet*()>;

    static constexpr std::array<SignInSheetAccount, 3> Accounts = {SignInSheetAccount{"tester-1", "Tester 1"},
                                                                   SignInSheetAccount{"tester-2", "Tester 2"},
                                                                   SignInSheetAccount{"tester-3", "Tester 3"}};

    TestSignInPlatform(std::string platform, ClientSource client, SheetSource sheet);

    std::string_view GetPlatform() const override { return _platform; }
    bool IsAvailable() const override { return _client() && _sheet(); }
    bool IsSignedIn() const override { return !_token.empty(); }
    const SignInUser& GetUser() const override { return _user; }
    const std::string& GetToken() const override { return _token; }
    /// The test accounts have no picture.
    std::optional<SignInPicture> GetUserPicture() const override { return std::nullopt; }

    void SignIn(const Engine::Owner* owner, Done done) override;
    void SignOut() override;
    void RenewToken(const Engine::Owner* owner, Done done) override;
    void Query(const Engine::Owner* owner, std::string_view path, Done done) override;

private:
    void OnAccountChosen(const std::string& account, const Engine::Owner* owner, Done done);
    /// Calls the server on behalf of the owner; a missing client fails on a later frame, as an answer would.
    void CallProvider(std::string_view operation, Engine::Json arguments, const Engine::Owner* owner,
                      std::function<void(const Engine::Json& data)> onData, Done done);
    void Remember(SignInUser user, std::string token);
    void Forget();
    std::string UserKey() const;
    std::string TokenKey() const;

    std::string _platform;
    ClientSource _client;
    SheetSource _sheet;
    SignInUser _user;
    std::string _token;
};

}  // namespace Services

#pragma once

#include <optional>

#include "core/prelude.h"
#include "services/signin/test_sign_in_platform.h"

namespace Game {

/// The sign-ins of the social platforms. No platform's own kit is built into the game, so each is the test sign-in of
/// the game's own server, with the game's sheet.
class SignInPlatforms final : public Service {
public:
    Services::ISignInPlatform& Facebook() { return *_facebook; }
    Services::ISignInPlatform& GooglePlay() { return *_googlePlay; }

private:
    void Construct() override;

    std::optional<Services::TestSignInPlatform> _facebook;
    std::optional<Services::TestSignInPlatform> _googlePlay;

    InjectOptional<Services::ISignInSheet> _sheet;
};

}  // namespace Game

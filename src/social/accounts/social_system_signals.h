#pragma once

namespace Game {

/// The Facebook account's user info was loaded, or the account was connected from its own window.
struct FacebookLoginChangedSignal {};

/// A social sign-in or sign-out from the settings succeeded.
struct SocialSystemLoginChangedSignal {};

struct SocialSystemRebindSocialIdSignal {
    bool Facebook = false;
};

struct SteamLoginCompleteSignal {};

}  // namespace Game

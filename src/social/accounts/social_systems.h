#pragma once

#include <array>
#include <span>

#include "core/prelude.h"
#include "social/accounts/social_system.h"

namespace Game {

class FacebookSDK;
class GooglePlaySystem;

/// Every social system of the game, in the order Facebook, Google Play; users pick one by its type.
class SocialSystems final : public Service {
public:
    std::span<ISocialSystem* const> All() const { return _systems; }
    /// The first of that type; null when none.
    ISocialSystem* Find(AuthenticationType type) const;

private:
    void Construct() override;

    std::array<ISocialSystem*, 2> _systems{};

    Inject<FacebookSDK> _facebook;
    Inject<GooglePlaySystem> _googlePlay;
};

}  // namespace Game

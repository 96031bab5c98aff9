/*
 * Gathers the injected systems behind one interface and looks them up by type.
 */
#include "social/accounts/social_systems.h"

#include "social/accounts/facebook_sdk.h"
#include "social/accounts/google_play_system.h"

namespace Game {

void SocialSystems::Construct() {
    // This order is the one `All` exposes and `Find` searches.
    _systems = {&*_facebook, &*_googlePlay};
}

ISocialSystem* SocialSystems::Find(AuthenticationType type) const {
    const auto found =
        std::ranges::find_if(_systems, [type](ISocialSystem* system) { return system->GetApiType() == type; });
    return found == _systems.end() ? nullptr : *found;
}

}  // namespace Game

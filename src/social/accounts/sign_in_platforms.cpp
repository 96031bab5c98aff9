#include "social/accounts/sign_in_platforms.h"

#include "backend/startup/brain_cloud_initializer.h"

namespace Game {

void SignInPlatforms::Construct() {
    // The backend client is made by start-up and may be replaced, so each call asks for the one of its moment.
    const auto client = [] { return BrainCloudInitializer::Wrapper; };
    const auto sheet = [this] { return _sheet.Get(); };
    _facebook.emplace("Facebook", client, sheet);
    _googlePlay.emplace("Google", client, sheet);
}

}  // namespace Game

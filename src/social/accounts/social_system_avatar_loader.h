#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/async/routine.h"

namespace Services {
class ISignInPlatform;
}

namespace Game {

class AsyncManager;

/// Fetches the platform's picture of its signed-in user, which a platform may still be loading just after the sign-in.
class SocialSystemAvatarLoader {
public:
    SocialSystemAvatarLoader(AsyncManager& host, const Services::ISignInPlatform& platform)
        : _host(host), _platform(platform) {}

    /// The picture as PNG bytes. It reads the picture, and while it is not ready waits `delay` seconds of game time
    /// and reads again, at most `countTry` times; then it gives up with "Error!! Avatar no load".
    Promise<std::string> Load(int countTry, float delay);
    void Dispose();

private:
    Routine Run(int countTry, float delay, Promise<std::string> picture);

    AsyncManager& _host;
    const Services::ISignInPlatform& _platform;
    RoutineHandle _routine;
};

}  // namespace Game

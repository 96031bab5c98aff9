/*
 * Polls the platform for the user's picture in a routine and settles the promise that `Load` has
 * already returned.
 */
#include "social/accounts/social_system_avatar_loader.h"

#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "services/signin/sign_in_platform.h"

namespace Game {

namespace {

bool IsReady(const std::optional<Services::SignInPicture>& picture) {
    // A picture without a positive width and height counts as still loading.
    return picture && picture->Width > 0 && picture->Height > 0;
}

}  // namespace

Promise<std::string> SocialSystemAvatarLoader::Load(int countTry, float delay) {
    Promise<std::string> picture;
    _routine = _host.StartRoutine(Run(countTry, delay, picture));
    return picture;
}

void SocialSystemAvatarLoader::Dispose() {
    _routine.Stop();
}

Routine SocialSystemAvatarLoader::Run(int countTry, float delay, Promise<std::string> picture) {
    std::optional<Services::SignInPicture> read = _platform.GetUserPicture();
    // The first read comes before any wait, so `countTry` 3 with `delay` 1 means up to four reads
    // over three seconds, and `countTry` 0 a single read.
    for (; !IsReady(read) && countTry > 0; --countTry) {
        co_await Seconds(delay);
        read = _platform.GetUserPicture();
    }
    if (IsReady(read)) {
        picture.Resolve(read->Png);
    } else {
        picture.Reject("Error!! Avatar no load");
    }
}

}  // namespace Game

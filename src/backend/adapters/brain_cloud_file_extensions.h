#pragma once

#include <filesystem>

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The player's avatar as a shared file of the backend: folder "avatar", name "avatar.png".
class BrainCloudFileExtensions {
public:
    static constexpr std::string_view AvatarFolder = "avatar";
    static constexpr std::string_view AvatarFileName = "avatar.png";

    /// Replaces the avatar with the local file; rejects when the file cannot be read.
    static Promise<> AvatarUploadPromise(Services::IBackendClient& wrapper, const std::filesystem::path& filePath);
    /// The address from which others download the avatar; rejects when there is none.
    static Promise<std::string> AvatarGetURLPromise(Services::IBackendClient& wrapper);
};

}  // namespace Game

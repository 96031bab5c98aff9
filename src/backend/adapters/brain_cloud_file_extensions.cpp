/*
 * Uploads the player's avatar and looks up its download address. Both go by the same fixed folder
 * and file name, so a new upload takes the old one's place and the lookup needs no stored id. The
 * lookup passes the backend's reply through FindAvatarAddress, whose exception becomes the
 * rejection.
 */
#include "backend/adapters/brain_cloud_file_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/parsing/reply_reader.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"

namespace Game {

namespace {

using R = ReplyReader;

/// The listing as the backend publishes it: {"data": {"fileDetails": [{"cloudFilename", "downloadUrl", ...}]}}.
std::string FindAvatarAddress(const std::string& reply) {
    const Json listing = R::Parse(reply);
    for (const Json& file : R::Array(R::Object(listing, "data"), "fileDetails").Items()) {
        // The first entry with the avatar's name wins; an empty listing or one without that name
        // falls through to the throw.
        if (R::Text(file, "cloudFilename") == BrainCloudFileExtensions::AvatarFileName) {
            return R::Text(file, "downloadUrl");
        }
    }
    throw BcParseError("The avatar is not among the player's files");
}

}  // namespace

Promise<> BrainCloudFileExtensions::AvatarUploadPromise(Services::IBackendClient& wrapper,
                                                        const std::filesystem::path& filePath) {
    const std::optional<std::string> bytes = Engine::TryReadFile(filePath);
    // An unreadable file rejects here, before anything is sent, so the stored avatar stays as it
    // was.
    if (!bytes) {
        return Promise<>::Rejected(std::runtime_error("No avatar file at " + filePath.string()));
    }
    Promise<std::string> reply;
    // JSON text cannot hold arbitrary bytes, hence Base64: each 3 bytes become 4 characters, so
    // the request is about a third larger than the file.
    wrapper.Call("file/upload",
                 Json::Object({{"cloudPath", AvatarFolder},
                               {"cloudFilename", AvatarFileName},
                               {"shareable", true},
                               {"replaceIfExists", true},
                               {"fileData", Engine::EncodeBase64(*bytes)}}),
                 BackendCall::Settle(reply));
    return reply;
}

Promise<std::string> BrainCloudFileExtensions::AvatarGetURLPromise(Services::IBackendClient& wrapper) {
    Promise<std::string> reply;
    wrapper.Call("file/list", Json::Object({{"cloudPath", AvatarFolder}, {"recurse", false}}),
                 BackendCall::Settle(reply));
    return BackendCall::Read(reply, FindAvatarAddress);
}

}  // namespace Game

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/reply.h"
#include "server/storage/storage.h"

namespace Server {

/// Players' files are downloaded from addresses under this path, which the listing answers.
constexpr std::string_view FilesPrefix = "/files/";

/// The answer to "GET /files/<id>": the file when it is shared, and 404 otherwise.
Reply AnswerSharedFile(Storage& storage, std::string_view fileId);

/// Whether the address is that of a file which the player owns and shares.
bool IsOwnSharedFileAddress(Transaction& store, std::string_view profileId, std::string_view address);

}  // namespace Server

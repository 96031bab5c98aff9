#pragma once

#include <filesystem>
#include <string>

namespace Server {

/// The key that signs the store's receipts when the server is given none: the data folder's "store.key", made at the
/// first start, readable by its owner alone. Servers that share a data folder share it; others on one database must
/// be given one key file.
std::string LoadOrMakeStoreKey(const std::filesystem::path& dataDirectory);

}  // namespace Server

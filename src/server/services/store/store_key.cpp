/*
 * Keeps one key in the data folder and makes it when the file is not there. The new text goes to a
 * draft, is flushed, and only then gets its final name, so a reader finds a whole key or none.
 * LoadOrMakeStoreKey reads the file back even after making it, so servers that start together end
 * up with the same key.
 */
#include "server/services/store/store_key.h"

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/data/strings.h"

namespace Server {

namespace {

constexpr int KeyBytes = 32;

std::string MakeKey() {
    unsigned char bytes[KeyBytes];
    if (RAND_bytes(bytes, KeyBytes) != 1) {
        throw std::runtime_error("No random bytes for the store's key");
    }
    // 32 bytes become 64 hex digits.
    return Engine::EncodeHex({reinterpret_cast<const char*>(bytes), KeyBytes});
}

/// Whole or not at all, and never over a key that another server made meanwhile.
void WriteNewKey(const std::filesystem::path& file) {
    const std::filesystem::path draft = file.string() + "." + std::to_string(getpid());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "The store's key cannot be written");
    }
    const std::string key = MakeKey() + "\n";
    const bool isWritten =
        write(descriptor, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(descriptor) == 0;
    close(descriptor);
    // link fails with EEXIST when the name is taken, where a rename would replace the other
    // server's key. That failure is let through below, as a key is then in place.
    const bool isPlaced = isWritten && link(draft.c_str(), file.c_str()) == 0;
    // Saved before unlink, which may change errno.
    const int error = errno;
    unlink(draft.c_str());
    if (!isPlaced && error != EEXIST) {
        throw std::system_error(error, std::generic_category(), "The store's key cannot be written");
    }
}

}  // namespace

std::string LoadOrMakeStoreKey(const std::filesystem::path& dataDirectory) {
    std::filesystem::create_directories(dataDirectory);
    const std::filesystem::path file = dataDirectory / "store.key";
    if (!std::filesystem::exists(file)) {
        WriteNewKey(file);
    }
    return Engine::Trim(Engine::ReadFile(file));
}

}  // namespace Server

/*
 * Compares two keys by their SHA-256 digests, gathering the differences of all bytes before it
 * decides.
 */
#include "server/operator_key.h"

#include <string>

#include "engine/data/hash.h"

namespace Server {

bool IsOperatorKey(std::string_view operatorKey, std::string_view given) {
    // Without this, an empty given key would match an unset one, their digests being equal.
    if (operatorKey.empty()) {
        return false;
    }
    // Hashes of one length, compared whole.
    const std::string expected = Engine::Sha256(operatorKey);
    const std::string hashed = Engine::Sha256(given);
    unsigned char difference = 0;
    for (size_t index = 0; index < expected.size(); ++index) {
        difference |= static_cast<unsigned char>(expected[index] ^ hashed[index]);
    }
    return difference == 0;
}

}  // namespace Server

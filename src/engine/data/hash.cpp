/*
 * Wraps OpenSSL's one-shot digests and returns them as hexadecimal text; a failure throws, so no
 * caller mistakes an empty result for a digest.
 */
#include "engine/data/hash.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/data/encoding.h"

namespace Engine {

namespace {

// The buffer fits the largest digest, and `size` tells how much of it was filled: 32 bytes for
// SHA-256, which become 64 characters.
std::string HexDigest(std::string_view bytes, const EVP_MD* method) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, method, nullptr)) {
        throw std::runtime_error("The digest is not available");
    }
    return EncodeHex({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return HexDigest(bytes, EVP_sha256());
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest, &size)) {
        throw std::runtime_error("The keyed digest is not available");
    }
    // Only the first `size` bytes were written, so the length must be passed along.
    return EncodeHex({reinterpret_cast<const char*>(digest), size});
}

std::string Sha1(std::string_view bytes) {
    return HexDigest(bytes, EVP_sha1());
}

std::string Md5(std::string_view bytes) {
    return HexDigest(bytes, EVP_md5());
}

}  // namespace Engine

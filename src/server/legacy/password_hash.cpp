/*
 * Turns a password and salt into one text of four fields joined by '$', and checks a password by
 * digesting it again with the rounds and salt read back from that text, so a text made with
 * another round count still matches.
 */
#include "server/legacy/password_hash.h"

#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/data/encoding.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Server {

namespace {

constexpr std::string_view Scheme = "pbkdf2-sha256";
/// Some tenths of a second on a phone's server of its day; the log-in is rare, a guess should not be.
constexpr int Rounds = 200'000;
constexpr int DigestBytes = 32;

std::string Digest(std::string_view password, std::string_view salt, int rounds) {
    unsigned char digest[DigestBytes];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           EVP_sha256(), DigestBytes, digest)) {
        throw std::runtime_error("The password could not be digested");
    }
    return Engine::EncodeHex({reinterpret_cast<const char*>(digest), DigestBytes});
}

}  // namespace

// The salt must hold no '$': one more would give five parts on reading, and Matches would refuse
// the right password.
std::string PasswordHash::Make(std::string_view password, std::string_view salt) {
    return std::string(Scheme) + "$" + std::to_string(Rounds) + "$" + std::string(salt) + "$" +
           Digest(password, salt, Rounds);
}

bool PasswordHash::Matches(std::string_view password, std::string_view stored) {
    const std::vector<std::string> parts = Engine::Split(stored, '$');
    const std::optional<std::int64_t> rounds = parts.size() == 4 ? Engine::ParseInt64(parts[1]) : std::nullopt;
    // The cap of 2,000,000 rounds bounds the work that one stored text can ask for, and keeps the
    // cast to int below in range.
    if (!rounds || parts[0] != Scheme || *rounds <= 0 || *rounds > 10 * Rounds) {
        return false;
    }
    const std::string digest = Digest(password, parts[2], static_cast<int>(*rounds));
    // The sizes come first because CRYPTO_memcmp reads 64 characters, two for each digest byte,
    // from both sides.
    return digest.size() == parts[3].size() && CRYPTO_memcmp(digest.data(), parts[3].data(), digest.size()) == 0;
}

}  // namespace Server

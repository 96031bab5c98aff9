/*
 * Both digests run through one helper, which converts the engine's hexadecimal to upper case and
 * turns an exception into two log entries and an empty text.
 */
#include "ads/network/epom/hash_utility.h"

#include <cctype>
#include <exception>

#include "ads/common/ad_common_settings.h"
#include "engine/data/hash.h"

namespace Torvane {

std::string HashUtility::ComputeSHA1(std::string_view text) const {
    return Compute(text, Engine::Sha1, "Torvane.HashUtility.ComputeSHA1: failed to compute SHA1 hash: {0}");
}

std::string HashUtility::ComputeMD5(std::string_view text) const {
    return Compute(text, Engine::Md5, "Torvane.HashUtility.ComputeMD5: failed to compute MD5 hash: {0}");
}

std::string HashUtility::Compute(std::string_view text, Digest digest, const char* failureFormat) const {
    try {
        return ToUpperHex(digest(text));
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error, failureFormat, {exception.what()});
        _commonSettings.LogException(exception);
        // Can't be mistaken for a digest: even empty input hashes to 40 digits with SHA1 and 32
        // with MD5.
        return "";
    }
}

std::string HashUtility::ToUpperHex(std::string_view hex) {
    std::string upper(hex);
    for (char& digit : upper) {
        // Without the unsigned cast a negative char would be undefined behaviour in toupper.
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    }
    return upper;
}

}  // namespace Torvane

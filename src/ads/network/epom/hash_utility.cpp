#include "ads/network/epom/hash_utility.h"

#include <cctype>
#include <exception>

#include "ads/common/ad_common_settings.h"
#include "engine/data/hash.h"

namespace Torvane {

std::string HashUtility::ComputeSHA1(std::string_view text) const {
    try {
        return ToUpperHex(Engine::Sha1(text));
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.HashUtility.ComputeSHA1: failed to compute SHA1 hash: {0}",
                                  {exception.what()});
        _commonSettings.LogException(exception);
        return "";
    }
}

std::string HashUtility::ComputeMD5(std::string_view text) const {
    try {
        return ToUpperHex(Engine::Md5(text));
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.HashUtility.ComputeMD5: failed to compute MD5 hash: {0}",
                                  {exception.what()});
        _commonSettings.LogException(exception);
        return "";
    }
}

std::string HashUtility::ToUpperHex(std::string_view hex) {
    std::string upper(hex);
    for (char& digit : upper) {
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    }
    return upper;
}

}  // namespace Torvane

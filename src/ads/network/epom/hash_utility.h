#pragma once

#include <string>
#include <string_view>

namespace Torvane {

class AdCommonSettings;

/// The digests that the native-ads service asks for, in upper-case hexadecimal. They hide identifiers from the wire;
/// they protect nothing.
class HashUtility {
public:
    explicit HashUtility(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}

    /// Of the text's UTF-8 bytes; the empty text on failure, which is logged.
    std::string ComputeSHA1(std::string_view text) const;
    std::string ComputeMD5(std::string_view text) const;

    /// Lower-case hexadecimal digits to upper case.
    static std::string ToUpperHex(std::string_view hex);

private:
    /// A digest of the given bytes in lower-case hexadecimal.
    using Digest = std::string (*)(std::string_view bytes);

    /// `failureFormat` is the log text of a digest that throws, with the exception as its one argument.
    std::string Compute(std::string_view text, Digest digest, const char* failureFormat) const;

    const AdCommonSettings& _commonSettings;
};

}  // namespace Torvane

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Two lower-case digits a byte. Decoding takes either case, and gives nothing for other text.
std::string EncodeHex(std::string_view bytes);
std::optional<std::string> DecodeHex(std::string_view text);

/// The standard alphabet, with padding. Decoding skips white space, and gives nothing for other text.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// Reads "+" as a space, as forms write it. A broken escape stays as it is.
std::string UnescapeUrl(std::string_view text);

}  // namespace Engine

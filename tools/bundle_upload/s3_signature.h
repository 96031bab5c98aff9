#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/date_time.h"

namespace Game {

/// Who may write to a bucket: an access-key id and its secret key.
struct S3Credentials {
    std::string AccessKey;
    std::string SecretKey;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A request to an S3-compatible store, as it is signed.
struct S3Request {
    std::string Method;
    /// As the Host header gives it, with a port unless it is the scheme's own.
    std::string Host;
    /// Already encoded, as `EncodeS3Path` makes it.
    std::string Path;
    /// Headers to sign besides the host, the date and the payload's digest; names in lower case.
    HttpHeaders Headers;
    /// The SHA-256 of the body, in lower-case hexadecimal.
    std::string PayloadHash;
};

/// The hexadecimal SHA-256 of no bytes, the payload digest of a request without a body.
inline constexpr std::string_view EmptyPayloadHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

/// A path with every byte but letters, digits, "-", "_", ".", "~" and "/" percent-encoded.
std::string EncodeS3Path(std::string_view path);

/// The headers to send with the request, its own and the signature's (version 4, service "s3"), at that time.
HttpHeaders SignS3Request(const S3Request& request, const S3Credentials& credentials, std::string_view region,
                          Engine::DateTime time);

}  // namespace Game

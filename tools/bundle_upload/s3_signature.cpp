/*
 * Signs a request for an S3-compatible store with SHA-256 digests. `SignS3Request` takes the date
 * and the scope from one instant, digests the canonical text of the request, and signs that digest
 * with a key chained from the secret, the day and the region. One sorted header list feeds the
 * canonical text, the list of signed names and the result, so the three agree. Nothing is kept
 * between calls.
 */
#include "tools/bundle_upload/s3_signature.h"

#include <algorithm>

#include "engine/data/encoding.h"
#include "engine/data/format.h"
#include "engine/data/hash.h"
#include "engine/data/strings.h"

namespace Game {
namespace {

constexpr std::string_view Algorithm = "AWS4-HMAC-SHA256";

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

/// The keyed digest as raw bytes, which the signing key is chained from.
std::string RawHmac(std::string_view key, std::string_view bytes) {
    // `HmacSha256` gives hexadecimal text; keying the next step with that text instead of the
    // bytes it stands for would yield another signature.
    return Engine::DecodeHex(Engine::HmacSha256(key, bytes)).value();
}

// Each digest keys the next, in a fixed order; the day and region must be the ones written in the
// scope.
std::string SigningKey(const S3Credentials& credentials, std::string_view day, std::string_view region) {
    const std::string dayKey = RawHmac("AWS4" + credentials.SecretKey, day);
    const std::string regionKey = RawHmac(dayKey, region);
    const std::string serviceKey = RawHmac(regionKey, "s3");
    return RawHmac(serviceKey, "aws4_request");
}

/// Sorted by name, as the canonical request lists them.
HttpHeaders HeadersToSign(const S3Request& request, const std::string& amzDate) {
    HttpHeaders headers = request.Headers;
    headers.emplace_back("host", request.Host);
    headers.emplace_back("x-amz-content-sha256", request.PayloadHash);
    headers.emplace_back("x-amz-date", amzDate);
    // Pairs compare by name first, byte by byte, which is the required order as long as the names
    // are in lower case.
    std::ranges::sort(headers);
    return headers;
}

std::string SignedHeaderNames(const HttpHeaders& headers) {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        names.push_back(name);
    }
    return Engine::Join(names, ";");
}

std::string CanonicalRequest(const S3Request& request, const HttpHeaders& headers) {
    // The empty line after the path stands for the query string, so a request signed here must
    // have none.
    std::string canonical = request.Method + "\n" + request.Path + "\n\n";
    for (const auto& [name, value] : headers) {
        canonical += name + ":" + std::string(Engine::Trim(value)) + "\n";
    }
    return canonical + "\n" + SignedHeaderNames(headers) + "\n" + request.PayloadHash;
}

}  // namespace

std::string EncodeS3Path(std::string_view path) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        if (IsUnreserved(c) || c == '/') {
            encoded += c;
            continue;
        }
        // Unsigned, since a negative `char` would shift to an index outside `Digits`. Byte 0xC3
        // gives 12 and 3, hence "%C3".
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += Digits[byte >> 4];
        encoded += Digits[byte & 0xF];
    }
    return encoded;
}

HttpHeaders SignS3Request(const S3Request& request, const S3Credentials& credentials, std::string_view region,
                          Engine::DateTime time) {
    const Engine::DateTime utc = time.ToUtc();
    const std::string amzDate = Engine::Format("{0:0000}{1:00}{2:00}T{3:00}{4:00}{5:00}Z", utc.Year(), utc.Month(),
                                               utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    // Cut from `amzDate`, so the scope and the signing key cannot fall on another day than the
    // "x-amz-date" header.
    const std::string day = amzDate.substr(0, 8);
    const std::string scope = day + "/" + std::string(region) + "/s3/aws4_request";
    HttpHeaders headers = HeadersToSign(request, amzDate);
    const std::string signedHeaders = SignedHeaderNames(headers);
    const std::string stringToSign = std::string(Algorithm) + "\n" + amzDate + "\n" + scope + "\n" +
                                     Engine::Sha256(CanonicalRequest(request, headers));
    const std::string signature = Engine::HmacSha256(SigningKey(credentials, day, region), stringToSign);
    // Added after signing, as the signature cannot cover the header that carries it.
    headers.emplace_back("authorization", std::string(Algorithm) + " Credential=" + credentials.AccessKey + "/" +
                                              scope + ", SignedHeaders=" + signedHeaders + ", Signature=" + signature);
    return headers;
}

}  // namespace Game

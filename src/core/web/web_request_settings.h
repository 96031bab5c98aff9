#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "engine/data/time_span.h"
#include "engine/net/http_message.h"

namespace Tvn {

/// How one request of `WebRequestManager` is made. Every builder changes the record and returns it, so calls chain:
///
///     settings.SetJsonBody(payload).AddBearerAuthorization(token).SetTimeout(TimeSpan::FromSeconds(10));
struct WebRequestSettings {
    static constexpr std::string_view BasicPrefix = "Basic ";
    static constexpr std::string_view BearerPrefix = "Bearer ";

    /// Exact names, in the order in which they were added.
    const Engine::OrderedMap<std::string, std::string>& GetHeaders() const { return _headers; }

    /// Throws `std::invalid_argument` when a header of that name is already present.
    WebRequestSettings& AddHeader(std::string_view name, std::string_view value);
    WebRequestSettings& AddContentTypeHeader(std::string_view type);
    WebRequestSettings& AddJsonContentTypeHeader();
    WebRequestSettings& AddTextContentTypeHeader();
    WebRequestSettings& AddFormContentTypeHeader();
    /// Adds nothing without a body.
    WebRequestSettings& AddContentLength();

    WebRequestSettings& SetJsonBody(std::string_view json);
    WebRequestSettings& SetTextBody(std::string_view text);
    WebRequestSettings& SetFormBody(const Engine::HttpForm& form);

    WebRequestSettings& AddBasicAuthorization(std::string_view base64Credentials);
    WebRequestSettings& AddBasicAuthorization(std::string_view username, std::string_view password);
    WebRequestSettings& AddBearerAuthorization(std::string_view token);
    WebRequestSettings& AddIfNoneMatch(std::string_view etag);

    WebRequestSettings& SetTimeout(Engine::TimeSpan span);
    WebRequestSettings& SetCustomSslPublicKey(std::string publicKey);
    WebRequestSettings& AllowAnySslPublicKey();

    std::optional<std::string> Body;
    std::optional<Engine::TimeSpan> Timeout;
    /// The server's public key in hexadecimal; a certificate is then accepted only with this key.
    std::string CustomSslPublicKey;
    /// The standard validation decides, and no key is pinned.
    bool AnySslPublicKey = false;

private:
    Engine::OrderedMap<std::string, std::string> _headers;
};

}  // namespace Tvn

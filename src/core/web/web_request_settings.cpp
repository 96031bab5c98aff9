#include "core/web/web_request_settings.h"

#include <stdexcept>

#include "engine/data/encoding.h"

namespace Tvn {

using Engine::TimeSpan;

WebRequestSettings& WebRequestSettings::AddHeader(std::string_view name, std::string_view value) {
    if (!_headers.TryAdd(std::string(name), std::string(value))) {
        throw std::invalid_argument("The header '" + std::string(name) + "' is already set");
    }
    return *this;
}

WebRequestSettings& WebRequestSettings::AddContentTypeHeader(std::string_view type) {
    return AddHeader("Content-Type", type);
}

WebRequestSettings& WebRequestSettings::AddJsonContentTypeHeader() {
    return AddContentTypeHeader("application/json");
}

WebRequestSettings& WebRequestSettings::AddTextContentTypeHeader() {
    return AddContentTypeHeader("text/plain");
}

WebRequestSettings& WebRequestSettings::AddFormContentTypeHeader() {
    return AddContentTypeHeader("application/x-www-form-urlencoded");
}

WebRequestSettings& WebRequestSettings::AddContentLength() {
    if (Body) {
        AddHeader("Content-Length", std::to_string(Body->size()));
    }
    return *this;
}

WebRequestSettings& WebRequestSettings::SetJsonBody(std::string_view json) {
    Body = std::string(json);
    return AddJsonContentTypeHeader().AddContentLength();
}

WebRequestSettings& WebRequestSettings::SetTextBody(std::string_view text) {
    Body = std::string(text);
    return AddTextContentTypeHeader().AddContentLength();
}

WebRequestSettings& WebRequestSettings::SetFormBody(const Engine::HttpForm& form) {
    Body = Engine::EncodeForm(form);
    return AddFormContentTypeHeader().AddContentLength();
}

WebRequestSettings& WebRequestSettings::AddBasicAuthorization(std::string_view base64Credentials) {
    return AddHeader("Authorization", std::string(BasicPrefix) + std::string(base64Credentials));
}

WebRequestSettings& WebRequestSettings::AddBasicAuthorization(std::string_view username, std::string_view password) {
    return AddBasicAuthorization(Engine::EncodeBase64(std::string(username) + ":" + std::string(password)));
}

WebRequestSettings& WebRequestSettings::AddBearerAuthorization(std::string_view token) {
    return AddHeader("Authorization", std::string(BearerPrefix) + std::string(token));
}

WebRequestSettings& WebRequestSettings::AddIfNoneMatch(std::string_view etag) {
    return AddHeader("If-None-Match", etag);
}

WebRequestSettings& WebRequestSettings::SetTimeout(TimeSpan span) {
    Timeout = span;
    return *this;
}

WebRequestSettings& WebRequestSettings::SetCustomSslPublicKey(std::string publicKey) {
    CustomSslPublicKey = std::move(publicKey);
    return *this;
}

WebRequestSettings& WebRequestSettings::AllowAnySslPublicKey() {
    AnySslPublicKey = true;
    return *this;
}

}  // namespace Tvn

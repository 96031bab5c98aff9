/*
 * Builds POST requests whose body and Content-Type belong together, and encodes forms as text.
 */
#include "engine/net/http_message.h"

#include <memory>

#include "engine/data/encoding.h"

namespace Engine {

namespace {

HttpRequest PostOfType(std::string url, std::string body, std::string_view contentType) {
    HttpRequest request{.Url = std::move(url), .Verb = HttpVerb::Post, .Body = std::move(body)};
    request.Headers.Set("Content-Type", contentType);
    return request;
}

}  // namespace

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return PostOfType(std::move(url), std::move(json), "application/json");
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpForm& form) {
    return PostOfType(std::move(url), EncodeForm(form), "application/x-www-form-urlencoded");
}

std::string EncodeForm(const HttpForm& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        // The text is empty only before the first pair, so "&" stands between pairs: a=1 and b=2
        // give "a=1&b=2". An empty form gives an empty text.
        text += (text.empty() ? "" : "&") + EscapeUrl(name) + "=" + EscapeUrl(value);
    }
    return text;
}

}  // namespace Engine

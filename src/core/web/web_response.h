#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"

namespace Engine {
class Texture;
}

namespace Tvn {

/// A finished request of `WebRequestManager`, whatever its outcome; without a request every query gives its empty
/// value.
struct WebResponse {
    static constexpr int OkStatusCode = 200;
    static constexpr int NotModifiedStatusCode = 304;
    static constexpr int UnauthorizedStatusCode = 401;
    static constexpr int ForbiddenStatusCode = 403;
    static constexpr int NotFoundStatusCode = 404;
    static constexpr int ConflictStatusCode = 409;

    std::optional<Engine::HttpCall> Call;

    static WebResponse Invalid() { return {}; }

    std::string Url() const;
    std::string Mode() const;
    /// -1 without a request, 0 without a whole answer.
    int StatusCode() const;
    /// A status from 200 to 299, or 304.
    bool IsSuccess() const;
    /// No whole answer: a time-out, an unreachable server or a refused certificate.
    bool IsTimeOut() const;
    bool IsOk() const { return StatusCode() == OkStatusCode; }
    bool IsNotModified() const { return StatusCode() == NotModifiedStatusCode; }
    bool IsUnauthorized() const { return StatusCode() == UnauthorizedStatusCode; }
    bool IsForbidden() const { return StatusCode() == ForbiddenStatusCode; }
    bool IsNotFound() const { return StatusCode() == NotFoundStatusCode; }
    bool IsConflict() const { return StatusCode() == ConflictStatusCode; }
    /// The body's bytes; text is taken as UTF-8, so the two are the same string.
    std::string Data() const;
    std::string DataAsText() const { return Data(); }
    std::string ETag() const;
    /// Null without a PNG or JPEG body.
    std::shared_ptr<Engine::Texture> DataAsTexture2D() const;
    std::string Error() const;

    /// "Mode: 'Engine', Url: '...', IsSuccess: True, IsTimeOut: False, StatusCode: 200, Error: ''"
    std::string ToString() const;

private:
    const Engine::HttpResponse* Find() const { return Call ? &Call->GetResponse() : nullptr; }
};

}  // namespace Tvn

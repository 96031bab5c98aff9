#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_headers.h"

namespace Engine {

enum class HttpVerb { Get, Head, Post, Put, Delete };

/// Names and values for a form body or a query.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// http or https; anything else is a connection error.
    std::string Url;
    HttpVerb Verb = HttpVerb::Get;
    HttpHeaders Headers;
    std::string Body;
    /// Real seconds for the whole request; 0 for no limit.
    double TimeoutSeconds = 0;
    /// Gives up after this many real seconds without a byte; 0 for no limit. It suits large downloads.
    int StallSeconds = 0;
    /// When set, a certificate is accepted exactly when its public key, in upper-case hexadecimal, is this text.
    std::string PinnedPublicKey;
    /// An answer that grows beyond this many bytes is cut off there and ends as a connection error; 0 for the engine's
    /// own bound of 256 MiB. It keeps an untrusted server from filling the memory.
    size_t MaxAnswerBytes = 0;

    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const HttpForm& form);
};

enum class HttpOutcome {
    Pending,
    Success,          ///< A whole answer with a status below 400, so 304 too.
    HttpError,        ///< A whole answer with a status of 400 or more.
    ConnectionError,  ///< No whole answer: unreachable, refused certificate, cut short or timed out.
    Aborted,
};

struct HttpResponse {
    HttpOutcome Outcome = HttpOutcome::Pending;
    /// 0 without a whole answer.
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
    /// What went wrong, for the log; empty on success.
    std::string Error;
    bool IsTimedOut = false;

    bool IsSuccess() const { return Outcome == HttpOutcome::Success; }
    bool IsHttpError() const { return Outcome == HttpOutcome::HttpError; }
    bool IsConnectionError() const { return Outcome == HttpOutcome::ConnectionError; }
};

/// "name=value&name=value", escaped.
std::string EncodeForm(const HttpForm& form);

}  // namespace Engine

#include "core/web/async_web_request.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/async/routine.h"
#include "engine/data/compression.h"
#include "engine/data/encoding.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"
#include "engine/net/http.h"

namespace Game {

using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpVerb;
using Engine::Promise;

namespace {

HttpRequest MakeHead(std::string url, int timeout) {
    return {.Url = std::move(url), .Verb = HttpVerb::Head, .TimeoutSeconds = static_cast<double>(timeout)};
}

bool HasMissingValue(const WebFormFields& formFields) {
    return std::ranges::any_of(formFields, [](const auto& field) { return !field.second.has_value(); });
}

Engine::HttpForm ToForm(const WebFormFields& formFields) {
    Engine::HttpForm form;
    for (const auto& [name, value] : formFields) {
        form.emplace_back(name, value.value_or(""));
    }
    return form;
}

bool AsksForGzip(const WebFormFields& formFields) {
    return std::ranges::any_of(formFields,
                               [](const auto& field) { return field.first == "format" && field.second == "gzip"; });
}

// The gzip signature 0x1F 0x8B and a flags byte below 0x40 read "H4s" in Base64.
bool LooksGzipped(const std::string& body) {
    return body.size() >= 4 && Engine::EncodeBase64(std::string_view(body).substr(0, 3)).starts_with("H4s");
}

}  // namespace

Promise<std::string> AsyncWebRequest::Download(Engine::Owner& host, std::string url, int timeout) {
    Promise<std::string> promise;
    host.StartRoutine(RunDownload(promise, std::move(url), timeout));
    return promise;
}

Promise<std::string> AsyncWebRequest::DownloadUsingHost(Engine::Owner& host, std::string url) {
    return Download(host, std::move(url), 10);
}

Promise<std::shared_ptr<Engine::Texture>> AsyncWebRequest::DownloadImage(Engine::Owner& host, std::string url,
                                                                         int timeout) {
    Promise<std::shared_ptr<Engine::Texture>> promise;
    host.StartRoutine(RunDownloadImage(promise, std::move(url), timeout));
    return promise;
}

Promise<bool> AsyncWebRequest::GetETagIfNoneMatch(Engine::Owner& host, std::string url, std::string etag, int timeout) {
    Promise<bool> promise;
    host.StartRoutine(RunGetETagIfNoneMatch(promise, std::move(url), std::move(etag), timeout));
    return promise;
}

Promise<WebResponse> AsyncWebRequest::DownloadWithFullResponse(Engine::Owner& host, std::string url,
                                                               double retryTimeout) {
    Promise<WebResponse> promise;
    host.StartRoutine(RunDownloadWithFullResponse(promise, std::move(url), retryTimeout));
    return promise;
}

Promise<std::string> AsyncWebRequest::DownloadPost(Engine::Owner& host, std::string url, WebFormFields formFields,
                                                   int timeout) {
    Promise<std::string> promise;
    host.StartRoutine(RunDownloadPost(promise, std::move(url), std::move(formFields), timeout));
    return promise;
}

Promise<std::string> AsyncWebRequest::DownloadUntilSuccess(Engine::Owner& host, std::string url, double retryTimeout) {
    Promise<std::string> promise;
    host.StartRoutine(RunDownloadUntilSuccess(promise, std::move(url), retryTimeout));
    return promise;
}

Engine::Routine AsyncWebRequest::RunDownload(Promise<std::string> promise, std::string url, int timeout) {
    const HttpResponse response = co_await Engine::Http::Get(url, timeout);
    if (!RejectFailure(promise, response)) {
        promise.Resolve(response.Body);
    }
}

Engine::Routine AsyncWebRequest::RunDownloadImage(Promise<std::shared_ptr<Engine::Texture>> promise, std::string url,
                                                  int timeout) {
    const HttpResponse response = co_await Engine::Http::Get(url, timeout);
    if (RejectFailure(promise, response)) {
        co_return;
    }
    if (const std::optional<Engine::Bitmap> bitmap = Engine::Bitmap::Decode(response.Body)) {
        promise.Resolve(std::make_shared<Engine::Texture>(*bitmap));
    } else {
        promise.Reject(NotFoundException());
    }
}

Engine::Routine AsyncWebRequest::RunGetETagIfNoneMatch(Promise<bool> promise, std::string url, std::string etag,
                                                       int timeout) {
    HttpRequest request = MakeHead(std::move(url), timeout);
    request.Headers.Set("If-None-Match", etag);
    const HttpResponse response = co_await Engine::Http::Send(std::move(request));
    if (response.IsSuccess() && response.Status == 304) {
        promise.Resolve(true);
    } else if (response.IsSuccess() && response.Status == 200) {
        promise.Resolve(false);
    } else {
        promise.Reject(NotFoundException());
    }
}

Engine::Routine AsyncWebRequest::RunDownloadWithFullResponse(Promise<WebResponse> promise, std::string url,
                                                             double retryTimeout) {
    HttpResponse response = co_await Engine::Http::Get(url);
    while (response.IsConnectionError()) {
        co_await Engine::RealSeconds(retryTimeout);
        response = co_await Engine::Http::Get(url);
    }
    if (response.IsSuccess()) {
        promise.Resolve(WebResponse{response.Body, response.Headers.Find("ETag").value_or("")});
    } else {
        promise.Reject(NotFoundException());
    }
}

Engine::Routine AsyncWebRequest::RunDownloadPost(Promise<std::string> promise, std::string url,
                                                 WebFormFields formFields, int timeout) {
    if (HasMissingValue(formFields)) {
        Log::TraceWarning(GameLogTag::Remote, "Wrong parameter while querying: " + url);
    }
    HttpRequest request = HttpRequest::PostForm(url, ToForm(formFields));
    request.TimeoutSeconds = timeout;
    const HttpResponse response = co_await Engine::Http::Send(std::move(request));
    if (!response.IsSuccess()) {
        Log::TraceWarning(GameLogTag::Remote, url + " failed: " + response.Error + " " + response.Body);
        if (response.IsHttpError()) {
            promise.Reject(NotFoundException(response.Status));
        } else {
            promise.Reject(NetworkErrorException());
        }
        co_return;
    }
    try {
        promise.Resolve(ReadPostAnswer(formFields, response.Body));
    } catch (const NotFoundException& exception) {
        promise.Reject(exception);
    }
}

Engine::Routine AsyncWebRequest::RunDownloadUntilSuccess(Promise<std::string> promise, std::string url,
                                                         double retryTimeout) {
    while (true) {
        co_await Engine::Http::Send(MakeHead(url, 0));
        const HttpResponse response = co_await Engine::Http::Get(url);
        if (response.IsConnectionError()) {
            co_await Engine::RealSeconds(retryTimeout);
            continue;
        }
        if (!response.IsSuccess()) {
            promise.Reject(NotFoundException());
            co_return;
        }
        Log::TraceError(GameLogTag::Remote,
                        "Etag: Url: " + url + ", etag: " + response.Headers.Find("ETag").value_or(""));
        promise.Resolve(response.Body);
        co_return;
    }
}

bool AsyncWebRequest::RejectFailure(const Engine::PromiseBase& promise, const HttpResponse& response) {
    if (response.IsHttpError()) {
        promise.Reject(NotFoundException());
        return true;
    }
    if (!response.IsSuccess()) {
        Log::TraceWarning(GameLogTag::Remote, "Network error: " + response.Error);
        promise.Reject(NetworkErrorException());
        return true;
    }
    return false;
}

std::string AsyncWebRequest::ReadPostAnswer(const WebFormFields& formFields, const std::string& body) {
    if (!AsksForGzip(formFields) || !LooksGzipped(body)) {
        return body;
    }
    std::optional<std::string> text = Engine::Decompress(body);
    if (!text) {
        throw NotFoundException();
    }
    return std::move(*text);
}

}  // namespace Game

/*
 * Runs one job through a libcurl easy handle. The constructor sets the options and joins the multi
 * handle; `OnBody` then collects the bytes, and `Finish` writes the outcome and gives the result
 * up to the main thread. libcurl keeps bare pointers to this object, its error buffer, its header
 * list and parts of the job, so all of them must stay in place until the destructor has released
 * the handle.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include <fmt/format.h>
#include <openssl/ssl.h>

#include "engine/net/http_exchange.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

// 268,435,456 bytes; a request can lower this bound but not raise it.
constexpr size_t MaxAnswerBytes = size_t{256} << 20;
constexpr long MaxRedirects = 8;
constexpr int FirstErrorStatus = 400;

/// The user's own exceptions from the proxy, and loopback.
std::string GetHostsWithoutProxy() {
    // The lower-case variable wins, even when it is set but empty. Setting the option replaces
    // libcurl's own reading of these variables, so they are read here.
    const char* variable = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = variable ? variable : "";
    // libcurl takes "*" as "no proxy at all" only when it is the whole text, so it must not be
    // joined to the list.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

// Takes the place of OpenSSL's own chain verification, so the key of the server's certificate
// alone decides.
int VerifyPinnedKey(X509_STORE_CTX* store, void* pinnedKey) {
    const ASN1_BIT_STRING* key = X509_get0_pubkey_bitstr(X509_STORE_CTX_get0_cert(store));
    const std::span bytes(ASN1_STRING_get0_data(key), ASN1_STRING_length(key));
    // Two upper-case digits a byte without separators: the bytes 10 and 255 become "0AFF".
    if (fmt::format("{:02X}", fmt::join(bytes, "")) == *static_cast<const std::string*>(pinnedKey)) {
        return 1;
    }
    X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return 0;
}

// libcurl calls this while it prepares the TLS context, before the handshake, and hands through
// the pointer set in `PinPublicKey`.
CURLcode InstallPinnedKey(CURL*, void* context, void* pinnedKey) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), VerifyPinnedKey, pinnedKey);
    return CURLE_OK;
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, std::shared_ptr<HttpJob> job) : _multi(multi), _job(std::move(job)) {
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _error.data());
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    SetAddress();
    SetVerbAndBody();
    SetHeaders();
    SetTimeouts();
    if (!_job->Request.PinnedPublicKey.empty()) {
        PinPublicKey();
    }
    curl_multi_add_handle(_multi, _handle);
}

HttpTransfer::~HttpTransfer() {
    // The handle has to leave the multi handle before its cleanup, and the header list has to
    // outlast the handle that uses it.
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void HttpTransfer::SetAddress() {
    curl_easy_setopt(_handle, CURLOPT_URL, _job->Request.Url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Addresses come from outside too, as ads' media and beacons do: a redirect must not lead to a file or elsewhere.
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MaxRedirects);
    // libcurl copies string options, so the temporary text may vanish after the call.
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, GetHostsWithoutProxy().c_str());
    // A name lookup that hangs must not hold up an abort or the end of the program.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::SetVerbAndBody() {
    const HttpRequest& request = _job->Request;
    if (request.Verb == HttpVerb::Get || request.Verb == HttpVerb::Head) {
        curl_easy_setopt(_handle, CURLOPT_NOBODY, request.Verb == HttpVerb::Head ? 1L : 0L);
        return;
    }
    // The explicit size allows zero bytes in the body. The body itself is not copied, but stays in
    // the job for as long as the transfer lives.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, request.Body.data());
    // PUT and DELETE are set up as a POST whose verb is replaced, so they carry the body too.
    if (request.Verb != HttpVerb::Post) {
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, request.Verb == HttpVerb::Put ? "PUT" : "DELETE");
    }
}

void HttpTransfer::SetHeaders() {
    // To libcurl "Name:" removes a header of its own, and "Name;" is a header with an empty value.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _job->Request.Headers) {
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void HttpTransfer::SetTimeouts() {
    const HttpRequest& request = _job->Request;
    // Rounded up because 0 means no limit to libcurl: 0.0004 seconds becomes 1 ms, not 0.
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.TimeoutSeconds * 1000)));
    // The connect timeout covers the time before any byte can flow, the speed limit the time
    // after. Either one ends as a timeout in `Finish`.
    if (request.StallSeconds > 0) {
        curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT, long{request.StallSeconds});
        curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, long{request.StallSeconds});
    }
}

void HttpTransfer::PinPublicKey() {
    curl_easy_setopt(_handle, CURLOPT_SSL_CTX_FUNCTION, InstallPinnedKey);
    curl_easy_setopt(_handle, CURLOPT_SSL_CTX_DATA, &_job->Request.PinnedPublicKey);
    // The key is the whole test, so a certificate made out to another host name must not be
    // refused.
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 0L);
    // A connection or session that was checked by other rules must not be shared in either direction.
    curl_easy_setopt(_handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

size_t HttpTransfer::OnBody(const char* bytes, size_t, size_t count, void* self) {
    const auto& transfer = *static_cast<HttpTransfer*>(self);
    std::string& body = transfer._job->Result.Body;
    const size_t bound = transfer._job->Request.MaxAnswerBytes;
    // Checked before appending, so the body never exceeds the bound: with 900 bytes held and a
    // bound of 1000, a piece of 200 is refused. That fails the transfer, and `Finish` reports a
    // connection error.
    if (body.size() + count > (bound == 0 ? MaxAnswerBytes : std::min(bound, MaxAnswerBytes))) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    curl_off_t expected = 0;
    curl_easy_getinfo(transfer._handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // The main thread reads these two counters while the transfer runs; the body itself is off
    // limits to it until the job is finished.
    transfer._job->ExpectedBytes = expected;
    transfer._job->ReceivedBytes = std::ssize(body);
    return count;
}

void HttpTransfer::Finish(CURLcode code) {
    if (code == CURLE_OK) {
        ReadAnswer();
    } else {
        // Replaces the whole result, so a partial body is dropped. The buffer holds libcurl's
        // detailed message if there is one; otherwise the general text for the code serves.
        _job->Result = {.Outcome = HttpOutcome::ConnectionError,
                        .Error = _error[0] ? _error.data() : curl_easy_strerror(code),
                        .IsTimedOut = code == CURLE_OPERATION_TIMEDOUT};
    }
    // Must follow the last write to the result, since the main thread may move it away as soon as
    // this is true.
    _job->IsFinished = true;
    // The answer is handed over in the next frame, which a window at rest would otherwise wait for.
    Runtime::Wake();
}

void HttpTransfer::ReadAnswer() {
    HttpResponse& result = _job->Result;
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    result.Status = static_cast<int>(status);
    result.Outcome = status < FirstErrorStatus ? HttpOutcome::Success : HttpOutcome::HttpError;
    if (result.IsHttpError()) {
        result.Error = fmt::format("HTTP status {}", status);
    }
    constexpr int LastRequest = -1;
    curl_header* header = nullptr;
    // Asks for the last request of a redirect chain, so the headers of the redirects themselves
    // stay out.
    while ((header = curl_easy_nextheader(_handle, CURLH_HEADER, LastRequest, header))) {
        // Skips a field that `HttpHeaders` refuses; an exception from `Set` would leave the thread
        // uncaught and end the program.
        result.Headers.TrySet(header->name, header->value);
    }
}

}  // namespace Engine

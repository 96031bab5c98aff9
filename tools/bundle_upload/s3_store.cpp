/*
 * Puts files into a bucket and deletes objects over libcurl. `PutObjects` wraps each upload in a
 * starter, and `TransferQueue` calls it once a slot is free, which reads the file, signs the
 * request and sets up the curl handle. From then on curl calls back into the `Transfer` for the
 * body and the answer, and `Failure` turns the outcome into text. `DeleteObject` runs a single
 * `Transfer` without the queue. Failures travel as optional strings and become an `S3Error` at the
 * public methods.
 */
#include "tools/bundle_upload/s3_store.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/hash.h"
#include "tools/bundle_upload/wall_clock.h"

namespace Game {
namespace {

/// The canned access that lets anyone read an object, as a content network must.
constexpr const char* PublicRead = "public-read";

// `Host` carries the port if the service address names one; `BucketPath` is empty when the bucket
// is part of the host name, otherwise it starts with "/" and has no slash at the end.
struct Endpoint {
    std::string Scheme;
    std::string Host;
    std::string BucketPath;
};

// Empty also when the URL lacks the part, as with a port that is not written out. curl allocates
// the text, so it is copied and then released with `curl_free`.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string value = text;
    curl_free(text);
    return value;
}

// For bucket "builds" and a service at host "store", port 9000, over http, this gives "http",
// "store:9000" and "/builds".
Endpoint EndpointOf(const S3Address& address) {
    if (address.ServiceUrl.empty()) {
        return {"https", address.BucketName + ".s3." + address.Region + ".amazonaws.com", ""};
    }
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.ServiceUrl.c_str(), 0) != CURLUE_OK) {
        throw S3Error("The service address \"" + address.ServiceUrl + "\" is not a URL");
    }
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        throw S3Error("The service address \"" + address.ServiceUrl + "\" is neither http nor https");
    }
    const std::string port = UrlPart(url.get(), CURLUPART_PORT);
    const std::string host = UrlPart(url.get(), CURLUPART_HOST) + (port.empty() ? "" : ":" + port);
    return {scheme, host, "/" + EncodeS3Path(address.BucketName)};
}

/// "NoSuchBucket: The specified bucket does not exist", from the store's error document, or the bare body.
std::string StoreErrorText(const std::string& body) {
    // A plain text search for the first opening and closing tag. In "<Code>NoSuchKey</Code>"
    // `start` is 0 and `end` 15, so 15 - 0 - 6 = 9 characters are taken from position 6. The check
    // `end < start` keeps that unsigned subtraction from wrapping.
    const auto element = [&body](std::string_view name) -> std::optional<std::string> {
        const std::string open = "<" + std::string(name) + ">";
        const size_t start = body.find(open);
        const size_t end = body.find("</" + std::string(name) + ">");
        if (start == std::string::npos || end == std::string::npos || end < start) {
            return std::nullopt;
        }
        return body.substr(start + open.size(), end - start - open.size());
    };
    const std::optional<std::string> code = element("Code");
    if (!code) {
        // An answer without a code may be a whole web page, so only its first 200 bytes go into
        // the message.
        return body.substr(0, 200);
    }
    return *code + ": " + element("Message").value_or("");
}

/// One request in flight, with the body it sends and the answer it gets.
class Transfer {
public:
    Transfer(std::string method, std::string key, std::string body)
        : _method(std::move(method)), _key(std::move(key)), _body(std::move(body)), _handle(curl_easy_init()) {}
    // curl keeps pointers to this object and its error buffer, and the destructor frees the handle
    // and the list, so a transfer must neither be copied nor change its address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_slist_free_all(_headers);
        curl_easy_cleanup(_handle);
    }

    // To be called once for each transfer, as the headers are appended to `_headers`. The same
    // encoded path goes into the signature and the URL; if they differed, the store would compute
    // another signature.
    CURL* Prepare(const Endpoint& endpoint, HttpHeaders extra, const S3Credentials& credentials,
                  const S3Address& address) {
        const std::string path = endpoint.BucketPath + "/" + EncodeS3Path(_key);
        const S3Request request{_method, endpoint.Host, path, std::move(extra),
                                _body.empty() ? std::string(EmptyPayloadHash) : Engine::Sha256(_body)};
        for (const auto& [name, value] : SignS3Request(request, credentials, address.Region, WallClockUtcNow())) {
            // curl writes the Host header itself from the URL, which is built from the same
            // `endpoint.Host` that was signed.
            if (name != "host") {
                _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
            }
        }
        // A name without a value removes curl's own "Expect: 100-continue", which would make it
        // wait for the store's consent before sending a larger body.
        _headers = curl_slist_append(_headers, "Expect:");
        const std::string url = endpoint.Scheme + "://" + endpoint.Host + path;
        // curl copies string options, so `url` may end with this method; the header list and the
        // error buffer are not copied and must outlive the transfer.
        curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // The signature covers host and path, so it would not fit the target of a redirect; a 3xx
        // answer is reported by `Failure` instead.
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _error);
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::OnAnswer);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
        if (_method == "PUT") {
            curl_easy_setopt(_handle, CURLOPT_UPLOAD, 1L);
            // With the size known, curl announces a Content-Length rather than sending the body in
            // chunks.
            curl_easy_setopt(_handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(_body.size()));
            curl_easy_setopt(_handle, CURLOPT_READFUNCTION, &Transfer::OnSend);
            curl_easy_setopt(_handle, CURLOPT_READDATA, this);
        } else {
            curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, _method.c_str());
        }
        return _handle;
    }

    /// Empty when the store accepted the request.
    std::optional<std::string> Failure(CURLcode result) const {
        // Without a completed exchange there is no status to judge, so curl's own result comes
        // first. The error buffer has the finer detail but may be empty, hence the general text as
        // a fallback.
        if (result != CURLE_OK) {
            const std::string reason = *_error != '\0' ? _error : curl_easy_strerror(result);
            return Engine::Format("{0} {1}: {2}", _method, _key, reason);
        }
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200 && status < 300) {
            return std::nullopt;
        }
        return Engine::Format("{0} {1}: HTTP {2} {3}", _method, _key, status, StoreErrorText(_answer));
    }

    CURL* Handle() const { return _handle; }

private:
    // Keeps at most 64 KiB of the answer but reports every byte as taken, since a smaller count
    // makes curl abort the transfer. With 65000 bytes stored and 1000 arriving, 536 are appended
    // and 1000 returned.
    static size_t OnAnswer(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        constexpr size_t Limit = 64 * 1024;
        const size_t bytes = size * count;
        transfer._answer.append(data, std::min(bytes, Limit - std::min(Limit, transfer._answer.size())));
        return bytes;
    }

    // Hands out the body piece by piece, with `_sent` as the position. A body of 100000 bytes and
    // a buffer of 65536 give 65536, then 34464, then 0, which tells curl that the body has ended.
    static size_t OnSend(char* buffer, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = std::min(size * count, transfer._body.size() - transfer._sent);
        std::memcpy(buffer, transfer._body.data() + transfer._sent, bytes);
        transfer._sent += bytes;
        return bytes;
    }

    std::string _method;
    std::string _key;
    std::string _body;
    size_t _sent = 0;
    std::string _answer;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    char _error[CURL_ERROR_SIZE] = {};
};

/// Runs the transfers, at most `concurrency` at once; the first failure, once all have ended.
class TransferQueue {
public:
    // At least one slot, because with none `Run` would never start a waiting transfer and never
    // end.
    explicit TransferQueue(int concurrency) : _concurrency(std::max(1, concurrency)), _multi(curl_multi_init()) {}
    TransferQueue(const TransferQueue&) = delete;
    TransferQueue& operator=(const TransferQueue&) = delete;
    ~TransferQueue() { curl_multi_cleanup(_multi); }

    using Starter = std::function<std::unique_ptr<Transfer>()>;

    // Each round fills the free slots, lets curl work, waits for activity, and then collects what
    // has ended. A failure is noted but does not stop the rest; "first" means the first one
    // noticed, not the first in upload order.
    std::optional<std::string> Run(std::deque<Starter> waiting) {
        std::vector<std::unique_ptr<Transfer>> running;
        std::optional<std::string> firstFailure;
        while (!waiting.empty() || !running.empty()) {
            while (!waiting.empty() && std::ssize(running) < _concurrency) {
                // A starter that throws adds nothing to `running`, so its slot goes to the next
                // one in the same loop.
                Start(waiting.front(), running, firstFailure);
                waiting.pop_front();
            }
            int active = 0;
            curl_multi_perform(_multi, &active);
            // Waits up to 100 ms for network activity, so the loop does not spin while transfers
            // are idle.
            curl_multi_poll(_multi, nullptr, 0, 100, nullptr);
            while (CURLMsg* message = curl_multi_info_read(_multi, &active)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                const auto done = std::ranges::find(running, message->easy_handle, &Transfer::Handle);
                const std::optional<std::string> failure = (*done)->Failure(message->data.result);
                if (failure && !firstFailure) {
                    firstFailure = failure;
                }
                // The handle has to leave the multi handle before `erase` destroys the transfer
                // and cleans it up. Removing it also invalidates `message`, so the result is read
                // before this.
                curl_multi_remove_handle(_multi, message->easy_handle);
                running.erase(done);
            }
        }
        return firstFailure;
    }

private:
    /// A file that cannot be read fails its own transfer; the others go on.
    void Start(const Starter& starter, std::vector<std::unique_ptr<Transfer>>& running,
               std::optional<std::string>& firstFailure) {
        try {
            running.push_back(starter());
            curl_multi_add_handle(_multi, running.back()->Handle());
        } catch (const std::exception& error) {
            // An earlier failure is kept; the new text is taken only if there was none.
            firstFailure = firstFailure.value_or(error.what());
        }
    }

    int _concurrency;
    CURLM* _multi;
};

}  // namespace

S3Store::S3Store(S3Address address, S3Credentials credentials)
    : _address(std::move(address)), _credentials(std::move(credentials)) {
    // curl's global setup comes before any handle is made, as handles are created only within the
    // methods below.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void S3Store::PutObjects(const std::vector<S3Upload>& uploads, int concurrency) const {
    const Endpoint endpoint = EndpointOf(_address);
    std::deque<TransferQueue::Starter> starters;
    for (const S3Upload& upload : uploads) {
        // The references stay valid because `Run` returns only after each starter has been called
        // and its transfer has ended. Reading the file here, not in the loop, keeps at most
        // `concurrency` bodies in memory and dates each signature close to its sending.
        starters.push_back([this, &endpoint, &upload] {
            auto transfer = std::make_unique<Transfer>("PUT", upload.Key, Engine::ReadFile(upload.File));
            transfer->Prepare(endpoint, {{"x-amz-acl", PublicRead}}, _credentials, _address);
            return transfer;
        });
    }
    if (const std::optional<std::string> failure = TransferQueue(concurrency).Run(std::move(starters))) {
        throw S3Error(*failure);
    }
}

void S3Store::DeleteObject(std::string_view key) const {
    const Endpoint endpoint = EndpointOf(_address);
    Transfer transfer("DELETE", std::string(key), {});
    // Blocks until the answer is in. The body is empty, so `Prepare` signs with
    // `EmptyPayloadHash`.
    const CURLcode result = curl_easy_perform(transfer.Prepare(endpoint, {}, _credentials, _address));
    if (const std::optional<std::string> failure = transfer.Failure(result)) {
        throw S3Error(*failure);
    }
}

}  // namespace Game

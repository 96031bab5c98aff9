#pragma once

#include <array>
#include <memory>

#include <curl/curl.h>

namespace Engine {

struct HttpJob;

/// One job as libcurl runs it. Private to the transport.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, std::shared_ptr<HttpJob> job);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* GetHandle() const { return _handle; }
    const HttpJob& GetJob() const { return *_job; }

    /// Writes the job's result and marks it finished.
    void Finish(CURLcode code);

private:
    void SetAddress();
    void SetVerbAndBody();
    void SetHeaders();
    void SetTimeouts();
    void PinPublicKey();
    void ReadAnswer();

    static size_t OnBody(const char* bytes, size_t, size_t count, void* self);

    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::shared_ptr<HttpJob> _job;
};

}  // namespace Engine

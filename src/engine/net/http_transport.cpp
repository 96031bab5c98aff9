/*
 * Drives the transfers on one background thread through a libcurl multi handle. `Start` queues a
 * job under the mutex and wakes the thread; `Run` turns queued jobs into transfers, drops
 * cancelled ones, moves bytes and publishes what has finished. `Wait` sleeps until a finished job
 * is announced.
 */
#include "engine/net/http_transport.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

#include "engine/net/http_exchange.h"
#include "engine/net/http_transfer.h"

namespace Engine {

HttpTransport::HttpTransport() = default;

HttpTransport::~HttpTransport() {
    if (!_multi) {
        return;
    }
    _isStopping = true;
    // The thread may be asleep in its poll for up to a minute. It must have ended before the
    // transfers are cleared, and they must be gone before the multi handle they belong to.
    curl_multi_wakeup(_multi);
    _thread.join();
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

HttpTransport::Deadline HttpTransport::After(double seconds) {
    const auto span = std::chrono::duration_cast<Deadline::duration>(std::chrono::duration<double>(seconds));
    return std::chrono::steady_clock::now() + span;
}

void HttpTransport::Start(std::shared_ptr<HttpJob> job) {
    // This first-time setup runs outside the lock, so `Start` must be called from one thread only.
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread(&HttpTransport::Run, this);
    }
    const std::scoped_lock lock(_mutex);
    _newJobs.push_back(std::move(job));
    curl_multi_wakeup(_multi);
}

void HttpTransport::Wait(const HttpJob& job, Deadline deadline) {
    // `Finish` runs under the same mutex, so a job cannot finish unnoticed between the test and
    // the sleep.
    std::unique_lock lock(_mutex);
    _jobFinished.wait_until(lock, deadline, [&] { return job.IsFinished.load(); });
}

void HttpTransport::Run() {
    constexpr int CancelCheckMilliseconds = 100;
    constexpr int IdleMilliseconds = 60'000;
    while (!_isStopping) {
        AdoptNewJobs();
        std::erase_if(_transfers, [](const auto& transfer) { return transfer->GetJob().IsCancelled.load(); });
        int running = 0;
        curl_multi_perform(_multi, &running);
        FinishTransfers();
        // `Abort` does not wake the thread, so with transfers running it looks for cancelled ones
        // at least every 100 ms. New jobs end the sleep early.
        curl_multi_poll(_multi, nullptr, 0, running > 0 ? CancelCheckMilliseconds : IdleMilliseconds, nullptr);
    }
}

void HttpTransport::AdoptNewJobs() {
    curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, _connectionsPerHost.load());
    const std::scoped_lock lock(_mutex);
    for (std::shared_ptr<HttpJob>& job : std::exchange(_newJobs, {})) {
        _transfers.push_back(std::make_unique<HttpTransfer>(_multi, std::move(job)));
    }
}

void HttpTransport::FinishTransfers() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        const auto transfer = std::ranges::find(_transfers, message->easy_handle, &HttpTransfer::GetHandle);
        const std::scoped_lock lock(_mutex);
        (*transfer)->Finish(message->data.result);
        // Comes after the message has been read, because removing the handle makes the message
        // invalid.
        _transfers.erase(transfer);
        _jobFinished.notify_all();
    }
}

}  // namespace Engine

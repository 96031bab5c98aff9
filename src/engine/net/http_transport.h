#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class HttpTransfer;
struct HttpJob;

/// The thread that moves the bytes of all requests. It starts with the first of them.
class HttpTransport {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    HttpTransport();
    /// Drops the requests that are still running.
    ~HttpTransport();

    static Deadline After(double seconds);

    void Start(std::shared_ptr<HttpJob> job);
    /// Blocks until the job has finished or the deadline has passed.
    void Wait(const HttpJob& job, Deadline deadline);

    void SetConnectionsPerHost(int limit) { _connectionsPerHost = limit; }

private:
    void Run();
    void AdoptNewJobs();
    void FinishTransfers();

    void* _multi = nullptr;
    std::atomic<long> _connectionsPerHost = 8;
    std::atomic<bool> _isStopping = false;
    std::mutex _mutex;
    std::condition_variable _jobFinished;
    std::vector<std::shared_ptr<HttpJob>> _newJobs;
    /// Only the thread touches these.
    std::vector<std::unique_ptr<HttpTransfer>> _transfers;
    std::thread _thread;
};

}  // namespace Engine

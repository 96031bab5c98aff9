#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/base/owner.h"
#include "engine/data/json.h"

namespace Engine {
class Database;
struct HttpResponse;
}  // namespace Engine

namespace Services {

/// What the attribution, app-event and crash-report services are sent, on its way to them: each record is written to
/// a file of the data folder before `Add` returns, and leaves it only once the service has taken it, so that a kill
/// loses nothing. Records go in the order they were added, in batches of one service at a time, one request at a
/// time; a refused or lost batch is sent again after a pause that doubles up to a limit. Every record carries an id
/// of its own, by which the service keeps a batch that is sent again only once.
///
/// A disk that is full keeps the newest records in memory, in order behind those on disk, until it has room; they go
/// out from memory meanwhile. A damaged file is set aside for a new one.
///
///     POST <CollectorUrl>/<service>/events   {"events": [{"id": "<device>.<n>", "kind": "...", ...}, ...]}
class ProviderOutbox final : public Engine::Owner {
public:
    struct Settings {
        std::filesystem::path File;
        /// Batches go to "<CollectorUrl>/<service>/events".
        std::string CollectorUrl;
        /// The prefix of every record's id, unique to the device.
        std::string DeviceId;
        int BatchSize = 50;
        /// Real seconds from a first record to its batch, so that records of one moment go together.
        double GatherSeconds = 1;
        double FirstRetrySeconds = 5;
        double LastRetrySeconds = 300;
        double TimeoutSeconds = 10;
    };

    /// Hears the service's answer to the batch that took the record.
    using Delivered = std::function<void(const Engine::Json& answer)>;

    explicit ProviderOutbox(Settings settings);
    ~ProviderOutbox() override;

    /// `record` is a JSON object; it gets its "id" here.
    void Add(std::string_view service, Engine::Json record, Delivered delivered = {});

    /// Records that the services have not taken yet.
    int GetPendingCount() const;
    /// The file was damaged when it was opened, and was set aside for a new one.
    bool WasSetAside() const { return _wasSetAside; }

private:
    struct Pending {
        std::string Id;
        std::string Service;
        Engine::Json Record;
    };

    void Open();
    void SetAside();
    /// "<device>.<run>.<n>": a run is told apart by a count kept in the file and by chance, so that no id returns.
    std::string NextId();
    bool TryWrite(const Pending& pending);
    void WriteWaiting();
    std::vector<Pending> NextBatch();
    void Forget(const std::vector<Pending>& batch);
    void Schedule(double seconds);
    Engine::Routine SendLater(double seconds);
    void Send();
    void OnAnswer(const std::vector<Pending>& batch, const Engine::HttpResponse& response);

    Settings _settings;
    std::unique_ptr<Engine::Database> _database;
    /// Records that the disk would not take, in order; they come after every record on disk.
    std::deque<Pending> _waiting;
    std::map<std::string, Delivered, std::less<>> _listeners;
    std::string _run;
    std::int64_t _lastNumber = 0;
    double _retrySeconds = 0;
    bool _isSending = false;
    bool _isScheduled = false;
    bool _wasSetAside = false;
};

}  // namespace Services

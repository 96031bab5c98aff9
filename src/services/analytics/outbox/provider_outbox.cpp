#include "services/analytics/outbox/provider_outbox.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/base/console.h"
#include "engine/data/format.h"
#include "engine/data/sql/database.h"
#include "engine/device/device.h"
#include "engine/net/http.h"

namespace Services {

using Engine::Database;
using Engine::DatabaseError;
using Engine::Json;

namespace {

constexpr int RunTokenDigits = 8;

}  // namespace

ProviderOutbox::ProviderOutbox(Settings settings) : _settings(std::move(settings)) {
    _retrySeconds = _settings.FirstRetrySeconds;
    Open();
    std::int64_t runs = 0;
    if (_database) {
        try {
            _database->Run("INSERT OR IGNORE INTO counters VALUES ('runs', 0)");
            _database->Run("UPDATE counters SET value = value + 1 WHERE name = 'runs'");
            for (auto rows = _database->Query("SELECT value FROM counters WHERE name = 'runs'"); rows.Next();) {
                runs = rows.Integer(0);
            }
        } catch (const DatabaseError& error) {
            Engine::Console::Error(Engine::Format("The analytics outbox cannot count its runs: {0}", error.what()));
        }
    }
    _run = Engine::Format("{0}{1}", runs, Engine::Device::NewSecret().substr(0, RunTokenDigits));
    if (GetPendingCount() > 0) {
        Schedule(0);
    }
}

ProviderOutbox::~ProviderOutbox() = default;

// The file

void ProviderOutbox::Open() {
    try {
        _database = std::make_unique<Database>(_settings.File);
        // A record is in the system's hands once written to the journal, and a kill of the game loses none; only a
        // crash of the whole system might lose the last, which are records for the services. Not waiting for the
        // disk after each one keeps the eighty-odd records of a start from holding up its frames.
        _database->RunScript("PRAGMA synchronous = NORMAL;");
        _database->RunScript(
            "CREATE TABLE IF NOT EXISTS records (row INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL, "
            "service TEXT NOT NULL, body TEXT NOT NULL);"
            "CREATE INDEX IF NOT EXISTS records_by_id ON records (id);"
            "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);");
        _database->Query("SELECT count(*) FROM records").Next();
    } catch (const DatabaseError& error) {
        _database.reset();
        if (error.IsDamage()) {
            SetAside();
            Open();
            return;
        }
        Engine::Console::Error(Engine::Format("The analytics outbox cannot use its file: {0}", error.what()));
    }
}

void ProviderOutbox::SetAside() {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = Engine::Format("{0}.damaged-{1}", _settings.File.string(), number);
    }
    std::error_code error;
    std::filesystem::rename(_settings.File, aside, error);
    std::filesystem::rename(_settings.File.string() + "-wal", aside + "-wal", error);
    std::filesystem::remove(_settings.File.string() + "-shm", error);
    _wasSetAside = true;
    Engine::Console::Error(
        Engine::Format("The analytics outbox was damaged. It was kept as {0}, and a new one takes its place.", aside));
}

std::string ProviderOutbox::NextId() {
    return Engine::Format("{0}.{1}.{2}", _settings.DeviceId, _run, ++_lastNumber);
}

bool ProviderOutbox::TryWrite(const Pending& pending) {
    if (!_database) {
        Open();
    }
    if (!_database) {
        return false;
    }
    try {
        _database->Run("INSERT INTO records (id, service, body) VALUES (?, ?, ?)", pending.Id, pending.Service,
                       pending.Record.ToString());
        return true;
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) {
            _database.reset();
            SetAside();
        }
        return false;
    }
}

/// In order, up to the first that the disk still refuses.
void ProviderOutbox::WriteWaiting() {
    while (!_waiting.empty() && TryWrite(_waiting.front())) {
        _waiting.pop_front();
    }
}

// Adding

void ProviderOutbox::Add(std::string_view service, Json record, Delivered delivered) {
    const std::string id = NextId();
    record.Set("id", id);
    if (delivered) {
        _listeners[id] = std::move(delivered);
    }
    Pending pending{.Id = id, .Service = std::string(service), .Record = std::move(record)};
    // Behind records that wait in memory, a record must wait too, or it would overtake them.
    WriteWaiting();
    if (!_waiting.empty() || !TryWrite(pending)) {
        _waiting.push_back(std::move(pending));
    }
    Schedule(_settings.GatherSeconds);
}

int ProviderOutbox::GetPendingCount() const {
    std::int64_t onDisk = 0;
    if (_database) {
        try {
            for (auto rows = _database->Query("SELECT count(*) FROM records"); rows.Next();) {
                onDisk = rows.Integer(0);
            }
        } catch (const DatabaseError&) {
            onDisk = 0;
        }
    }
    return static_cast<int>(onDisk) + static_cast<int>(_waiting.size());
}

// Sending

/// The oldest records, while they are of the oldest one's service.
std::vector<ProviderOutbox::Pending> ProviderOutbox::NextBatch() {
    std::vector<Pending> batch;
    if (_database) {
        try {
            for (auto rows = _database->Query("SELECT id, service, body FROM records ORDER BY row LIMIT ?",
                                              _settings.BatchSize);
                 rows.Next();) {
                Pending pending{.Id = rows.Text(0), .Service = rows.Text(1)};
                if (!batch.empty() && pending.Service != batch.front().Service) {
                    break;
                }
                // A record that is no longer JSON is no record: it is left out, and goes with the batch's answer.
                std::optional<Json> record = Json::TryParse(rows.Text(2));
                pending.Record = record ? std::move(*record) : Json();
                batch.push_back(std::move(pending));
            }
        } catch (const DatabaseError&) {
            batch.clear();
        }
    }
    if (!batch.empty()) {
        return batch;
    }
    for (const Pending& waiting : _waiting) {
        if (static_cast<int>(batch.size()) == _settings.BatchSize ||
            (!batch.empty() && waiting.Service != batch.front().Service)) {
            break;
        }
        batch.push_back(waiting);
    }
    return batch;
}

/// A record of a batch from memory may have reached the disk while the batch was under way.
void ProviderOutbox::Forget(const std::vector<Pending>& batch) {
    for (const Pending& pending : batch) {
        std::erase_if(_waiting, [&](const Pending& waiting) { return waiting.Id == pending.Id; });
    }
    if (!_database) {
        return;
    }
    try {
        _database->Transaction([&] {
            for (const Pending& pending : batch) {
                _database->Run("DELETE FROM records WHERE id = ?", pending.Id);
            }
        });
    } catch (const DatabaseError&) {
        // Sent again with a later batch, and kept once by the service.
    }
}

void ProviderOutbox::Schedule(double seconds) {
    if (_isSending || _isScheduled) {
        return;
    }
    _isScheduled = true;
    StartRoutine(SendLater(seconds));
}

Engine::Routine ProviderOutbox::SendLater(double seconds) {
    co_await Engine::RealSeconds(seconds);
    _isScheduled = false;
    Send();
}

void ProviderOutbox::Send() {
    WriteWaiting();
    std::vector<Pending> batch = NextBatch();
    if (batch.empty()) {
        return;
    }
    Json records = Json::Array();
    for (const Pending& pending : batch) {
        if (pending.Record.IsObject()) {
            records.Add(pending.Record);
        }
    }
    _isSending = true;
    Engine::HttpRequest request =
        Engine::HttpRequest::PostJson(Engine::Format("{0}/{1}/events", _settings.CollectorUrl, batch.front().Service),
                                      Json::Object({{"events", records}}).ToString());
    request.TimeoutSeconds = _settings.TimeoutSeconds;
    Engine::Http::Send(std::move(request)).OnDone(this, [this, batch](const Engine::HttpResponse& response) {
        OnAnswer(batch, response);
    });
}

void ProviderOutbox::OnAnswer(const std::vector<Pending>& batch, const Engine::HttpResponse& response) {
    _isSending = false;
    if (!response.IsSuccess()) {
        // A batch that the service refuses as a whole would block the rest for ever; it is dropped with a note.
        if (response.Status == 400 || response.Status == 413) {
            Engine::Console::Error(Engine::Format("The {0} service refused {1} records: {2}", batch.front().Service,
                                                  batch.size(), response.Body));
            Forget(batch);
        }
        Schedule(_retrySeconds);
        _retrySeconds = std::min(_retrySeconds * 2, _settings.LastRetrySeconds);
        return;
    }
    _retrySeconds = _settings.FirstRetrySeconds;
    Forget(batch);
    const Json answer = Json::TryParse(response.Body).value_or(Json::Object());
    for (const Pending& pending : batch) {
        const auto listener = _listeners.find(pending.Id);
        if (listener != _listeners.end()) {
            const Delivered delivered = std::move(listener->second);
            _listeners.erase(listener);
            delivered(answer);
        }
    }
    if (GetPendingCount() > 0) {
        Schedule(0);
    }
}

}  // namespace Services

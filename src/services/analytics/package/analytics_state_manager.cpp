/*
 * Keeps the pipeline's state and its queued events on disk: one state file in a root folder, and
 * one file for each event, named by its id, in a cache folder. The constructor starts from fresh
 * states and then loads the saved one over them. Saving an event makes the folders, trims the
 * queue if it is at its hard limit, and then writes. `_storedEventCount` saves a folder scan at
 * each save; a negative value means that nothing was counted yet, and afterwards `SaveEvent` and
 * `DeleteEvent` adjust it. File errors go to the log's exception sink.
 */
#include "services/analytics/package/analytics_state_manager.h"

#include <algorithm>

#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "services/analytics/package/analytics_exceptions.h"
#include "services/analytics/package/custom_analytics_settings.h"

namespace Tvn {

using Engine::Format;
using Engine::Json;
namespace fs = std::filesystem;

namespace {

// Everything else keeps its default: no user id, not dirty, no session ended.
CustomAnalyticsPersistentState FreshPersistentState() {
    return {.FirstSeen = Engine::Time::UtcNow()};
}

// Each run begins with its own session id and with `UserIdRevision` at 0.
CustomAnalyticsRuntimeState FreshRuntimeState() {
    return {.LastFlushTime = Engine::Time::UtcNow(), .SessionId = NewAnalyticsGuid()};
}

}  // namespace

// `_cache` is built from `_root`, so the class has to declare `_root` first. Both states are
// filled before the body runs, because loading may replace the one and change the other.
AnalyticsStateManager::AnalyticsStateManager(const CustomAnalyticsSettings& settings)
    : _settings(settings),
      _root(settings.GetPersistentDataPath() / PersistentRootPath),
      _cache(_root / EventCachePath),
      _persistentState(FreshPersistentState()),
      _runtimeState(FreshRuntimeState()) {
    LoadPersistentState();
}

// The state file

void AnalyticsStateManager::LoadPersistentState() {
    const AnalyticsLog log = _settings.Log();
    log.Guard([&] {
        const std::optional<std::string> text = Engine::TryReadFile(StateFilePath());
        // No saved state is no error: the fresh one stays, with its `FirstSeen` of now.
        if (!text) {
            return;
        }
        log.Write(AnalyticsLogType::Log, Format("AnalyticsStateManager.LoadPersistentState: load state from '{0}': {1}",
                                                StateFilePath().string(), *text));
        // A state that cannot be read leaves the fresh one, which the next save writes over it.
        _persistentState = CustomAnalyticsPersistentState::FromJson(Json::Parse(*text));
        // Has to follow the assignment, since it reads the loaded dirty mark. If parsing throws,
        // it is skipped along with the assignment.
        PostLoadPersistentStateUnsafe();
    });
}

void AnalyticsStateManager::PostLoadPersistentStateUnsafe() {
    if (_persistentState.IsUserIdDirty) {
        // Uploads of this run carry a new revision, so the receiver sees that the identities moved.
        _settings.Log().Write(AnalyticsLogType::Log,
                              "AnalyticsStateManager.PostLoadPersistentStateUnsafe: bump "
                              "UserIdRevision because UserId dirty marker was loaded");
        // From 0 to 1 in a new run. The dirty mark itself stays set here.
        _runtimeState.UserIdRevision += 1;
    }
}

void AnalyticsStateManager::SavePersistentState() {
    const AnalyticsLog log = _settings.Log();
    if (!EnsureFolder(_root, _isRootFolderEnsured)) {
        return;
    }
    log.Guard([&] {
        const std::string text = _persistentState.ToJson().ToString();
        log.Write(AnalyticsLogType::Log, Format("AnalyticsStateManager.SavePersistentState: save state to '{0}': {1}",
                                                StateFilePath().string(), text));
        try {
            Engine::WriteFile(StateFilePath(), text);
        } catch (const Engine::FileError&) {
            // The folder may have gone since it was made. Clearing the flag lets the next save
            // create it again; this save is not repeated, and the rethrow takes the error to the
            // guard.
            _isRootFolderEnsured = false;
            throw;
        }
    });
}

// Remembers a success in `isEnsured`, so later calls do not touch the disk. A failure is logged
// and leaves the flag false, so the next call tries again.
bool AnalyticsStateManager::EnsureFolder(const fs::path& folder, bool& isEnsured) {
    if (isEnsured) {
        return true;
    }
    _settings.Log().Guard([&] {
        fs::create_directories(folder);
        // Set whenever the call above did not throw; its result would be false for a folder that
        // exists already.
        isEnsured = true;
    });
    return isEnsured;
}

// The event files

std::vector<Engine::Guid> AnalyticsStateManager::GetPersistedEvents() const {
    std::vector<Engine::Guid> ids;
    _settings.Log().Guard([&] {
        // Before the first event is saved there may be no folder, which counts as an empty queue.
        if (!fs::is_directory(_cache)) {
            return;
        }
        // The order of the entries is unspecified, so a caller that needs the oldest first has to
        // sort. If the walk throws, the ids found up to then are still returned.
        for (const fs::directory_entry& entry : fs::directory_iterator(_cache)) {
            const std::string name = entry.path().filename().string();
            // Only the exact form that this class writes: a set-aside file or a readme is no event.
            const std::optional<Engine::Guid> id = Engine::Guid::TryParse(name);
            if (id && id->ToString() == name) {
                ids.push_back(*id);
            }
        }
        _settings.Log().Write(
            AnalyticsLogType::Log,
            Format("AnalyticsStateManager.GetPersistedEvents: found {0} persisted events", ids.size()));
    });
    return ids;
}

std::optional<AnalyticsEventState> AnalyticsStateManager::LoadEvent(const Engine::Guid& id) const {
    const AnalyticsLog log = _settings.Log();
    const fs::path path = EventFilePath(id);
    std::optional<AnalyticsEventState> event;
    log.Guard([&] {
        const std::optional<std::string> text = Engine::TryReadFile(path);
        if (!text) {
            return;
        }
        // Does not throw on damaged text, so that the log line is written before the reading below
        // fails.
        const std::optional<Json> json = Json::TryParse(*text);
        // The file keeps a purchase's receipt and signature; the log does not.
        const std::string shown = json ? MaskPurchaseSecrets(*json).ToString() : *text;
        log.Write(AnalyticsLogType::Log, Format("AnalyticsStateManager.LoadEvent: load event {0} from '{1}': {2}",
                                                id.ToString(), path.string(), shown));
        try {
            // Text that is not JSON becomes null here, which `FromJson` refuses, so both kinds of
            // damage end in the same `catch`.
            event = AnalyticsEventState::FromJson(json.value_or(Json()));
        } catch (const std::exception&) {
            // Moves the file out of the way first; the rethrow then lets the guard report the
            // cause, and the caller gets an empty optional.
            SetAside(path);
            throw;
        }
    });
    return event;
}

void AnalyticsStateManager::SetAside(const fs::path& path) const {
    // Kept for a person to look at, and never listed, loaded or sent again.
    std::error_code error;
    // With the suffix the name is no longer a plain id, so `GetPersistedEvents` passes over it.
    // The `error_code` forms do not throw file errors, which would replace the exception that
    // `LoadEvent` is about to pass on.
    fs::rename(path, fs::path(path) += DamagedSuffix, error);
    if (error) {
        // If the file cannot be renamed it is deleted, so that it does not come up again at each
        // load.
        fs::remove(path, error);
    }
}

void AnalyticsStateManager::SaveEvent(const Engine::Guid& id, const AnalyticsEventState& event) {
    const AnalyticsLog log = _settings.Log();
    // Without both folders the event is not written; `EnsureFolder` has logged the reason.
    if (!EnsureFolder(_root, _isRootFolderEnsured) || !EnsureFolder(_cache, _isCacheFolderEnsured)) {
        return;
    }
    // Before the write, so that the new event cannot be among those removed.
    EnsureEventQueueCapacity();
    const fs::path path = EventFilePath(id);
    log.Write(AnalyticsLogType::Log,
              Format("AnalyticsStateManager.SaveEvent: save event {0} to '{1}'", id.ToString(), path.string()));
    log.Guard([&] {
        // Asked after the trim, which may have deleted the file of this very event.
        const bool existed = fs::exists(path);
        try {
            // In one step, so that a kill leaves the old file or the new one and never half of it.
            Engine::WriteFile(path, event.ToJson().ToString());
        } catch (const Engine::FileError&) {
            // Clearing this flag alone is enough, because `create_directories` also makes the
            // parent folders.
            _isCacheFolderEnsured = false;
            throw;
        }
        // Rewriting an event, as after a failed upload, does not change the number of files.
        if (!existed && _storedEventCount >= 0) {
            _storedEventCount += 1;
        }
    });
}

void AnalyticsStateManager::DeleteEvent(const Engine::Guid& id) {
    const fs::path path = EventFilePath(id);
    _settings.Log().Write(
        AnalyticsLogType::Log,
        Format("AnalyticsStateManager.DeleteEvent: delete event {0} from '{1}'", id.ToString(), path.string()));
    _settings.Log().Guard([&] {
        std::error_code error;
        // For a file that is already gone this returns false without an error, so a second delete
        // leaves the count alone.
        const bool removed = fs::remove(path, error);
        if (error) {
            // Thrown only to reach the guard, which hands it to the exception sink.
            throw fs::filesystem_error("cannot delete the event file", path, error);
        }
        // Stops at 0, because a negative count would mean "not counted yet".
        if (removed && _storedEventCount >= 1) {
            _storedEventCount -= 1;
        }
    });
}

// The hard limit

void AnalyticsStateManager::EnsureEventQueueCapacity() {
    if (_storedEventCount < 0) {
        _storedEventCount = static_cast<int>(GetPersistedEvents().size());
    }
    const int limit = _settings.QueueSizeHardLimit;
    if (_storedEventCount < limit) {
        return;
    }
    // Makes room for the new event and for `HardLimitTrimSize` more, so that the next saves need
    // no trim. With a limit of 1000, a trim size of 100 and 1000 stored, 0 + 100 + 1 = 101 go, 899
    // stay, and the new event makes 900. The `min` matters when the trim size is larger than the
    // queue.
    const int toRemove = std::min(_storedEventCount - limit + _settings.HardLimitTrimSize + 1, _storedEventCount);
    const std::string message =
        Format("QueueSizeHardLimit reached ({0} events stored), should remove {1} outdated events", _storedEventCount,
               toRemove);
    _settings.Log().Write(AnalyticsLogType::Warning, "AnalyticsStateManager.EnsureEventQueueCapacity: " + message);
    // Reported but not thrown, so the save goes on.
    _settings.Log().Exception(QueueOverflowException(message));
    RemoveOldestFileEntries(toRemove);
}

void AnalyticsStateManager::RemoveOldestFileEntries(int count) {
    const AnalyticsLog log = _settings.Log();
    // By the time stored in each file: the file system's creation time cannot be relied on, and a retry rewrites the
    // file of an old event.
    std::vector<std::pair<Engine::DateTime, Engine::Guid>> byTime;
    for (const Engine::Guid& id : GetPersistedEvents()) {
        // One guard for each file: an event that cannot be read is reported and left out of the
        // list, and the others are still sorted.
        log.Guard([&] {
            const Json json = Json::Parse(Engine::ReadFile(EventFilePath(id)));
            byTime.emplace_back(AnalyticsEventState::FromJson(json).EventTime, id);
        });
    }
    // Compares the times only; events of the same time keep the order in which they were listed.
    std::ranges::stable_sort(byTime, {}, &std::pair<Engine::DateTime, Engine::Guid>::first);
    // Keeps the oldest. The `min` stops `resize` from adding blank entries when fewer than `count`
    // could be read.
    byTime.resize(std::min(byTime.size(), static_cast<size_t>(count)));
    log.Write(AnalyticsLogType::Warning,
              Format("AnalyticsStateManager.RemoveOldestFileEntries: found {0} outdated events", count));
    for (const auto& [time, id] : byTime) {
        log.Write(AnalyticsLogType::Log, Format("AnalyticsStateManager.RemoveOldestFileEntries: remove outdated event "
                                                "'{0}'",
                                                id.ToString()));
        // Also lowers `_storedEventCount`, so no new scan is needed.
        DeleteEvent(id);
    }
    log.Write(AnalyticsLogType::Warning,
              Format("AnalyticsStateManager.RemoveOldestFileEntries: {0} outdated events removed", byTime.size()));
}

}  // namespace Tvn

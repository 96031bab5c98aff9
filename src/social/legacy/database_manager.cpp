/*
 * Logs a registered user in to the server and sends queued queries one at a time. A single routine
 * does both: it waits for the network, logs in, retries after a delay on failure, resolves the
 * promise of the api and then stays in the sending loop until `Dispose` stops it. Signals fill the
 * queue at any time, also before the log-in, and a query leaves it on success or when the server
 * answers that it is not found.
 */
#include "social/legacy/database_manager.h"

#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "social/legacy/database_query_signal.h"

namespace Game {

namespace {

constexpr int NotFoundStatus = 404;

// An exception pointer shows its type only when rethrown, so `error` must not be null. Failures of
// other types give false, which keeps the query in the queue.
bool IsNotFound(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AsyncWebRequest::NotFoundException& notFound) {
        return notFound.Status == NotFoundStatus;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string DatabaseManager::URL() {
    return Configs::Get().BvBackendUrl;
}

void DatabaseManager::Construct() {
    MovePasswordOutOfSave();
}

void DatabaseManager::MovePasswordOutOfSave() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    if (!save.HasUserPasswordInClear()) {
        return;
    }
    // The password is stored anew before the clear entry goes, and one save covers both steps.
    // Without a password the clear entry is still removed, so later runs return early above.
    if (const std::optional<std::string> password = save.GetUserPassword()) {
        save.SetUserPassword(*password);
    }
    save.RemoveUserPasswordInClear();
    _saveManager->Save();
}

void DatabaseManager::Initialize() {
    _signalBus->Subscribe(this, &DatabaseManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &DatabaseManager::AddQuery);
    StartConnectWithServer(0);
}

void DatabaseManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    _connection.Stop();
}

void DatabaseManager::AddQuery(const DatabaseQuerySignal& signal) {
    _queries.push_back(signal.Query);
}

void DatabaseManager::StartConnectWithServer(float delay) {
    _connection = _asyncManager->StartRoutine(ConnectWithServer(delay).EndsWith(this));
}

Routine DatabaseManager::ConnectWithServer(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    Log::Trace(GameLogTag::Manager, "DatabaseManager: Connect to server: " + URL());
    co_await Until{[this] { return _networkManager->IsNetworkAvailability(); }};
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const std::string login = save.GetUserLogin().value_or("");
    if (save.IsUserRegister()) {
        const Promise<std::shared_ptr<ServerApi>> logIn =
            ServerApi::FromLoginPassword(*_asyncManager, URL(), login, save.GetUserPassword().value_or(""));
        logIn.IgnoreRejection();
        co_await Until{[logIn] { return logIn.IsDone(); }};
        if (!logIn.IsResolved()) {
            Log::Trace(GameLogTag::Manager,
                       "DatabaseManager: Connect to server failed: " + MessageOf(logIn.GetError()));
            // The retry is a new routine held by `_connection`, so `Dispose` can stop it during
            // the delay; this one ends here.
            StartConnectWithServer(ReconnectDelay);
            co_return;
        }
        Log::Trace(GameLogTag::Manager, "DatabaseManager: Connect to server succeed for registered user: " + login);
        _api = logIn.GetResult();
        // Set before the promise is resolved, so that whoever waits for the api gets it with the
        // game manager in place.
        _api->SetGameManager(&*_gameManager);
    } else {
        Log::Trace(GameLogTag::Manager, "DatabaseManager: Connect to server succeed but user is not registered");
    }
    // Passed at once after a log-in. Without a registered user the routine rests here until `_api`
    // is set, and queries pile up in the queue meanwhile.
    co_await Until{[this] { return _api != nullptr; }};
    Log::Trace(GameLogTag::Manager, "DatabaseManager: Resolving api promise. User: " + login);
    _apiPromise.Resolve(_api);
    co_await SendQueries();
}

Routine DatabaseManager::SendQueries() {
    while (true) {
        co_await Until{[this] { return _networkManager->IsNetworkAvailability(); }};
        if (_queries.empty()) {
            co_await NextFrame{};
            continue;
        }
        // Held here, since a success takes it off the queue.
        const std::shared_ptr<Query> query = _queries.front();
        const Promise<> sent = _api->SendQuery(*query);
        // A query that fails otherwise than by "not found" stays at the front, which keeps the
        // order: with A and B queued, A is sent again before B has its turn.
        sent.Then(this, [this, query] { RemoveQuery(query); }).Catch([this, query](const std::exception_ptr& error) {
            OnQueryFailed(query, error);
        });
        co_await Until{[sent] { return sent.IsDone(); }};
        // Leaves at least a frame between two sends, so that a query failing at once is not
        // repeated within the same frame.
        co_await NextFrame{};
    }
}

void DatabaseManager::OnQueryFailed(const std::shared_ptr<Query>& query, const std::exception_ptr& error) {
    query->Wait();
    // The server will never know such a query; any other failure is tried again.
    if (IsNotFound(error)) {
        RemoveQuery(query);
    }
}

void DatabaseManager::RemoveQuery(const std::shared_ptr<Query>& query) {
    // Compares pointers, not contents: a query queued twice as the same object goes from both
    // places, while an equal but separate one stays.
    std::erase(_queries, query);
}

void DatabaseManager::OnGameStateChanged(const GameStateChangedSignal& /*signal*/) {
    if (!_apiPromise.IsPending()) {
        return;
    }
    const Promise<std::shared_ptr<ServerApi>> abandoned = _apiPromise;
    // Replaced before the reject below, so that a handler which asks for the api again finds the
    // fresh promise, the one that `ConnectWithServer` will resolve. A promise already settled is
    // kept across changes of state.
    _apiPromise = {};
    abandoned.IgnoreRejection();
    abandoned.Reject("Auto reject while changing state.");
}

}  // namespace Game

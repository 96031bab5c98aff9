#pragma once

#include <deque>
#include <memory>

#include "backend/legacy/server_api.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/async/routine.h"

namespace Game {

class AsyncManager;
class GameManager;
class ISaveManager;
class NetworkManager;
struct DatabaseQuerySignal;
struct GameStateChangedSignal;

/// The connection to the older server for a player who had an account there: it logs in when the game starts,
/// offers the logged-in handle as a promise, and sends queued queries one at a time, in order.
///
///     _signalBus->Fire(DatabaseQuerySignal{std::make_shared<Query>(EQueryType::PassLevel, "user/pass_level",
///     fields)});
///
/// The account's password lives in the protected credential store, never in the save or a log.
class DatabaseManager final : public Service, public IInitializable, public IDisposable {
public:
    /// Seconds between failed log-ins.
    static constexpr float ReconnectDelay = 10;

    /// The older server's address, a setting of the build.
    static std::string URL();

    void Initialize() override;
    void Dispose() override;

    /// Resolves with the handle once logged in; until then a change of game state rejects it and puts a new one in
    /// its place. Without an account it never resolves.
    Promise<std::shared_ptr<ServerApi>> GetAPIAsync() const { return _apiPromise; }
    bool IsConnected() const { return _api != nullptr; }
    void AddQuery(const DatabaseQuerySignal& signal);
    size_t CountQueries() const { return _queries.size(); }

private:
    void Construct() override;
    /// A password that an older version left in the save goes to the protected store.
    void MovePasswordOutOfSave();
    void StartConnectWithServer(float delay);
    Routine ConnectWithServer(float delay);
    Routine SendQueries();
    void OnQueryFailed(const std::shared_ptr<Query>& query, const std::exception_ptr& error);
    void RemoveQuery(const std::shared_ptr<Query>& query);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Promise<std::shared_ptr<ServerApi>> _apiPromise;
    std::shared_ptr<ServerApi> _api;
    std::deque<std::shared_ptr<Query>> _queries;
    RoutineHandle _connection;

    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<NetworkManager> _networkManager;
    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
};

}  // namespace Game

/*
 * Lets a test script which workers a level has and check registration calls, without creating
 * workers. Left unscripted, the answers agree with an empty level: no worker is found, counts are
 * 0 and lists are empty.
 */
#pragma once

#include <gmock/gmock.h>

#include "map/workers/i_worker_manager.h"

namespace Testing {

class MockWorkerManager : public Game::IWorkerManager {
public:
    using Type = Game::EWorkerType;
    using Workers = std::vector<Game::IWorker*>;

    MOCK_METHOD(void, RegisterWorker, (Game::IWorker&), (override));
    MOCK_METHOD(void, TryUnregisterWorker, (Game::IWorker&), (override));
    MOCK_METHOD(void, RemoveWorker, (Game::IWorker&), (override));
    MOCK_METHOD(bool, IsWorkerRegister, (const Game::IWorker&), (const, override));
    MOCK_METHOD(Game::WorkerFacade*, CreateWorker, (const Engine::Template&, int), (override));
    MOCK_METHOD(bool, HasWorker, (Type), (const, override));
    // Null by default, so code under test must cope with no worker or the test must script one.
    MOCK_METHOD(Game::IWorker*, GetWorker, (Type), (const, override));
    // Told from the overload above by its number of arguments, so wildcards work in both.
    MOCK_METHOD(Game::IWorker*, GetWorker, (Type, Game::EWorkerState), (const, override));
    MOCK_METHOD(Game::IWorker*, GetFreeWorker, (Type), (const, override));
    MOCK_METHOD(int, GetWorkerCount, (Type), (const, override));
    MOCK_METHOD(Workers, GetAllWorkers, (Game::ESubLevelType), (const, override));
    MOCK_METHOD(Workers, GetAllWorkersOnAllSubLevel, (), (const, override));
    MOCK_METHOD(bool, HasWorkers, (Type, int), (const, override));
    // This overload and the one with a float below both take three arguments, so an expectation
    // with wildcards must type at least one of the last two.
    MOCK_METHOD(bool, HasWorkers, (Type, Game::EWorkerState, int), (const, override));
    MOCK_METHOD(bool, HasFreeWorkers, (Type, int), (const, override));
    MOCK_METHOD(bool, HasWorkers, (Type, int, float), (const, override));
    MOCK_METHOD(Game::IWorker*, GetAnyNearestWorker, (Type, Engine::Vector3), (const, override));
    MOCK_METHOD(Game::IWorker*, GetNearestWorker, (Type, Engine::Vector3), (const, override));
    MOCK_METHOD(Game::IWorker*, GetNearestWorkerWithoutSpeedBoost, (Type, Engine::Vector3), (const, override));
    MOCK_METHOD(Game::IWorker*, GetPriorityWorker, (Type, float, const Game::ITaskTarget&, const Workers&),
                (const, override));
};

}  // namespace Testing

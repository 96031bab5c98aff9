/*
 * Lets a test script the task manager and check the calls made to it, without a queue, workers or
 * a level. A call with no expectation or default action returns the zero value of its type: false,
 * a null task or an empty list. A test must therefore open up the checks that its code relies on.
 */
#pragma once

#include <gmock/gmock.h>

#include "map/tasks/i_task_manager.h"

namespace Testing {

class MockTaskManager : public Game::ITaskManager {
public:
    using Workers = std::vector<Game::IWorker*>;
    using Target = const Game::ITaskTarget&;

    // The override marks tie each mock to the interface: when a signature changes there, this
    // class stops compiling instead of quietly mocking nothing.
    MOCK_METHOD(bool, TryPushTask, (Game::ITaskTarget&, bool, bool), (override));
    MOCK_METHOD(bool, TryPushManyWorkerTask, (Game::ITaskTarget&), (override));
    MOCK_METHOD(bool, TryPushDropTask, (Game::ITaskTarget&, Game::IWorker&), (override));
    MOCK_METHOD(bool, TryPushRedropTask, (Game::ITaskTarget&), (override));
    MOCK_METHOD(bool, TryPushFastTask, (Game::ITaskTarget&), (override));
    MOCK_METHOD(bool, TryCancelTask, (Game::ITaskTarget&, bool), (override));
    MOCK_METHOD(void, SetTaskStatus, (Game::Task&, Game::ETaskStatus), (override));
    MOCK_METHOD(void, SetTaskPriority, (Game::Task&, Game::ETaskPriority), (override));
    // Null unless scripted, which reads as no task for this target.
    MOCK_METHOD(std::shared_ptr<Game::Task>, GetTaskForTarget, (Target), (const, override));
    MOCK_METHOD(std::shared_ptr<Game::Task>, GetTaskForWorker, (const Game::IWorker&), (const, override));
    MOCK_METHOD(std::shared_ptr<Game::Task>, GetManyWorkerTask, (Target), (const, override));
    MOCK_METHOD(std::vector<std::shared_ptr<Game::Task>>, GetCurrentTasks, (), (const, override));
    MOCK_METHOD(bool, IsHaveAnyRunningTasks, (), (const, override));
    MOCK_METHOD(Game::ETaskManagerMode, GetMode, (), (const, override));
    MOCK_METHOD(bool, CheckAbilityCreateTask, (Game::ITaskTarget&), (override));
    MOCK_METHOD(bool, IsMulticlickAvailableForWorker, (Game::EWorkerType), (const, override));
    // Mind the sense of the default: false here says that the target already has a task.
    MOCK_METHOD(bool, CheckTaskNotDuplicated, (Target), (const, override));
    MOCK_METHOD(bool, CheckWorkerTypeAvailable, (Target), (const, override));
    MOCK_METHOD(bool, CheckRequireResources, (Target), (const, override));
    MOCK_METHOD(bool, CheckRequireResourcesWithPrediction, (Target), (const, override));
    MOCK_METHOD(bool, CheckOnResourceType, (Target, Game::EResourceType), (const, override));
    MOCK_METHOD(Workers, CheckFreeWorkerAvailable, (Target, const Workers&), (const, override));
    MOCK_METHOD(Workers, CheckFreeWorkerAvailableWithoutPrediction, (Target), (const, override));
    MOCK_METHOD(Workers, GetBusyWorkersAvailableWithoutPrediction, (Target), (const, override));
    MOCK_METHOD(Workers, CheckPathAvailableWithPrediction, (Target, const Workers&), (const, override));
    MOCK_METHOD(Workers, CheckBlockedPathHome, (Target, const Workers&), (const, override));
    // This name is mocked twice with two arguments each. A bare wildcard as the second argument is
    // ambiguous, so an expectation has to give its type, a worker pointer here or a way point
    // below.
    MOCK_METHOD(bool, CheckPathAvailable, (Target, const Game::IWorker*), (const, override));
    MOCK_METHOD(bool, CheckWorkerPathHomeAvailable, (Target), (const, override));
    MOCK_METHOD(bool, CheckWorkerPathAvailable, (Target), (const, override));
    MOCK_METHOD(bool, CheckPathAvailable, (Target, const Game::WayPoint&), (const, override));
    MOCK_METHOD(bool, CheckPathAvailableFromBuild, (Target, Target), (const, override));
};

}  // namespace Testing

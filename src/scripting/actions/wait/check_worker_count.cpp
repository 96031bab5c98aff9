/*
 * Compares the level's worker count with a threshold on entry and sends one of two events.
 */
#include "scripting/actions/wait/check_worker_count.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "level/vocabulary/level_enums.h"
#include "map/workers/i_worker_manager.h"

namespace Game {

namespace {

const GraphActionType<CheckWorkerCount> checkWorkerCountType;

}  // namespace

void CheckWorkerCount::Describe(Fields& fields) {
    fields("WorkersCount", WorkersCount);
    fields("SendTrueEvent", SendTrueEvent);
    fields("SendFalseEvent", SendFalseEvent);
}

void CheckWorkerCount::SetOption(DiContainer& container) {
    _workerManager = container.TryResolve<IWorkerManager>();
}

void CheckWorkerCount::OnEnter() {
    const int count = _workerManager ? _workerManager->GetWorkerCount(EWorkerType::Worker) : 0;
    // Reaching the threshold is enough: with WorkersCount 2, one worker sends the false event and
    // two send the true one. Without a manager the count is 0, which still meets the default
    // threshold of 0.
    SendEvent(count < WorkersCount ? SendFalseEvent : SendTrueEvent);
}

}  // namespace Game

/*
 * Shows a bubble at a scene object's position and picks its look from the worker named in the
 * latest context signal. Listening starts in SetOption, not on entry, so a signal fired before the
 * script reaches this action still counts. OnEnter then skips, finishes or hands over to
 * ShowBubble.
 */
#include "scripting/actions/comics/open_comics_bubble_in_position.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "scripting/comics/worker_comics_context_signal.h"
#include "workers/worker.h"

namespace Game {

namespace {

const GraphActionType<OpenComicsBubbleInPosition> openComicsBubbleInPositionType;

}  // namespace

void OpenComicsBubbleInPosition::Describe(Fields& fields) {
    fields("LockitId", LockitId);
    fields("Position", Position);
    fields("Align", Align);
    fields("WorkerSpeaks", WorkerSpeaks);
}

void OpenComicsBubbleInPosition::SetOption(DiContainer& container) {
    ComicsBubbleAction::SetOption(container);
    // A script that two binders serve gets its services twice; it listens once all the same.
    if (_signalBus) {
        _signalBus->Unsubscribe<WorkerComicsContextSignal>(this);
    }
    _signalBus = &container.GetSignalBus();
    _signalBus->Subscribe(this, &OpenComicsBubbleInPosition::OnWorkerComicsContext);
}

void OpenComicsBubbleInPosition::Dispose() {
    ComicsBubbleAction::Dispose();
    if (_signalBus) {
        _signalBus->Unsubscribe<WorkerComicsContextSignal>(this);
    }
    _signalBus = nullptr;
    // Forgotten along with the subscription, so no pointer to a worker is kept past Dispose.
    _speakingWorker = nullptr;
}

void OpenComicsBubbleInPosition::OnWorkerComicsContext(const WorkerComicsContextSignal& signal) {
    _speakingWorker = signal.Worker;
}

void OpenComicsBubbleInPosition::OnEnter() {
    // A missing line is treated like a skipped bubble, so the script moves on instead of showing
    // an empty one.
    if (IsSkipping() || !HasLine(LockitId)) {
        SkipBubble();
        return;
    }
    SceneObject* position = Position.Get(Variables());
    if (!position) {
        Finish();
        return;
    }
    if (WorkerSpeaks) {
        const SceneObject* speaker = _speakingWorker ? _speakingWorker->GetSceneObject() : nullptr;
        // A speaker named Worker0 gives 1; another name, or no speaker yet, gives 2. Without
        // WorkerSpeaks the skin keeps its initial 0.
        _skin = speaker && speaker->GetName() == FirstWorkerName ? 1 : 2;
    }
    ShowBubble(LockitId, position->GetPosition(), Align, _skin, true);
}

}  // namespace Game

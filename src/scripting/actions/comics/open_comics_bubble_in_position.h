#pragma once

#include "engine/graph/graph_param.h"
#include "scripting/actions/comics/comics_bubble_action.h"

namespace Game {

struct WorkerComicsContextSignal;

/// A speech bubble at a place on the map, and the script waits until it hides. With `WorkerSpeaks`, it takes the look
/// of the worker that last finished a piece of work.
///
///     - OpenComicsBubbleInPosition: {LockitId: comics.level1.bridge, Position: ../Objects/bridge}
class OpenComicsBubbleInPosition final : public ComicsBubbleAction {
public:
    /// The speaker of the first home looks different from the others.
    static constexpr char FirstWorkerName[] = "Worker0";

    std::string LockitId;
    GraphParam<SceneObject*> Position;
    BubbleAlign Align = BubbleAlign::UpRight;
    bool WorkerSpeaks = false;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

private:
    void OnWorkerComicsContext(const WorkerComicsContextSignal& signal);

    SignalBus* _signalBus = nullptr;
    IWorker* _speakingWorker = nullptr;
    int _skin = 0;
};

}  // namespace Game

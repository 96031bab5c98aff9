/*
 * Places a bubble over the worker at a given index among those of one kind in the current
 * sub-level, or over a home when the index is out of range. OnEnter gathers the speakers, sets
 * everyone's pose and passes the place to ShowBubble. The poses last until the base class releases
 * the workers as the bubble hides.
 */
#include "scripting/actions/comics/open_comics_bubble_on_worker.h"

#include "core/logging/log.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/graph/graph_param.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

const GraphActionType<OpenComicsBubbleOnWorker> openComicsBubbleOnWorkerType;

}  // namespace

void OpenComicsBubbleOnWorker::Describe(Fields& fields) {
    fields("WorkerType", WorkerType);
    fields("Index", Index);
    fields("LockitId", LockitId);
    fields("Align", Align);
    fields("Animation", Animation);
}

void OpenComicsBubbleOnWorker::SetOption(DiContainer& container) {
    ComicsBubbleAction::SetOption(container);
    _gameManager = container.TryResolve<GameManager>();
}

void OpenComicsBubbleOnWorker::Dispose() {
    ComicsBubbleAction::Dispose();
    _gameManager = nullptr;
}

int OpenComicsBubbleOnWorker::GetSkin(EWorkerType type, int index) {
    if (type != EWorkerType::Worker) {
        return 0;
    }
    return index == 0 ? 1 : 2;
}

bool OpenComicsBubbleOnWorker::IsLevelOver() const {
    // Without a game manager the level counts as being played, so the bubble is still shown.
    const GameState state = _gameManager ? _gameManager->GetCurrentState() : GameState::Gameplay;
    return state == GameState::GameOver || state == GameState::Victory;
}

// Keeps the order of GetSubLevelWorkers, and Index counts within this filtered list, not among all
// workers.
std::vector<IWorker*> OpenComicsBubbleOnWorker::GetSpeakers() const {
    std::vector<IWorker*> speakers;
    for (IWorker* worker : GetSubLevelWorkers()) {
        if (worker->GetWorkerType() == WorkerType) {
            speakers.push_back(worker);
        }
    }
    return speakers;
}

void OpenComicsBubbleOnWorker::StrikePoses(IWorker* speaker) const {
    // Everyone goes idle first, the speaker included, and the speaker's own animation follows; the
    // other way round, idle would overwrite it. With a null speaker the second cast yields null
    // and all stay idle.
    for (IWorker* worker : GetSubLevelWorkers()) {
        if (auto* facade = dynamic_cast<WorkerFacade*>(worker)) {
            facade->EnableComics(EComicsAnim::Idle);
        }
    }
    if (auto* facade = dynamic_cast<WorkerFacade*>(speaker)) {
        facade->EnableComics(Animation);
    }
}

Vector3 OpenComicsBubbleOnWorker::Above(Vector3 position, float height) const {
    // Only an UpRight bubble is lifted: with a height of 2.2, a position of (3, 1, 0) becomes (3,
    // 3.2, 0). Other alignments use the position itself.
    return Align == BubbleAlign::UpRight ? position + Vector3(0, height, 0) : position;
}

void OpenComicsBubbleOnWorker::OnEnter() {
    // A bubble reached after victory or defeat is skipped too, which also releases the workers'
    // poses.
    if (IsLevelOver() || IsSkipping() || !HasLine(LockitId)) {
        SkipBubble();
        return;
    }
    const int index = Index.Get(Variables());
    const std::vector<IWorker*> speakers = GetSpeakers();
    if (speakers.empty()) {
        Log::TraceErrorFormat(GameLogTag::Behaviour, "{0}: Worker {1} with index {2} no found!!!",
                              "OpenComicsBubbleOnWorker", WorkerType, index);
        Finish();
        return;
    }
    // The skin follows the requested index even if no such worker exists, so index 2 among two
    // ordinary workers still gives skin 2.
    const int skin = GetSkin(WorkerType, index);
    // With two speakers, index 1 takes the second one, while 2 or -1 goes on to the home below.
    if (index >= 0 && index < static_cast<int>(speakers.size())) {
        IWorker* speaker = speakers[index];
        StrikePoses(speaker);
        ShowBubble(LockitId, Above(speaker->GetSceneObject()->GetPosition(), WorkerBubbleHeight), Align, skin, true);
        return;
    }
    // Fewer workers of the kind than the script counted on: the line comes from their home.
    StrikePoses(nullptr);
    // The list is known not to be empty here, so front() is valid. If the building is missing or
    // is no Component, the first worker's own position serves instead.
    const auto* home = dynamic_cast<const Component*>(speakers.front()->GetWorkerProviderBuilding());
    const Vector3 at = home ? home->Object().GetPosition() : speakers.front()->GetSceneObject()->GetPosition();
    // Unlike the bubble over a worker, this one does not wait for a pause to end.
    ShowBubble(LockitId, Above(at, HomeBubbleHeight), Align, skin, false);
}

}  // namespace Game

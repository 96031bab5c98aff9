#pragma once

#include "level/vocabulary/level_enums.h"
#include "scripting/actions/comics/comics_bubble_action.h"
#include "workers/handlers/comics_controller.h"

namespace Game {

class GameManager;

/// A speech bubble over a worker of a kind, who strikes a pose while the others stand idle; the script waits until
/// it hides. Without that many workers of the kind, the bubble stands over the first one's home.
///
///     - OpenComicsBubbleOnWorker: {WorkerType: Worker, Index: 1, LockitId: comics.level1.tired, Animation: Sad}
class OpenComicsBubbleOnWorker final : public ComicsBubbleAction {
public:
    static constexpr float WorkerBubbleHeight = 2.2f;
    static constexpr float HomeBubbleHeight = 1.2f;

    EWorkerType WorkerType = EWorkerType::Worker;
    GraphParam<int> Index = 0;
    std::string LockitId;
    BubbleAlign Align = BubbleAlign::UpRight;
    EComicsAnim Animation = EComicsAnim::Idle;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

    /// 1 for the first worker of the ordinary kind, 2 for the other ordinary workers, 0 for every other kind.
    static int GetSkin(EWorkerType type, int index);

private:
    bool IsLevelOver() const;
    std::vector<IWorker*> GetSpeakers() const;
    void StrikePoses(IWorker* speaker) const;
    Vector3 Above(Vector3 position, float height) const;

    GameManager* _gameManager = nullptr;
};

}  // namespace Game

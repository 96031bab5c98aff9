#pragma once

#include "engine/async/routine.h"
#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"
#include "ui/level/comics/comics_bubble_window.h"

namespace Game {

class AsyncManager;
class GamePauseManager;
class GameWindowManager;
class ISaveManager;
class IWorker;
class LocalizationSystem;
class SubLevelManager;
class WorkerManager;

/// What the two speech-bubble actions of a level script share: a bubble shows a line and the action waits until it
/// hides. Consecutive bubbles of a state form a run; once the player skips one bubble, the rest of its run finishes
/// at once, and the last of the run lets the next run play again. Its subscriptions end with it.
class ComicsBubbleAction : public GraphAction, public Owner, public ITutorialProvider, public IComicsBubble {
public:
    ~ComicsBubbleAction() override;

    void SetOption(DiContainer& container) override;
    void Dispose() override;

protected:
    using BubbleAlign = ComicsBubbleWindow::BubbleAlign;

    /// The player skips the run.
    bool IsSkipping() const;
    bool HasLine(const std::string& key) const;
    /// No bubble follows this one in its state.
    bool IsLastOfRun() const;
    /// Finishes as a skipped bubble does: the workers leave their poses at once.
    void SkipBubble();
    /// The workers of the sub-level that the camera shows.
    std::vector<IWorker*> GetSubLevelWorkers() const;
    /// Shows the bubble, after any pause when `waitForPlay`, and finishes when it hides.
    void ShowBubble(const std::string& key, Vector3 position, BubbleAlign align, int skin, bool waitForPlay);

    GameWindowManager* _gameWindowManager = nullptr;
    WorkerManager* _workerManager = nullptr;
    GamePauseManager* _gamePauseManager = nullptr;
    ISaveManager* _saveManager = nullptr;
    AsyncManager* _asyncManager = nullptr;
    SubLevelManager* _subLevelManager = nullptr;
    LocalizationSystem* _localizationSystem = nullptr;

private:
    static Routine Show(std::weak_ptr<ComicsBubbleAction*> self, ComicsBubbleWindow::WindowParams params,
                        bool waitForPlay);
    /// The bubble hid, for whatever reason.
    void OnBubbleHidden();
    void ClearSkipAtTheEndOfTheRun();

    RoutineHandle _show;
    /// The bubble's callback and the show routine outlive neither the action nor its services.
    std::shared_ptr<ComicsBubbleAction*> _self;
};

}  // namespace Game

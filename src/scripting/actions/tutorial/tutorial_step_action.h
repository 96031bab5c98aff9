#pragma once

#include <functional>
#include <string>

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"
#include "ui/framework/windows/window.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

class GameManager;
class GameWindowManager;
class LocalizationSystem;

/// What every tutorial step of a script shares: the key of its text, the level's window manager, and the done action
/// that the tutorial window calls when the step hides, which finishes the action.
///
/// A step whose target is missing shows nothing and never finishes, so that the script waits in that state.
class TutorialStepAction : public GraphAction, public ITutorialProvider, public Owner {
public:
    /// The key of the step's text; empty for none.
    GraphParam<std::string> FSMMessage;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;

protected:
    /// The services of a member beside the window manager.
    virtual void ResolveServices(DiContainer& /*container*/) {}
    virtual void DropServices() {}

    std::string Message() const { return FSMMessage.Get(Variables()); }
    /// A fresh done action for this entry of the state. It does nothing once the action is gone.
    void PrepareDone();
    const std::function<void()>& GetDone() const { return _done; }
    void ShowStep(WindowArgs args);
    /// The kinds that show on the HUD, without an object of the map.
    static bool IsWithoutTarget(TutorialWindow::EState kind);
    /// The key is listed among the tutorials to skip, or the language lacks it.
    static bool IsSkipped(const std::string& key, const GameManager& gameManager,
                          const LocalizationSystem& localizationSystem);

    GameWindowManager* _gameWindowManager = nullptr;

private:
    std::function<void()> _done;
};

}  // namespace Game

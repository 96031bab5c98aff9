#include <algorithm>

#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/level/tutorial/tutorial_window.h"
#include "ui/menu/tutorial/menu_tutorial_window.h"

namespace Game {

namespace {

// Enough for every window that a screen can stack, each closed by back or by one of its controls.
constexpr int MostSteps = 40;
// A scene switch, with its cover, takes a few seconds at most.
constexpr double StepSeconds = 1;

/// The windows that the player sees now, of every manager, less the toasts that take no input.
std::vector<IWindow*> ShowingWindows(DiContainer& project) {
    std::vector<IWindow*> showing = project.Resolve<WindowManager>().GetShowingWindows();
    const auto add = [&showing](WindowManager* manager) {
        if (manager) {
            std::ranges::copy(manager->GetShowingWindows(), std::back_inserter(showing));
        }
    };
    add(project.Resolve<MenuWindowManagerMirror>().GetManager());
    add(project.Resolve<GameWindowManagerMirror>().GetManager());
    std::erase_if(showing, [](IWindow* window) { return dynamic_cast<FastMessageWindow*>(window) != nullptr; });
    return showing;
}

/// A lesson is part of the screen that it teaches: it leads on by a tap on the screen beneath, and may hold the level
/// still until then.
bool IsLesson(IWindow* window) {
    return dynamic_cast<TutorialWindow*>(window) || dynamic_cast<MenuTutorialWindow*>(window);
}

/// Where a player plainly goes on: the home screen, or a level that runs, with nothing over it but a lesson.
bool IsAtRest(DiContainer& project) {
    const GameState state = project.Resolve<GameManager>().GetCurrentState();
    const std::vector<IWindow*> windows = ShowingWindows(project);
    const auto* pause = project.TryResolve<GamePauseManager>();
    const bool isRunning = !pause || !pause->IsPaused() || !windows.empty();
    return (state == GameState::Menu || (state == GameState::Gameplay && isRunning)) &&
           std::ranges::all_of(windows, IsLesson);
}

std::string DescribeScreen(DiContainer& project) {
    std::vector<std::string> windows;
    for (IWindow* window : ShowingWindows(project)) {
        const auto* component = dynamic_cast<Component*>(window);
        windows.push_back(component ? component->Object().GetPath() : "a window");
    }
    return Format("{0} with {1}", EnumName(project.Resolve<GameManager>().GetCurrentState()),
                  windows.empty() ? "no window" : Join(windows, ", "));
}

/// The window that lies over the others: the newest in the queue of every manager that shows.
IWindow* FindTopWindow(DiContainer& project) {
    const std::vector<IWindow*> windows = ShowingWindows(project);
    const std::vector<WindowData>& queue = project.Resolve<WindowQueueManager>().WindowQueue();
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry) {
        if (IWindow* window = entry->Window.Get(); window && std::ranges::find(windows, window) != windows.end()) {
            return window;
        }
    }
    return windows.empty() ? nullptr : windows.back();
}

/// The controls of the top window, or of the whole screen when no window shows, such as the comic's.
std::vector<Vector2> ControlsOnTop(DiContainer& project) {
    const auto* top = dynamic_cast<Component*>(FindTopWindow(project));
    const std::string prefix = top ? top->Object().GetPath() + "/" : "";
    std::vector<Vector2> controls;
    for (const VisibleObject& object : VisibleObjects::List()) {
        if (object.TapPoint && object.Path.starts_with(prefix)) {
            controls.push_back(*object.TapPoint);
        }
    }
    if (controls.empty()) {
        controls.push_back(Screen::Size() * 0.5f);
    }
    return controls;
}

/// Presses back, as a player who wants out does first; where that changes nothing, taps the controls of the top window
/// one after another. Fails when neither reaches the home screen or a running level.
Routine FindWayOut(ScriptLine line) {
    line.ExpectCount(0);
    std::string before;
    size_t tapped = 0;
    for (int step = 0; step < MostSteps; ++step) {
        co_await RealSeconds(StepSeconds);
        DiContainer* project = Scenes::GetProjectContainer();
        if (!project || !project->TryResolve<GameManager>()) {
            continue;
        }
        if (IsAtRest(*project)) {
            co_return;
        }
        const GameState state = project->Resolve<GameManager>().GetCurrentState();
        if (state == GameState::Empty || state == GameState::LevelLoading || state == GameState::BoosterApplying) {
            continue;
        }
        // The level waits for the first tap on its map, which starts the clock.
        if (state == GameState::PreGameplay && ShowingWindows(*project).empty()) {
            co_await Gestures::Tap(Screen::Size() * 0.5f);
            continue;
        }
        const std::string screen = DescribeScreen(*project);
        if (screen != before) {
            before = screen;
            tapped = 0;
            InputQueue::TapKey(Key::Escape);
            co_await Gestures::Settle();
            continue;
        }
        const std::vector<Vector2> controls = ControlsOnTop(*project);
        co_await Gestures::Tap(controls[tapped++ % controls.size()]);
    }
    throw ScriptError(Format("no way out of {0}", DescribeScreen(*Scenes::GetProjectContainer())));
}

const ScriptCommand wayOutCommand("way-out", "", &FindWayOut);

}  // namespace

}  // namespace Game

#pragma once

#include <optional>

#include "engine/application/desktop_window.h"
#include "engine/application/quit_signals.h"
#include "engine/runtime/runtime.h"
#include "engine/script/script_file.h"

namespace Engine {

struct Application;
struct CommandLine;

/// Brings the engine up as the options ask, and steps its frames. Its destruction is the orderly quit.
class MainLoop {
public:
    MainLoop(const Application& application, const CommandLine& options);

    /// Until the game, the window or a signal asks to quit, or the script ends. Throws when a command fails.
    void Run();

private:
    void RunFrame();
    /// Begins the next command if the last is over, and answers whether a frame should follow.
    bool FeedScript();

    QuitSignals _signals;
    std::optional<ScriptFile> _script;
    std::optional<DesktopWindow> _window;
    Runtime _runtime;
};

}  // namespace Engine

/*
 * Starts an X server as a child process, learns its display number from its output, and prefixes
 * commands so that they run there.
 */
#include "tests/support/virtual_display.h"

#include <stdexcept>

#include "engine/data/strings.h"

namespace Testing {

// `-displayfd 1` lets the server choose a free display and write its number to standard output
// once it is ready. Standard error is dropped so that nothing mixes with the number, and `exec`
// replaces the shell, so stopping the child stops the server itself.
VirtualDisplay::VirtualDisplay()
    : _server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset 2>/dev/null"}) {
    if (!_server.WaitForOutput("\n")) {
        throw std::runtime_error("Xvfb did not start");
    }
    // Output of "99" and a line break becomes ":99".
    _name = ":" + Engine::Trim(_server.GetOutput());
}

std::vector<std::string> VirtualDisplay::Wrap(std::vector<std::string> command) const {
    // The two variables are removed because either could lead a program to another display than
    // this one.
    command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + _name});
    return command;
}

bool VirtualDisplay::Operate(std::string_view words) const {
    // The words are split at spaces, so no single argument can contain one.
    return ChildProcess(Wrap(Engine::Split("xdotool " + std::string(words), ' '))).Finish() == 0;
}

}  // namespace Testing

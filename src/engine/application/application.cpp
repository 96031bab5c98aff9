#include "engine/application/application.h"

#include <csignal>

#include <fmt/format.h>

#include "engine/application/main_loop.h"

namespace Engine {

int Application::Run(int argc, const char* const* argv) const {
    // A peer that hangs up is an error to handle where it happens, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const CommandLine options = CommandLine::Parse({argv + 1, argv + argc});
        if (options.WantsHelp) {
            fmt::print("{}", CommandLine::GetHelp(Name));
        } else if (options.WantsVersion) {
            fmt::print("{} {}\n", Title, Version);
        } else {
            MainLoop loop(*this, options);
            Start(options);
            loop.Run();
        }
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", Name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", Name, error.what());
        return 1;
    }
}

}  // namespace Engine

#include "engine/application/application.h"

#include <csignal>

#include <fmt/format.h>

#include "engine/application/main_loop.h"
#include "engine/device/resident_memory.h"

namespace Engine {

int Application::Run(int argc, const char* const* argv) const {
    // A peer that hangs up is an error to handle where it happens, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // The driver's, the server's and the network's threads would each keep a heap of their own, holding what they
    // freed beside what they still use: over fifty levels some 10 MB, differently from run to run. With two heaps the
    // first thread shared its own with others, and a frame's logic took longer.
    constexpr int Heaps = 4;
    ResidentMemory::LimitHeaps(Heaps);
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

/*
 * Opens links in the user's own program and tells listeners about it. A link has to pass the
 * prefix and character check, then Http::Resolve, and only then is the opener started.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/runtime/runtime.h"

namespace Engine {

namespace {

constexpr std::array LinkPrefixes = {"http://",      "https://",       "mailto:",           "market://",     "amzn://",
                                     "itms-apps://", "macappstore://", "ms-windows-store:", "steam://store/"};

struct OpenedLinks final : Subsystem {
    Event<std::string> Opened;
};

bool IsAllowedLink(std::string_view url) {
    return std::ranges::any_of(LinkPrefixes, [&](const char* prefix) { return url.starts_with(prefix); }) &&
           std::ranges::none_of(url, [](unsigned char character) { return std::iscntrl(character); });
}

/// The link is one argument of a program that is started directly, so no shell ever parses it.
bool LaunchOpener(std::string url) {
    std::string program = "xdg-open";
    // The arguments must be writable, which is why both strings are local copies, and the list has
    // to end with a null pointer.
    const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    // A browser outlives the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    // Zero means that the opener was started, not that it managed to show the link.
    const bool isLaunched = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (isLaunched) {
        // Without a wait the finished opener would remain as a zombie process. The detached thread
        // does the waiting so the game is not held up, and copies the process number because this
        // function returns first.
        std::thread([process] { waitpid(process, nullptr, 0); }).detach();
    }
    return isLaunched;
}

}  // namespace

bool Device::OpenLink(std::string_view url) {
    const std::optional<std::string> target = IsAllowedLink(url) ? Http::Resolve(url) : std::nullopt;
    // A headless run stops before LaunchOpener yet counts as a success, so the event still fires.
    if (!target || !(Runtime::Options().IsHeadless || LaunchOpener(*target))) {
        Console::Warning("Cannot open the link " + std::string(url));
        return false;
    }
    // Listeners get the link as the caller gave it, not the resolved target.
    OnLinkOpened().Invoke(std::string(url));
    return true;
}

Event<std::string>& Device::OnLinkOpened() {
    return Runtime::Get<OpenedLinks>().Opened;
}

}  // namespace Engine

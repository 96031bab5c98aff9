/*
 * Groups the runtime platform into mobile, desktop and web, and reads options from the process's
 * command line. The argument list is read again for each query, so nothing is cached or shared
 * between calls.
 */
#include "core/platform/platform_detector.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/data/format.h"
#include "engine/data/strings.h"

namespace Tvn {
namespace {

using Game::RuntimePlatform;

/// Where the system lists them; empty where it does not.
std::vector<std::string> ProcessArguments() {
    // Where the file does not exist the stream fails to open, the text stays empty and so does the
    // list.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Each argument ends with a zero byte, so a plain split would leave an empty piece after the
    // last one. Skipping empties drops that, and with it an argument that was itself empty.
    return Engine::Split(text, '\0', Engine::SplitMode::SkipEmpty);
}

}  // namespace

bool PlatformDetector::IsMobileRuntimePlatform() {
    return GetPlatform() == RuntimePlatform::IPhone || GetPlatform() == RuntimePlatform::Android;
}

bool PlatformDetector::IsDesktopRuntimePlatform() {
    const RuntimePlatform platform = GetPlatform();
    return platform == RuntimePlatform::MacOS || platform == RuntimePlatform::Windows ||
           platform == RuntimePlatform::WindowsStoreX64;
}

bool PlatformDetector::IsWebRuntimePlatform() {
    return GetPlatform() == RuntimePlatform::Web;
}

std::string CommandLineUtils::GetArgument(std::string_view name) {
    const std::string flag = "-" + std::string(name);
    const std::vector<std::string> arguments = ProcessArguments();
    const auto found = std::ranges::find(arguments, flag);
    // The end test comes first because stepping past end() is undefined.
    if (found == arguments.end() || std::next(found) == arguments.end()) {
        throw std::invalid_argument(Engine::Format("Can't find argument '{0}' in command line!", flag));
    }
    // Taken as it stands: for "-a -b", asking for "a" gives "-b".
    return *std::next(found);
}

bool CommandLineUtils::IsBatchMode() {
    const std::vector<std::string> arguments = ProcessArguments();
    return std::ranges::find(arguments, "-batchmode") != arguments.end();
}

}  // namespace Tvn

/*
 * Answers questions about the build from the shared Configs: the store flags decide whether it
 * counts as desktop, the Platform value decides its name.
 */
#include "core/platform/game_platform_helper.h"

#include "core/context/configs.h"

namespace Game {

// Looks at store flags, not at Platform, so a MacOS value alone does not make this true.
bool GamePlatformHelper::IsDesktopPlatform() {
    const Configs& configs = Configs::Get();
    return configs.IsMicrosoft || configs.IsSteam || configs.IsGPGS;
}

std::string GamePlatformHelper::GetPlatform(bool isForAnalytics) {
    switch (Configs::Get().Platform) {
        case RuntimePlatform::MacOS:
            return "MacOS";
        case RuntimePlatform::Windows:
        case RuntimePlatform::WindowsStoreX86:
        case RuntimePlatform::WindowsStoreX64:
        case RuntimePlatform::WindowsStoreArm:
            return isForAnalytics ? "Win" : "PC";
        case RuntimePlatform::IPhone:
            return isForAnalytics ? "IOS" : "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::Web:
            return "Web";
        case RuntimePlatform::Editor:
            break;
    }
    // Reached by Editor and by a value that has no case.
    return "Unknown";
}

}  // namespace Game

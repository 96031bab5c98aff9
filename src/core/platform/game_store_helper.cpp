#include "core/platform/game_store_helper.h"

#include "core/context/configs.h"

namespace Game {

std::string GameStoreHelper::GetStore(bool isAbbreviated) {
    const Configs& configs = Configs::Get();
    if (configs.IsAppStore) {
        return isAbbreviated ? "AS" : "App Store";
    }
    if (configs.IsGoogle) {
        return isAbbreviated ? "GP" : "Google Play";
    }
    if (configs.IsMicrosoft) {
        return isAbbreviated ? "MS" : "Microsoft Store";
    }
    if (configs.IsAmazon) {
        return "Amazon";
    }
    if (configs.IsSteam) {
        return "Steam";
    }
    if (configs.IsVK) {
        return "VK";
    }
    // A build for several stores at once would name the one that its purchase service reports as current; the
    // purchase service here serves the one store of its build and reports none, so such a build names no store.
    return "Unknown";
}

}  // namespace Game

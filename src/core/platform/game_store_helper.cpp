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
    // TODO: A UDP build names the store that the purchase service reports as current, once there is one.
    return "Unknown";
}

}  // namespace Game

/*
 * Answers at once when the pack is loaded, else asks the pack manager for the next one and, when
 * that needs a download, checks the network and the free space before opening the loading window.
 */
#include "ui/menu/events/strike5_pack_check.h"

#include "content/network/network_manager.h"
#include "content/packs/level_pack_type.h"
#include "content/packs/pack_manager.h"
#include "content/services/content_error_dialog.h"
#include "content/services/free_space_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/loading/loading_pack_window.h"

namespace Game {

EStrike5PackCheck CheckStrike5Pack(const Strike5PackServices& services, int loadingLevel) {
    PackManager& packs = *services.Packs;
    if (packs.IsLoadedCurrentLevelPack(EPackType::Strike5)) {
        return EStrike5PackCheck::Loaded;
    }
    switch (packs.TryLoadNextLevelPack(EPackType::Strike5)) {
        case ECheckingPackState::Load:
            // The network comes first, so a device that lacks both network and room shows only the
            // network error.
            if (!services.Network->IsNetworkAvailability()) {
                ShowContentError(*services.GlobalWindows, "ui.common.error.network");
                return EStrike5PackCheck::Missing;
            }
            if (!services.FreeSpace->HasFreeSpace()) {
                ShowContentError(*services.GlobalWindows, "ui.common.error.no_free_space");
                return EStrike5PackCheck::Missing;
            }
            // The call does not wait for the pack, so the caller has to ask again later.
            services.MenuWindows->Show<LoadingPackWindow>({loadingLevel, LevelPackType::EventsLevels});
            return EStrike5PackCheck::Downloading;
        case ECheckingPackState::Complete:
        case ECheckingPackState::None:
            break;
    }
    // These states open no loading window, so a second look after the attempt decides between
    // Loaded and Missing.
    return packs.IsLoadedCurrentLevelPack(EPackType::Strike5) ? EStrike5PackCheck::Loaded : EStrike5PackCheck::Missing;
}

}  // namespace Game

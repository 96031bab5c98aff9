/*
 * Measures free space on the device and answers whether a download fits. Both checks share
 * GetFreeMegabytes and skip it on desktop. Between Initialize and Dispose it also listens for
 * failed downloads and reports them.
 */
#include "content/services/free_space_manager.h"

#include "content/services/content_error_dialog.h"
#include "core/logging/log.h"
#include "core/platform/game_platform_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/device/device.h"
#include "level/states/game_manager.h"

namespace Game {

namespace {

constexpr int64_t BytesPerMegabyte = int64_t{1} << 20;
constexpr std::string_view NoAccess = "FreeSpaceManager: Can't access to available space.";

}  // namespace

void FreeSpaceManager::Construct() {
    if (GamePlatformHelper::IsDesktopPlatform()) {
        Log::Trace(GameLogTag::Manager, NoAccess);
        return;
    }
    if (const std::optional<int64_t> free = GetFreeMegabytes()) {
        Log::TraceFormat(GameLogTag::Manager, "FreeSpaceManager: Available free space on device: {0} mb", *free);
    } else {
        Log::Trace(GameLogTag::Manager, NoAccess);
    }
}

void FreeSpaceManager::Initialize() {
    _signalBus->Subscribe<SpaceErrorSignal>(this, &FreeSpaceManager::OnSpaceError);
}

void FreeSpaceManager::Dispose() {
    _signalBus->Unsubscribe<SpaceErrorSignal>(this);
}

bool FreeSpaceManager::HasFreeSpace() const {
    if (GamePlatformHelper::IsDesktopPlatform()) {
        return true;
    }
    const std::optional<int64_t> free = GetFreeMegabytes();
    // The count is rounded down, so 10.9 free megabytes read as 10 and fail; 11 pass.
    return !free || *free > MinFreeMegabytes;
}

bool FreeSpaceManager::IsEnoughSpace(int64_t bytes) const {
    if (GamePlatformHelper::IsDesktopPlatform()) {
        return true;
    }
    const std::optional<int64_t> free = GetFreeMegabytes();
    // The need keeps its fraction while the free space is rounded down, so the check errs towards
    // refusing: 5.5 needed against 5.9 free compares 5.5 with 5.
    const float needed = static_cast<float>(bytes) * (1.0f / static_cast<float>(BytesPerMegabyte));
    // An unknown amount is logged as 0, though the answer is then true.
    Log::TraceFormat(GameLogTag::Manager, "FreeSpaceManager: Need space: {0} mb, available space: {1} mb", needed,
                     free.value_or(0));
    return !free || needed < static_cast<float>(*free);
}

void FreeSpaceManager::OnSpaceError() {
    Log::TraceError(GameLogTag::Manager, "FreeSpaceManager: No free space on device");
    // Outside the menu the error goes to the log only.
    if (_gameManager->GetCurrentState() == GameState::Menu) {
        ShowContentError(*_windowManager, "ui.common.error.no_free_space");
    }
}

std::optional<int64_t> FreeSpaceManager::GetFreeMegabytes() {
    const std::optional<int64_t> bytes = Device::GetFreeBytes();
    if (!bytes) {
        return std::nullopt;
    }
    return *bytes / BytesPerMegabyte;
}

}  // namespace Game

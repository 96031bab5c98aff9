/*
 * Answers questions about the machine and controls its clipboard and screen saver. A single
 * DeviceState, fetched through Runtime, decides between the real system and stored values. In a
 * headless run the SDL calls are skipped and what was set is simply read back.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include "engine/runtime/runtime.h"
#include "engine/storage/data_directory.h"

namespace Engine {

namespace {

struct DeviceState final : Subsystem {
    // This must stay the first member, since the initializers of Facts and IsFreeSpaceMeasured
    // read it.
    bool IsReal = !Runtime::Options().IsHeadless;
    DeviceFacts Facts = IsReal ? DeviceFacts::Detect() : DeviceFacts();
    bool IsFreeSpaceMeasured = IsReal;
    // 8 GiB, reported as long as free space is not measured and nothing has overridden it.
    std::optional<std::int64_t> FreeBytes = std::int64_t{8} << 30;
    std::string Clipboard;
    bool IsScreenKeptAwake = false;
};

}  // namespace

DeviceFacts& Device::Facts() {
    return Runtime::Get<DeviceState>().Facts;
}

std::optional<std::int64_t> Device::GetFreeBytes() {
    if (const auto& device = Runtime::Get<DeviceState>(); !device.IsFreeSpaceMeasured) {
        return device.FreeBytes;
    }
    std::error_code error;
    const auto available = static_cast<std::int64_t>(std::filesystem::space(DataDirectory::Open(), error).available);
    return error ? std::nullopt : std::optional(available);
}

void Device::OverrideFreeBytes(std::optional<std::int64_t> bytes) {
    auto& device = Runtime::Get<DeviceState>();
    // From here on the disk is not asked again, even if `bytes` is empty; GetFreeBytes then
    // returns nothing, as when the system does not tell.
    device.IsFreeSpaceMeasured = false;
    device.FreeBytes = bytes;
}

void Device::SetClipboard(std::string text) {
    auto& device = Runtime::Get<DeviceState>();
    if (device.IsReal) {
        SDL_SetClipboardText(text.c_str());
    }
    device.Clipboard = std::move(text);
}

std::string Device::GetClipboard() {
    if (const auto& device = Runtime::Get<DeviceState>(); !device.IsReal) {
        return device.Clipboard;
    }
    // SDL hands over ownership of this text, which has to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetScreenKeptAwake(bool isKeptAwake) {
    auto& device = Runtime::Get<DeviceState>();
    device.IsScreenKeptAwake = isKeptAwake;
    if (device.IsReal) {
        isKeptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

bool Device::IsScreenKeptAwake() {
    return Runtime::Get<DeviceState>().IsScreenKeptAwake;
}

}  // namespace Engine

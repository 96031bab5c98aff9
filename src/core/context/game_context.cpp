#include "core/context/game_context.h"

#include "core/context/composite_extended_logger.h"
#include "core/context/configs.h"
#include "core/context/host_context.h"
#include "core/context/log_initializer.h"
#include "core/enums/enum_settings.h"
#include "core/logging/log.h"
#include "core/storage/preferences_storage.h"
#include "engine/data/enum.h"
#include "engine/device/device.h"
#include "engine/runtime/runtime.h"

namespace Game {

const Tvn::ProjectContextRegistration<GameContext> gameContextRegistration;

namespace {

Tvn::EnumSettings CreateEnumSettings() {
    Tvn::EnumSettings settings;
    settings.ShortcutsPath = "Assets/Game/Utils/Enums/Shortcuts/";
    return settings;
}

/// In this order, before the first use of any of them.
struct GameContextStatics final : Subsystem {
    std::optional<Tvn::VersionInfo> Version = Tvn::VersionInfo::FromString(Configs::Get().Version.Version);
    Tvn::CompositeExtendedLogger Logger;
    Tvn::EnumSettings EnumSettings = CreateEnumSettings();
    Tvn::PreferencesStorage DeviceStorage;
};

GameContextStatics& Statics() {
    return Runtime::Get<GameContextStatics>();
}

}  // namespace

struct GameContextHolder final : Subsystem {
    GameContext Instance;
};

GameContext::GameContext()
    : _hostContext(&HostContext::Instance()),
      _requestManager(*_hostContext, LogInitializer::LogCallback(LogTag::Web), LogInitializer::LogExceptionCallback()) {
}

const std::optional<Tvn::VersionInfo>& GameContext::Version() {
    return Statics().Version;
}

const EnumTable* GameContext::LogTags() {
    return &EnumTableOf<GameLogTag::Value>();
}

Tvn::CompositeExtendedLogger& GameContext::Logger() {
    return Statics().Logger;
}

const Tvn::EnumSettings& GameContext::EnumSettings() {
    return Statics().EnumSettings;
}

Tvn::IDeviceStorage& GameContext::DeviceStorage() {
    return Statics().DeviceStorage;
}

std::string GameContext::GetDeviceId() {
    return Device::GetId();
}

GameContext& GameContext::Get() {
    return Runtime::Get<GameContextHolder>().Instance;
}

}  // namespace Game

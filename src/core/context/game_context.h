#pragma once

#include <functional>
#include <memory>

#include "core/context/project_context.h"
#include "core/prelude.h"
#include "core/serialization/game_json_serializer.h"
#include "core/web/web_request_manager.h"

namespace Engine {
class EnumTable;
}

namespace Tvn {
class AnalyticsFacade;
class CompositeExtendedLogger;
class IDeviceStorage;
}  // namespace Tvn

namespace Game {

class HostContext;

/// What the game tells the core library, and the services that the game keeps for the whole run beside its
/// containers. Everything is made on first use in a run, so that the logger, this context and the enum factories
/// can ask each other in any order.
class GameContext final : public Tvn::IProjectContext {
public:
    static constexpr const char* LogRoot = "_AUTOBUILD_LOGS";

    /// The build's version text, as four numbers.
    static const std::optional<Tvn::VersionInfo>& Version();
    /// `GameLogTag`.
    static const EnumTable* LogTags();
    /// Empty: nothing in the game adds a logger yet.
    static Tvn::CompositeExtendedLogger& Logger();
    static const Tvn::EnumSettings& EnumSettings();
    static Tvn::IDeviceStorage& DeviceStorage();
    static std::string GetDeviceId();

    /// The one instance.
    static GameContext& Get();

    HostContext& GetHostContext() const { return *_hostContext; }
    /// Carries its requests on the host.
    Tvn::WebRequestManager& RequestManager() { return _requestManager; }
    const GameJsonSerializer& JsonSerializer() const { return _jsonSerializer; }

    /// The maker's analytics package, made on first use from the build's settings.
    Tvn::AnalyticsFacade& Analytics();
    /// The product-analytics provider answers these from when it exists; until then both answer false.
    void SetAnalyticsQuestions(std::function<bool()> isFirstTier, std::function<bool()> isTargetCountry);

private:
    friend struct GameContextHolder;

    GameContext();
    ~GameContext();

    HostContext* _hostContext;
    Tvn::WebRequestManager _requestManager;
    GameJsonSerializer _jsonSerializer;
    std::function<bool()> _isFirstTier;
    std::function<bool()> _isTargetCountry;
    std::unique_ptr<Tvn::AnalyticsFacade> _analytics;
};

}  // namespace Game

#pragma once

#include <string>

#include "analytics/i_amplitude_analytics_system.h"
#include "analytics/providers/generic/generic_analytics_system.h"

namespace Tvn {
class AnalyticsFacade;
}

namespace Game {

class AnalyticsGlobalContext;
class ISaveManager;

/// The provider that hands the game's analytics to the maker's package, which sends them on to the product-analytics
/// service and to the maker's own receiver. It alone gets the whole catalogue, every user property and the crash
/// reports; revenue and user properties pass the country-tier cut-off untouched.
class AmplitudeAnalyticsSystem final : public GenericAnalyticsSystem, public IAmplitudeAnalyticsSystem {
public:
    /// The provider made last, or null before the first one and after it is gone.
    static AmplitudeAnalyticsSystem* Instance();

    void Construct() override;

    bool IsFirstTier() const;
    /// The United States, Canada, Australia and Great Britain.
    bool IsPlayerInAnalyticTargetCountry() const;

    /// Both forms pass the cut-off.
    void LogEvent(const std::string& eventName, const Engine::Json& parameters) override;
    void LogEvent(const std::string& eventName, const Engine::Json* parameters) override {
        GenericAnalyticsSystem::LogEvent(eventName, parameters);
    }
    void UpdateUserProperties(const Engine::Json& properties) override;
    void AdRewardedVideoWatched(const AdSignal& adSignal, int count) override;
    void SaleEnabled(const std::string& name, const std::string& productId) override;
    void LogException(const std::exception& exception) override;
    void ExceptionOccured(const std::string& type, const std::string& condition, const std::string& stacktrace,
                          const std::string& hash) override;
    void LogRevenue(const RevenueEventData& revenueEventData) override;
    void LevelAchieved(int /*levelNumber*/) override {}
    void SetCrashlyticsCustomKey(const std::string& /*key*/, const std::string& /*value*/) override {}

protected:
    void LogEventInternal(const std::string& eventName, const Engine::Json* parameters) override;

private:
    Tvn::AnalyticsFacade* _analytics = nullptr;
    Inject<AnalyticsGlobalContext> _analyticsGlobalContext;
    /// Absent where only the catalogue is composed; no country is then a target.
    InjectOptional<ISaveManager> _saveManager;
};

}  // namespace Game

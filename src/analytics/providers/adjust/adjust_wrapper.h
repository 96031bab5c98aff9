#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "engine/container/inject.h"

namespace Services {
class IAdjustSdk;
}

namespace Game {

/// The attribution account of the Google store's builds.
struct AdjustSettings {
    std::string AdjustToken;  ///< Never written to the log.
    bool IsDevMode = false;   ///< The sandbox, and every line of the kit in the log.
};

/// The attribution kit of the Google store's Android builds, started once when it is made. On any other build it
/// stays off for the run, and every call only writes its line to the log.
class AdjustWrapper final : public Service {
public:
    // The account's event tokens.
    static constexpr const char* LevelUpEventToken = "q7lv2u";
    static constexpr const char* LookAdvEventToken = "w3ad8k";
    static constexpr const char* PurchaseEventToken = "p5rc4m";
    /// Milestones by the number of the level reached.
    static const std::map<int, std::string>& LevelCompleteTokens();

    static constexpr const char* SessionLevelMaxParameter = "level_max";
    static constexpr const char* LevelUpLevelParameter = "level";
    static constexpr const char* PurchaseOrderNameParameter = "order_name";
    static constexpr const char* PurchaseOrderIdParameter = "order_id";

    bool IsInitialized() const { return _isInitialized; }

    void LogEvent(const std::string& token);
    void LogEvent(const std::string& token, const std::string& parameterId, const std::string& parameterValue);
    void SetSessionParameter(const std::string& param, const std::string& value);
    /// "level_max" is the number less one.
    void SetLevelMaxIndex(int levelNumber);
    void LogLevelUp(int levelIndex);
    void LogLookAdv();
    void LogRevenue(const std::string& productId, float amount, const std::string& receipt,
                    const std::string& transactionId);

private:
    void Construct() override;
    void Initialize(const std::string& adjustToken, bool isDevMode);

    bool _isInitialized = false;

    Inject<AdjustSettings> _settings;
    Inject<Services::IAdjustSdk> _adjust;
};

}  // namespace Game

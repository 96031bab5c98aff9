#pragma once

#include <optional>
#include <vector>

#include "config/liveops/booster_chest_config.h"
#include "core/prelude.h"
#include "meta/chests/chest_types.h"
#include "meta/rewards/chest_set.h"

namespace Services {
class ILiveOpsClient;
}  // namespace Services

namespace Game {

class ISaveManager;
struct AdSignal;
struct BalancyInitializedSignal;

namespace BoosterChest {

/// One entry of the booster chest (not the booster manager's settings of the same name).
struct BoosterSettings {
    float Chance = 0;  ///< Percent, 0 to 100.
    int Count = 0;
    ChestSetItemType Type = ChestSetItemType::Coin;

    BoosterSettings(ChestSetItemType type, int count, float chance) : Chance(chance), Count(count), Type(type) {}
};

}  // namespace BoosterChest

struct BoosterChestSettings {
    int AdViewsRequired = 1;
    std::vector<BoosterChest::BoosterSettings> Boosters;
    int MinAppearanceLevel = 0;

    BoosterChestSettings(int minAppearanceLevel, int adViewsRequired,
                         std::vector<BoosterChest::BoosterSettings> boosters)
        : AdViewsRequired(adViewsRequired), Boosters(std::move(boosters)), MinAppearanceLevel(minAppearanceLevel) {}

    /// Fewer than one view would open the chest for nothing, so it takes at least one.
    int ViewsRequired() const { return std::max(AdViewsRequired, 1); }
};

/// The chest that rewarded ads fill: from its minimum level every rewarded ad shown adds a point to the saved score,
/// and a full chest holds one booster or bonus, drawn from the live-ops service's configuration. Without that
/// configuration there is no booster chest.
class BoosterChestManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The configuration in use; none until the live-ops service delivers one that holds an entry.
    const std::optional<BoosterChestSettings>& GetBoosterChestSettings() const { return _settings; }
    void SetBoosterChestSettings(std::optional<BoosterChestSettings> settings) { _settings = std::move(settings); }

    bool IsBoosterChestAvailable() const;
    /// One item; empty without a configuration.
    std::vector<ChestSetItem> GetBoosterChest() const;
    static std::vector<BoosterChest::BoosterSettings> GenerateBoosterSettings(
        const std::vector<BoosterChestContent>& contents);
    /// Nothing for a kind that the chest cannot hold.
    static std::optional<ChestSetItemType> ToChestItemType(LiveOpsBoosterType booster);

    void Initialize() override;
    void Dispose() override;

private:
    void OnBalancyInitialized(const BalancyInitializedSignal& signal);
    void OnAd(const AdSignal& signal);

    std::optional<BoosterChestSettings> _settings;

    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<Services::ILiveOpsClient> _liveOpsClient;
};

}  // namespace Game

#pragma once

#include "core/prelude.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// A booster won by watching an advertisement on a level's briefing.
struct BoosterPromoPair {
    BoosterType Key = BoosterType::None;
    int Value = 0;  ///< The level.

    bool operator==(const BoosterPromoPair&) const = default;
    void Describe(Fields& fields);
};

/// The saved record of the boosters won by advertisements.
struct BoosterPromoSettings {
    std::optional<std::vector<BoosterPromoPair>> promoBoosters;  ///< In the order they were won; pairs may repeat.

    void Describe(Fields& fields);
};

/// Remembers, for the whole run, which boosters were won by advertisements and for which level. It starts empty;
/// the briefing hands it the saved record.
///
///     _promoHandler->SetPromoBooster(BoosterType::QuickResources, level);
///     for (BoosterType type : _promoHandler->GetPromoBoosters(level + 1)) { ... }
class BoosterPromoHandler final : public Service {
public:
    using Settings = BoosterPromoSettings;

    void SetPromoBooster(BoosterType boosterType, int level);
    bool CheckPromoBooster(BoosterType boosterType, int level) const;
    bool CheckPromoBooster(int level) const;
    std::vector<BoosterType> GetPromoBoosters(int level) const;
    /// The first equal pair; announced only when there was one.
    void RemovePromoBooster(BoosterType boosterType, int level);
    bool IsEmptyPromoBoosters() const;

    const Settings& GetSettings() const { return _settings; }
    /// Nothing changes for no record.
    void SetSettings(std::optional<Settings> settings);

private:
    std::vector<BoosterPromoPair>& Pairs() { return *_settings.promoBoosters; }
    const std::vector<BoosterPromoPair>& Pairs() const { return *_settings.promoBoosters; }

    Settings _settings{.promoBoosters = std::vector<BoosterPromoPair>()};

    Inject<SignalBus> _signalBus;
};

}  // namespace Game

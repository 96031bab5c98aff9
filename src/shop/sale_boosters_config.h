#pragma once

namespace Engine {
class Json;
}

namespace Game {

/// The boosters and bonuses that a sale product grants, as offer files list them.
struct SaleBoostersConfig {
    int MultifunctionalHammer = 0;
    int FireworksStrikeBonus = 0;
    int QuickResources = 0;
    int StartPack = 0;
    int Acceleration = 0;
    int SuperWorker = 0;
    int ProductionVan = 0;
    bool MultifunctionalHammerInf = false;
    bool FireworksStrikeBonusInf = false;
    bool QuickResourcesInf = false;
    bool StartPackInf = false;
    bool AccelerationInf = false;
    bool SuperWorkerInf = false;
    bool ProductionVanInf = false;

    /// Each child of the node is an array of {"type", "count", "is_infinity"}. Counts of one name add up, and the
    /// flag comes from the last entry of that name; entries without a positive count and children that cannot be
    /// read are skipped.
    static SaleBoostersConfig FromJson(const Engine::Json& node);
};

}  // namespace Game

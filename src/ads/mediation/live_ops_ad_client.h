#pragma once

#include <string>
#include <vector>

#include "ads/mediation/live_ops_ad_documents.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "engine/container/inject.h"

namespace Game {

/// The live-ops service's ad documents as the game receives them. A reference resolves to the document with that id,
/// or to nothing, at every call, so a replaced document is seen at once.
class LiveOpsAdClient final : public Service, public IInitializable {
public:
    const std::vector<LiveOps::Segmentation>& GetAdSegmentations() const;
    const std::vector<LiveOps::Configs>& GetAdConfigs() const;

    const LiveOps::Configs* FindConfig(const std::string& unnyId) const;
    const LiveOps::BoosterReward* FindBoosterReward(const std::string& unnyId) const;
    const LiveOps::ChestReward* FindChestReward(const std::string& unnyId) const;
    const LiveOps::DoubleReward* FindDoubleReward(const std::string& unnyId) const;
    const LiveOps::ExtraTimeReward* FindExtraTimeReward(const std::string& unnyId) const;
    const LiveOps::Interstitial* FindInterstitial(const std::string& unnyId) const;
    const LiveOps::LifeReward* FindLifeReward(const std::string& unnyId) const;

    /// Whether the player satisfies the condition: false for a missing condition, and true for any other while no
    /// live-ops profile of the player is loaded, which the game never has.
    bool CheckConditions(const std::string& conditionsId) const;

    /// Announces that the documents are ready.
    void Initialize() override;

private:
    const LiveOps::AdData& Data() const;

    Inject<Asset<LiveOps::AdData>> _data;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game

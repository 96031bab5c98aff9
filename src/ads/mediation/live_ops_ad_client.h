#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/live_ops_ad_documents.h"
#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "engine/container/inject.h"

namespace Services {
class ILiveOpsClient;
}  // namespace Services

namespace Game {

class BalancyManager;
struct BalancyInitializedSignal;

/// The live-ops service's ad documents as the game receives them: those that the service served last, or, until it
/// has, the copy that the build ships. A reference resolves to the document with that id, or to nothing, at every
/// call, so a document that a refresh replaced is seen at once.
class LiveOpsAdClient final : public Service, public IInitializable, public IDisposable {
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

    /// Without the live-ops service, announces that the shipped documents are ready; with it, the service's adapter
    /// announces it once the player's profile has loaded.
    void Initialize() override;
    void Dispose() override;
    /// The live-ops service's adapter announced its documents before this client was made, as it does for a scene
    /// that loads later.
    bool IsAnnouncedAlready() const;

private:
    const LiveOps::AdData& Data() const;
    void OnBalancyInitialized(const BalancyInitializedSignal& signal);

    std::optional<LiveOps::AdData> _served;

    Inject<Asset<LiveOps::AdData>> _data;
    Inject<SignalBus> _signalBus;
    InjectOptional<Services::ILiveOpsClient> _liveOpsClient;
    InjectOptional<BalancyManager> _balancyManager;
};

}  // namespace Game

#pragma once

#include <set>

#include "config/version/groups.h"
#include "core/prelude.h"

namespace Engine {
class Json;
}

namespace Game {

/// The balance that players of some acquisition campaigns and level groups get instead of their group's.
struct UaBalanceItem {
    std::optional<std::string> UaAbTestBalance;
    std::set<std::string> AfCampaign;
    std::set<GameLevelGroup> AbTestBalance;
    std::string NamePatchLevel;    ///< "patch_level_x.json", or empty for the group's file.
    std::string NamePatchStrike5;  ///< The same for the strike-five levels.
};

/// The items of "ua_balance.json", in file order.
class RemoteUaBalanceSettings {
public:
    static constexpr const char* RootNodeName = "ua_balance";

    /// Throws for a missing node or list and for a level group that is not named exactly.
    explicit RemoteUaBalanceSettings(const Engine::Json* config);

    /// The first item for both the group and the campaign; there are no wildcards.
    const UaBalanceItem* GetItem(GameLevelGroup group, const std::string& campaign) const;

private:
    static UaBalanceItem ReadItem(const Engine::Json& node);
    static std::string ReadPatchName(const Engine::Json& node);

    std::vector<UaBalanceItem> _data;
};

}  // namespace Game

/*
 * Reads the "ua_balance" list into items and finds the one that fits a player's group and
 * campaign. The JSON is checked and converted in the constructor, so the lookup works on plain
 * sets, and one bad item leaves no object at all.
 */
#include "config/remote/remote_ua_balance_settings.h"

#include <algorithm>
#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

RemoteUaBalanceSettings::RemoteUaBalanceSettings(const Json* config) {
    if (config == nullptr) {
        throw std::invalid_argument("Config parameter cannot be null. (config)");
    }
    const Json* items = config->Find(RootNodeName);
    if (items == nullptr) {
        throw std::invalid_argument("JSON structure does not contain the expected 'ua_balance' key.");
    }
    if (!items->IsArray()) {
        throw std::invalid_argument("'ua_balance' is not an array");
    }
    for (const Json& item : items->Items()) {
        _data.push_back(ReadItem(item));
    }
}

UaBalanceItem RemoteUaBalanceSettings::ReadItem(const Json& node) {
    UaBalanceItem item;
    // An absent or null member leaves the optional unset, which stays distinct from a present but
    // empty text.
    if (const Json* balance = node.Find("ua_ab_test_balance"); balance && !balance->IsNull()) {
        item.UaAbTestBalance = PatchValue::Text(*balance);
    }
    for (const std::string& campaign : PatchValue::Texts(node["af_campaign"])) {
        item.AfCampaign.insert(campaign);
    }
    for (const std::string& name : PatchValue::Texts(node["ab_test_balance"])) {
        const std::optional<GameLevelGroup> group = ParseEnum<GameLevelGroup>(name);
        if (!group || !IsDefined(*group)) {
            throw std::invalid_argument(Format("'{0}' is no level group", name));
        }
        item.AbTestBalance.insert(*group);
    }
    item.NamePatchLevel = ReadPatchName(node["name_patch_level"]);
    item.NamePatchStrike5 = ReadPatchName(node["name_patch_strike5"]);
    return item;
}

std::string RemoteUaBalanceSettings::ReadPatchName(const Json& node) {
    const std::string name = PatchValue::Text(node);
    // The name becomes part of an address and of a file on the device, so it must stay a plain name.
    const bool isPlain = std::ranges::none_of(name, [](const char character) {
        // The cast matters where char is signed: a byte such as 0xC3 from a UTF-8 letter would be
        // negative there and be refused as a control character.
        return character == '/' || character == '\\' || static_cast<unsigned char>(character) < ' ' ||
               character == '\x7f';
    });
    // An empty name must stay empty rather than become ".json", because empty selects the group's
    // file; a name like "a/b" ends the same way, without an exception.
    return name.empty() || !isPlain ? std::string() : name + ".json";
}

// List order decides when items overlap. The pointer leads into this object's own list and must
// not outlive it; null means that no item fits.
const UaBalanceItem* RemoteUaBalanceSettings::GetItem(GameLevelGroup group, const std::string& campaign) const {
    for (const UaBalanceItem& item : _data) {
        if (item.AfCampaign.contains(campaign) && item.AbTestBalance.contains(group)) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace Game

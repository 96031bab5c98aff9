/*
 * Reads the economy presets by laying each one's differences over a common base, and writes them
 * out in full. `Economics::Describe` fetches the base once and hands it to `DescribePreset` for
 * each preset.
 */
#include "shop/economy.h"

#include "engine/assets/record_asset.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"

namespace Game {

namespace {

/// Reads a preset as its differences from the base, or writes it whole.
void DescribePreset(Fields& fields, std::string_view name, Economy& preset, const Json& base) {
    if (!fields.IsReading()) {
        fields(name, preset);
        return;
    }
    Json differences;
    fields(name, differences);
    // Clears values left from an earlier read, which neither layer might overwrite. The order then
    // matters: with `PricePerOneEnergy` 50 by default, 60 in the base and 80 in the preset, the
    // result is 80; a preset that omits it gets 60.
    preset = {};
    if (base.IsObject()) {
        ReadJson(preset, base, fields.GetContext());
    }
    if (differences.IsObject()) {
        ReadJson(preset, differences, fields.GetContext());
    }
}

}  // namespace

void Economy::Describe(Fields& fields) {
    fields("Name", Name);
    fields("ClansSettings", ClansSettings);
    fields("ChestSetSettings", ChestSetSettings);
    fields("CoinSettings", CoinSettings);
    fields("PremiumMarketSettings", PremiumMarketSettings);
}

void Economics::Describe(Fields& fields) {
    Json base;
    // The base exists only while reading; written presets are already complete.
    if (fields.IsReading()) {
        fields("Base", base);
    }
    DescribePreset(fields, "Current", Current, base);
    DescribePreset(fields, "Inflation", Inflation, base);
    DescribePreset(fields, "InflationIncreased", InflationIncreased, base);
    DescribePreset(fields, "InflationDecreased", InflationDecreased, base);
    DescribePreset(fields, "InflationNew", InflationNew, base);
}

const RecordAsset<Economics> economicsAsset("settings/economy/*");

}  // namespace Game

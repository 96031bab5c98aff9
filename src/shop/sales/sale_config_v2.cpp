/*
 * Turns the JSON text of a sale file into typed sales and products, and answers questions about
 * them that the raw texts leave open. Reading runs from the top down: the file builds its sales,
 * each sale its products, and an exception at any depth abandons the whole file. Triggers,
 * duration and loop stay as the texts they were written in and are converted on each call of their
 * getters. Reading does not check that a sale makes sense; IsValid is a separate step for the
 * caller.
 */
#include "shop/sales/sale_config_v2.h"

#include <stdexcept>

#include "config/remote/patch_value.h"
#include "core/logging/log.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "shop/sales/sale_config_reading.h"

namespace Game {
namespace {

constexpr std::string_view NoValue = "-";
constexpr std::string_view DateFormat = "dd-MM-yyyy";

// "-" and the empty text both mean that a condition is not set, so GetTriggerCount counts neither.
bool IsSet(const std::string& value) {
    return !value.empty() && value != NoValue;
}

// Falls back to 0 instead of throwing: "48" gives 48, while "-" gives 0. A caller that must tell
// an unset value from a real 0 has to look at the text itself.
int WholeNumber(const std::string& text) {
    return Engine::ParseInt(text).value_or(0);
}

// Codes are lower-cased before they become keys, so "EN" and "en" are the same language and the
// second one throws.
std::map<std::string, std::string> ReadTitles(const Engine::Json& node) {
    std::map<std::string, std::string> titles;
    for (const Engine::Json& entry : node.Items()) {
        const std::string language = Engine::ToLower(PatchValue::Text(entry["language"]));
        if (!titles.emplace(language, PatchValue::Text(entry["title"])).second) {
            throw std::invalid_argument("The title of the language '" + language + "' is given twice");
        }
    }
    return titles;
}

// Hands back the node it was given, not a copy, so the result lives no longer than the argument.
const Engine::Json& RequireObject(const Engine::Json& node, std::string_view what) {
    if (!node.IsObject()) {
        throw std::invalid_argument(std::string(what) + " is not an object: " + node.ToString());
    }
    return node;
}

}  // namespace

SaleProductConfigV2 SaleProductConfigV2::FromJson(const Engine::Json& node) {
    RequireObject(node, "A sale product");
    return {.product_id = PatchValue::Text(node["product_id"]),
            .price = PatchValue::Int(node["price"]),
            .price_usd = PatchValue::Number(node["price_usd"]),
            .hard = PatchValue::Int(node["hard"]),
            .boosters_config = BoostersConfig::FromJson(node["boosters"]),
            .custom_pack_config = CustomPackConfig::FromJson(node["custom_pack_config"]),
            .discount = PatchValue::Int(node["discount"]),
            .energy = PatchValue::Int(node["energy"]),
            .custom_logo = PatchValue::Text(node["custom_logo"]),
            .custom_background = PatchValue::Text(node["custom_background"]),
            .header_custom_outline_color = PatchValue::Text(node["header_custom_outline_color"]),
            .economy = PatchValue::Text(node["economy"])};
}

SaleConfigV2 SaleConfigV2::FromJson(const Engine::Json& node) {
    RequireObject(node, "A sale");
    // Contains tells an absent ignore_max_price from a written 0. Absent gives 1, which lifts the
    // price condition, where a plain read would give 0 and impose it.
    SaleConfigV2 config{
        .name = PatchValue::Text(node["name"]),
        .titles = ReadTitles(node["titles"]),
        .countries = SaleConfigReading::NonEmptyTexts(node["countries"]),
        .currencies = SaleConfigReading::NonEmptyTexts(node["currencies"]),
        .icon = PatchValue::Text(node["icon"]),
        .custom_art = PatchValue::Text(node["custom_art"]),
        .is_custom_sale = SaleConfigReading::Bool(node["is_custom_sale"]),
        .custom_sale_config = CustomSaleConfig::FromJson(node["custom_sale_config"]),
        .min_level = PatchValue::Int(node["min_level"]),
        .max_level = PatchValue::Int(node["max_level"]),
        .trigger_date = PatchValue::Text(node["trigger_date"]),
        .trigger_coins = PatchValue::Text(node["trigger_coins"]),
        .trigger_boosts = PatchValue::Text(node["trigger_boosts"]),
        .placement = PatchValue::Text(node["placement"]),
        .duration = PatchValue::Text(node["duration"]),
        .loop = PatchValue::Text(node["loop"]),
        .non_payers_only = PatchValue::Int(node["non_payers_only"]),
        .ignore_max_price = node.Contains("ignore_max_price") ? PatchValue::Int(node["ignore_max_price"]) : 1,
        .after_loss = PatchValue::Int(node["after_loss"]),
        .infinite_sale = PatchValue::Int(node["infinite_sale"])};
    for (const Engine::Json& product : node["sale_products"].Items()) {
        config.sale_products.push_back(SaleProductConfigV2::FromJson(product));
    }
    return config;
}

// An absent min_level reads as 0 and so makes the sale invalid; the lowest accepted level is 1.
bool SaleConfigV2::IsValid() const {
    return !name.empty() && !placement.empty() && min_level > 0;
}

// A sale with after_loss 3, trigger_coins "100" and trigger_boosts "-" counts 2 when it has no
// date. The sale manager prefers higher counts, so a new kind of condition has to be added here
// too.
int SaleConfigV2::GetTriggerCount() const {
    return (after_loss > 0 ? 1 : 0) + (IsSet(trigger_coins) ? 1 : 0) + (IsSet(trigger_boosts) ? 1 : 0) +
           (IsSet(trigger_date) ? 1 : 0);
}

int SaleConfigV2::GetNeedCoins() const {
    return WholeNumber(trigger_coins);
}

int SaleConfigV2::GetNeedBoosts() const {
    return WholeNumber(trigger_boosts);
}

DateTime SaleConfigV2::GetStartDateTime() const {
    if (trigger_date == NoValue) {
        return DateTime::Min();
    }
    if (std::optional<DateTime> start = DateTime::TryParseExact(trigger_date, DateFormat)) {
        return *start;
    }
    Log::TraceErrorFormat(GameLogTag::Sale, "Wrong date format for {0}. Correct is dd-mm-yyyy. {1}", name,
                          "'" + trigger_date + "' is not a day written as " + std::string(DateFormat));
    return DateTime::Min();
}

// The minimum date is passed on without adding the duration, so a sale with no readable day has
// equal start and end and no moment lies between them. With a duration of "48" a dated sale ends
// at midnight two days after its start.
DateTime SaleConfigV2::GetEndDateTime() const {
    const DateTime start = GetStartDateTime();
    return start == DateTime::Min() ? start : start + GetDuration();
}

TimeSpan SaleConfigV2::GetDuration() const {
    return TimeSpan::FromHours(WholeNumber(duration));
}

int SaleConfigV2::GetLoop() const {
    return WholeNumber(loop);
}

std::string SaleConfigV2::ToString() const {
    return Engine::Format("name: {0} Countries: {1}, currencies: {2}, {3}", name, Engine::Join(countries, ", "),
                          Engine::Join(currencies, ", "), ignore_max_price);
}

SaleArrayV2 SaleArrayV2::FromJson(std::string_view text) {
    // The root is held by value because RequireObject returns a reference to the parsed temporary,
    // which is gone after this statement.
    const Engine::Json root = RequireObject(Engine::Json::Parse(text), "A sale file");
    SaleArrayV2 file;
    for (const Engine::Json& sale : root["sales"].Items()) {
        file.sales.push_back(SaleConfigV2::FromJson(sale));
    }
    return file;
}

bool SaleArrayV2::IsValid() const {
    // The emptiness test is needed because all_of is true for an empty list. One invalid sale
    // makes the whole file invalid.
    return !sales.empty() && std::ranges::all_of(sales, &SaleConfigV2::IsValid);
}

}  // namespace Game

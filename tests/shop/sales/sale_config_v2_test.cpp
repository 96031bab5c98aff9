/*
 * Pins down how sale files are read: which texts throw, which read but are invalid, and how
 * loosely single values are taken. Small JSON texts go through the readers for a whole file, one
 * sale and one product. Reading and validity are separate steps, so a file that reads without an
 * exception still has to be asked whether it is valid. The last test puts the served sale file
 * through the same reader and compares it with the store catalogue and the pictures beside it.
 */
#include "shop/sales/sale_config_v2.h"

#include <cmath>

#include "engine/assets/downloads/bundles.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/graphics/textures/bitmap.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

// Name, placement and a minimum level of 1 are enough for a valid sale. The cases put bad sales
// after this one to show that a single bad sale spoils the file.
constexpr std::string_view ValidSale = R"({"name": "spring", "placement": "launch", "min_level": 1})";

// Takes sales already joined by commas and does not check them, so broken text can be passed on;
// an empty text gives an empty list.
std::string FileOf(std::string_view sales) {
    return "{\"sales\": [" + std::string(sales) + "]}";
}

SaleConfigV2 ReadSale(std::string_view sale) {
    return SaleConfigV2::FromJson(Engine::Json::Parse(sale));
}

class SaleConfigV2Test : public Testing::EngineTest {};

TEST_F(SaleConfigV2Test, AFileIsValidOnlyWithSalesThatAreAllValid) {
    struct Case {
        const char* Name;
        std::string Text;
        bool IsValid;
    };
    // The minimum level case leaves the key out: an absent level reads as 0, which is below the
    // least valid level.
    const Case cases[] = {
        {"no sales key", "{}", false},
        {"no sales", FileOf(""), false},
        {"one good sale", FileOf(ValidSale), true},
        {"an empty placement", FileOf(std::string(ValidSale) + R"(, {"name": "b", "placement": "", "min_level": 1})"),
         false},
        {"a minimum level of 0", FileOf(std::string(ValidSale) + R"(, {"name": "b", "placement": "x"})"), false},
        {"no name", FileOf(R"({"placement": "launch", "min_level": 3})"), false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SaleArrayV2::FromJson(test.Text).IsValid(), test.IsValid) << test.Name;
    }
}

TEST_F(SaleConfigV2Test, AFileThatCannotBeReadFailsWhole) {
    // In order: text that breaks off, one language given twice, a number in place of a sale, and a
    // text in place of a product. "EN" and "en" clash because language codes are lowered before
    // they become keys.
    const std::string cases[] = {
        "{\"sales\": [",
        FileOf(R"({"name": "a", "titles": [{"language": "EN", "title": "A"}, {"language": "en", "title": "B"}]})"),
        FileOf("3"),
        FileOf(R"({"name": "a", "sale_products": ["sale_5"]})"),
    };
    for (const std::string& text : cases) {
        EXPECT_ANY_THROW(SaleArrayV2::FromJson(text)) << text;
    }
}

TEST_F(SaleConfigV2Test, KeysReadLenientlyWithTheirOwnDefaults) {
    // Values are given in the wrong type on purpose: the number 42 must become text, "7" a number,
    // and "TRUE" a flag whatever its case.
    const SaleConfigV2 sale = ReadSale(R"({
        "name": 42, "min_level": "7", "is_custom_sale": "TRUE", "countries": ["", "GB"],
        "titles": [{"language": "RU", "title": "Распродажа"}],
        "custom_sale_config": {"is_custom_close_art": "no", "window_image_area": {"x": 1, "y": "2", "w": 3, "h": 4}},
        "sale_products": [{"product_id": "sale_5", "price": "5", "price_usd": "4.99",
                           "custom_pack_config": {"active_face_color": {"r": 255, "g": 51, "b": 0, "a": 255}}}]})");
    EXPECT_EQ(sale.name, "42");
    EXPECT_EQ(sale.min_level, 7);
    EXPECT_TRUE(sale.is_custom_sale);
    EXPECT_TRUE(sale.custom_sale_config.is_custom_close_art)
        << "a text other than true or false is true when not empty";
    // Empty entries are dropped, so the list holds one country and not two.
    EXPECT_THAT(sale.countries, ElementsAre("GB"));
    EXPECT_EQ(sale.titles.at("ru"), "Распродажа");
    EXPECT_EQ(sale.ignore_max_price, 1) << "an absent price condition means none";
    EXPECT_EQ(sale.custom_sale_config.window_image_area.y, 2);
    // NaN marks a rectangle that was not given, so one placed at 0 can be told apart from it. NaN
    // equals nothing, itself included, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(sale.custom_sale_config.close_area.x)) << "an absent rectangle is not given";

    const SaleProductConfigV2& product = sale.sale_products.at(0);
    EXPECT_EQ(product.price, 5);
    EXPECT_DOUBLE_EQ(product.price_usd, 4.99);
    // Channels are given from 0 to 255 and stored from 0 to 1: 51 / 255 = 0.2.
    EXPECT_EQ(product.custom_pack_config.active_face_color, (Engine::Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(product.custom_pack_config.inactive_face_color, Engine::Color::Black());
    EXPECT_TRUE(product.economy.empty()) << "so it never matches an economy";
}

TEST_F(SaleConfigV2Test, BoosterListsAddUpByTypeAndSkipWhatTheyCannotRead) {
    const SaleProductConfigV2 product = SaleProductConfigV2::FromJson(Engine::Json::Parse(R"({"boosters": {
        "first": [{"type": "StartPack", "count": 2}, {"type": "StartPack", "count": 3, "is_infinity": true}],
        "second": [{"type": "Umbrella", "count": 4}, {"type": "SuperWorker", "count": 0}],
        "third": "not a list"}})"));
    const SaleBoostersConfig& boosters = product.boosters_config;
    // Entries of one type add up across the list, 2 + 3 = 5, and a single infinite entry marks the
    // whole type as infinite.
    EXPECT_EQ(boosters.StartPack, 5);
    EXPECT_TRUE(boosters.StartPackInf);
    // The unknown type's count of 4 must not end up under another booster, and the text in place
    // of a list is passed over without an exception.
    EXPECT_EQ(boosters.SuperWorker + boosters.Acceleration + boosters.ProductionVan + boosters.QuickResources, 0);
}

TEST_F(SaleConfigV2Test, TriggersDatesAndHoursReadTheirTexts) {
    const SaleConfigV2 dated = ReadSale(
        R"({"name": "d", "trigger_date": "01-12-2024", "duration": "48", "loop": "24", "trigger_coins": "300",
            "trigger_boosts": "-", "after_loss": 2})");
    // The day comes first, so 01-12 is the first of December. The duration is in hours: 48 of them
    // end the sale on the third.
    EXPECT_EQ(dated.GetStartDateTime(), Engine::DateTime(2024, 12, 1));
    EXPECT_EQ(dated.GetEndDateTime(), Engine::DateTime(2024, 12, 3));
    EXPECT_EQ(dated.GetLoop(), 24);
    EXPECT_EQ(dated.GetNeedCoins(), 300);
    EXPECT_EQ(dated.GetTriggerCount(), 3);

    const SaleConfigV2 undated = ReadSale(R"({"name": "u", "trigger_date": "-", "duration": "-", "loop": "abc"})");
    EXPECT_EQ(undated.GetStartDateTime(), Engine::DateTime::Min());
    EXPECT_EQ(undated.GetDuration(), Engine::TimeSpan());
    EXPECT_EQ(undated.GetLoop(), 0);
    EXPECT_EQ(undated.GetTriggerCount(), 0);
    // A dash means "not given" and is accepted silently, unlike the malformed date below.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // A date in the wrong order does not throw: the start falls back to the minimum, as with no
    // date, and one error names the sale.
    EXPECT_EQ(ReadSale(R"({"name": "w", "trigger_date": "2024-12-01"})").GetStartDateTime(), Engine::DateTime::Min());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wrong date format for w. Correct is dd-mm-yyyy.")));
}

TEST_F(SaleConfigV2Test, TheServedSaleFileIsValidAndNamesOnlyRegisteredProductsAndServedArt) {
    const std::filesystem::path content = Engine::Bundles::GetShippedFolder().parent_path() / "content";
    const SaleArrayV2 file = SaleArrayV2::FromJson(Engine::ReadFile(content / "1.0.0.0/common/sale_v2_s1.json"));
    ASSERT_TRUE(file.IsValid());
    const Engine::Json catalogue = Engine::Json::Parse(Engine::ReadFile(content / "store/catalogue.json"));
    std::set<std::string> storeIds;
    for (const Engine::Json& product : catalogue["products"].Items()) {
        storeIds.insert(product["id"].AsString());
    }
    // Durations are gathered as their raw texts, and the served file must offer at least three
    // different ones.
    std::set<std::string> lengths;
    for (const SaleConfigV2& sale : file.sales) {
        lengths.insert(sale.duration);
        for (const SaleProductConfigV2& product : sale.sale_products) {
            // Sale files name products without the store's prefix: "sale_5" must be in the
            // catalogue as "bv_sale_5".
            EXPECT_TRUE(storeIds.contains("bv_" + product.product_id)) << product.product_id;
            for (const std::string& art : {product.custom_pack_config.pack_image, product.custom_pack_config.buy_image,
                                           product.custom_pack_config.premium_market_image}) {
                const std::optional<std::string> bytes = Engine::TryReadFile(content / "1.0.0.0/common" / art);
                // An empty name means that no picture is given and passes whatever the read
                // returned. Any other file must also decode, so merely being there is not enough.
                EXPECT_TRUE(art.empty() || (bytes && Engine::Bitmap::Decode(*bytes))) << "a picture is served: " << art;
            }
        }
    }
    EXPECT_GE(lengths.size(), 3u);
}

}  // namespace
}  // namespace Game

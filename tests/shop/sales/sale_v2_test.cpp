/*
 * Checks the sale types by themselves, without a running game: which product is offered, when a
 * sale ends, which art it needs, what the save keeps of it and which art ids are accepted. The
 * sales are built in place by two small helpers, and times are passed in, so no clock is involved.
 * The running game's tests rely on these rules, for example on the window picture being first in
 * the art list.
 */
#include "shop/sale_v2.h"

#include <cmath>

#include "engine/graphics/sprite.h"
#include "save/codecs/codec_group.h"
#include "save/storage/save_keys.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;

// The assignments run from right to left: SaleId takes over the text and Id then copies it, so
// both hold the same id.
Sale Product(std::string id, int price) {
    Sale product;
    product.Id = product.SaleId = std::move(id);
    product.Price = price;
    return product;
}

// Gives art with an id only. It counts as not loaded until a test sets its Picture.
std::shared_ptr<SaleCustomArt> Art(std::string id) {
    return std::make_shared<SaleCustomArt>(SaleCustomArt{.CustomArtId = std::move(id)});
}

TEST(SaleV2Test, TheOfferedProductIsTheCheapestAboveTheLargestPaymentOrElseTheDearest) {
    struct Case {
        int MaxPayer;
        std::string Offered;
    };
    // The payment is counted in hundredths of the price's unit, and the price must be above it. So
    // 199 still offers the product at 2, while 200 moves on to 5. From 500 on nothing is dearer
    // than 10, and the dearest is offered.
    const Case cases[] = {{0, "two"}, {199, "two"}, {200, "five"}, {499, "five"}, {500, "ten"}, {2000, "ten"}};
    for (const Case& test : cases) {
        // Built anew and out of order for each case, because SetupProduct sorts the list in place.
        // After it the order is two, five, five_b, ten.
        SaleV2 sale{.Products = {Product("ten", 10), Product("two", 2), Product("five", 5), Product("five_b", 5)}};
        sale.SetupProduct(test.MaxPayer);
        EXPECT_EQ(sale.GetOfferedProduct()->Id, test.Offered) << test.MaxPayer;
        EXPECT_EQ(sale.Products[2].Id, "five_b") << "the sort keeps equal prices in their order";
    }
    // Without products there is nothing to offer, so a caller must expect a null pointer.
    EXPECT_EQ(SaleV2{}.GetOfferedProduct(), nullptr);
}

TEST(SaleV2Test, OnlyAnOrdinarySaleOfAnHourOrMoreEndsByTime) {
    const DateTime start(2026, 6, 1);
    const SaleV2 day{.Duration = TimeSpan::FromHours(24), .StartDate = start};
    EXPECT_FALSE(day.IsMomentary());
    // The last moment still belongs to the sale: at exactly 24 hours it runs, and a second later
    // it is finished.
    EXPECT_FALSE(day.IsFinished(start + TimeSpan::FromHours(24)));
    EXPECT_TRUE(day.IsFinished(start + TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1)));
    EXPECT_TRUE((SaleV2{.Duration = TimeSpan::FromMinutes(59)}).IsMomentary());
    // No duration is given here, yet the sale is neither momentary nor ever over, so the infinite
    // flag goes before the duration in both checks.
    const SaleV2 infinite{.IsInfiniteSale = true, .StartDate = start};
    EXPECT_FALSE(infinite.IsMomentary());
    EXPECT_FALSE(infinite.IsFinished(DateTime::Max()));
}

TEST(SaleV2Test, ACustomSaleListsItsArtInOrderAndIsLoadedWhenEveryNeededPictureIs) {
    Sale first = Product("a", 1);
    first.CustomPackSettings =
        CustomPackSettings{.PremiumMarketImage = Art("shop_a"), .BuyImage = Art("buy_a"), .PackImage = Art("pack_a")};
    Sale second = Product("b", 2);
    second.CustomPackSettings =
        CustomPackSettings{.PremiumMarketImage = Art("shop_b"), .BuyImage = Art("buy_b"), .PackImage = Art("pack_b")};
    SaleV2 sale{
        .IsCustomSale = true,
        .CustomSaleSettings = CustomSaleSettings{.WindowImage = Art("window"), .CustomCloseImage = Art("close")},
        .Products = {first, second}};
    // After the window and close pictures, the list goes by kind and not by product: the pack
    // pictures of both products, then the buy pictures, then those for the shop.
    std::vector<std::string> ids;
    for (const auto& art : sale.GetSaleCustomArts()) {
        ids.push_back(art->CustomArtId);
    }
    EXPECT_THAT(ids, ElementsAre("window", "close", "pack_a", "pack_b", "buy_a", "buy_b", "shop_a", "shop_b"));

    EXPECT_FALSE(sale.IsAllCustomArtLoaded());
    // The list holds shared pointers to the sale's own art, so setting a picture here changes the
    // sale itself.
    for (const auto& art : sale.GetSaleCustomArts()) {
        if (art->CustomArtId != "close") {
            art->Picture = Engine::Asset<Engine::Sprite>(std::make_shared<Engine::Sprite>());
        }
    }
    EXPECT_TRUE(sale.IsAllCustomArtLoaded()) << "the close picture is not needed";
    // Nothing but this flag changes, and the same missing close picture now keeps the sale from
    // being loaded.
    sale.CustomSaleSettings->IsCustomCloseArt = true;
    EXPECT_FALSE(sale.IsAllCustomArtLoaded());
    EXPECT_TRUE(SaleV2{}.IsAllCustomArtLoaded()) << "a sale that is not custom";
}

TEST(SaleV2Test, ASavedSaleKeepsItsArtPathsAndRectanglesThatAreNotGiven) {
    Sale product = Product("sale_5", 5);
    // PackImageArea is left out on purpose, so one rectangle with values and one without go
    // through the save together.
    product.CustomPackSettings = CustomPackSettings{.PackImage = Art("pack"), .BuyArea = {1, 2, 3, 4}};
    product.CustomPackSettings->PackImage->CustomArtBase64 = "/data/sale_art/pack";
    product.CustomPackSettings->PackImage->Picture = Engine::Asset<Engine::Sprite>(std::make_shared<Engine::Sprite>());
    const SaleV2 sale{
        .Name = "fair", .IsCustomSale = true, .CustomSaleSettings = CustomSaleSettings{}, .Products = {product}};
    // Uses the graph type of the save's own sales key, so the sale is written and read in the form
    // that the save uses.
    const std::optional<std::string> text = CodecGroup::Encode(std::vector{sale}, SaveKeys::SalesV2.GraphType);
    ASSERT_TRUE(text);
    const std::vector<SaleV2> loaded = CodecGroup::Decode<std::vector<SaleV2>>(*text, SaveKeys::SalesV2.GraphType);
    ASSERT_THAT(loaded, SizeIs(1));
    const CustomPackSettings& pack = *loaded[0].Products[0].CustomPackSettings;
    EXPECT_EQ(pack.PackImage->CustomArtBase64, "/data/sale_art/pack");
    EXPECT_FALSE(pack.PackImage->IsLoaded()) << "pictures are not saved";
    // The third of the four numbers is the width.
    EXPECT_EQ(pack.BuyArea.w, 3);
    // A rectangle that is not given is marked by NaN. NaN is not equal to itself, so a comparison
    // with == could not find it.
    EXPECT_TRUE(std::isnan(pack.PackImageArea.x));
    EXPECT_FALSE(loaded[0].CustomSaleSettings->WindowImageArea.IsGiven());
}

TEST(SaleCustomArtTest, OnlyPlainFileNamesAreArtIds) {
    // Spaces and dots inside a name are allowed, even two dots in a row, as long as the name is
    // not made of dots alone.
    for (const std::string& id : std::vector<std::string>{"brass_fair_window.png", "sale art.png", "a..b.png"}) {
        EXPECT_TRUE(SaleCustomArt::IsPlainFileName(id)) << id;
    }
    // The refused forms include both kinds of slash and a drive letter on any platform. The length
    // 3 keeps the zero byte inside the text, which would otherwise end at "a". A name of 256
    // characters is too long.
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../prefs.json", "sub/a.png", "sub\\a.png",
                                                          "C:a.png", std::string("a\0b", 3), std::string(256, 'a')}) {
        EXPECT_FALSE(SaleCustomArt::IsPlainFileName(id)) << id;
    }
}

}  // namespace
}  // namespace Game

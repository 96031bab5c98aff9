#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/script/script_runner.h"
#include "meta/currency/coin_manager.h"
#include "shop/premium_market.h"
#include "shop/store/in_app_manager.h"
#include "tests/app/loop/loop_test.h"

namespace Game {
namespace {

using namespace testing;

/// A released build whose player answers the test store's sheet through its script command, as a headless run does.
class StoreSheetRunTest : public Testing::LoopTest {
protected:
    StoreSheetRunTest() { Backend.PutShippedContent("store/catalogue.json"); }

    void StartReleased() {
        ASSERT_EQ(InAppManager::ChooseFront(), InAppManager::Front::Mobile);
        Start();
        ASSERT_TRUE(StepUntil([] { return Market().IsInitialized(); }, 20)) << "The store did not start";
    }

    /// Buys the pouch of coins as the shop does and answers the sheet; the failure, if any, once it is answered.
    std::optional<BuyRequestFailureReason> Buy(std::string_view answer) {
        std::optional<BuyRequestFailureReason> failed;
        bool bought = false;
        Market().PurchaseProduct(
            {}, *Market().GetProduct("bv_coins_2"), [&bought] { bought = true; },
            [&failed](BuyRequestFailureReason reason) { failed = reason; });
        EXPECT_EQ(PlayLine("store-sheet " + std::string(answer)), "");
        EXPECT_TRUE(StepUntil([&] { return bought || failed.has_value(); }, 5) || answer == "buy");
        return failed;
    }

    std::string PlayLine(std::string_view line) {
        ScriptRunner& runner = Runtime::Get<ScriptRunner>();
        runner.Begin(line);
        while (runner.IsBusy()) {
            Advance();
        }
        return runner.GetFailure().value_or("");
    }

    static PremiumMarket& Market() { return Get<PremiumMarket>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }
};

TEST_F(StoreSheetRunTest, APackPaidLaterOrCutOffAfterItsPaymentIsGrantedOnceAtTheNextStart) {
    StartReleased();
    const int before = Coins();
    const int pouch = Market().GetProduct("bv_coins_2")->Coins;
    EXPECT_EQ(Buy("later"), BuyRequestFailureReason::PurchaseDeferred);
    EXPECT_EQ(Coins(), before);

    // Paid while the game is closed.
    Restart();
    Backend.Now += 60'000;
    StartReleased();
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + pouch; }, 20)) << "The pack paid later was not granted";

    // The connection goes as the paid purchase reaches the game, before the server could check its receipt.
    Engine::Console::OnMessage().Add(this, [this](const Engine::ConsoleMessage& message) {
        if (message.Text.find("PurchaseWrapper.ProcessInternalPurchase") != std::string::npos) {
            Testing::LocalBackend::Disconnect();
            Engine::Console::OnMessage().Remove(this);
        }
    });
    Buy("buy");
    StepSeconds(3);
    EXPECT_EQ(Coins(), before + pouch) << "granted unchecked";

    Restart();
    Backend.Connect();
    StartReleased();
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + 2 * pouch; }, 20)) << "The paid pack was not delivered";
    Restart();
    StartReleased();
    StepSeconds(3);
    EXPECT_EQ(Coins(), before + 2 * pouch) << "delivered twice";
}

}  // namespace
}  // namespace Game

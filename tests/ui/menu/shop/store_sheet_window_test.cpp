/*
 * Drives a real ServerStoreService against the local server and answers its payment sheet by
 * clicks and by script lines. A purchase goes from the store to the sheet window, the answer goes
 * back to the store, and the store reports the outcome to HeardStore, which writes it down as a
 * line of text. The tests compare the whole list of those lines at the end, so a missing, repeated
 * or misplaced outcome shows. SetUp must log in to the backend and initialise the store before a
 * purchase can begin.
 */
#include "ui/menu/shop/store_sheet_window.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "backend/startup/brain_cloud_initializer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/script_runner.h"
#include "engine/text/text.h"
#include "engine/ui/ui.h"
#include "services/backend/backend_client.h"
#include "services/store/server_store_service.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;
using namespace Services;

/// Hears the store as the purchase wrapper does.
class HeardStore final : public IStoreListener {
public:
    void OnInitialized() override { IsInitialized = true; }
    void OnInitializeFailed(StoreStartFailure, std::string_view) override {}
    // Answering Pending leaves the purchase open instead of calling it complete, and nothing in
    // this fixture confirms it later.
    PurchaseProcessing ProcessPurchase(const StoreProduct& product) override {
        Heard.push_back("purchase " + product.Id);
        return PurchaseProcessing::Pending;
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override {
        // The reason is written as its number, so the expected lines below tell a declined payment
        // (5) from a sheet that was closed or cancelled (4).
        Heard.push_back("failed " + product.Id + " " + std::to_string(static_cast<int>(reason)));
    }
    void OnPurchaseDeferred(const StoreProduct& product) override { Heard.push_back("deferred " + product.Id); }

    bool IsInitialized = false;
    // Never cleared, so it holds the outcomes of the whole test in order of arrival.
    std::vector<std::string> Heard;
};

/// The game's own store, played by the local server, with its payment sheet in the real project.
class StoreSheetWindowTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Backend.PutShippedContent("store/catalogue.json");
        LoadProject();
        SettleInTheMenu();
        // The store is built on this wrapper and talks to the server through it, so the login has
        // to be finished first.
        ASSERT_TRUE(StepUntil([] { return BrainCloudInitializer::Wrapper->IsAuthenticated(); }, 20));
        _store.emplace(*BrainCloudInitializer::Wrapper, Get<IStoreSheet>(),
                       [] { return StoreLocale{.Currency = "USD", .Language = "en"}; });
        Store().Initialize(Listener, {"bv_coins_1", "bv_no_ads"});
        ASSERT_TRUE(StepUntil([this] { return Listener.IsInitialized; }, 5));
    }

    // Usable only once SetUp has filled the optional.
    IStoreService& Store() { return *_store; }
    static StoreSheetWindow& Sheet() { return Get<WindowManager>().GetWindow<StoreSheetWindow>(); }
    static SceneObject& At(std::string_view path) { return *Sheet().Object().Find(path); }
    static std::string TextAt(std::string_view path) { return At(path).RequireComponent<Engine::Text>().GetText(); }

    void Buy(std::string_view productId) {
        Store().InitiatePurchase(productId);
        ASSERT_TRUE(StepUntil([] { return Sheet().GetShownRequest() != nullptr; }, 5));
        // A little more time after the request appears, so that the sheet is ready to be read and
        // clicked.
        StepSeconds(0.6);
    }
    /// Until the store has told the listener of this many outcomes.
    void SettleOutcomes(size_t count) {
        // The count is the running total for the test, not the number since the last call. The
        // extra time afterwards gives a second report of the same answer the chance to arrive and
        // spoil the final list.
        EXPECT_TRUE(StepUntil([&] { return Listener.Heard.size() >= count; }, 5));
        StepSeconds(0.6);
    }
    // Plays frames until the line is done and returns its failure, or an empty string if it
    // succeeded.
    std::string PlayLine(std::string_view line) {
        ScriptRunner& runner = Runtime::Get<ScriptRunner>();
        runner.Begin(line);
        while (runner.IsBusy()) {
            Advance();
        }
        return runner.GetFailure().value_or("");
    }

    /// Connected from the start, so that the backend logs in once the network is found.
    Testing::LocalBackend Backend{DataFolder.Path()};
    HeardStore Listener;

private:
    // Built in SetUp because what it needs exists only after the project is loaded. Members are
    // destroyed in reverse order, so the store goes before the listener and the backend declared
    // above it.
    std::optional<ServerStoreService> _store;
};

TEST_F(StoreSheetWindowTest, TheSheetShowsTheProductAndItsPriceAndEachAnswerReachesTheStoreOnce) {
    Buy("bv_coins_1");
    EXPECT_EQ(TextAt("Window/Content/Product/Title"), "Pouch of coins");
    EXPECT_THAT(TextAt("Window/Content/Product/Price"), HasSubstr("1.99"));
    EXPECT_THAT(TextAt("Window/Content/Product/Order"), StartsWith("Order "));
    ForEachShapeAndLanguage("store_sheet");
    Ui::Click(At("Window/Content/Buttons/Buy"));
    SettleOutcomes(1);
    EXPECT_FALSE(Sheet().IsShowing());

    // The test store's own answers, by the pointer and by the script's command, and the cross.
    Buy("bv_no_ads");
    Ui::Click(At("Window/Content/TestAnswers/Decline"));
    SettleOutcomes(2);
    Buy("bv_no_ads");
    Ui::Click(At("Window/Close"));
    SettleOutcomes(3);
    // Buy is not used here, so the script line starts without waiting for the sheet and has to
    // find it by itself while the frames advance.
    Store().InitiatePurchase("bv_no_ads");
    EXPECT_EQ(PlayLine("store-sheet later"), "");
    SettleOutcomes(4);
    EXPECT_THAT(Listener.Heard,
                ElementsAre("purchase bv_coins_1", "failed bv_no_ads 5", "failed bv_no_ads 4", "deferred bv_no_ads"));
    // An unknown answer comes back as the script's own failure, with the word quoted in it.
    EXPECT_THAT(PlayLine("store-sheet maybe"), HasSubstr("no answer \"maybe\""));
}

TEST_F(StoreSheetWindowTest, TwoSheetsAtOnceAreShownOneAfterTheOther) {
    // Both purchases start before a frame is played, so the second request arrives while the first
    // still waits for its answer.
    Store().InitiatePurchase("bv_coins_1");
    Store().InitiatePurchase("bv_no_ads");
    ASSERT_TRUE(StepUntil([] { return Sheet().GetShownRequest() != nullptr; }, 5));
    StepSeconds(0.6);
    EXPECT_EQ(Sheet().GetShownRequest()->ProductId, "bv_coins_1");
    EXPECT_EQ(PlayLine("store-sheet cancel"), "");
    // The null check is needed because there may be no request on the sheet between the first
    // answer and the second product.
    ASSERT_TRUE(
        StepUntil([] { return Sheet().GetShownRequest() && Sheet().GetShownRequest()->ProductId == "bv_no_ads"; }, 5));
    EXPECT_EQ(PlayLine("store-sheet buy"), "");
    SettleOutcomes(2);
    // Each answer has to reach its own purchase: the cancel belongs to the first product and the
    // payment to the second.
    EXPECT_THAT(Listener.Heard, ElementsAre("failed bv_coins_1 4", "purchase bv_no_ads"));
}

}  // namespace
}  // namespace Game

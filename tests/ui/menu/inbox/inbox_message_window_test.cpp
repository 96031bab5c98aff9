#include "ui/menu/inbox/inbox_message_window.h"

#include "engine/text/text.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_settings.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_storage_manager.h"
#include "social/mail/mail_manager.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {
namespace {

using namespace testing;

/// A letter of the inbox in its window on the home screen, collected as a player taps.
class InboxMessageWindowTest : public HomeScreenTest {
protected:
    static InboxMessageWindow& Window() { return Get<MenuWindowManager>().GetWindow<InboxMessageWindow>(); }
    static MailManager& Mail() { return Get<MailManager>(); }
    static EnergyManager& Lives() { return Get<EnergyManager>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }
    static int StoredPacks() { return static_cast<int>(Get<EnergyStorageManager>().GetStoredEnergy().size()); }

    static InboxMessage Letter(std::vector<std::pair<std::string, int>> gifts) {
        InboxMessage letter{.MailID = "letter-1",
                            .Title = "From the valley post",
                            .Body = "The mill turns again. <b>Thanks</b> for your help!",
                            .Signature = "Mayor Cogsworth"};
        for (auto& [name, count] : gifts) {
            InboxMessageGift gift;
            gift.SetStringType(name);
            gift.Count = count;
            letter.Gifts.push_back(gift);
        }
        return letter;
    }

    /// Shows the letter, held in the inbox as the manager holds it, and waits for the collect button to fade in.
    void Show(const InboxMessage& letter) {
        Mail().AddMessageIntoInbox(letter);
        Get<MenuWindowManager>().Show<InboxMessageWindow>({letter});
        ASSERT_TRUE(StepUntil([] { return Window().IsShowing(); }, 3));
        ASSERT_TRUE(StepUntil([] { return Window().ContinueButton().Interactable(); }, 3));
    }

    void Collect() {
        Press(Window().ContinueButton().Object());
        EXPECT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 3));
    }

    static std::string TextAt(std::string_view path) {
        return Window().Object().Find(path)->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(InboxMessageWindowTest, ALetterShowsAsPlainTextAndItsGiftsAreGrantedOnceAfterTheButtonFadesIn) {
    const int coins = Coins();
    Mail().AddMessageIntoInbox(Letter({{"Coins", 500}, {"coin", 20}}));
    Get<MenuWindowManager>().Show<InboxMessageWindow>({Letter({{"Coins", 500}, {"coin", 20}})});
    StepSeconds(0.5);
    // Too early: the button is still fading in.
    EXPECT_FALSE(Window().ContinueButton().Interactable());
    Press(Window().ContinueButton().Object());
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(StepUntil([] { return Window().ContinueButton().Interactable(); }, 2));

    EXPECT_EQ(TextAt("Ribbon/Title"), "From the valley post");
    EXPECT_EQ(TextAt("Content/Letter/Body"), "The mill turns again. <b>Thanks</b> for your help!");
    EXPECT_EQ(TextAt("Content/Letter/Signature"), "Mayor Cogsworth");
    ForEachShapeAndLanguage("inbox_message");

    Press(Window().ContinueButton().Object());
    // Granted at once; 30 of the 500 coins fly, and all 20 of the other gift.
    EXPECT_EQ(Coins(), coins + 520);
    EXPECT_EQ(Get<FXDroppableItemManager>().GetAliveCount(), 50);
    EXPECT_TRUE(StepUntil([] { return !Window().IsShowing(); }, 3));
    ASSERT_EQ(Mail().GetInbox().size(), 1);
    EXPECT_FALSE(Mail().GetInbox()[0].IsUnread);
    EXPECT_TRUE(Mail().GetInbox()[0].IsCoinsGetted);
    EXPECT_EQ(Mail().GetUnreadCount(), 0);

    // Shown again, a collected letter grants nothing, and its callback still runs.
    InboxMessage collected = Mail().GetInbox()[0];
    int callbacks = 0;
    collected.Callback = [&callbacks] { ++callbacks; };
    Show(collected);
    Collect();
    EXPECT_EQ(Coins(), coins + 520);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(InboxMessageWindowTest, LivesGoIntoTheLivesOrTheStoreAndUnlimitedGiftsLastTheirMinutes) {
    const int packs = StoredPacks();
    Lives().RestoreEnergy(Lives().GetMaximumEnergy());
    Show(Letter({{"EnergyRestore", 3}}));
    Collect();
    EXPECT_EQ(StoredPacks(), packs + 3);

    // One life missing: it is restored, and the lives, full again, keep one pack more.
    Lives().SpendEnergy();
    Show(Letter({{"LifeRestore", 1}}));
    Collect();
    EXPECT_TRUE(Lives().IsFull());
    EXPECT_EQ(StoredPacks(), packs + 4);

    BoosterManager& boosters = Get<BoosterManager>();
    const BoosterType van = boosters.ConvertToABTestItem(BoosterType::ProductionVan);
    const float before = boosters.GetBooster(van)->Settings().InfinityTime;
    Show(Letter({{"ProductionVanInfinity", 120}, {"Medal", 2}}));
    Collect();
    // Less the few frames since the grant.
    EXPECT_NEAR(boosters.GetBooster(van)->Settings().InfinityTime - before, 7200, 2);
    EXPECT_TRUE(HasLogged("InboxMessageWindow: Unknown reward [Medal], can't claim"));
    // A medal has no picture on the strip.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown reward type Medal, can't find sprite")));
}

}  // namespace
}  // namespace Game

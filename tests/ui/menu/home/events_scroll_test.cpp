/*
 * Follows the home screen's side scroll inside the real running game. Events are written to the
 * active storage and reloaded by the event manager, signals on the bus announce settings,
 * migration and purchases, and the tests read the resulting scene objects back. Steps within a
 * test build on each other, since storage and scroll keep what earlier steps left. One test tracks
 * which entries exist, their order, and when the view and the arrows are on. The other tracks a
 * single entry's timer, icon and click, then takes entries straight from the pool.
 */
#include <gmock/gmock.h>

#include "config/experiments/ab_test_menu_migration_manager.h"
#include "config/experiments/migration_status_changed_signal.h"
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_strike_five.h"
#include "shop/premium_market_signals.h"
#include "tests/content/downloads/content_server.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/home/hs_events_scroll.h"

namespace Game {
namespace {

using namespace testing;
using Engine::TimeSpan;

/// The side scroll on the real home screen, with events put into the event manager as a saved run restores them, and
/// the no-ads offer of the content network.
class EventsScrollTest : public NoAdsHomeScreenTest {
protected:
    static HSEventsScroll& Scroll() { return Get<HSEventsScroll>(); }
    static bool IsViewOn() { return Named("Events/View").IsActiveSelf(); }
    // True only when both arrows are on; one arrow alone gives false.
    static bool AreArrowsOn() { return Named("Events/Up").IsActiveSelf() && Named("Events/Down").IsActiveSelf(); }
    static DateTime Now() { return Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone(); }

    // The state is given by the caller and not derived from the dates, so a Planned event here has
    // the same running time window as an Active one.
    static std::shared_ptr<GenericEvent> Collect(const std::string& id, EEventState state = EEventState::Active) {
        auto event = std::make_shared<EventCollectItemOnLevel>();
        event->Id = id;
        event->SkinName = "keys";
        event->EventType = EEventType::CollectItemOnLevel;
        event->EventState = state;
        event->StartDate = Now().AddHours(-1);
        // Started one hour ago and 49 hours long, the event has 48 hours left when it is made; the
        // countdown check relies on this.
        event->TimeDuration = TimeSpan::FromHours(49);
        event->TargetCount = 10;
        event->PushData = {{.Type = EEventPushDataType::OnStart,
                            .TitleId = "ui.events.push.start.title",
                            .TextId = "ui.events.push.start.text"},
                           {.Type = EEventPushDataType::OnReturn,
                            .TitleId = "ui.events.push.return.title",
                            .TextId = "ui.events.push.return.text"}};
        return event;
    }

    // Hands over the whole list of running events, so an event left out is gone after the call.
    // The storage has to be written before Reload, which makes the manager take up the new list,
    // and the frame after it lets the scroll follow.
    void Run(const EventManager::EventList& events) {
        Storage().SetRunningEvent(events);
        Get<EventManager>().Reload();
        Step();
    }

    /// The events of the scroll's entries, in their order among all the entries.
    static std::vector<std::string> EntryNames() {
        std::vector<std::string> names;
        // Walks the children in scene order, since that order is what the tests compare. Inactive
        // children are skipped and do not count as entries.
        for (const SceneObject* child : Scroll().GetContent().GetChildren()) {
            if (!child->IsActiveSelf()) {
                continue;
            }
            const auto* button = child->GetComponent<HSEventButton>();
            // Entries without an event button, or whose button holds no event, go by their
            // object's name; that is how "no_ads_button" and "migration_button" get into the list
            // beside event ids.
            names.push_back(button && button->CurrentEvent() ? button->CurrentEvent()->GetId() : child->GetName());
        }
        return names;
    }
};

TEST_F(EventsScrollTest, ItHidesWithNothingToShowAndBuildsEachGroupAnewBehindTheOthers) {
    EXPECT_FALSE(IsViewOn()) << "no sale, no event and no no-ads offer";

    // Only active events have an entry, in the manager's order.
    Run({Collect("keys_spring"), Collect("keys_later", EEventState::Planned), Collect("keys_summer")});
    EXPECT_THAT(EntryNames(), ElementsAre("keys_spring", "keys_summer"));
    EXPECT_TRUE(IsViewOn());
    EXPECT_FALSE(AreArrowsOn());

    // The no-ads offer joins once an interstitial has shown since the last exit, and a purchase takes it away.
    Storage().SetLastInterstitialShownTime(Storage().GetLastExitTime() + 1);
    // The interstitial condition already holds here, so a button still missing after the Store
    // signal shows that the type of the settings decides.
    Bus().Fire(SomeRemoteSettingsLoadedSignal{ERemoteSettingsType::Store});
    EXPECT_EQ(Scroll().GetNoAdsButton(), nullptr) << "only the no-ads settings rebuild it";
    Bus().Fire(SomeRemoteSettingsLoadedSignal{ERemoteSettingsType::NoAds});
    EXPECT_THAT(EntryNames(), ElementsAre("keys_spring", "keys_summer", "no_ads_button"));

    // A finished migration reminds the player once, until its counter of won levels runs out.
    Storage().Write(ABTestMenuMigrationManager::MigrationHappenedSaveKey, true);
    Bus().Fire(MigrationStatusChangedSignal{});
    // The repeated signal must not add a second reminder; the exact list below would then have a
    // fifth entry.
    Bus().Fire(MigrationStatusChangedSignal{});
    EXPECT_THAT(EntryNames(), ElementsAre("keys_spring", "keys_summer", "no_ads_button", "migration_button"));

    // A rebuilt group goes behind the others; a fourth entry of sales and events brings the arrows.
    Run({Collect("keys_spring"), Collect("keys_summer"), Collect("keys_autumn"), Collect("keys_winter")});
    EXPECT_THAT(EntryNames(), ElementsAre("no_ads_button", "migration_button", "keys_spring", "keys_summer",
                                          "keys_autumn", "keys_winter"));
    EXPECT_TRUE(AreArrowsOn());
    // The scroll still holds five entries here, three events with the offer and the reminder, yet
    // the arrows go.
    Run({Collect("keys_spring"), Collect("keys_summer"), Collect("keys_autumn")});
    EXPECT_FALSE(AreArrowsOn()) << "the no-ads entry does not count for the arrows";

    // The payer flag is written before the signal because the button is checked straight after
    // Fire, with no frame in between.
    Storage().SetIsPayUser();
    Bus().Fire(PremiumMarketIAPPurchaseSignal{});
    EXPECT_EQ(Scroll().GetNoAdsButton(), nullptr) << "a payer is offered no no-ads";
    // Writing this key fires no migration signal. With the events and the offer gone, the reminder
    // is the one entry left, and it alone keeps the view on.
    Storage().Write(ABTestMenuMigrationManager::MigrationNotRequiredSaveKey, true);
    Run({});
    EXPECT_THAT(EntryNames(), ElementsAre("migration_button")) << "the reminder stays while the menu does";
    EXPECT_TRUE(IsViewOn());
}

TEST_F(EventsScrollTest, AnEventEntryCountsDownShowsItsKindAndOpensItsWindow) {
    Run({Collect("keys_spring")});
    // An assertion and not an expectation, since front() on an empty list would be undefined.
    ASSERT_THAT(Scroll().GetEventButtons(), SizeIs(1));
    HSEventButton& button = *Scroll().GetEventButtons().front();
    StepSeconds(1);
    const auto& localization = Get<LocalizationSystem>();
    const std::string shown = button.Object().Find("Timer/Value")->RequireComponent<Engine::Text>().GetText();
    // Slightly less than 48 hours are left once a second has passed, so the text may be that of 48
    // or of 47 whole hours, depending on how the time is rounded.
    EXPECT_THAT(shown, AnyOf(Eq(FormatHelper::FormatGenericCountDown(localization, TimeSpan::FromHours(48))),
                             Eq(FormatHelper::FormatGenericCountDown(localization, TimeSpan::FromHours(47)))));
    const auto& icon = button.Object().Find("Button/Icon")->RequireComponent<Engine::Image>();
    EXPECT_EQ(icon.GetSprite(), Asset<Sprite>("menu/event_collect"));

    Press(*button.Object().Find("Button"));
    StepSeconds(1);
    EXPECT_TRUE(Get<MenuWindowManager>().IsShowingWindow<EventCollectWindow>());
    Get<MenuWindowManager>().Hide<EventCollectWindow>();
    StepSeconds(1);

    // A pooled entry of an event that is over says so; one whose id names the season shows the season, whatever its
    // kind, and opens nothing.
    auto over = Collect("keys_gone");
    // Three days are 72 hours, so an event of 49 hours ended 23 hours ago, although its state
    // still says Active.
    over->StartDate = Now().AddDays(-3);
    auto& pool = Get<HSEventButton::Pool>();
    // Spawned by the test and not by the scroll, so the test also has to give the entry back to
    // the pool.
    HSEventButton& ended = pool.Spawn(over, &Scroll().GetContent());
    StepSeconds(0.5f);
    EXPECT_EQ(ended.Object().Find("Timer/Value")->RequireComponent<Engine::Text>().GetText(),
              localization._("ui.common.claim"));
    pool.Despawn(ended);
    auto seasonal = std::make_shared<EventStrikeFive>();
    seasonal->Id = "halloween_manor";
    seasonal->EventType = EEventType::StrikeFive;
    seasonal->StartDate = Now();
    seasonal->TimeDuration = TimeSpan::FromHours(5);
    HSEventButton& mystery = pool.Spawn(seasonal, &Scroll().GetContent());
    // Read without a frame after Spawn, so the icon must be set while the entry is being spawned.
    // The seasonal picture wins over the StrikeFive kind because of the id.
    EXPECT_EQ(mystery.Object().Find("Button/Icon")->RequireComponent<Engine::Image>().GetSprite(),
              Asset<Sprite>("menu/event_seasonal"));
    pool.Despawn(mystery);
}

}  // namespace
}  // namespace Game

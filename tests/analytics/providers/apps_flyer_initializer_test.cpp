/*
 * Starts the game with a chosen country and region in the save, then checks whether the consent
 * dialog appears in the menu, what an answer leaves in the save and what the local server
 * receives. LaunchIn() prepares the save and starts anew, Answer() clicks a button, and Relaunch()
 * shows what a stored answer does at the next start. The save is written before a relaunch so that
 * the next start finds the location or the answer.
 */
#include "analytics/providers/appsflyer/apps_flyer_initializer.h"

#include "backend/records/location_description.h"
#include "core/localization/language.h"
#include "engine/net/http.h"
#include "engine/text/text.h"
#include "engine/ui/ui.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

class AppsFlyerInitializerTest : public Testing::GameTest {
protected:
    // The server is connected before the project loads, here and after every restart, so that
    // requests made during the start reach it.
    AppsFlyerInitializerTest() { Backend.Connect(); }

    /// A run whose save places the player there, from its start to the menu.
    void LaunchIn(const std::string& country, const std::string& region) {
        // This first load only gives access to the save. The location is written and saved, and
        // the relaunch then starts with it in place from the beginning.
        LoadProject();
        LocationDescription location;
        location.country = country;
        location.region = region;
        Save().SetLocationInfo(location);
        Get<ISaveManager>().Save(true);
        Relaunch();
    }

    void Relaunch() {
        Restart();
        Backend.Connect();
        LoadProject();
        SettleInTheMenu();
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static bool IsAsked() {
        WindowManager& windows = Get<WindowManager>();
        // The big dialog is a generic window, so its header key tells this question from others.
        // The window is fetched only once it is known to be showing.
        return windows.IsShowingWindow<GenericDialogBigWindow>() &&
               windows.GetWindow<GenericDialogBigWindow>().GetParams().HeaderText == "ui.window.coppa.header";
    }
    static void Answer(std::string_view button) {
        Ui::Click(*Get<WindowManager>().GetWindow<GenericDialogBigWindow>().Object().Find(button));
    }

    /// How often the attribution service was told to share with no partner.
    int SharingFilters() {
        Engine::HttpRequest request{.Url = "http://brassvale.local/collect/appsflyer/received"};
        request.Headers.TrySet("Authorization", "Bearer " + std::string(Testing::LocalBackend::OperatorKey));
        std::optional<Engine::HttpResponse> response;
        // Requests still on their way get time to arrive before the records are fetched.
        StepSeconds(3);
        Engine::Http::Send(std::move(request)).OnDone(this, [&](const Engine::HttpResponse& done) { response = done; });
        // The answer comes through a callback while the game is stepped, so it is awaited before
        // its body is read.
        EXPECT_TRUE(StepUntil([&] { return response.has_value(); }, 10));
        const Json received = Json::Parse(response->Body);
        return static_cast<int>(std::ranges::count_if(received["records"].Items(), [](const Json& record) {
            return record["kind"].AsString() == "sharing_filter";
        }));
    }

    // The server belongs to the fixture and not to one launch, so its records add up across
    // restarts.
    Testing::LocalBackend Backend{DataFolder.Path() / "server"};
};

TEST_F(AppsFlyerInitializerTest, ACalifornianIsAskedOnceInTheMenuAndADenialHoldsAtEveryStart) {
    LaunchIn("US", "CA");
    EXPECT_FALSE(IsAsked()) << "not before the menu has stood a second";
    StepSeconds(1.5);
    ASSERT_TRUE(IsAsked());
    // The dialog takes its texts as it shows, so it is shown again, with its own answers, in each language.
    const GenericDialogWindow::WindowParams question =
        Get<WindowManager>().GetWindow<GenericDialogBigWindow>().GetParams();
    const auto askAgain = [&](ELanguage) {
        Get<WindowManager>().HideAll();
        // The waits let the hiding and the showing finish before the dialog is looked at.
        StepSeconds(0.6);
        Get<WindowManager>().Show<GenericDialogBigWindow>({question});
        StepSeconds(0.6);
    };
    ForEachShapeAndLanguage(
        "coppa_consent",
        [](int width, int) {
            auto& dialog = Get<WindowManager>().GetWindow<GenericDialogBigWindow>();
            EXPECT_TRUE(Ui::IsVisible(*dialog.Object().Find("Window/Buttons/First"))) << width;
            EXPECT_TRUE(Ui::IsVisible(*dialog.Object().Find("Window/Buttons/Second"))) << width;
        },
        askAgain);
    // The last language looked at is Russian.
    EXPECT_EQ(Get<WindowManager>()
                  .GetWindow<GenericDialogBigWindow>()
                  .Object()
                  .Find("Window/Buttons/First/Label")
                  ->RequireComponent<Engine::Text>()
                  .GetText(),
              "Отказаться");
    // The first button refuses. The dialog shown again carries the original answers, so this click
    // still settles the original question.
    Answer("Window/Buttons/First");
    StepSeconds(1);
    EXPECT_EQ(Save().GetUserCOPPACompliance(), AppsFlyerInitializer::COPPA_COMPLIANCE_NO);
    EXPECT_EQ(SharingFilters(), 1);
    Get<ISaveManager>().Save(true);

    Relaunch();
    StepSeconds(2);
    EXPECT_FALSE(IsAsked());
    // The stored denial sends one more filter at this start without asking: 1 + 1 = 2.
    EXPECT_EQ(SharingFilters(), 2);
}

TEST_F(AppsFlyerInitializerTest, AnAcceptanceIsNotAskedAgainAndOtherPlacesAreNeverAsked) {
    LaunchIn("US", "CA");
    StepSeconds(1.5);
    ASSERT_TRUE(IsAsked());
    Answer("Window/Buttons/Second");
    StepSeconds(1);
    EXPECT_EQ(Save().GetUserCOPPACompliance(), AppsFlyerInitializer::COPPA_COMPLIANCE_YES);
    Get<ISaveManager>().Save(true);
    Relaunch();
    StepSeconds(2);
    EXPECT_FALSE(IsAsked());

    // The first pair has the right country with another region. The second puts "CA" in the
    // country field, so a match has to respect which field holds the text.
    for (const auto& [country, region] : {std::pair{"US", "NY"}, std::pair{"CA", "US"}}) {
        Restart();
        Backend.Connect();
        LaunchIn(country, region);
        StepSeconds(2);
        EXPECT_FALSE(IsAsked()) << country << ":" << region;
    }
    // The count covers all launches of this test: neither the acceptance nor the other places sent
    // a filter.
    EXPECT_EQ(SharingFilters(), 0);
}

}  // namespace
}  // namespace Game

/*
 * Checks which survey the running game picks from the list on its server, when it offers it and
 * what the answer does. Most tests serve a list and wait for a choice with StartWith, announce
 * arrivals in the menu at chosen levels with EnterTheMenu and press a button of the dialog with
 * Answer. The outcome is read from the links opened, the completed list in the save and the
 * manager's state.
 */
#include "social/surveys/survey_manager.h"

#include <gmock/gmock.h>

#include "backend/records/location_description.h"
#include "content/network/network_manager.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/runtime/random.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;
using State = SurveyManager::SurveyManagerState;

/// The survey invitations of the running game, with the list that its own server serves.
class SurveyManagerTest : public Testing::LoopTest {
protected:
    static SurveyManager& Surveys() { return Get<SurveyManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static GenericDialogBigWindow& Offer() { return Get<WindowManager>().GetWindow<GenericDialogBigWindow>(); }

    // The defaults make a survey that can be chosen as it stands, so a test changes just the entry
    // it is about. It is offered from level 5 to level 20, and it waits 3 levels after an earlier
    // offer.
    static Json Survey(const std::string& id, int start = 5, int end = 20, int delta = 3, int coverage = 100) {
        return Json::Object({{"active", true},
                             {"country_codes", ""},
                             {"coverage", coverage},
                             {"id", id},
                             {"language_codes", ""},
                             {"level_delta", delta},
                             {"level_end", end},
                             {"level_start", start},
                             {"survey_url", "https://survey.example/" + id}});
    }

    /// Serves the list through the config index, and starts the game at that level.
    void StartWith(const std::vector<Json>& surveys, int level) {
        // The index names the config "survey", and the list lies in the file of that name beside
        // it. Both must be on the server before Start.
        Backend.PutContent("1.0.0.0/common/available_configs.json", R"({"available_configs": ["survey"]})");
        Backend.PutContent("1.0.0.0/common/survey.json", Json::Object({{"surveys", Json::Array(surveys)}}).ToString());
        Start();
        Storage().SetCurrentLevel(level);
        Engine::Device::OnLinkOpened().Add(this, [this](const std::string& link) { Opened.push_back(link); });
        // Waits for a choice, so the list needs at least one survey that can be chosen; with none
        // this fails.
        ASSERT_TRUE(StepUntil([] { return Surveys().GetChosenSurvey() != nullptr; }, 20));
    }

    /// What the game state machine announces on each arrival in the menu.
    void EnterTheMenu(int level) {
        // The level has to be in the save before the signal, because the signal is the moment at
        // which the manager decides on an offer. Only the signal is fired, the state machine
        // itself does not move. The step afterwards leaves time for the dialog to show.
        Storage().SetCurrentLevel(level);
        Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Menu, .OldGameState = GameState::Victory});
        StepSeconds(1);
    }

    // In the offer, "Second" accepts and "First" declines.
    void Answer(std::string_view button) {
        ClickOn(Offer(), "Window/Buttons/" + std::string(button));
        StepSeconds(1);
    }

    std::vector<std::string> Opened;
};

TEST_F(SurveyManagerTest, TheFirstEligibleSurveyIsChosenAndOnlyWebAddressesCount) {
    Start();
    LocationDescription location = Storage().GetLocationInfo();
    location.country = "US";
    Storage().SetLocationInfo(location);
    // The player's country is read as the game starts.
    RestartAfter(1);
    ASSERT_EQ(Storage().GetLocationInfo().country, "US");
    // Each of the first five surveys in the list drops out for one reason: a foreign country, an
    // address that is no web page, a missing entry, being inactive, and a level gap of 0. The last
    // is chosen because the player's US stands second in its "CA,US", so the codes are compared
    // one by one.
    Json elsewhere = Survey("elsewhere");
    elsewhere.Set("country_codes", "XX,YY");
    Json notAWebPage = Survey("shell");
    notAWebPage.Set("survey_url", "file:///etc/passwd");
    Json missingCountries = Survey("no_countries");
    missingCountries.Remove("country_codes");
    Json neighbours = Survey("neighbours");
    neighbours.Set("country_codes", "CA,US");
    Json inactive = Survey("inactive");
    inactive.Set("active", false);
    Storage().Write(SurveyManager::CompletedSurveys, {"taken"});

    // The completed list is read as the manager starts, so this one goes through the list of this run.
    Surveys().LoadSurveys(Json::Object({{"surveys", Json::Array({elsewhere, notAWebPage, missingCountries, inactive,
                                                                 Survey("broken", 5, 20, 0), neighbours})}})
                              .ToString());
    ASSERT_NE(Surveys().GetChosenSurvey(), nullptr);
    EXPECT_EQ(Surveys().GetChosenSurvey()->id, "neighbours");
    EXPECT_EQ(Surveys().GetState(), State::Sleep);

    // An empty list also takes back the earlier choice, and the state goes from Sleep to Offline.
    // Text that is no JSON ends in the same state.
    Surveys().LoadSurveys(R"({"surveys": []})");
    EXPECT_EQ(Surveys().GetChosenSurvey(), nullptr);
    EXPECT_EQ(Surveys().GetState(), State::Offline);
    Surveys().LoadSurveys("not json");
    EXPECT_EQ(Surveys().GetState(), State::Offline);
}

TEST_F(SurveyManagerTest, TheShippedSurveyIsOfferedInItsLevelsAndItsPageOnTheServerTakesTheAnswer) {
    // The shipped files themselves are served, so the id and the levels expected below come from
    // them and must be changed along with them.
    for (const std::string file : {"1.0.0.0/common/available_configs.json", "1.0.0.0/common/survey.json",
                                   "global/survey/pages/valley_2026.en.html", "global/survey/pages/valley_2026.ru.html",
                                   "global/survey/thanks.en.html", "global/help/page.css"}) {
        Backend.PutShippedContent(file);
    }
    Start();
    Engine::Device::OnLinkOpened().Add(this, [this](const std::string& link) { Opened.push_back(link); });
    ASSERT_TRUE(StepUntil([] { return Surveys().GetChosenSurvey() != nullptr; }, 20));
    EXPECT_EQ(Surveys().GetChosenSurvey()->id, "valley_2026");
    EnterTheMenu(19);
    EXPECT_FALSE(Offer().IsShowing()) << "the survey begins at level 20";
    // A quarter of the entries in its levels offer it.
    for (int entry = 0; entry < 100 && !Offer().IsShowing(); ++entry) {
        // At one chance in four, a hundred independent misses in a row have a probability of about
        // 3 in 10 to the power of 13. The limit is there so that an offer which never comes ends
        // in a failed check and not in an endless loop.
        EnterTheMenu(20);
    }
    ASSERT_TRUE(Offer().IsShowing());
    Answer("Second");
    ASSERT_THAT(Opened, ElementsAre("http://brassvale.local/survey/valley_2026"));
    EXPECT_THAT(Storage().Read(SurveyManager::CompletedSurveys), ElementsAre("valley_2026"));

    // The address that was opened serves the page in English when nothing is asked for and in
    // Russian with lang=ru. The same address takes the answer as a Post.
    Engine::HttpCall page = Engine::Http::Get(Opened[0]);
    ASSERT_TRUE(StepUntil([&] { return page.IsDone(); }));
    EXPECT_EQ(page.GetResponse().Outcome, Engine::HttpOutcome::Success);
    EXPECT_THAT(page.GetResponse().Body, AllOf(HasSubstr("the valley"), HasSubstr("/content/global/help/page.css")));
    Engine::HttpCall russian = Engine::Http::Get(Opened[0] + "?lang=ru");
    ASSERT_TRUE(StepUntil([&] { return russian.IsDone(); }));
    EXPECT_THAT(russian.GetResponse().Body, HasSubstr("долине"));

    // What the page's form sends.
    Engine::HttpRequest answer{.Url = Opened[0],
                               .Verb = Engine::HttpVerb::Post,
                               .Body = "lang=en&favourite=orchard&difficulty=3&comment=More+mills%21"};
    // Tells the server how to read the body: in this encoding + is a blank and %21 an exclamation
    // mark, so the comment says "More mills!".
    answer.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    Engine::HttpCall sent = Engine::Http::Send(answer);
    ASSERT_TRUE(StepUntil([&] { return sent.IsDone(); }));
    EXPECT_EQ(sent.GetResponse().Status, 200);
    EXPECT_THAT(sent.GetResponse().Body, HasSubstr("Thank you!"));
}

TEST_F(SurveyManagerTest, AnAcceptedOfferOpensThePageCompletesTheSurveyAndTheNextWaitsItsGap) {
    // Both surveys fit level 12, so the order of the list decides and the second is left for
    // later.
    StartWith({Survey("first"), Survey("second")}, 12);
    EnterTheMenu(12);
    ASSERT_TRUE(Offer().IsShowing());
    ForEachShapeAndLanguage("survey_offer");
    Answer("Second");
    EXPECT_THAT(Opened, ElementsAre("https://survey.example/first"));
    EXPECT_THAT(Storage().Read(SurveyManager::CompletedSurveys), ElementsAre("first"));
    // Completing a survey moves the choice on at once, without a new list and without another
    // arrival in the menu.
    ASSERT_NE(Surveys().GetChosenSurvey(), nullptr);
    EXPECT_EQ(Surveys().GetChosenSurvey()->id, "second");
    // Clears the screen, so that a dialog seen further down can only be a new offer.
    Get<WindowManager>().HideAll();

    // The gap counts from the level of the last offer: 12 + 3 = 15, so 14 is the last level
    // without an offer.
    EnterTheMenu(14);
    EXPECT_FALSE(Offer().IsShowing()) << "the next offer comes three levels on";
    EnterTheMenu(15);
    EXPECT_TRUE(Offer().IsShowing());
    Answer("First");
    EXPECT_EQ(Surveys().GetState(), State::Offline);
    EnterTheMenu(30);
    EXPECT_FALSE(Offer().IsShowing()) << "a declined survey ends the offers for the run";
    // Still the one link of the accepted survey: declining opens nothing.
    EXPECT_THAT(Opened, SizeIs(1));
}

TEST_F(SurveyManagerTest, WithoutNetworkAnAcceptanceWaitsTenLevelsAndOutOfRangeLevelsAreSkipped) {
    // The second survey runs to level 40 because the wait tested here ends at 21, past the default
    // end of 20.
    StartWith({Survey("short", 5, 10), Survey("long", 5, 40)}, 11);
    EnterTheMenu(11);
    ASSERT_TRUE(Offer().IsShowing()) << "the first survey ends before level 11, the second is offered";
    // The network goes away only once the offer is on the screen, so the loss meets the answer and
    // not the offer. The wait lasts until the network manager has noticed; an answer given before
    // that could still take the usual way.
    Testing::LocalBackend::Disconnect();
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    ASSERT_TRUE(StepUntil([] { return !Get<NetworkManager>().IsNetworkAvailability(); }, 20));
    Answer("Second");
    // The acceptance is put off, not lost: no page opens and the survey is not marked as
    // completed, so it can be offered again.
    EXPECT_EQ(Surveys().GetState(), State::EmergencyMode);
    EXPECT_TRUE(Opened.empty());
    EXPECT_TRUE(Storage().Read(SurveyManager::CompletedSurveys).empty());
    Get<WindowManager>().HideAll();

    // The wait counts from the offer at level 11: 11 + 10 = 21. The survey's own gap of 3 would
    // have allowed level 14 already, so it does not apply here. The network is still away at 21,
    // and the offer comes all the same.
    EnterTheMenu(20);
    EXPECT_FALSE(Offer().IsShowing());
    EnterTheMenu(21);
    EXPECT_TRUE(Offer().IsShowing());
}

}  // namespace
}  // namespace Game

/*
 * Plays whole launches of the game against a test server to see when the player is asked to accept
 * the privacy policy. Launch loads the services, waits out the network probe and starts the
 * consent routine; a handle that is still running means that the dialog waits for an answer. The
 * record in the save holds the policy's tag and whether it was shown and accepted, and it outlives
 * Relaunch, so one launch decides what the next one does.
 */
#include "content/consent/privacy_policy_manager.h"

#include "analytics/analytics_user_properties.h"
#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/async/routine.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "save/save_manager.h"
#include "tests/content/content_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

constexpr const char* PolicyPath = "/content/global/policy.html";

class PrivacyPolicyManagerTest : public Testing::ContentTest {
protected:
    // The network probe fetches this file, so it has to be served before the first launch. That
    // request is part of Server.Gets.
    PrivacyPolicyManagerTest() { Server.Put("/content/global/check.txt", "ok"); }

    /// A launch of the game that waits for the probe and then for the consent, from this record if one is given.
    RoutineHandle Launch(const std::optional<PrivacyPolicyInfo>& saved = std::nullopt) {
        Load({"NetworkManagerInstaller", "PrivacyPolicyManagerInstaller"});
        if (saved) {
            // The save exists only once Load has built the project, and the record must be in
            // place before the consent routine starts.
            Get<ISaveManager>().GetActiveStorage().SetPrivacyPolicyInfo(*saved);
        }
        Step();
        // The state leaves Checking when the probe fails as well as when it succeeds, so offline
        // launches get past this point too.
        EXPECT_TRUE(StepUntil(
            [] { return Get<NetworkManager>().GetNetworkState() != NetworkManager::ENetworkState::Checking; }, 20));
        RoutineHandle consent = StartRoutine(Get<PrivacyPolicyManager>().HandlePrivacyPolicyAcceptance());
        // Either the routine ends because there is nothing to ask, or the window shows and the
        // routine runs on until Accept. With a slow host two requests run into their time-outs one
        // after the other, and the limit has to outlast both.
        EXPECT_TRUE(StepUntil([&consent] { return !consent.IsRunning() || Window().IsShowing(); }, 30));
        StepSeconds(0.5);
        return consent;
    }

    // Starts a new run on the same save and server files. The counts go back to zero so that they
    // cover the next launch alone.
    void Relaunch() {
        Restart();
        Server.Heads = 0;
        Server.Gets = 0;
    }

    static GenericDialogBigWindow& Window() { return Get<WindowManager>().GetWindow<GenericDialogBigWindow>(); }
    static std::string WindowText(std::string_view path) {
        return Window().Object().Find(path)->RequireComponent<Engine::Text>().GetText();
    }
    static void Accept() { Ui::Click(*Window().Object().Find("Window/Buttons/First")); }
    /// Taps the first point of the description that lies on a link, if there is one.
    bool TapTheLink() {
        const auto& text = Window().Object().Find("Window/Description")->RequireComponent<Engine::Text>();
        const Rect rect = RectTransform::Of(text.Object()).GetScreenRect();
        // Scans the text's screen rectangle row by row in steps of 4, which must stay smaller than
        // a link's letters for a point to land on one.
        for (float y = rect.Min.Y; y < rect.Max.Y; y += 4) {
            for (float x = rect.Min.X; x < rect.Max.X; x += 4) {
                if (text.FindLink({x, y})) {
                    InputQueue::Click({x, y});
                    // The click only joins the input queue; the link opens in the frames that
                    // follow.
                    Step(2);
                    return true;
                }
            }
        }
        return false;
    }
    /// "True" or "False" as the analytics user properties hold it, empty when they hold none.
    static std::string Property(std::string_view key) { return Get<AnalyticsUserProperties>().Get(key); }
    static PrivacyPolicyInfo Stored() { return Get<ISaveManager>().GetActiveStorage().GetPrivacyPolicyInfo(); }

    static void ExpectStored(const std::string& etag, bool hasShown, bool hasAccepted) {
        const PrivacyPolicyInfo info = Stored();
        EXPECT_EQ(info.ETag, etag);
        EXPECT_EQ(info.hasShown, hasShown);
        EXPECT_EQ(info.hasAccepted, hasAccepted);
    }
};

TEST_F(PrivacyPolicyManagerTest, ANewPlayerAcceptsOnceAndIsNotAskedAgainWhileThePolicyStands) {
    Server.Put(PolicyPath, "<p>v1</p>", "\"p1\"");
    RoutineHandle consent = Launch();
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_TRUE(consent.IsRunning());
    EXPECT_EQ(WindowText("Window/Ribbon/Header"), "Privacy Policy");
    EXPECT_THAT(WindowText("Window/Description"), HasSubstr(Root + "global/policy.html"));
    EXPECT_EQ(WindowText("Window/Buttons/First/Label"), "Accept");
    // The policy's name in the text opens the policy itself, and the dialog waits on.
    std::vector<std::string> opened;
    Device::OnLinkOpened().Add(this, [&opened](const std::string& url) { opened.push_back(url); });
    ASSERT_TRUE(TapTheLink());
    // The handler refers to the local vector, so it has to be removed before the test ends.
    Device::OnLinkOpened().Remove(this);
    EXPECT_THAT(opened, ElementsAre(Root + "global/policy.html"));
    EXPECT_TRUE(Window().IsShowing());
    // Accept is the only way out of the dialog: the close button and the second button are hidden,
    // and the window refuses to be closed.
    EXPECT_FALSE(Window().Object().Find("Window/Close")->IsActiveSelf());
    EXPECT_FALSE(Window().CanBeClosed());
    EXPECT_FALSE(Window().Object().Find("Window/Buttons/Second")->IsActiveSelf());
    // Showing the dialog already saves the tag and hasShown; hasAccepted waits for the tap.
    ExpectStored("\"p1\"", true, false);
    EXPECT_EQ(Property("privacy_policy_shown"), "True");
    EXPECT_EQ(Property("privacy_policy_accepted"), "False");

    Accept();
    ExpectStored("\"p1\"", true, true);
    EXPECT_EQ(Property("privacy_policy_accepted"), "True");
    // The save and the properties change within the tap itself, while the routine needs frames to
    // notice it and end.
    Step(2);
    EXPECT_FALSE(consent.IsRunning());
    // Within the run the answer stands.
    const RoutineHandle again = StartRoutine(Get<PrivacyPolicyManager>().HandlePrivacyPolicyAcceptance());
    Step();
    EXPECT_FALSE(again.IsRunning());

    Relaunch();
    consent = Launch();
    EXPECT_FALSE(consent.IsRunning());
    EXPECT_FALSE(Window().IsShowing());
    // One HEAD request is enough to learn that the saved tag still stands; the policy itself is
    // not downloaded again.
    EXPECT_EQ(Server.Heads, 1);
    EXPECT_EQ(Server.Gets, 1);  // the probe's
    ExpectStored("\"p1\"", true, true);
}

TEST_F(PrivacyPolicyManagerTest, AChangedPolicyIsAskedForAgain) {
    Server.Put(PolicyPath, "<p>v1</p>", "\"p1\"");
    Launch();
    Accept();
    Server.Put(PolicyPath, "<p>v2</p>", "\"p2\"");

    Relaunch();
    const RoutineHandle consent = Launch();
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_TRUE(consent.IsRunning());
    // A new tag outweighs the old acceptance: the record moves from p1 to p2 and hasAccepted falls
    // back to false until the next tap.
    ExpectStored("\"p2\"", true, false);
    Accept();
    ExpectStored("\"p2\"", true, true);
}

TEST_F(PrivacyPolicyManagerTest, OfflineOnlyAPlayerWhoNeverAcceptedIsAsked) {
    Server.Put(PolicyPath, "<p>v1</p>", "\"p1\"");
    Launch();
    Accept();
    Relaunch();
    // Nothing answers at this address, so the probe and the policy request both fail. Load copies
    // Root into the settings, so the change takes effect with the next Launch.
    Root = "http://127.0.0.1:1/content/";
    EXPECT_FALSE(Launch().IsRunning());
    EXPECT_FALSE(Window().IsShowing());

    Relaunch();
    EXPECT_TRUE(Launch(PrivacyPolicyInfo{.ETag = "\"p0\""}).IsRunning());
    EXPECT_TRUE(Window().IsShowing());
    // No new tag could be fetched, so the saved p0 stays while hasShown turns true.
    ExpectStored("\"p0\"", true, false);
}

TEST_F(PrivacyPolicyManagerTest, DesktopStoreBuildsNeverAsk) {
    Configs::Edit().IsSteam = true;
    EXPECT_FALSE(Launch().IsRunning());
    // No request at all shows that the build is ruled out before the policy is checked.
    EXPECT_EQ(Server.Heads, 0);
    EXPECT_FALSE(Window().IsShowing());
}

/// An answer that the check cannot read counts as a match, and a download that fails asks only a player who never
/// accepted; neither may hold the start for longer than its time-out.
TEST_F(PrivacyPolicyManagerTest, AFailingPolicyHostNeverHoldsTheStart) {
    Server.Put(PolicyPath, "<p>v1</p>", "\"p1\"");
    Launch();
    Accept();

    // The player accepted in the launch above, so a failed check lets the start go on and leaves
    // one logged error. TakeErrors empties the list, so each round sees its own error only.
    for (const int status : {500, 404}) {
        Relaunch();
        Server.Fail(PolicyPath, status);
        EXPECT_FALSE(Launch().IsRunning()) << status;
        EXPECT_FALSE(Window().IsShowing());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PrivacyPolicy, IsETagMatching: Not found")));
    }

    Relaunch();
    // At 10.5 seconds the answer comes later than the requests are willing to wait. The empty
    // record was never accepted, so the check fails, then the download, and the dialog is shown
    // all the same.
    Server.Delay(PolicyPath, 10500);
    const RoutineHandle consent = Launch(PrivacyPolicyInfo{});
    EXPECT_TRUE(Window().IsShowing());
    EXPECT_TRUE(consent.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PrivacyPolicy, IsETagMatching: "),
                                          HasSubstr("PrivacyPolicy, TryUpdatePrivacyPolicyInfo: Network error")));
    // The tag stays empty because no download brought one.
    ExpectStored("", true, false);
    Server.Delay(PolicyPath, 0);
}

/// `BRASSVALE_TEST_SHOTS` keeps the pictures.
TEST_F(PrivacyPolicyManagerTest, TheConsentDrawsInEachLanguage) {
    Server.Put(PolicyPath, "<p>v1</p>", "\"p1\"");
    Launch();
    for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
        Get<LocalizationSystem>().SelectAsset(language);
        // Hides the dialog that the launch or the previous round left open, so that it is shown
        // afresh in the language just selected.
        Get<WindowManager>().HideAll();
        Get<PrivacyPolicyManager>().ShowPrivacyPolicy();
        StepSeconds(0.6);
        const Testing::Screenshot shot(language == ELanguage::EN ? "privacy_policy_en" : "privacy_policy_ru");
        EXPECT_FALSE(shot.Shows({640, 360}, Color::Black(), 0.1f));
    }
    // The loop ends with Russian, so the label must have followed the change of language.
    EXPECT_EQ(WindowText("Window/Buttons/First/Label"), "Принять");
}

}  // namespace
}  // namespace Game

/*
 * Checks the network manager's cycle of probes for a small file on the test server. A probe ends
 * as available or as Error; after a failure the next one follows in half a minute, after a success
 * the manager waits for a forced check, a change of connection or a download's error. The tests
 * tell these paths apart by the state, the signals, the server's count of GETs, and the toast and
 * dialog on screen.
 */
#include "content/network/network_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "tests/content/content_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;
using State = NetworkManager::ENetworkState;

class NetworkManagerTest : public Testing::ContentTest {
protected:
    // What the first probe is to find, such as the server's file or the kind of connection, has to
    // be set before this call.
    void Start() { Load({"NetworkManagerInstaller"}); }

    static NetworkManager& Network() { return Get<NetworkManager>(); }
    static GenericDialogWindow& Dialog() { return Get<WindowManager>().GetWindow<GenericDialogWindow>(); }
    static FastMessageWindow& Toast() { return Get<WindowManager>().GetWindow<FastMessageWindow>(); }
    static bool IsToastShowing() { return Toast().Object().IsActiveSelf(); }
    static std::string ToastText() {
        return Toast().Object().Find("Background/Message")->RequireComponent<Engine::Text>().GetText();
    }
    /// The toast shows on its plate, and its line fits there.
    static void ExpectToastReadable() {
        EXPECT_TRUE(Toast().Object().Find("Background")->RequireComponent<Engine::Image>().IsEnabled());
        const SceneObject& message = *Toast().Object().Find("Background/Message");
        // The distance from the first pen to the last is taken as the width of the line. The list
        // must not be empty, because front and back need an element.
        const std::vector<Vector2>& pens = message.RequireComponent<Engine::Text>().GetLayout().Pens;
        ASSERT_FALSE(pens.empty());
        EXPECT_LE(pens.back().X - pens.front().X, message.RequireComponent<RectTransform>().GetSize().X) << ToastText();
    }
    static std::string DialogText(std::string_view path) {
        return Dialog().Object().Find(path)->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(NetworkManagerTest, WithoutTheProbeFileItProbesEveryHalfMinuteAndStaysUnavailable) {
    Start();
    // Recorded before the first frame, so the signal for the connection is counted; the list keeps
    // growing as signals fire.
    const auto& changes = Record<NetworkStatusChangedSignal>();
    Step();
    EXPECT_EQ(Network().GetNetworkState(), State::Checking);
    EXPECT_FALSE(Network().IsNetworkAvailability());

    // Probes start at about 0, 30 and 60 seconds: at 29 there has been one, at 31 two, at 61
    // three.
    StepSeconds(29);
    EXPECT_EQ(Server.Gets, 1);
    EXPECT_EQ(Network().GetNetworkState(), State::Error);
    StepSeconds(2);
    EXPECT_EQ(Server.Gets, 2);
    StepSeconds(30);
    EXPECT_EQ(Server.Gets, 3);
    EXPECT_FALSE(Network().IsNetworkAvailability());
    // One for the connection seen in the first frame, one for the end of each probe.
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(NetworkManagerTest, AnyFileCountsAsAvailableAndIsNotAvailableWhileAProbeRuns) {
    Server.Put("/content/global/check.txt", "anything at all");
    Start();
    StepSeconds(1);
    EXPECT_TRUE(Network().IsNetworkAvailability());
    // A success ends the half-minute rhythm: a whole minute passes without a second request.
    StepSeconds(60);
    EXPECT_EQ(Server.Gets, 1);

    // The delayed reply keeps the probe running long enough to be looked at between frames.
    Server.Delay("/content/global/check.txt", 300);
    Bus().Fire(NetworkForceCheckSignal{});
    // The signal itself just sets ForceCheck; the state turns to Checking in the next frame.
    EXPECT_EQ(Network().GetNetworkState(), State::ForceCheck);
    Step();
    EXPECT_EQ(Network().GetNetworkState(), State::Checking);
    EXPECT_FALSE(Network().IsNetworkAvailability());
    // A request while the probe runs changes nothing.
    Bus().Fire(NetworkForceCheckSignal{});
    Network().ForceCheck();
    EXPECT_EQ(Network().GetNetworkState(), State::Checking);

    EXPECT_TRUE(StepUntil([] { return Network().IsNetworkAvailability(); }, 5));
    EXPECT_EQ(Server.Gets, 2);
}

TEST_F(NetworkManagerTest, AChangeOfConnectionIsAnnouncedAtOnceAndProbed) {
    Server.Put("/content/global/check.txt", "ok");
    Device::OverrideReachability(Reachability::CarrierDataNetwork);
    Start();
    StepSeconds(1);
    EXPECT_EQ(Network().GetNetworkStatus(), NetworkManager::ENetworkStatus::Mobile);
    // Starts after the first second, so the signals of the start are not counted.
    const auto& changes = Record<NetworkStatusChangedSignal>();

    Device::OverrideReachability(Reachability::LocalAreaNetwork);
    Step();
    EXPECT_EQ(Network().GetNetworkStatus(), NetworkManager::ENetworkStatus::WiFi);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(Network().GetNetworkState(), State::Checking);
    StepSeconds(1);
    // One probe for the start and one for the change.
    EXPECT_EQ(Server.Gets, 2);
    EXPECT_TRUE(Network().IsNetworkAvailability());
}

TEST_F(NetworkManagerTest, APlayerWhoWasOnlineHearsOnceThatTheServerIsLostAndThenThatItIsBack) {
    Server.Fail("/content/global/check.txt", 503);
    Start();
    StepSeconds(1);
    EXPECT_FALSE(IsToastShowing()) << "A game that starts offline is not told so by a toast";

    Server.Put("/content/global/check.txt", "ok");
    // Half a minute after the failed probe the next one finds the file. There is no toast even
    // now, as the player was not told of a loss.
    StepSeconds(31);
    ASSERT_TRUE(Network().IsNetworkAvailability());
    EXPECT_FALSE(IsToastShowing());

    Server.Fail("/content/global/check.txt", 503);
    // After a success no probe is due by itself, so the loss has to be looked for.
    Bus().Fire(NetworkForceCheckSignal{});
    StepSeconds(0.5);
    EXPECT_TRUE(IsToastShowing());
    EXPECT_THAT(ToastText(), HasSubstr("kept on this device"));
    ExpectToastReadable();
    // Each failed probe of the same outage keeps quiet.
    for (int probe = 0; probe < 2; ++probe) {
        // 40 seconds leave room for the half minute between failed probes; the first toast must be
        // gone by then.
        ASSERT_TRUE(StepUntil([] { return Network().GetNetworkState() == State::Checking; }, 40));
        StepSeconds(0.5);
        EXPECT_FALSE(IsToastShowing());
    }

    Server.Put("/content/global/check.txt", "ok");
    ASSERT_TRUE(StepUntil([] { return Network().IsNetworkAvailability(); }, 40));
    StepSeconds(0.3);
    EXPECT_TRUE(IsToastShowing());
    EXPECT_THAT(ToastText(), HasSubstr("again"));
    ExpectToastReadable();
}

TEST_F(NetworkManagerTest, ADownloadsNetworkErrorIsSetThenAnnouncedAndShownOnlyInTheMenu) {
    Server.Put("/content/global/check.txt", "ok");
    Start();
    std::vector<State> statesWhenAnnounced;
    // Reads the state inside the handler, so the list holds what subscribers see at the moment of
    // the signal, not what is set later.
    Bus().Subscribe<NetworkStatusChangedSignal>(
        this, [&statesWhenAnnounced] { statesWhenAnnounced.push_back(Network().GetNetworkState()); });

    // The state machine has not started yet.
    Bus().Fire(NetworkErrorSignal{});
    EXPECT_THAT(statesWhenAnnounced, ElementsAre(State::Error));
    // This early error must bring up no dialog, and the first probe then succeeds and replaces
    // Error.
    StepSeconds(1);
    EXPECT_FALSE(Dialog().IsShowing());
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    ASSERT_TRUE(Network().IsNetworkAvailability());

    statesWhenAnnounced.clear();
    Bus().Fire(NetworkErrorSignal{});
    EXPECT_THAT(statesWhenAnnounced, ElementsAre(State::Error));
    StepSeconds(0.5);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(DialogText("Window/Ribbon/Header"), "Oops!");
    EXPECT_THAT(DialogText("Window/Description"), HasSubstr("No connection"));
    EXPECT_EQ(DialogText("Window/Buttons/First/Label"), "OK");
    EXPECT_FALSE(Dialog().Object().Find("Window/Buttons/Second")->IsActiveSelf());

    // The probe after the error waits for the half minute that the last probe set.
    StepSeconds(27);
    // About 28.5 seconds since the start (1 + 0.5 + 27), still short of the half minute; 3 more
    // make 31.5.
    EXPECT_EQ(Server.Gets, 1);
    StepSeconds(3);
    EXPECT_EQ(Server.Gets, 2);
}

}  // namespace
}  // namespace Game

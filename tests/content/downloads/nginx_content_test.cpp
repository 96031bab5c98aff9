/*
 * Runs the game's download code against a real nginx that serves the build's content folder, and
 * reads nginx's own request log to see what the downloads cost. The fixture's constructor writes
 * the configuration, starts the server, waits until it answers and points Root at it; the tests
 * load their installers after that. Both tests ask for the same file twice and expect the second
 * round to end in a 304 instead of a second body.
 */
#include "content/consent/privacy_policy_manager.h"
#include "content/downloads/cacheable_download_handler.h"
#include "content/network/network_manager.h"
#include "engine/async/routine.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui.h"
#include "tests/content/content_test.h"
#include "tests/support/child_process.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

/// Debian's web server, serving the content folder of the build on a loopback port, as a deployment would. It
/// compares tags with their quotes, as the standard asks.
constexpr const char* Configuration = R"(daemon off;
master_process off;
worker_processes 1;
error_log stderr;
pid {0}/nginx.pid;
events {{ worker_connections 32; }}
http {{
    log_format requests "$request_method $uri $status";
    access_log {0}/requests.log requests;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    server {{
        listen 127.0.0.1:{1};
        location /content/ {{ alias {2}/; }}
    }}
}}
)";

class NginxContentTest : public Testing::ContentTest {
protected:
    // Leaves a server that answers, or a failed expectation that prints nginx's output. The
    // configuration has to be on disk before the process starts, since nginx reads it at launch.
    NginxContentTest() {
        const int port = Testing::FreeLoopbackPort();
        const std::filesystem::path content = Engine::Runtime::Options().AssetDirectory.parent_path() / "content";
        // The doubled braces of the template come out as the single ones nginx needs; {0} is the
        // temporary folder, {1} the port and {2} the content folder.
        Engine::WriteFile(Prefix.Path() / "nginx.conf",
                          Format(Configuration, Prefix.Path().string(), port, content.string()));
        _nginx.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", Prefix.Path().string(), "-c",
                                                (Prefix.Path() / "nginx.conf").string(), "-e", "stderr"});
        Root = Format("http://127.0.0.1:{0}/content/", port);
        // An answer of any status counts, because the result is null just when no response came
        // back. These HEAD requests for /content/ are logged too, but their lines hold neither of
        // the paths that the tests filter by.
        const auto isUp = [port] { return httplib::Client("127.0.0.1", port).Head("/content/") != nullptr; };
        for (int attempt = 0; attempt < 100 && !isUp(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(isUp()) << _nginx->GetOutput();
    }

    /// "GET /content/global/check.txt 200", and so on, as the folder's server answered them.
    std::vector<std::string> Requests(std::string_view path) const {
        std::vector<std::string> requests;
        for (const std::string& line :
             Engine::Split(Engine::TryReadFile(Prefix.Path() / "requests.log").value_or(""), "\n")) {
            if (line.find(path) != std::string::npos) {
                requests.push_back(line);
            }
        }
        return requests;
    }

    // Declared before _nginx and so destroyed after it: the configuration, the log and the
    // temporary folders stay in place for as long as the process object lives.
    Testing::TemporaryFolder Prefix;

private:
    std::optional<Testing::ChildProcess> _nginx;
};

TEST_F(NginxContentTest, AnUnchangedFileCostsOne304) {
    Load({"CacheableDownloadHandlerInstaller", "NetworkManagerInstaller"});
    CacheableDownloadHandler& handler = Get<CacheableDownloadHandler>();
    const std::string url = Root + "global/check.txt";
    for (int fetch = 0; fetch < 2; ++fetch) {
        const Promise<std::string> text = handler.GetData(url);
        ASSERT_TRUE(StepUntilInRealTime([&] { return text.IsDone(); }));
        EXPECT_EQ(text.GetResult(), "ok\n");
        StepSeconds(0.5);
    }
    // The network manager's probe asks for the same file at a moment of its own, so this check
    // leaves open where its line stands; the count below then closes the set at three.
    EXPECT_THAT(Requests("/content/global/check.txt"),
                IsSupersetOf({"GET /content/global/check.txt 200", "HEAD /content/global/check.txt 304"}));
    EXPECT_EQ(Requests("/content/global/check.txt").size(), 3);  // with the probe's
}

TEST_F(NginxContentTest, TheAcceptedPolicyIsConfirmedByOne304) {
    // Both launches talk to the same nginx and add to one log, so the requests are checked once,
    // after the loop.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Load({"NetworkManagerInstaller", "PrivacyPolicyManagerInstaller"});
        Step();
        ASSERT_TRUE(StepUntil([] { return Get<NetworkManager>().IsNetworkAvailability(); }, 20));
        const RoutineHandle consent = StartRoutine(Get<PrivacyPolicyManager>().HandlePrivacyPolicyAcceptance());
        GenericDialogBigWindow& window = Get<WindowManager>().GetWindow<GenericDialogBigWindow>();
        // Either outcome ends the wait: the window opens, as at the first launch, or the routine
        // finishes without asking, as at the second.
        ASSERT_TRUE(StepUntil([&] { return !consent.IsRunning() || window.IsShowing(); }, 20));
        StepSeconds(0.5);
        EXPECT_EQ(window.IsShowing(), launch == 0);
        if (window.IsShowing()) {
            Ui::Click(*window.Object().Find("Window/Buttons/First"));
        }
    }
    EXPECT_THAT(Requests("policy.html"),
                ElementsAre("HEAD /content/global/policy.html 200", "GET /content/global/policy.html 200",
                            "HEAD /content/global/policy.html 304"));
}

}  // namespace
}  // namespace Game

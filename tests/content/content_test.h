#pragma once

#include <map>

#include "core/context/configs.h"
#include "engine/device/device.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"

namespace Testing {

/// The content services among the real installers that they lean on, with every address of the content network on a
/// test server. The build's settings last for one run only.
class ContentTest : public GameTest {
protected:
    /// The test server stands for the network.
    ContentTest() { Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork); }

    /// Builds the project of these installers after the common ones, with the content network at `Root`. An installer's
    /// settings may be given as JSON.
    void Load(const std::vector<std::string>& installers, const std::map<std::string, std::string>& settings = {});

    /// Files are read and written on other threads, which a headless run does not wait for: this steps frames for up to
    /// that many seconds of real time.
    [[nodiscard]] bool StepUntilInRealTime(const std::function<bool()>& condition, double seconds = 20);

    ContentServer Server;
    /// The policy lies under it at "global/policy.html".
    std::string Root = Server.Url + "/content/";
};

}  // namespace Testing

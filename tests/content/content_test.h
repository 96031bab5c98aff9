#pragma once

#include "core/context/configs.h"
#include "tests/app/game_test.h"
#include "tests/content/downloads/content_server.h"

namespace Testing {

/// The content services among the real installers that they lean on, with the dialogs on a canvas of their own and
/// every address of the content network on a test server. The build's settings last for one run only.
class ContentTest : public GameTest {
protected:
    ContentTest();

    /// Builds the project of these installers after the common ones.
    void Load(const std::vector<std::string>& installers);
    /// Points the root of the content network, and the policy, elsewhere.
    void SetRoot(const std::string& root);

    ContentServer Server;
};

}  // namespace Testing

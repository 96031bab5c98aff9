/*
 * Checks how an app is recognised as installed on a desktop, where each of its package ids may
 * have a .desktop entry in the application folders. The fixture points the XDG variables at a
 * temporary folder, and the tests add or remove entries there. The detector keeps its answers
 * between calls, so tests pass true to force a new look at the disk.
 */
#include "ads/mediation/app_detect.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/temporary_folder.h"

namespace Tvn {
namespace {

/// The desktop's application folders in a folder of the test's own.
class AppDetectTest : public testing::Test {
protected:
    AppDetectTest() {
        // The last argument replaces a value already in the environment, so the machine's own
        // installed applications cannot affect the result.
        setenv("XDG_DATA_HOME", (_folder.Path() / "home").c_str(), 1);
        setenv("XDG_DATA_DIRS", (_folder.Path() / "system").c_str(), 1);
    }

    // The variables belong to the whole process and would otherwise still point at this test's
    // folder when later tests run.
    ~AppDetectTest() override {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DATA_DIRS");
    }

    void Install(const std::string& package) {
        std::filesystem::create_directories(Applications());
        std::ofstream(Applications() / (package + ".desktop")) << "[Desktop Entry]\n";
    }

    void Uninstall(const std::string& package) { std::filesystem::remove(Applications() / (package + ".desktop")); }

private:
    // Lies inside the folder named by XDG_DATA_DIRS; the "applications" part is where the desktop
    // standard keeps its entries.
    std::filesystem::path Applications() const { return _folder.Path() / "system/applications"; }

    Testing::TemporaryFolder _folder;
};

TEST_F(AppDetectTest, AnAppIsInstalledByAnyOfItsPackagesAndTheAnswerIsKeptUnlessForced) {
    const AppConfig& kites = Config::Apps().at("copper-kites");
    ASSERT_EQ(kites.AndroidBundleIds.size(), 3u);
    // Installs just the last of the three ids, so a check that stopped at the first would fail.
    Install(kites.AndroidBundleIds.back());
    EXPECT_TRUE(AppDetect::IsAppInstalled("copper-kites", true));

    Uninstall(kites.AndroidBundleIds.back());
    // The entry is gone, but without forcing the earlier answer is returned. The forced call after
    // it looks again and finds nothing.
    EXPECT_TRUE(AppDetect::IsAppInstalled("copper-kites", false));
    EXPECT_FALSE(AppDetect::IsAppInstalled("copper-kites", true));
}

TEST_F(AppDetectTest, AnAppThatTheTableDoesNotKnowIsNeverInstalled) {
    // The entry exists on disk, so the refusal comes from the app table: an id that is not listed
    // there is not looked up by its file name.
    Install("unknown-app");
    EXPECT_FALSE(AppDetect::IsAppInstalled("unknown-app", true));
    EXPECT_EQ(AppDetect::AvailableAppIds().size(), 5u);
}

}  // namespace
}  // namespace Tvn

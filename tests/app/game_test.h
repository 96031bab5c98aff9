#pragma once

#include <functional>

#include "core/localization/language.h"
#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "tests/support/engine_test.h"

namespace Testing {

class LocalBackend;

/// The real game on the real assets, stepped without a screen.
class GameTest : public EngineTest {
protected:
    /// The device is offline, as the game makes it when told to use no server, until the test links a server.
    GameTest();

    /// Builds the project's services, as the scene after start-up does. Set preferences and `Configs` first.
    void LoadProject();
    /// Whether `LoadProject` leaves the save as a first run finds it, before the consent and the intro.
    bool IsNewPlayer = false;
    /// Whether `LoadProject` sets the ads to come from the back end that shows nothing and ends every show at once as
    /// watched, for a test of what a watched ad grants rather than of the ad services.
    bool AdsEndAtOnce = false;
    /// Changes the project's installers' settings as a tester would in its file, before `LoadProject` installs them.
    std::function<void(Engine::SceneObject& project)> EditProject;
    /// Steps until the run has come to the menu, behind a covered screen that takes every tap.
    void SettleInTheMenu();
    /// Steps until the scene switch has taken its cover off the screen, so that presses reach what lies below.
    void WaitForTheCover();
    /// Steps until the live-ops service has answered, or failed to, and its documents and the player's profile are
    /// ready: the ad settings are chosen then.
    void WaitForLiveOps();
    /// Each shape of screen that windows are looked at in (4:3, 16:9, 21:9), in each language: sets both, lets three
    /// frames pass, keeps a picture "NAME_LANGUAGE_WxH" when the shots folder is set, then runs `check`. `onLanguage`
    /// runs after each change of language, for what takes its texts only as it shows. Ends at 16:9.
    void ForEachShapeAndLanguage(const std::string& name, const std::function<void(int width, int height)>& check = {},
                                 const std::function<void(Game::ELanguage)>& onLanguage = {});
    /// Plays one line of a script to its end; why it failed, or nothing.
    std::string PlayLine(std::string_view line);
    /// Puts every downloadable bundle of the bake into the data folder's cache, as a player who has fetched every pack
    /// has them: a test of a later level needs no server for its pack.
    static void FetchEveryPack();
    /// A project of only these installers, for a test that must not have the other services at work.
    static Engine::DiContainer& LoadInstallers(const std::vector<std::string>& types);

    /// A service of the active scene or of the project.
    template <class T>
    static T& Get() {
        return GetContainer().Resolve<T>();
    }

    static Engine::DiContainer& GetContainer();
    static Engine::SignalBus& Bus() { return GetContainer().GetSignalBus(); }

    /// A list that receives every such signal from now on.
    template <class Signal>
    const std::vector<Signal>& Record() {
        const auto signals = std::make_shared<std::vector<Signal>>();
        _recordings.push_back(signals);
        Bus().Subscribe<Signal>(this, [signals](const Signal& signal) { signals->push_back(signal); });
        return *signals;
    }

private:
    /// While no server is linked (also after a test took its own away, or after a restart), the device is offline; but
    /// when the test serves the content itself, the game's own server stands in for the backend.
    void LinkOwnServer();

    std::vector<std::shared_ptr<void>> _recordings;
    std::shared_ptr<LocalBackend> _ownServer;
};

}  // namespace Testing

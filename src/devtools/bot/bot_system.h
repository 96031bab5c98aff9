#pragma once

#include <map>

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/async/promise.h"
#include "engine/graphics/textures/bitmap.h"

namespace Engine {
struct ConsoleMessage;
}

namespace Game {

class AnalyticsUserProperties;
class AsyncManager;
class BotController;
class GameManager;
class IInputManager;
class ISaveManager;
class SceneManager;
class WindowManager;
struct BotLevelFailedSignal;
struct DevModeCommandSignal;
struct GameStateChangedSignal;
struct GameVersion;

/// Plays the game by itself for quality assurance: it walks the menu, starts levels, taps the map until a level is
/// won or given up and moves on, while it reports the run to the QA report server. The developer command `Autoplay`
/// starts it; a touch of the screen stops it at once.
///
/// What it does in each game state is the business of its behaviours, which `BotController` steps once a second of
/// game time. It lives for the whole run, so it keeps playing across scene switches.
class BotSystem final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    /// The time scale during play and in the menu.
    static constexpr float GameTimeScale = 50;
    static constexpr float MenuTimeScale = 5;

    // What others ask
    bool IsEnabled() const { return _isEnabled; }
    /// Replays the start level again and again.
    bool IsOneLevelMode() const { return _isOneLevelMode; }
    /// After the last level, goes back to the start level instead of stopping.
    bool IsAutoRestart() const { return _isAutoRestart; }
    /// Takes the free extra time each time that the fail window offers it, instead of once in each try: to find out
    /// whether a level can still be finished, however long it takes.
    bool IsPatient() const { return _isPatient; }
    void SetPatient(bool isPatient) { _isPatient = isPatient; }
    /// The id of the report session, empty before the first start.
    const std::string& GetSessionGuid() const { return _sessionGuid; }

    /// The level was given up: reports it as failed.
    void OnLevelFailed();

    // Pictures
    /// Reverses the rows of pixels.
    static void FlipTextureVertically(Bitmap& texture);
    /// A copy whose longer side is at most `maxSizeLimit`, the other in proportion.
    static Bitmap TrimTextureSize(const Bitmap& texture, int maxSizeLimit);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnDevModeCommand(const DevModeCommandSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLogMessage(const Engine::ConsoleMessage& message);

    void Start();
    void Disable();
    void Step();
    void SubscribeToLog();
    void UnsubscribeFromLog();

    void ReportScreenshot();
    void ReportLevel(bool isFailed);
    /// Ends each chain of posts to the report server. A failure is told once, and from then on the log and the
    /// pictures go unreported: what would follow fails the same way, each failure a warning of its own to report, and
    /// nothing is retried. Level results are still sent, and the first that arrives brings the rest back.
    void Deliver(const Engine::Promise<>& posted);
    Engine::Promise<std::string> GetScreenshotAsync();
    Routine CaptureScreenshot(Engine::Promise<std::string> promise);

    std::string GetDeviceInfo() const;
    std::string ToJson() const;
    const std::string& GetReportUrl() const;
    /// The saved current level, or the last level for a save past it.
    int GetStartLevel() const;
    int GetCurrentLevel() const;

    bool _isEnabled = false;
    bool _isOneLevelMode = false;
    bool _isAutoRestart = false;
    bool _isPatient = false;
    bool _isLogSubscribed = false;
    /// A post of this session has failed, and none has arrived since.
    bool _isReportServerAway = false;
    int _startLevel = -1;
    std::string _sessionGuid;
    /// Per distinct log message, by its digest, how many reports were sent since the last clearing.
    std::map<std::string, int> _sendedExceptions;
    Timer _screenshotTimer{120, -1};
    Timer _timer{1, -1};

    Inject<BotController> _botController;
    Inject<SceneManager> _sceneManager;
    Inject<WindowManager> _windowManager;
    Inject<SignalBus> _signalBus;
    Inject<IInputManager> _inputManager;
    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<AsyncManager> _asyncManager;
    Inject<GameVersion> _gameVersion;
    Inject<AnalyticsUserProperties> _analyticsUserProperties;
};

}  // namespace Game

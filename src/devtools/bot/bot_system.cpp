#include "devtools/bot/bot_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "analytics/analytics_user_properties.h"
#include "content/scenes/scene_manager.h"
#include "core/context/configs.h"
#include "core/context/game_version.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/bot_controller.h"
#include "devtools/bot/bot_signals.h"
#include "devtools/mode/dev_mode_signals.h"
#include "devtools/qa/report_internal.h"
#include "engine/application/frame_meter.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/base/console.h"
#include "engine/container/signal_bus.h"
#include "engine/data/encoding.h"
#include "engine/data/format.h"
#include "engine/data/guid.h"
#include "engine/data/hash.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/device/device.h"
#include "engine/device/memory_usage.h"
#include "engine/graphics/rendering.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "map/input/i_input_manager.h"
#include "save/save_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/loading/loading_level_window.h"

namespace Game {

namespace {

// Each distinct log message is reported at most this often between two clearings.
constexpr int MaxReportsPerMessage = 10;
constexpr int ScreenshotMaxSide = 512;
constexpr std::string_view PngDataPrefix = "data:image/png;base64,";

std::string ToKindName(Engine::ConsoleLevel level) {
    switch (level) {
        case Engine::ConsoleLevel::Info:
            return "Log";
        case Engine::ConsoleLevel::Warning:
            return "Warning";
        case Engine::ConsoleLevel::Error:
            return "Error";
        case Engine::ConsoleLevel::Exception:
            return "Exception";
    }
    return "Log";
}

bool IsFault(Engine::ConsoleLevel level) {
    return level == Engine::ConsoleLevel::Error || level == Engine::ConsoleLevel::Exception;
}

bool ReadBoolean(const DevModeCommandSignal& signal) {
    if (!signal.Args || signal.Args->empty()) {
        return false;
    }
    const std::any& value = signal.Args->front();
    const bool* flag = std::any_cast<bool>(&value);
    return flag != nullptr && *flag;
}

/// The PNG file of the picture, as bytes.
std::string EncodePng(const Bitmap& picture) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / Format("brassvale-report-{0}.png", static_cast<int>(getpid()));
    picture.SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return bytes.str();
}

}  // namespace

void BotSystem::Initialize() {
    _signalBus->Subscribe(this, &BotSystem::OnDevModeCommand);
    _signalBus->Subscribe(this, &BotSystem::OnGameStateChanged);
    _signalBus->Subscribe<BotLevelFailedSignal>(this, &BotSystem::OnLevelFailed);
}

void BotSystem::Dispose() {
    _signalBus->Unsubscribe(this, &BotSystem::OnDevModeCommand);
    _signalBus->Unsubscribe(this, &BotSystem::OnGameStateChanged);
    _signalBus->Unsubscribe<BotLevelFailedSignal>(this);
    // The engine's log outlives the services.
    UnsubscribeFromLog();
}

void BotSystem::OnDevModeCommand(const DevModeCommandSignal& signal) {
    switch (signal.Command) {
        case ECommand::AutoplayLoopLevel:
            _isOneLevelMode = ReadBoolean(signal);
            Log::TraceFormat(GameLogTag::Bot, "Autoplay: One level mode = {0}", _isOneLevelMode);
            break;
        case ECommand::AutoplayRestart:
            _isAutoRestart = ReadBoolean(signal);
            Log::TraceFormat(GameLogTag::Bot, "Autoplay: Auto restart = {0}", _isAutoRestart);
            break;
        case ECommand::Autoplay:
            Start();
            break;
        default:
            break;
    }
}

void BotSystem::Start() {
    // Headless runs on one data folder repeat each other's chance: the clock tells their sessions apart.
    const std::uint64_t high = Random::Bits() ^ static_cast<std::uint64_t>(Time::UnixMilliseconds());
    _sessionGuid = Engine::Guid::FromRandomBits(high, Random::Bits()).ToString();
    _sendedExceptions.clear();
    _isReportServerAway = false;
    Deliver(ReportInternal::Start(*_asyncManager, GetReportUrl(), _gameVersion->TypedVersion(), _sessionGuid,
                                  GetDeviceInfo()));
    SubscribeToLog();
    _startLevel = GetStartLevel();
    std::string message;
    if (_isOneLevelMode) {
        _botController->ReplayLevel(_startLevel);
        message = Format("Autoplay: Start one level mode: [{0}]", _startLevel);
    } else {
        _botController->ReplayLevel(-1);
        message = "Autoplay: Start full game mode";
        if (_isAutoRestart) {
            message += Format(" with auto restart from {0}", _startLevel);
        }
    }
    Log::Trace(GameLogTag::Bot, message);
    _isEnabled = true;
}

void BotSystem::Disable() {
    UnsubscribeFromLog();
    Engine::Device::SetScreenKeptAwake(false);
    _isEnabled = false;
    Time::SetScale(1);
}

void BotSystem::SubscribeToLog() {
    // A second start opens a new session over the same hook.
    if (_isLogSubscribed) {
        return;
    }
    Engine::Console::OnMessage().Add(this, &BotSystem::OnLogMessage);
    _isLogSubscribed = true;
}

void BotSystem::UnsubscribeFromLog() {
    if (!_isLogSubscribed) {
        return;
    }
    Engine::Console::OnMessage().Remove(this, &BotSystem::OnLogMessage);
    _isLogSubscribed = false;
}

void BotSystem::Tick() {
    if (!_isEnabled) {
        return;
    }
    if (_screenshotTimer.Tick()) {
        ReportScreenshot();
    }
    if (_inputManager->IsPointerDown()) {
        // A human touch takes over.
        Disable();
        return;
    }
    if (!_sceneManager->IsReady() || !_timer.Tick() || _windowManager->IsShowingWindow<LoadingLevelWindow>()) {
        return;
    }
    Step();
}

void BotSystem::Step() {
    if (GetCurrentLevel() < _gameManager->GetGameSettings().MaxLevel ||
        _gameManager->GetCurrentState() != GameState::Menu) {
        // Nobody touches the device while the bot plays.
        Engine::Device::SetScreenKeptAwake(true);
        _botController->Step();
        return;
    }
    // The last level is done and the menu shows.
    Deliver(ReportInternal::Finish(*_asyncManager, GetReportUrl(), _sessionGuid));
    if (!_isAutoRestart) {
        Disable();
        return;
    }
    Log::TraceFormat(GameLogTag::Bot, "Autoplay: Is auto restart from {0}", _startLevel);
    BotActions::SetCurrentLevel(*_saveManager, *_signalBus, _startLevel);
}

void BotSystem::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (!_isEnabled || signal.NewGameState != GameState::Victory) {
        return;
    }
    _sendedExceptions.clear();
    ReportLevel(false);
}

void BotSystem::OnLevelFailed() {
    ReportLevel(true);
}

void BotSystem::ReportLevel(bool isFailed) {
    const Engine::FrameMeter::StandInSpan reporting;
    // Sent even while the server is away: a level's result is worth the try, and its answer shows when the server is
    // back. In bytes; there is no managed heap.
    const Engine::MemoryUsage memory = Engine::MemoryUsage::Read();
    const std::int64_t mono = 0;
    const std::int64_t reserved = memory.Reserved;
    const std::int64_t allocated = memory.Allocated;
    const int level = GetCurrentLevel();
    Deliver(ReportInternal::PushPerformance(*_asyncManager, GetReportUrl(), _sessionGuid, 0, mono, reserved, allocated,
                                            mono + reserved + allocated, 0, level));
    Deliver(ReportInternal::LevelComplete(*_asyncManager, GetReportUrl(), _sessionGuid, std::to_string(level), isFailed,
                                          ToJson()));
}

void BotSystem::OnLogMessage(const Engine::ConsoleMessage& message) {
    if (_isReportServerAway) {
        return;
    }
    // The game wrote the line; sending it on is the bot's own work, which no player's device does.
    const Engine::FrameMeter::StandInSpan reporting;
    const std::string kind = ToKindName(message.Level);
    const std::string stackTrace;
    // The digest is written in capitals, as the report server knows it.
    const std::string key = Engine::ToUpper(Engine::Md5(message.Text + stackTrace + kind));
    int& count = _sendedExceptions[key];
    if (count >= MaxReportsPerMessage) {
        return;
    }
    ++count;
    const std::string metadata = message.Level == Engine::ConsoleLevel::Info ? std::string() : ToJson();
    const std::string type = Engine::ToLower(kind);
    if (!IsFault(message.Level)) {
        Deliver(ReportInternal::PushLog(*_asyncManager, GetReportUrl(), _sessionGuid, message.Text, stackTrace, type,
                                        "", metadata));
        return;
    }
    // The record names the picture of the moment, once the server has taken it.
    Deliver(GetScreenshotAsync()
                .Then(this,
                      [this, metadata](const std::string& png) {
                          return ReportInternal::Screenshot(*_asyncManager, GetReportUrl(), _sessionGuid,
                                                            std::string(PngDataPrefix) + png, metadata);
                      })
                .Then([this, message, stackTrace, type, metadata](const ReportInternal::ScreenshotDescription& shot) {
                    return ReportInternal::PushLog(*_asyncManager, GetReportUrl(), _sessionGuid, message.Text,
                                                   stackTrace, type, shot.id, metadata);
                }));
}

void BotSystem::ReportScreenshot() {
    if (_isReportServerAway) {
        return;
    }
    const Engine::FrameMeter::StandInSpan reporting;
    Deliver(GetScreenshotAsync().Then(this, [this](const std::string& png) {
        return ReportInternal::Screenshot(*_asyncManager, GetReportUrl(), _sessionGuid,
                                          std::string(PngDataPrefix) + png, ToJson());
    }));
}

void BotSystem::Deliver(const Engine::Promise<>& posted) {
    // Posts of an earlier session may still end after a new start; only this session's count.
    const std::string session = _sessionGuid;
    posted
        .Then(this,
              [this, session] {
                  if (session == _sessionGuid && _isReportServerAway) {
                      _isReportServerAway = false;
                      Log::Trace(GameLogTag::Bot, "Autoplay: The report server answers again, and the run is reported");
                  }
              })
        .Catch(this, [this, session](const std::exception_ptr& error) {
            if (session != _sessionGuid || _isReportServerAway) {
                return;
            }
            _isReportServerAway = true;
            Log::TraceFormat(GameLogTag::Bot,
                             "Autoplay: The report server cannot be reached, so this run goes unreported: {0}",
                             Engine::MessageOf(error));
        });
}

Engine::Promise<std::string> BotSystem::GetScreenshotAsync() {
    Engine::Promise<std::string> promise;
    _asyncManager->StartRoutine(CaptureScreenshot(promise));
    return promise;
}

Routine BotSystem::CaptureScreenshot(Engine::Promise<std::string> promise) {
    co_await EndOfFrame{};
    const Engine::FrameMeter::StandInSpan capturing;
    // The engine's capture comes top row first already, so it needs no flip; drawn at the reported size, it costs a
    // fraction of the memory of the whole screen's.
    const Bitmap picture = TrimTextureSize(Rendering::Capture(ScreenshotMaxSide), ScreenshotMaxSide);
    // The next is some minutes of play away, and without a window the driver would hold what this one drew till then.
    Rendering::ReleaseCaptureDriver();
    promise.Resolve(Engine::EncodeBase64(EncodePng(picture)));
}

Bitmap BotSystem::TrimTextureSize(const Bitmap& texture, int maxSizeLimit) {
    if (texture.Width <= maxSizeLimit && texture.Height <= maxSizeLimit) {
        return texture;
    }
    const bool isLandscape = texture.Width >= texture.Height;
    const double longer = isLandscape ? texture.Width : texture.Height;
    const double shorter = isLandscape ? texture.Height : texture.Width;
    // Halves go to the even neighbour.
    const int scaled = static_cast<int>(std::nearbyint(maxSizeLimit * shorter / longer));
    const int width = isLandscape ? maxSizeLimit : scaled;
    const int height = isLandscape ? scaled : maxSizeLimit;
    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            resized.At(x, y) = texture.At(x * texture.Width / width, y * texture.Height / height);
        }
    }
    return resized;
}

void BotSystem::FlipTextureVertically(Bitmap& texture) {
    for (int y = 0; y < texture.Height / 2; ++y) {
        for (int x = 0; x < texture.Width; ++x) {
            std::swap(texture.At(x, y), texture.At(x, texture.Height - 1 - y));
        }
    }
}

std::string BotSystem::GetDeviceInfo() const {
    const Engine::DeviceFacts& facts = Engine::Device::Facts();
    return facts.Model + " " + facts.Name;
}

std::string BotSystem::ToJson() const {
    Engine::Json properties = Engine::Json::Object();
    for (const Engine::JsonMember& member : _analyticsUserProperties->GetJson().Members()) {
        properties.Set(member.Key, member.Value.IsString() ? member.Value : Engine::Json(member.Value.ToText()));
    }
    return properties.ToText();
}

const std::string& BotSystem::GetReportUrl() const {
    return Configs::Get().Urls.UrlReportServer;
}

int BotSystem::GetStartLevel() const {
    // A save past the last level would go back to where it stands and finish the run again at every step, playing
    // nothing: its run starts from the last level instead.
    const int maxLevel = _gameManager->GetGameSettings().MaxLevel;
    const int current = GetCurrentLevel();
    return maxLevel > 0 ? std::min(current, maxLevel - 1) : current;
}

int BotSystem::GetCurrentLevel() const {
    return _saveManager->GetActiveStorage().GetCurrentLevel();
}

}  // namespace Game

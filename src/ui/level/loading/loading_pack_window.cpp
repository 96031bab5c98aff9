/*
 * Follows a pack download by polling _packManager each frame, and closes when loading ends, on OK
 * or on an error. _isDone stops the polling and a second close, while _isWatchingDownload lets a
 * single download error be told, even after OK. Both are reset in OnShowBegin, as the window can
 * be shown again. The Start signal goes out there and End in OnHideComplete, with analytics sent
 * along the way.
 */
#include "ui/level/loading/loading_pack_window.h"

#include "analytics/game_analytics.h"
#include "content/network/network_signals.h"
#include "content/packs/pack_manager.h"
#include "content/packs/pack_signals.h"
#include "content/services/content_error_dialog.h"
#include "content/services/free_space_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

namespace {

/// Below this many megabytes in all the size is not known yet.
constexpr float KnownTotalMegabytes = 0.1f;

}  // namespace

const ComponentType<LoadingPackWindow> loadingPackWindowType;

// 2.34 of 10 gives "2.3Mb/10.0Mb". An unknown total gives an empty string, which
// UpdateProgressText takes as the sign to hide the text.
std::string LoadingPackWindow::FormatProgress(float current, float total) {
    if (total < KnownTotalMegabytes) {
        return {};
    }
    return Format("{0:0.0}Mb/{1:0.0}Mb", current, total);
}

// Used when the caller names no pack type; LevelPackType::Other also falls to Simple.
EPackType LoadingPackWindow::PackTypeFor(LevelPackType levelPackType) {
    return levelPackType == LevelPackType::EventsLevels ? EPackType::Strike5 : EPackType::Simple;
}

void LoadingPackWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("OkButton", _okButton);
    fields("ProgressForeground", _progressForeground);
    fields("ProgressText", _progressText);
}

// Registers with the same manager that HideThroughManager asks to hide the window; error dialogs
// go through _windowManager instead.
void LoadingPackWindow::SubConstruct() {
    _ownWindowManager->RegisterWindow(*this);
}

// The subscriptions last until Dispose, not just while the window shows, so errors and analytics
// signals also reach it when hidden.
void LoadingPackWindow::Initialize() {
    BaseWindow::Initialize();
    _okButton->onClick.Add(this, &LoadingPackWindow::OnOkClick);
    _signalBus->Subscribe<NetworkErrorSignal>(this, [this] { OnDownloadError("ui.common.error.server"); });
    _signalBus->Subscribe<SpaceErrorSignal>(this, [this] { OnDownloadError("ui.common.error.no_free_space"); });
    _signalBus->Subscribe(this, &LoadingPackWindow::OnLoadedLevelPack);
    _signalBus->Subscribe(this, &LoadingPackWindow::OnQuitLoadingLevelPack);
}

void LoadingPackWindow::Dispose() {
    BaseWindow::Dispose();
    _okButton->onClick.Remove(this);
    // Removed type by type, which leaves other subscriptions of this object alone. A signal added
    // in Initialize needs its own line here.
    _signalBus->Unsubscribe<NetworkErrorSignal>(this);
    _signalBus->Unsubscribe<SpaceErrorSignal>(this);
    _signalBus->Unsubscribe<LoadedLevelPackSignal>(this);
    _signalBus->Unsubscribe<QuitLoadingLevelPackSignal>(this);
}

// The arguments are read by position: level, level pack type, pack type. Each may be left out from
// the end, but any_cast throws if one has the wrong type. A level of -1 means no particular target
// and skips the final check in FinishDownload.
void LoadingPackWindow::OnShowBegin(const WindowArgs& args) {
    _signalBus->Fire(LoadingPackSignal{LevelPackState::Start});
    BaseWindow::OnShowBegin(args);
    _isDone = false;
    _isWatchingDownload = true;
    _currentProgressInMegabytes = 0;
    _targetLevel = !args.empty() ? std::any_cast<int>(args[0]) : -1;
    _levelPackType = args.size() > 1 ? std::any_cast<LevelPackType>(args[1]) : LevelPackType::Other;
    // A seasonal download names the packs it fills, which the two lines of levels would not find.
    _ePackType = args.size() > 2 ? std::any_cast<EPackType>(args[2]) : PackTypeFor(_levelPackType);
    _gameAnalyticsGroup->DownloadWindowOpened(_levelPackType, LoadInfo("url"));
    Log::TraceFormat(GameLogTag::LevelPack, "LoadingPackWindow: Show LoadingPackWindow {0}, pack type {1}",
                     _targetLevel, _ePackType);
    _progressForeground->SetEnabled(_packManager->IsLoadingLevelPack());
    _progressForeground->SetFillAmount(0);
    // A total of zero keeps the text hidden until a poll reports a size.
    UpdateProgressText(0, 0);
}

// If nothing is loading at the first update, the window finishes at once.
void LoadingPackWindow::OnUpdate() {
    if (!IsShowing() || _isDone) {
        return;
    }
    if (_packManager->IsLoadingLevelPack()) {
        UpdateProgress();
        return;
    }
    FinishDownload();
}

void LoadingPackWindow::UpdateProgress() {
    // Kept in a member because LoadedPercent needs the amount of the last poll.
    _currentProgressInMegabytes = _packManager->GetDownloadCurrentInMegabytes();
    UpdateProgressText(_currentProgressInMegabytes, _packManager->GetDownloadTotalInMegabytes());
    _progressForeground->SetFillAmount(_packManager->GetDownloadProgress());
}

void LoadingPackWindow::UpdateProgressText(float current, float total) {
    const std::string progress = FormatProgress(current, total);
    _progressText->Object().SetActive(!progress.empty());
    _progressText->SetText(progress);
}

// Both flags change before a dialog or hiding starts, so the next update can't finish again and a
// late error signal adds no second dialog.
void LoadingPackWindow::FinishDownload() {
    _isDone = true;
    _isWatchingDownload = false;
    // The end of loading doesn't prove success, so the pack for the target level is looked up
    // before the window closes.
    if (_targetLevel >= 0 && !_packManager->IsLoadedLevelPackForLevel(_targetLevel, _ePackType)) {
        Log::TraceFormat(GameLogTag::LevelPack, "LoadingPackWindow: Current pack isn't loaded.Level {0}, pack type {1}",
                         _targetLevel, _ePackType);
        ShowContentError(*_windowManager, "ui.common.error.unknown");
    }
    Log::TraceFormat(GameLogTag::LevelPack, "LoadingPackWindow: Hide window {0}, pack type {1}", _targetLevel,
                     _ePackType);
    HideThroughManager();
}

void LoadingPackWindow::HideThroughManager() {
    _ownWindowManager->Hide(*this);
}

// Closes the window only: the download isn't cancelled and _isWatchingDownload stays set.
void LoadingPackWindow::OnOkClick() {
    if (IsShowing() && !_isDone) {
        HideThroughManager();
    }
}

void LoadingPackWindow::OnHideBegin() {
    // Covers hiding begun in other ways than FinishDownload, so OnUpdate doesn't act while the
    // window is on its way out.
    _isDone = true;
    BaseWindow::OnHideBegin();
}

void LoadingPackWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // Still loading here means the window was closed before the download ended, which is the case
    // worth reporting. End is fired either way, to match Start.
    if (_packManager->IsLoadingLevelPack()) {
        _gameAnalyticsGroup->DownloadWindowClosed(LoadedPercent(), _levelPackType, LoadInfo("url"), LoadInfo("error"));
    }
    _signalBus->Fire(LoadingPackSignal{LevelPackState::End});
}

// 5 of 20 gives "25.0"; a total of zero gives "0.0" rather than a division by zero.
std::string LoadingPackWindow::LoadedPercent() {
    const float total = _packManager->GetDownloadTotalInMegabytes();
    const float loaded = total > 0 ? _currentProgressInMegabytes / total * 100 : 0;
    return Format("{0:0.0}", loaded);
}

// A key that isn't there yields an empty string, so the analytics calls need no test of their own.
std::string LoadingPackWindow::LoadInfo(const std::string& key) {
    const std::map<std::string, std::string> info = _packManager->GetLastLoadInfo();
    const auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

void LoadingPackWindow::OnQuitLoadingLevelPack(const QuitLoadingLevelPackSignal& signal) {
    // Counts only a network download that has taken time and is still running.
    if (signal.PackDownloadTime > 0 && signal.PackSource == EPackSource::Network &&
        _packManager->IsLoadingLevelPack()) {
        _gameAnalyticsGroup->DownloadQuit(_levelPackType, signal.PackDownloadTime, LoadedPercent(), signal.PackSource,
                                          LoadInfo("url"), LoadInfo("error"));
    }
}

void LoadingPackWindow::OnLoadedLevelPack(const LoadedLevelPackSignal& signal) {
    // Unlike the quit report, this one accepts any source but leaves out LevelPackType::Other.
    if (signal.PackDownloadTime > 0 && _levelPackType != LevelPackType::Other) {
        _gameAnalyticsGroup->DownloadFinished(signal.PackDownloadTime, _levelPackType, signal.PackSource,
                                              LoadInfo("url"), LoadInfo("error"));
    }
}

void LoadingPackWindow::OnDownloadError(const std::string& descriptionKey) {
    // A download goes on after OK has closed the window, and its failure is still told.
    if (!_isWatchingDownload) {
        return;
    }
    // Cleared before the dialog, so if a network error and a space error both arrive, only the
    // first is told.
    _isWatchingDownload = false;
    ShowContentError(*_windowManager, descriptionKey);
    if (IsShowing() && !_isDone) {
        HideThroughManager();
    }
}

}  // namespace Game

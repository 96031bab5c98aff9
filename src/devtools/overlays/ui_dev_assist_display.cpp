/*
 * Writes a block of difficulty figures when the level's timer reports that it is initialized. The
 * numbers come from the level settings and the difficulty manager, and they are not refreshed
 * between such signals. Visibility is handled apart from this, by the developer mode flag and its
 * signal.
 */
#include "devtools/overlays/ui_dev_assist_display.h"

#include "devtools/mode/dev_mode_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/timer/time_signals.h"

namespace Game {

void UIDevAssistDisplay::Describe(Fields& fields) {
    fields("Text", _text);
}

void UIDevAssistDisplay::Construct() {
    _signalBus->Subscribe(this, &UIDevAssistDisplay::OnDevModeChanged);
    _signalBus->Subscribe(this, &UIDevAssistDisplay::OnTimeManagerInitialized);
    Object().SetActive(_devModeManager->DevModeFlag);
}

void UIDevAssistDisplay::OnDevModeChanged(const DevModeChangedSignal& signal) {
    Object().SetActive(signal.Flag);
}

std::string UIDevAssistDisplay::FormatTime(int seconds) {
    // Minutes are not carried into hours: 3725 seconds give 62 and a remainder of 5, so "62:05".
    return Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

std::string UIDevAssistDisplay::GetScoreStats(int level) const {
    // The range is read from the difficulty settings at each call and handed on with the level.
    const int levelRange = _difficultyManager->GetSettings().LevelRange;
    return Format("{0}", _difficultyManager->GetPreviousLevelBoostUsedCount(level, levelRange));
}

void UIDevAssistDisplay::OnTimeManagerInitialized(const TimeManagerInitializedSignal& /*signal*/) {
    if (_text == nullptr) {
        return;
    }
    const LevelSettings& settings = _levelSettingsManager->GetLevelSettings();
    // This comes before the assist values are asked for, as they depend on the difficulty settings
    // of this level.
    _difficultyManager->EnsureDifficultySettingsInitialized(settings.Level);
    // Worked out from the level's full time and its assist step, not from the running timer.
    const int assistedTime =
        DifficultyManager::GetTimeWithAssist(settings.FullTime, _difficultyManager->GetTimeAssist(settings.Level));
    const int level = _levelSettingsManager->GetCurrentLevel();
    // The "/1" is fixed text, not a computed maximum. Every line, the last included, ends with a
    // line break.
    _text->SetText(Format(
        "ASSIST: {0}/1\r\nASSIST_TIME: {1}\r\nRESOURCE_ASSIST: {2}\r\nCHALLENGE TIME: {3}\r\nDIFF BOOST USED: {4}\r\n",
        _difficultyManager->GetTimeAssist(level), FormatTime(assistedTime),
        _difficultyManager->GetResourceAssistLevel(settings), settings.ChallengeTime, GetScoreStats(level)));
}

const ComponentType<UIDevAssistDisplay> uiDevAssistDisplayType;

}  // namespace Game

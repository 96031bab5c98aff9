/*
 * Shows the progress towards the booster chest and opens the chest once the saved score reaches
 * the required views. The score lives in the active save and is read afresh for each use, while
 * _canOpen keeps the verdict of the last UpdateState for the tap and the badge. Signals about ads,
 * chests, level settings and the chest's initialization all lead to UpdateState, which also
 * redraws the bar.
 */
#include "ui/menu/home/hs_chest_booster_button.h"

#include <string>

#include "ads/mediation/ad_signal.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/settings/level_settings_signals.h"
#include "meta/chests/booster_chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"

namespace Game {

const ComponentType<HSChestBoosterButton> hsChestBoosterButtonType;

void HSChestBoosterButton::Describe(Fields& fields) {
    HomeScreenButton::Describe(fields);
    fields("ProgressBar", _progressBar);
    fields("ProgressBarItemsCount", _progressBarItemsCount);
    fields("ErrorMessageId", _errorMessageId);
}

// Only the subscriptions are made here; the first look at the chest's state waits for OnStart.
void HSChestBoosterButton::OnCreate() {
    HomeScreenButton::OnCreate();
    _signalBus->Subscribe<AdSignal>(this, [this] { UpdateState(); });
    _signalBus->Subscribe(this, &HSChestBoosterButton::OnChestOpen);
    _signalBus->Subscribe<LevelSettingsUpdatedSignal>(this, [this] { UpdateState(); });
    _signalBus->Subscribe<BoosterChestInitializedSignal>(this, [this] { UpdateState(); });
}

void HSChestBoosterButton::OnStart() {
    HomeScreenButton::OnStart();
    UpdateState();
}

int HSChestBoosterButton::Score() const {
    return _saveManager->GetActiveStorage().GetBoosterChestScore();
}

int HSChestBoosterButton::ViewsRequired() const {
    const auto& settings = _boosterChestManager->GetBoosterChestSettings();
    // The fallback of 1 keeps the remainder in UpdateState and the division in UpdateProgressBar
    // from having a zero divisor when there are no settings.
    return settings ? settings->ViewsRequired() : 1;
}

void HSChestBoosterButton::UpdateState() {
    if (!_boosterChestManager->IsBoosterChestAvailable()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const bool hasSettings = _boosterChestManager->GetBoosterChestSettings().has_value();
    const int score = Score();
    const int views = ViewsRequired();
    // The settings are tested as well because ViewsRequired falls back to 1 without them: a score
    // of 3 would then pass as 3 >= 1 and open a chest that has no configuration.
    _canOpen = hasSettings && score >= views;
    if (hasSettings && score % views == 0) {
        _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ChestAviable});
    }
    UpdateProgressBar();
}

void HSChestBoosterButton::UpdateProgressBar() {
    const int score = Score();
    const int views = ViewsRequired();
    // Both numbers are converted first, since integer division would give 0 for every unfinished
    // chest. A score of 3 with 5 views gives 0.6 and the text "3/5".
    const float fill = static_cast<float>(score) / static_cast<float>(views);
    _progressBarItemsCount->SetText(Format("{0}/{1}", score, views));
    _progressBar->SetProgress(fill);
    Log::Trace(GameLogTag::UI, "HSChestBoosterButton, " + Format("{0}: {1}", "UpdateProgressBar", fill));
}

int HSChestBoosterButton::CountNotifications() {
    return _canOpen ? 1 : 0;
}

void HSChestBoosterButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_canOpen) {
        // The rewards are fetched at the tap and handed to the window through its additional
        // parameters, so the window shows this very set.
        auto rewards = std::make_shared<ChestWindowAdBoosterParams>();
        rewards->Rewards = _boosterChestManager->GetBoosterChest();
        _windowManager->Show<ChestWindow>({ChestWindow::WindowParams{
            .WindowType = ChestWindow::ChestWindowType::Booster, .AdditionalParams = std::move(rewards)}});
        return;
    }
    // The number of ads is added to the message only when settings exist; otherwise the fallback
    // of 1 would be told to the player as a real requirement.
    if (_boosterChestManager->GetBoosterChestSettings()) {
        _windowManager->Show<FastMessageWindow>({_errorMessageId, std::to_string(ViewsRequired())});
    } else {
        _windowManager->Show<FastMessageWindow>({_errorMessageId});
    }
}

void HSChestBoosterButton::OnChestOpen(const ChestOpenSignal& signal) {
    if (signal.ChestType == EChestType::BoosterChest && _boosterChestManager->GetBoosterChestSettings()) {
        // Surplus views carry over to the next chest.
        _saveManager->GetActiveStorage().SetBoosterChestScore(Score() - ViewsRequired());
        // The new score is stored before UpdateState below, which reads it back: a score of 7 with
        // 5 views becomes 2, so the bar shows "2/5" and _canOpen turns false.
        _saveManager->Save(false);
    }
    UpdateState();
}

}  // namespace Game

/*
 * Prepares the briefing before a level and starts the level from it. OnShowBegin reads the level's
 * type and number from the save, and SetWindowState shows what is known at once. SetLevelState
 * fills in goals, boosters, skin and advertisement when the settings are ready, if need be through
 * a routine. A replay changes the game state directly, while a start from the menu may play a
 * dialogue and waits for the window to go. The promo booster field carries an advertised booster
 * to that start, where it is added to the owned count.
 */
#include "ui/level/briefing/briefing_window.h"

#include <algorithm>
#include <cmath>

#include "ads/mediation/ad_show_result.h"
#include "ads/mediation/ad_system.h"
#include "analytics/analytics_enums.h"
#include "analytics/analytics_global_context.h"
#include "analytics/analytics_helper.h"
#include "analytics/game_analytics.h"
#include "content/icons/ui_icon_locator.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/data/ini.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/chests/chest_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_skin.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "scripting/dialogues/menu_dialogue_system.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/panels/briefing_window_chest.h"
#include "ui/menu/lives/life_storage_window.h"
#include "ui/menu/tutorial/menu_tutorial_manager.h"

namespace Game {

namespace {

constexpr float SpinnerTurnSeconds = 1.5f;
// The flight of the advertised booster to its slot.
constexpr float AdFlightScale = 0.2f;
// No longer than the shortest flight, so the button has finished shrinking when it lands.
constexpr float AdShrinkSeconds = 0.6f;
constexpr float AdFlightSeconds = 0.6f;
constexpr float AdFlightSpread = 0.2f;
constexpr float AdFlightLift = 2;
constexpr float AdFlightScatter = 20;
// A goal's definition is bare keys and values; this section name only wraps them for the INI
// parser.
constexpr const char* GoalSection = "tmp";

// These are the states in which the briefing stands over a level to be replayed. Closing it then
// leads to the menu, and starting skips the menu's steps.
bool IsReplayState(GameState state) {
    return state == GameState::Gameplay || state == GameState::GameOver;
}

/// A dialog of one OK button over a header and a text, both keys.
GenericDialogWindow::WindowParams OkDialog(std::string header, std::string description,
                                           std::function<void()> onOk = {}) {
    return {.HeaderText = std::move(header),
            .DescriptionText = std::move(description),
            .LocalizeText = true,
            .Buttons = {{.ClickAction = std::move(onOk), .Text = "ui.common.ok", .LocalizeText = true}}};
}

}  // namespace

void BriefingWindow::BriefingWindowSkin::Describe(Fields& fields) {
    fields("Hard", Hard);
    fields("WindowBackground", WindowBackground);
    fields("CloseImage", CloseImage);
    fields("HeaderMaterial", HeaderMaterial);
}

void BriefingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("LoadingBar", _loadingBar);
    fields("GoalIcons", _goalIcons);
    fields("BoosterSlots", _boosterSlots);
    fields("LevelText", _levelText);
    fields("LevelNumberValue", _levelNumberValue);
    fields("RewardMultiplyValue", _rewardMultiplyValue);
    fields("StartButton", _startButton);
    fields("AdBoosterButton", _adBoosterButton);
    fields("InfoButton", _infoButton);
    fields("InfoImage", _infoImage);
    fields("InfoSprites", _infoSprites);
    fields("Skins", _skins);
    fields("WindowOverHeight", _windowOverHeight);
    fields("WindowBackground", _windowBackground);
    fields("WindowCloseImage", _windowCloseImage);
    fields("HardContent", _hardContent);
    fields("Hard1Content", _hard1Content);
    fields("Hard2Content", _hard2Content);
    fields("RewardMultiply", _rewardMultiply);
    fields("WinChest", _winChest);
    fields("MainColumn", _mainColumn);
    fields("EventChests", _eventChests);
}

void BriefingWindow::SubConstruct() {
    // Taken before a hard level can stretch the window; SetWindowSkin goes back to this size.
    _defaultWindowSize = _windowRectTransform ? _windowRectTransform->GetSizeDelta() : Vector2();
    _windowManager->RegisterWindow(*this);
}

void BriefingWindow::Initialize() {
    BaseWindow::Initialize();
    // The resting places are read once, before a flight moves the button or SetChests centres the
    // column, and both are restored from these values later.
    _adBoosterStartPosition = _adBoosterButton->Object().GetLocalPosition();
    _mainColumnPosition = _mainColumn->GetAnchoredPosition();
    _adBoosterStartScale = _adBoosterButton->Object().GetLocalScale();
    _startButton->onClick.Add(this, &BriefingWindow::OnStartClick);
    _adBoosterButton->onClick.Add(this, &BriefingWindow::OnAdBoosterClick);
    _infoButton->onClick.Add(this, &BriefingWindow::OnInfoClick);
    for (BriefingBoosterSlot* slot : _boosterSlots) {
        slot->Initialize();
    }
}

void BriefingWindow::Dispose() {
    BaseWindow::Dispose();
    _startButton->onClick.Remove(this);
    _adBoosterButton->onClick.Remove(this);
    _infoButton->onClick.Remove(this);
    for (BriefingBoosterSlot* slot : _boosterSlots) {
        slot->Dispose();
    }
    // Both routines end by acting on this window or on the game's state, so they must not outlive
    // it.
    _gameStateRoutine.Stop();
    _levelSettingsRoutine.Stop();
}

void BriefingWindow::OnUpdate() {
    for (BriefingBoosterSlot* slot : _boosterSlots) {
        slot->Tick();
    }
}

// Opening

void BriefingWindow::OnShowBegin(const WindowArgs& args) {
    // Opening without arguments gives default parameters. A first argument of any type but
    // WindowParams makes any_cast throw.
    _currentParams = args.empty() ? WindowParams{} : std::any_cast<const WindowParams&>(args.at(0));
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The type is stored first, because ReadCurrentLevel chooses the saved number by it.
    _levelType = storage.GetTypeLevel();
    _currentLevel = ReadCurrentLevel();
    SetWindowState(_currentParams.IsChallenge);
    BaseWindow::OnShowBegin(args);
}

// Each type of level has its own counter in the save, except that Previous shares the one of
// Current. An unknown type is logged and treated as Current.
int BriefingWindow::ReadCurrentLevel() const {
    const ISaveStorage& storage = _saveManager->GetActiveStorage();
    switch (_levelType) {
        case ELevelType::Current:
        case ELevelType::Previous:
            return storage.GetCurrentLevel();
        case ELevelType::Random:
            return storage.GetRandomLevel();
        case ELevelType::Strike5:
            return storage.GetStrikeLevel();
        case ELevelType::Halloween:
            return storage.GetHalloweenLevel();
    }
    Log::TraceErrorFormat(GameLogTag::UI, "BriefingWindow: Unknown levelType {0}", static_cast<int>(_levelType));
    return storage.GetCurrentLevel();
}

void BriefingWindow::SetWindowState(bool isChallenge) {
    SetChests();
    // The icons stay off until SetGoal receives their sprites, so the goals of the last opening do
    // not show through.
    for (Image* goal : _goalIcons) {
        goal->Object().SetActive(false);
    }
    StartSpinner();
    // Levels count from zero, so level 0 is shown as 1. A Strike5 level shows the number that the
    // opener passed in.
    const int number = _levelType == ELevelType::Strike5 ? _currentParams.HeaderLevelNumber : _currentLevel + 1;
    _levelNumberValue->SetText(Format("{0}", number));
    // A wait left from an earlier opening would otherwise fill the window a second time, with that
    // opening's challenge flag.
    _levelSettingsRoutine.Stop();
    if (IsLevelSettingsReady()) {
        SetLevelState(isChallenge);
        return;
    }
    // The record of a level that has just been chosen may still be on its way.
    _levelSettingsRoutine = _asyncManager->StartRoutine(WaitForLevelSettings(isChallenge).EndsWith(this));
}

// Both tests are needed: a manager that is initialized may still hold the last level's record
// while the request for the next one is pending.
bool BriefingWindow::IsLevelSettingsReady() const {
    return _levelSettingsManager->IsInitialized() && !_levelSettingsManager->IsRequestPending();
}

// The flag is passed by value, so the coroutine keeps its own copy across the wait.
Routine BriefingWindow::WaitForLevelSettings(bool isChallenge) {
    co_await Until{[this] { return IsLevelSettingsReady(); }};
    SetLevelState(isChallenge);
}

void BriefingWindow::SetLevelState(bool isChallenge) {
    const LevelSettings& settings = _levelSettingsManager->GetLevelSettings();
    // Stored before the steps below, since the advice and the skin depend on it, and the info
    // dialog reads it later.
    _hard = settings.Hard;
    StopSpinner();
    SetGoals(settings);
    // This must run before the recommendation: it reinitializes the slots with their advice off
    // and would wipe out a mark set earlier.
    CheckPromoBooster(settings);
    SetRecommendedBooster(isChallenge, settings);
    SetWindowSkin(isChallenge, _hard);
    SetAdBooster(settings);
}

void BriefingWindow::StartSpinner() {
    // The turn repeats until it is killed, so an earlier one has to end before another starts on
    // the same object.
    _spinnerAnimation.Kill();
    _loadingBar->SetActive(true);
    _spinnerAnimation =
        Tweens::RotateBy(this, _loadingBar, -360, SpinnerTurnSeconds).SetEase(Ease::Linear).SetLoops(-1);
}

void BriefingWindow::StopSpinner() {
    _spinnerAnimation.Kill();
    // The turn can be cut off at any angle; the next one starts upright again.
    _loadingBar->SetLocalRotation(0);
    _loadingBar->SetActive(false);
}

// Chests

void BriefingWindow::SetChests() {
    _winChest->SetProgress(_saveManager->GetActiveStorage().GetWinStarChestItemsCount(),
                           _chestManager->GetWinStarChestCapacity());
    // The chest starts out hidden, and ShowChests brings it in once the window has finished
    // opening.
    _winChest->SetVisibility(false, false);
    // SetEventChests switches on only the chests it uses, so those of the last opening are
    // switched off first.
    for (BriefingWindowChest* chest : _eventChests) {
        chest->Object().SetActive(false);
    }
    // This comes before the column is placed, because IsAnyChestShown looks at which event chests
    // have been activated here.
    SetEventChests();
    // Without a chest on their left, the goals and the boosters stand in the middle.
    const Vector2 centred{0, _mainColumnPosition.Y};
    _mainColumn->SetAnchoredPosition(IsAnyChestShown() ? _mainColumnPosition : centred);
}

void BriefingWindow::SetEventChests() {
    const std::shared_ptr<const EventManager::EventList> events = _eventManager->GetCurrentEvents();
    if (!events) {
        return;
    }
    // The chest advances only when an event takes it. With an inactive event followed by two
    // active ones, those two get the first and second chest. Events beyond the number of chests
    // are not shown.
    auto chest = _eventChests.begin();
    for (const std::shared_ptr<IEvent>& event : *events) {
        if (chest == _eventChests.end()) {
            break;
        }
        if (!event || event->GetEventState() != EEventState::Active ||
            event->GetEventType() == EEventType::StrikeFive) {
            continue;
        }
        if (const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(event.get())) {
            (*chest)->SetProgress(collect->GetCurrentCount(), collect->GetMaximumCount());
        }
        if (const std::shared_ptr<const EventSkin> skin = event->GetSkin()) {
            (*chest)->SetAnimation(skin->Animation);
        }
        (*chest)->SetVisibility(false, false);
        (*chest)->Object().SetActive(true);
        // An active object marks the chest as taken, which ShowChests and IsAnyChestShown rely on;
        // it does not become visible until ShowChests.
        ++chest;
    }
}

void BriefingWindow::ShowChests() {
    if (IsWinChestShown()) {
        _winChest->SetVisibility(true, true);
    }
    // Event chests are activated in every game state, so the limit to the menu is applied here.
    if (_gameManager->GetCurrentState() != GameState::Menu) {
        return;
    }
    for (BriefingWindowChest* chest : _eventChests) {
        if (chest->Object().IsActiveSelf()) {
            chest->SetVisibility(true, true);
        }
    }
}

// Counts only main-line levels opened from the menu; a replay from inside a level shows no win
// chest.
bool BriefingWindow::IsWinChestShown() const {
    const bool isChestLevel = _levelType == ELevelType::Current || _levelType == ELevelType::Random;
    return isChestLevel && _gameManager->GetCurrentState() == GameState::Menu;
}

bool BriefingWindow::IsAnyChestShown() const {
    const bool isEventChestShown = std::ranges::any_of(
        _eventChests, [](const BriefingWindowChest* chest) { return chest->Object().IsActiveSelf(); });
    return IsWinChestShown() || (isEventChestShown && _gameManager->GetCurrentState() == GameState::Menu);
}

// Goals

void BriefingWindow::SetGoals(const LevelSettings& settings) {
    // With three icons, a level of two goals uses two and hides the window of the third, and a
    // level of five shows its first three.
    const size_t count = std::min(_goalIcons.size(), settings.GoalDefinitions.size());
    // The brass window of a goal that the level does not have goes too; a hidden goal keeps its window.
    for (size_t index = 0; index < _goalIcons.size(); ++index) {
        _goalIcons[index]->Object().GetParent()->SetActive(index < count);
    }
    for (size_t index = 0; index < count; ++index) {
        SetGoal(index, settings.GoalDefinitions[index]);
    }
}

void BriefingWindow::SetGoal(size_t index, const std::string& definition) {
    // A definition such as "icon = x" becomes the section [tmp] with that one line in it, which is
    // a form the parser can read.
    const IniFile file = IniFile::Parse(Format("[{0}]\n{1}", GoalSection, definition));
    const IniSection& section = file[GoalSection];
    // A hidden goal keeps its place empty, so that the goals after it stay where they are.
    if (section.Contains("hidden") && section.GetBool("hidden").value_or(false)) {
        return;
    }
    Image* slot = _goalIcons[index];
    // The sprite may come after the window is gone, so the callback holds the window weakly and
    // tests it before it touches the slot. If no sprite is found, the icon stays off.
    _uiIconLocator->GetIconToStringAsync(section.GetText("icon"),
                                         [slot, self = Weak<BriefingWindow>(this)](Asset<Sprite> sprite) {
                                             if (!self || !sprite) {
                                                 return;
                                             }
                                             slot->SetSprite(std::move(sprite));
                                             slot->Object().SetActive(true);
                                         });
}

// Boosters

void BriefingWindow::CheckPromoBooster(const LevelSettings& settings) {
    // Slots and boosters are paired by their position in the two lists, and slots left over are
    // locked.
    const std::vector<std::shared_ptr<IBooster>> boosters = _boosterManager->GetBonuses();
    for (size_t index = 0; index < _boosterSlots.size(); ++index) {
        BriefingBoosterSlot& slot = *_boosterSlots[index];
        if (index >= boosters.size()) {
            slot.ResetState();
            continue;
        }
        const std::shared_ptr<IBooster>& booster = boosters[index];
        // Only the production van is held back by the level.
        const bool isLocked = settings.ProductionVanBoosterLocked && booster->Type() == BoosterType::ProductionVan;
        slot.Reinitialize(settings.Level, _levelType, booster, isLocked, false);
    }
    // An advertised booster that has not been used yet is selected again when the briefing
    // reopens, and cannot be deselected. This has to follow the loop, because Reinitialize allows
    // undoing again.
    if (_promoBoosterType != BoosterType::None) {
        if (BriefingBoosterSlot* slot = FindSlot(_promoBoosterType)) {
            slot->Select(false);
        }
    }
}

void BriefingWindow::SetRecommendedBooster(bool isChallenge, const LevelSettings& settings) {
    // A booster recommended by the opener is selected outright, and no advice is worked out.
    // Advice found below only marks its slot and leaves the choice to the player.
    if (_currentParams.RecommendedBooster) {
        if (BriefingBoosterSlot* slot = FindSlot(_currentParams.RecommendedBooster->BoosterType)) {
            slot->Select(true);
        }
        return;
    }
    const BoosterType advice = GetAdviceBooster(isChallenge, _hard, settings);
    if (advice == BoosterType::None) {
        return;
    }
    if (BriefingBoosterSlot* slot = FindSlot(advice)) {
        slot->SetAdvice(true);
    }
}

// Advice needs either an earlier failure on this level or a hard level that is not a challenge.
// With no failures, hardness 1 gets advice in a normal briefing but none in a challenge, and
// hardness 0 gets none in either.
BoosterType BriefingWindow::GetAdviceBooster(bool isChallenge, int hard, const LevelSettings& settings) const {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const int failCount = storage.GetFailLevelCount(settings.Level, ELevelType::Current);
    if (failCount < 1 && (hard < 1 || isChallenge)) {
        return BoosterType::None;
    }
    std::vector<std::shared_ptr<IBooster>> candidates;
    for (const std::shared_ptr<IBooster>& booster : _boosterManager->GetBonuses()) {
        const bool isHeldBack = settings.ProductionVanBoosterLocked && booster->Type() == BoosterType::ProductionVan;
        // A booster that unlocks on this very level is left out by the strict comparison;
        // ShowBoosterTutorial is what introduces that one.
        if (booster->BalanceSettings().UnlockLevel < settings.Level && !isHeldBack) {
            candidates.push_back(booster);
        }
    }
    if (candidates.empty()) {
        return BoosterType::None;
    }
    const auto count = [](const std::shared_ptr<IBooster>& booster) { return booster->Settings().CountBooster; };
    // The list is known not to be empty here, so the result of max_element can be dereferenced.
    const int highest = count(*std::ranges::max_element(candidates, {}, count));
    const bool allEqual =
        std::ranges::all_of(candidates, [&](const auto& booster) { return count(booster) == highest; });
    const BriefingRecommendedBooster saved = storage.GetBriefingRecommendedBooster();
    // The saved advice is used again while it belongs to this level and the booster is still
    // owned. Returning before the draw below keeps a reopened briefing from changing its mind.
    if (_boosterManager->GetBoosterCount(saved.BoosterType) != 0 && saved.Level == settings.Level) {
        return saved.BoosterType;
    }
    // A highest count of 0 means that none of the candidates is owned, so there is nothing to
    // advise.
    if (highest == 0) {
        return BoosterType::None;
    }
    // Counts of 3, 3 and 3 lead to a random pick, while 2, 5 and 5 give the first booster that has
    // 5.
    const std::shared_ptr<IBooster>& picked =
        allEqual ? candidates[Random::Range(0, static_cast<int>(candidates.size()))]
                 : *std::ranges::find_if(candidates, [&](const auto& booster) { return count(booster) == highest; });
    storage.SetBriefingRecommendedBooster({.Level = settings.Level, .BoosterType = picked->Type()});
    return picked->Type();
}

// Null when no slot carries the type. A slot without a booster has the type None, so a search for
// None can find such a slot.
BriefingBoosterSlot* BriefingWindow::FindSlot(BoosterType type) const {
    const auto found =
        std::ranges::find_if(_boosterSlots, [type](const BriefingBoosterSlot* slot) { return slot->Type() == type; });
    return found == _boosterSlots.end() ? nullptr : *found;
}

// Skin and difficulty

void BriefingWindow::SetWindowSkin(bool isChallenge, int hard) {
    // Only hardness 1 and 2 have looks of their own; any other value takes skin 0 and the default
    // size.
    int skinIndex = 0;
    if (hard == 1 || hard == 2) {
        skinIndex = hard;
        _rewardMultiplyValue->SetText(hard == 1 ? "x2" : "x3");
        if (_windowRectTransform) {
            // The extra height is added to the current size, not to the default one: 800 with an
            // extra 100 becomes 900. OnHideComplete therefore has to restore the default between
            // two hard openings.
            const Vector2 size = _windowRectTransform->GetSizeDelta();
            _windowRectTransform->SetSizeDelta({size.X, size.Y + static_cast<float>(_windowOverHeight)});
        }
        QueueDifficultyTutorial(isChallenge, hard);
    } else if (_windowRectTransform) {
        _windowRectTransform->SetSizeDelta(_defaultWindowSize);
    }
    const auto skin = std::ranges::find(_skins, skinIndex, &BriefingWindowSkin::Hard);
    const auto normal = std::ranges::find(_skins, 0, &BriefingWindowSkin::Hard);
    // A missing skin falls back to the normal one. If that is missing too, the pictures and text
    // styles stay as they are.
    const BriefingWindowSkin* chosen = skin != _skins.end() ? &*skin : normal != _skins.end() ? &*normal : nullptr;
    // A challenge uses the first info picture however hard the level is.
    const size_t infoIndex = isChallenge ? 0 : static_cast<size_t>(skinIndex);
    if (infoIndex < _infoSprites.size()) {
        _infoImage->SetSprite(_infoSprites[infoIndex]);
    }
    if (chosen) {
        _windowBackground->SetSprite(chosen->WindowBackground);
        _windowCloseImage->SetSprite(chosen->CloseImage);
        _levelText->Style = chosen->HeaderMaterial;
        _levelNumberValue->Style = chosen->HeaderMaterial;
    }
    const bool isHard = hard == 1 || hard == 2;
    _infoButton->Object().SetActive(isHard || isChallenge);
    _hardContent->SetActive(isHard);
    _hard1Content->SetActive(hard == 1);
    _hard2Content->SetActive(hard == 2);
    // A challenge hides the multiplier even on a hard level, though its text has been set above.
    _rewardMultiply->SetActive(isHard && !isChallenge);
}

// The advertised booster

void BriefingWindow::SetAdBooster(const LevelSettings& settings) {
    // The handler needs the saved settings before CheckPromoBooster is asked about this level.
    _boosterPromoHandler->SetSettings(_saveManager->GetActiveStorage().GetBoosterPromoHandlerSettings());
    _analyticsGlobalContext->AdBoosterType = BoosterType::None;
    // A flight of the last opening may have left the button small and by its slot.
    _adBoosterButton->Object().SetLocalPosition(_adBoosterStartPosition);
    _adBoosterButton->Object().SetLocalScale(_adBoosterStartScale);
    const bool isMenu = _gameManager->GetCurrentState() == GameState::Menu;
    const bool isAnyBoosterUnlocked = std::ranges::any_of(_boosterManager->GetBonuses(), [this](const auto& booster) {
        return booster->BalanceSettings().UnlockLevel < _currentLevel;
    });
    // The order matters: the reward is asked about only after the advertising system has been
    // initialized.
    const bool isAdSystemReady =
        _adSystem->IsInitialized() && _adSystem->IsAdBoosterRewardReadyToShow(_currentLevel, settings);
    const bool isPromoExists = _boosterPromoHandler->CheckPromoBooster(_currentLevel);
    const bool isPromoBoosterUse = _promoBoosterType != BoosterType::None;
    // All five conditions must hold. The last two rule out a second offer, both after a booster
    // was granted for this level and while one is still waiting to be used.
    const bool isActive = isMenu && isAnyBoosterUnlocked && isAdSystemReady && !isPromoExists && !isPromoBoosterUse;
    _adBoosterButton->Object().SetActive(isActive);
    Log::TraceFormat(
        GameLogTag::UI,
        "BriefingWindow: AdBooster isActive: {0} isMenu: {1} isAnyBoosterUnlocked: {2} isAdSystemReady: {3} "
        "isPromoExists: {4} isPromoBoosterUse: {5}",
        isActive, isMenu, isAnyBoosterUnlocked, isAdSystemReady, isPromoExists, isPromoBoosterUse);
}

void BriefingWindow::OnAdBoosterClick() {
    // Until the advertisement answers, so that a second tap shows no second one.
    _adBoosterButton->SetInteractable(false);
    SetLeavingButtonsInteractable(false);
    // The booster is drawn before the advertisement, so the reward that is announced and the
    // booster that arrives are the same.
    const BoosterType type = _boosterManager->GetRandomBooster(_currentLevel);
    _adSystem->ShowAdBoosterReward({{AnalyticsHelper::ConvertType(type), 1}})
        .Then(this, [this, type](const AdShowResult& result) { OnAdBoosterShown(type, result); })
        .Catch(this, [this](const std::exception& error) {
            // The buttons come back on each way out: here after an error, in OnAdBoosterShown
            // after any result but success, and in OnAdBoosterLanded after the flight.
            SetLeavingButtonsInteractable(true);
            _adBoosterButton->SetInteractable(true);
            _gameAnalyticsGroup->AdException(EAdPlacement::RandomBooster, 0, error.what());
        });
}

void BriefingWindow::SetLeavingButtonsInteractable(bool isInteractable) {
    // The window may have no close button, while the start button is taken for granted.
    if (_clsButton) {
        _clsButton->SetInteractable(isInteractable);
    }
    _startButton->SetInteractable(isInteractable);
}

void BriefingWindow::OnAdBoosterShown(BoosterType type, const AdShowResult& result) {
    if (result.State != AdShowResult::ResultState::Success) {
        SetLeavingButtonsInteractable(true);
        _adBoosterButton->SetInteractable(true);
        _adBoosterButton->Object().SetActive(true);
        return;
    }
    _analyticsGlobalContext->AdBoosterType = type;
    // The start and close buttons stay off during the flight too. The booster is noted only on
    // landing, and a start before that would leave without it.
    _adBoosterButton->SetInteractable(false);
    BriefingBoosterSlot* slot = FindSlot(type);
    SceneObject& button = _adBoosterButton->Object();
    // If no slot shows this booster, the flight ends where it began, and the landing still notes
    // the booster.
    const Vector3 target = slot ? slot->Object().GetPosition() : button.GetPosition();
    // The square root spreads the points evenly over a disc, where a plain random radius would
    // crowd them at the centre. A random value of 0.25 gives a radius of 20 * 0.5 = 10.
    const float scatter = AdFlightScatter * std::sqrt(Random::Value());
    const float angle = Random::Range(0.0f, 2 * Pi);
    // The path bends through the midpoint between button and slot, raised by the lift and shifted
    // by the scatter, so each flight takes a slightly different curve.
    const Vector3 control = (button.GetPosition() + target) * 0.5f + Vector3{0, AdFlightLift, 0} +
                            Vector3{std::cos(angle) * scatter, std::sin(angle) * scatter, 0};
    const float flightSeconds = AdFlightSeconds + Random::Value() * AdFlightSpread;
    // Inserting the shrink at time 0 runs it together with the flight; appended, it would start
    // only after the landing.
    Tweens::Sequence(this)
        .Append(Tweens::Path(this, &button, {control, target}, flightSeconds))
        .Insert(0, Tweens::Scale(this, &button, AdFlightScale, AdShrinkSeconds))
        .OnComplete([this, type] { OnAdBoosterLanded(type); });
}

void BriefingWindow::OnAdBoosterLanded(BoosterType type) {
    _adBoosterButton->Object().SetActive(false);
    // The button is hidden now, but it has to answer presses again when a later opening shows it.
    _adBoosterButton->SetInteractable(true);
    SetLeavingButtonsInteractable(true);
    if (BriefingBoosterSlot* slot = FindSlot(type)) {
        slot->Select(false);
    }
    // Nothing has been added to the owned count yet; ApplyPromoBooster does that when the level
    // starts.
    _promoBoosterType = type;
}

// Showing and hiding

void BriefingWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    ShowChests();
    // The tutorial points at a slot's rectangle, so it is queued only when the window has finished
    // opening.
    ShowBoosterTutorial();
}

// Menu tutorials

std::shared_ptr<MenuTutorialWindowParams> BriefingWindow::MakeTutorial(std::string id, SceneObject& target,
                                                                       EAlign align, std::function<void()> callback) {
    return std::make_shared<MenuTutorialWindowParams>(MenuTutorialWindowParams{.IdTutorial = std::move(id),
                                                                               .Object = &RectTransform::Of(target),
                                                                               .Callback = std::move(callback),
                                                                               .Align = align,
                                                                               .WithoutOk = true,
                                                                               .SizeHole = 1,
                                                                               .ShowDelay = TutorialShowDelay});
}

void BriefingWindow::QueueDifficultyTutorial(bool isChallenge, int hard) {
    // The tutorial manager may be null, and then no tutorial is queued.
    if (!_menuTutorialManager || isChallenge || _gameManager->GetCurrentState() != GameState::Menu) {
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const bool isVeryHard = hard == 2;
    if (storage.GetIsHardLevelTutorialShown(isVeryHard)) {
        return;
    }
    // The flag is set when the tutorial is queued, not when it ends, so a reopened briefing does
    // not queue it again. Hard and very hard levels have separate flags.
    storage.SetIsHardLevelTutorialShown(isVeryHard);
    _menuTutorialManager->AddTutorialToOrder(
        MakeTutorial(isVeryHard ? "tutorial_very_hard_level" : "tutorial_hard_level", _infoButton->Object(),
                     EAlign::RightDown, [this] { OnInfoClick(); }));
}

void BriefingWindow::ShowBoosterTutorial() {
    if (!_menuTutorialManager || _levelType != ELevelType::Current) {
        return;
    }
    const std::vector<int>& tutorialLevels = _gameManager->GetChallengeSettings().TutorialLevels;
    if (std::ranges::find(tutorialLevels, _currentLevel) == tutorialLevels.end()) {
        return;
    }
    for (const std::shared_ptr<IBooster>& booster : _boosterManager->GetBonuses()) {
        BriefingBoosterSlot* slot = FindSlot(booster->Type());
        // Looks for the booster that unlocks on exactly this level and whose slot is not selected
        // yet.
        if (booster->BalanceSettings().UnlockLevel != _currentLevel || !slot ||
            slot->State() == EBriefingBoosterSlotState::Selected) {
            continue;
        }
        // With a count of 0 the slot would offer a purchase, and the tutorial's press would open
        // that window instead of selecting the booster.
        if (_boosterManager->GetBoosterCount(booster->Type()) == 0) {
            _boosterManager->IncreaseBoosterCount(booster->Type(), 1);
        }
        _menuTutorialManager->AddTutorialToOrder(
            MakeTutorial("tutorial_boosters", slot->Object(), EAlign::Up, [slot] { slot->OnButtonClick(); }));
        // One opening queues at most one booster tutorial, even if several boosters unlock on this
        // level.
        return;
    }
}

void BriefingWindow::Hide() {
    // Settings that arrive after this point must not fill a window that is closing.
    _levelSettingsRoutine.Stop();
    StopSpinner();
    BaseWindow::Hide();
}

void BriefingWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // Hardness 0 restores the default size and skin for the next opening. Waiting until the window
    // is hidden keeps the change out of the player's sight.
    SetWindowSkin(false, 0);
    for (BriefingBoosterSlot* slot : _boosterSlots) {
        slot->ResetState();
    }
}

void BriefingWindow::OnCloseClick() {
    BaseWindow::OnCloseClick();
    GoToMenuFromLevel();
}

bool BriefingWindow::OnBackButton() {
    GoToMenuFromLevel();
    return true;
}

void BriefingWindow::OnGameStateChanged(const GameStateChangedSignal& signal) {
    BaseWindow::OnGameStateChanged(signal);
    // Extra time has taken the lost level back to play, so there is nothing to replay.
    if (signal.OldGameState == GameState::GameOver && signal.NewGameState == GameState::Gameplay && IsShowing()) {
        _windowManager->Hide(*this);
    }
}

// Does nothing in the menu, where there is no level to leave.
void BriefingWindow::GoToMenuFromLevel() {
    if (IsReplayState(_gameManager->GetCurrentState())) {
        _gameManager->ChangeState(GameState::Menu);
    }
}

// Start

void BriefingWindow::OnStartClick() {
    const GameState state = _gameManager->GetCurrentState();
    // In any other state, such as Victory, the press is ignored.
    if (IsReplayState(state)) {
        StartFromLevel();
    } else if (state == GameState::Menu) {
        StartFromMenu();
    }
}

void BriefingWindow::StartFromLevel() {
    // Without energy the replay cannot start, and the dialog's OK button leads to the menu.
    if (!_energyManager->HasEnergy()) {
        _gameAnalyticsGroup->NoLifes();
        _windowManager->Hide(*this);
        _windowManager->Show<GenericDialogWindow>({OkDialog("ui.common.error", "ui.common.error.lifes.empty",
                                                            [this] { _gameManager->ChangeState(GameState::Menu); })});
        return;
    }
    if (_adBoosterButton->Object().IsActiveSelf()) {
        _adSystem->OnAdBoosterSkip();
    }
    // Reported before the window hides, because OnHideComplete puts the slots back to Locked and
    // the selection could no longer be read.
    ReportRecommendedBooster();
    _windowManager->Hide(*this);
    _gameManager->ChangeState(GameState::LevelLoading);
}

void BriefingWindow::StartFromMenu() {
    _windowManager->Hide(*this);
    if (!_energyManager->HasEnergy()) {
        _gameAnalyticsGroup->NoLifes();
        _windowManager->Show<FastMessageWindow>({std::string("ui.common.error.lifes.empty")});
        if (_menuWindowManager) {
            _menuWindowManager->Show<LifeStorageWindow>();
        }
        return;
    }
    // When a dialogue opens, its callback carries out the same two steps as below, so this path
    // must stop here.
    if (TryShowDialogueBeforeLevel()) {
        return;
    }
    // This has to come before LoadLevel, which clears the promo booster.
    ApplyPromoBooster();
    LoadLevel();
}

void BriefingWindow::ReportRecommendedBooster() {
    // Used means that one slot is both advised and selected. If one slot is advised and the player
    // selects another, the report says recommended but not used.
    const bool isUsed = std::ranges::any_of(_boosterSlots, [](const BriefingBoosterSlot* slot) {
        return slot->State() == EBriefingBoosterSlotState::Selected && slot->IsAdvice();
    });
    const bool isRecommended = std::ranges::any_of(_boosterSlots, &BriefingBoosterSlot::IsAdvice);
    _analyticsGlobalContext->SetUsedRecommendedBooster(isUsed, isRecommended);
}

bool BriefingWindow::TryShowDialogueBeforeLevel() {
    if (_levelType != ELevelType::Current && _levelType != ELevelType::Halloween) {
        return false;
    }
    // Levels from MaxLevel on have no dialogue before them.
    if (_currentLevel >= _gameManager->GetGameSettings().MaxLevel) {
        return false;
    }
    std::string id;
    const GameLevelGroup group = _saveManager->GetActiveStorage().GetLevelGroup();
    if (!_dialogueSystem->TryGetDialogue(_currentLevel, MenuDialogueCondition::BeforeLevel, group, id, _levelType)) {
        return false;
    }
    // Nothing records that it was seen: it plays on every start of the level.
    _windowManager->Show<DialogueWindow>({DialogueWindow::WindowParams{.Id = id, .Callback = [this] {
                                                                           ApplyPromoBooster();
                                                                           LoadLevel();
                                                                       }}});
    return true;
}

void BriefingWindow::ApplyPromoBooster() {
    if (_promoBoosterType == BoosterType::None) {
        return;
    }
    _boosterManager->IncreaseBoosterCount(_promoBoosterType, 1);
    // The grant is recorded for this level and saved, so that CheckPromoBooster can keep
    // SetAdBooster from offering another one for it.
    _boosterPromoHandler->SetPromoBooster(_promoBoosterType, _currentLevel);
    _saveManager->GetActiveStorage().SetBoosterPromoHandlerSettings(_boosterPromoHandler->GetSettings());
    _saveManager->Save(false);
}

void BriefingWindow::LoadLevel() {
    ReportRecommendedBooster();
    // A wait from an earlier start is stopped, so that only one routine changes the game's state.
    _gameStateRoutine.Stop();
    _promoBoosterType = BoosterType::None;
    _gameStateRoutine = _asyncManager->StartRoutine(WaitAndLoadLevel().EndsWith(this));
}

Routine BriefingWindow::WaitAndLoadLevel() {
    // The window was told to hide before this point; loading waits until it no longer shows.
    co_await Until{[this] { return !IsShowing(); }};
    _gameManager->ChangeState(GameState::LevelLoading);
}

// Info

void BriefingWindow::OnInfoClick() {
    std::string header;
    std::string description;
    // The challenge is tested first, so a hard challenge explains the challenge and not the
    // difficulty.
    if (_currentParams.IsChallenge) {
        header = "ui.window.challenge";
        description = "ui.window.challenge.description";
    } else if (_hard == 1 || _hard == 2) {
        // Builds localization keys: hardness 2 gives "ui.window.briefing.hard2" and the same key
        // with ".description" added.
        header = Format("ui.window.briefing.hard{0}", _hard);
        description = header + ".description";
    } else {
        return;
    }
    _windowManager->Show<GenericDialogWindow>({OkDialog(std::move(header), std::move(description))});
}

const ComponentType<BriefingWindow> briefingWindowType;

}  // namespace Game

/*
 * Handles a lost level in one routine that runs on after Start: music, a pause, the counting of
 * the failure, and then the windows. Start gives CountFailure its own copy of the level's settings
 * and a shared pointer to the state, so neither depends on the caller during the waits.
 * CountFailure counts first and then awaits OfferBriefing, which reads the stored count.
 * ChooseAdvice picks the booster and tells through canRecommend which way OfferBriefing goes on.
 * Strike-five levels end after the counting and get no window from here.
 */
#include "level/states/entities/game_over_state.h"

#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/coin_market.h"
#include "social/achievements/achievement_signals.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/offer/bonus_booster_window.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {

namespace {

constexpr float MusicReturnDelay = 1;
/// Failures of a level after which a booster is advised.
constexpr int AdviceFailCount = 2;

/// The boosters that may be advised on the level: unlocked below it, the production van only where the level allows.
std::vector<std::shared_ptr<IBooster>> AdviceCandidates(const BoosterManager& boosters, int level, bool isVanLocked) {
    std::vector<std::shared_ptr<IBooster>> candidates;
    for (const std::shared_ptr<IBooster>& booster : boosters.GetBonuses()) {
        const bool isHeldBack = isVanLocked && booster->Type() == BoosterType::ProductionVan;
        // The comparison is strict: a booster with UnlockLevel 5 is a candidate from level 6 on,
        // not on level 5 itself.
        if (booster->BalanceSettings().UnlockLevel < level && !isHeldBack) {
            candidates.push_back(booster);
        }
    }
    return candidates;
}

// The list must not be empty, as an element is read in any case. The size is passed as the upper
// bound, so the pick relies on Range leaving that bound out.
BoosterType PickAtRandom(const std::vector<std::shared_ptr<IBooster>>& boosters) {
    return boosters[Random::Range(0, static_cast<int>(boosters.size()))]->Type();
}

}  // namespace

void GameOverState::Start(const GameStateArgs& args) {
    SetReady(true);
    std::optional<LevelSettings> settings;
    // The pointer form of any_cast gives null when element 0 holds another type, so such a start
    // goes on with empty settings instead of throwing.
    if (const auto* given = args.empty() ? nullptr : std::any_cast<LevelSettings>(&args[0])) {
        settings = *given;
    }
    const ELevelType type = _saveManager->GetActiveStorage().GetTypeLevel();
    if (settings && type != ELevelType::Strike5) {
        _signalBus->Fire(
            AchievementEventSignal{EAchievementEventType::LevelFailed, 1, {std::to_string(settings->Level)}});
    }
    _asyncManager->StartRoutine(CountFailure(Keep(this), std::move(settings)));
}

void GameOverState::Dispose() {
    GameStateEntity::Dispose();
    _signalBus->Fire(UIAudioStopSignalMusicCrowdingIn{EUIAudioClip::GameOver});
}

Routine GameOverState::CountFailure(std::shared_ptr<GameOverState> self, std::optional<LevelSettings> settings) {
    self->_signalBus->Fire(
        UIAudioPlaySignalMusicCrowdingOut{EUIAudioClip::GameOver, EPlayMode::Single, true, true, MusicReturnDelay});
    co_await Seconds(self->_settings->WaitingTime);
    // The storage is asked for after the pause, so the failure goes to the save that is active by
    // then.
    ISaveStorage& storage = self->_saveManager->GetActiveStorage();
    storage.IncreaseLevelsFailCount();
    const ELevelType type = storage.GetTypeLevel();
    // Without the level's settings only the total can be counted.
    if (settings) {
        storage.IncreaseFailLevelCount(settings->Level, type);
    }
    if (type == ELevelType::Strike5) {
        co_return;
    }
    // Without settings the level number comes from the save, and the van counts as not locked.
    const int level = settings ? settings->Level : storage.GetCurrentLevel();
    co_await OfferBriefing(self, level, settings && settings->ProductionVanBoosterLocked);
}

Routine GameOverState::OfferBriefing(std::shared_ptr<GameOverState> self, int level, bool isVanLocked) {
    // Extra time may have taken the level back to play meanwhile.
    if (self->_gameManager->GetCurrentState() != GameState::GameOver) {
        co_return;
    }
    WindowManager* windows = &*self->_windowManager;
    const int failCount = self->_saveManager->GetActiveStorage().GetFailLevelCount(level, ELevelType::Current);
    const std::vector<std::shared_ptr<IBooster>> candidates =
        AdviceCandidates(*self->_boosterManager, level, isVanLocked);
    // Counts 1 and 2 go straight to the briefing, and 3 is the first to bring advice. Leaving on
    // an empty list also keeps the precondition of ChooseAdvice, which needs at least one
    // candidate.
    if (failCount <= AdviceFailCount || candidates.empty()) {
        windows->Show<BriefingWindow>();
        co_return;
    }
    bool canRecommend = true;
    const BoosterType advised = self->ChooseAdvice(candidates, level, canRecommend);
    windows->Show<BonusBoosterWindow>({BonusBoosterWindow::WindowParams{
        .WindowState = BonusBoosterWindow::WindowState::Advice, .IsBonus = false, .BoosterType = advised}});
    if (canRecommend) {
        // ShowBriefingAfterAdvice asks the window for the player's answer, so it has to wait until
        // the window has closed.
        co_await Until{[windows] { return !windows->IsShowingWindow<BonusBoosterWindow>(); }};
        ShowBriefingAfterAdvice(*windows, level, advised);
        co_return;
    }
    // Advice that the player cannot pay for may lead on to the coin shop (either of its windows), whose closing in
    // this state brings the briefing back by itself.
    co_await Until{[windows] {
        return !windows->IsShowingWindow<BonusBoosterWindow>() && !windows->IsShowingWindow<PremiumMarketWindow>();
    }};
    // The briefing may be back already by now, and it must not be shown a second time.
    if (!windows->IsShowingWindow<BriefingWindow>()) {
        windows->Show<BriefingWindow>();
    }
}

void GameOverState::ShowBriefingAfterAdvice(WindowManager& windows, int level, BoosterType advised) {
    if (windows.GetWindow<BonusBoosterWindow>().AdviceAccepted()) {
        windows.Show<BriefingWindow>(
            {BriefingWindow::WindowParams{.RecommendedBooster = BriefingRecommendedBooster{level, advised}}});
        return;
    }
    windows.Show<BriefingWindow>();
}

// When no candidate is in stock, picks at random among those the player's coins can pay for, or
// among all candidates if there are none. When something is in stock, it keeps the choice saved
// for this level while that booster lasts, or else takes the largest stock and saves the choice.
// canRecommend is written in the first case only, so the caller must set it to true beforehand.
BoosterType GameOverState::ChooseAdvice(const std::vector<std::shared_ptr<IBooster>>& candidates, int level,
                                        bool& canRecommend) const {
    const auto count = [](const std::shared_ptr<IBooster>& booster) { return booster->Settings().CountBooster; };
    const int maxCount = count(*std::ranges::max_element(candidates, {}, count));
    if (maxCount < 1) {
        std::vector<std::shared_ptr<IBooster>> affordable;
        for (const std::shared_ptr<IBooster>& booster : candidates) {
            const std::optional<CoinBoosterProduct> product = _coinMarket->GetBoosterProduct(booster->Type());
            if (product && _coinManager->HasCount(product->Price)) {
                affordable.push_back(booster);
            }
        }
        // Advice that the player cannot pay for is only a hint; the briefing then recommends nothing.
        canRecommend = !affordable.empty();
        return PickAtRandom(affordable.empty() ? candidates : affordable);
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const BriefingRecommendedBooster saved = storage.GetBriefingRecommendedBooster();
    // Repeated failures of one level thus keep the same advice until that booster runs out or the
    // choice for another level replaces it.
    if (saved.Level == level && _boosterManager->GetBoosterCount(saved.BoosterType) > 0) {
        return saved.BoosterType;
    }
    // Counts 2, 2, 2 give a random pick; counts 1, 3, 3 give the first booster with 3, in list
    // order.
    const bool allEqual =
        std::ranges::all_of(candidates, [&](const auto& booster) { return count(booster) == maxCount; });
    const BoosterType picked =
        allEqual ? PickAtRandom(candidates) : (*std::ranges::find_if(candidates, [&](const auto& booster) {
                                                  return count(booster) == maxCount;
                                              }))->Type();
    storage.SetBriefingRecommendedBooster({.Level = level, .BoosterType = picked});
    return picked;
}

}  // namespace Game

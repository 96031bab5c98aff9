/*
 * Counts a period down during gameplay and gives the balance's resources each time it runs out,
 * until started work sets `_upgradingVan`, which nothing here clears. `_producing` divides the
 * cycle: a frame that finds it false just refills the timer, and the following frames count it
 * down.
 */
#include "interactables/kinds/production/resource_generator_state.h"

#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "level/feedback/ui_hint.h"
#include "level/states/game_manager.h"

namespace Game {

void ResourceGeneratorState::Enter() {
    BaseState::Enter();
    _currentTimeout = GetPeriod();
}

void ResourceGeneratorState::Tick() {
    if (_upgradingVan || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    if (!_producing) {
        // A new cycle begins the frame after the last one ended.
        _producing = true;
        _currentTimeout = GetPeriod();
        return;
    }
    BaseState::Tick();
    _currentTimeout -= Time::Delta();
    // The test is strict, so a timer at exactly 0 waits for another frame. With a period of 0, one
    // frame refills and the next one pays, which gives a batch every second frame.
    if (_currentTimeout < 0) {
        _producing = false;
        DropResources(GetPosition(), GetProvidedResources());
    }
}

void ResourceGeneratorState::OnInteractionStarted() {
    _upgradingVan = true;
    BaseState::OnInteractionStarted();
}

void ResourceGeneratorState::OnInteractionFinished(int /*multiplier*/) {
    // The work itself hands out nothing: the base finish, which would drop the balance's `Give`, is left out.
    _isInteractaion = false;
    PlaySound(AudioSettings.Finish);
}

void ResourceGeneratorState::OnHintShown(UIHint& hint) {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr || balance->Cost.empty()) {
        return;
    }
    hint.SetType(UIHint::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
    hint.AddRow(UIRowDefinitionNegative{"", balance->Cost}).FitToScreen();
}

float ResourceGeneratorState::GetPeriod() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0;
}

const ComponentType<ResourceGeneratorState> resourceGeneratorStateType;

}  // namespace Game

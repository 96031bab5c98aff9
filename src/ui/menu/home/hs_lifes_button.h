#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class EnergyManager;
class LocalizationSystem;
struct EnergyCountChangedSignal;

/// The lives counter of the home screen: the lives with the time to the next one, a mark when they are full, or only
/// the time left of unlimited lives. It follows the lives' changes and the clock every frame.
class HSLifesButton final : public HomeScreenButton {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

protected:
    void OnButtonClick() override;

private:
    void OnEnergyCountChanged(const EnergyCountChangedSignal& signal);
    void Refresh();
    std::string CountDown() const;

    Engine::Text* _lifesValue = nullptr;
    Engine::Text* _lifesTimer = nullptr;
    SceneObject* _lifesAddIcon = nullptr;
    Engine::Text* _lifesFull = nullptr;

    Inject<EnergyManager> _energyManager;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game

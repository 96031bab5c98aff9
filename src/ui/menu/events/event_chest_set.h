#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Game {

class ABTestManager;
class EventChestSetSlot;
class IUIIconLocator;
class LocalizationSystem;
struct ChestSetItem;

/// A panel of an event chest's rewards that fades in and out; each slot sits in a parent of its own, shown with it.
class EventChestSet final : public Component {
public:
    void SetRewards(const std::vector<ChestSetItem>& items);
    void Open();
    void Close();
    bool IsOpening() const;
    /// The label of a reward in its slot: "x{0}", or the minutes or hours of an unlimited kind.
    std::string FormatCount(const ChestSetItem& item) const;

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    void HideSlots();

    std::vector<EventChestSetSlot*> _chestSetSlots;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isBoostersRework = false;
    /// Counts the fillings, so that a late icon of an earlier one is dropped.
    int _filling = 0;
    Tween _fade;

    Inject<IUIIconLocator> _uiIconLocator;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<ABTestManager> _abTestManager;
};

}  // namespace Game

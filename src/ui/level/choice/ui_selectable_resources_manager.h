#pragma once

#include <map>

#include "core/prelude.h"
#include "ui/level/choice/ui_selectable_resources.h"

namespace Game {

class SwitchRestoreableState;
struct GameStateChangedSignal;
struct ResourcesSelectedSignal;
struct ResourcesSelectingSignal;

/// Opens a choice panel over each object that asks which resource to fetch, and closes it when the object has its
/// answer, or the level ends. No panel opens between the end of the level and its resumption with bought time.
class UISelectableResourcesManager final : public Service, public IDisposable {
public:
    void Construct() override;
    void Dispose() override;

    /// The open panel of the object; null when it has none.
    UISelectableResources* FindPanel(const SwitchRestoreableState& state) const;
    const std::map<SwitchRestoreableState*, UISelectableResources*>& GetOpenPanels() const {
        return _uiSelectableResources;
    }

private:
    void OnResourcesSelecting(const ResourcesSelectingSignal& signal);
    void OnResourcesSelected(const ResourcesSelectedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void Close(SwitchRestoreableState* state);
    void CloseAll(bool isCancelled);

    Inject<UISelectableResources::Pool> _selectablePool;
    Inject<SignalBus> _signalBus;
    std::map<SwitchRestoreableState*, UISelectableResources*> _uiSelectableResources;
    bool _isDisposed = false;
};

}  // namespace Game

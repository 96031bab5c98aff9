#pragma once

#include <string_view>
#include <vector>

#include "interactables/framework/handlers/multiclick_outline_handler.h"

namespace Game {

class IResourceProvider;
class IStateController;

/// The outline of an object whose listed states carry their work back themselves: in those states it also shows red
/// while part of the cost is in stock, and hides only while all of it is missing.
class CustomReturnOutlineHandler final : public MulticlickOutlineHandler {
public:
    /// The id under which the installer binds the list of state indexes.
    static constexpr std::string_view StatesId = "CustomReturnOutlineStates";

protected:
    void CheckOutline() override;

private:
    bool IsListedState() const;
    /// Some resource of the cost is at least partly in stock.
    bool IsCostPartlyInStock() const;

    Inject<std::vector<int>> _customReturnOutlineStates{StatesId};
    Inject<IStateController> _stateController;
    Inject<IResourceProvider> _resourceProvider;
};

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class ITaskManager;

/// Waits for the first of several objects to become available, and sends that one's event.
///
///     - FirstAviabilityObject:
///         AviabilityObjectSettings: [{StateController: ../Objects/bush, Event: BUSH}, {StateController:
///         ../Objects/pile, Event: PILE}]
class FirstAviabilityObject final : public GraphAction, public ITutorialProvider, public Owner {
public:
    struct Entry {
        SceneObject* StateController = nullptr;
        std::string Event;

        void Describe(Fields& fields);
    };

    std::vector<Entry> AviabilityObjectSettings;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnUpdate() override;

private:
    bool IsAvailable(const Entry& entry) const;

    ITaskManager* _taskManager = nullptr;
};

}  // namespace Game

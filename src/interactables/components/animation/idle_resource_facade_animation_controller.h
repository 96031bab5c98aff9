#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class IResourceManager;
enum class EResourceType;
struct ResourceChangedSignal;

/// A building whose idle clip shows whether the level has its resource in stock: one clip while it holds at least
/// `_minResourceCount`, another below that.
class IdleResourceFacadeAnimationController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void OnResourceChanged(const ResourceChangedSignal& signal);

    Engine::FigurePlayer* _skeleton = nullptr;
    std::string _idleAnimName;
    std::string _idleAnimNameWithResource;
    EResourceType _resourceType{};
    int _minResourceCount = 1;

    Inject<IResourceManager> _resourceManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game

#pragma once

#include "core/prelude.h"

namespace Game {

class TransitionManager;

/// One step of a scene switch. A step takes at least one frame.
class ISceneLoaderCommandState {
public:
    virtual ~ISceneLoaderCommandState() = default;

    virtual void Start() = 0;
    virtual bool IsComplete() const = 0;
    virtual void Tick() = 0;
};

/// The step before any other, so that a new switch begins on the frame after it was asked for.
class CommandStateInitialized final : public Service, public ISceneLoaderCommandState {
public:
    void Start() override {}
    bool IsComplete() const override { return true; }
    void Tick() override {}
};

/// Covers the screen.
class CommandStateFadeIn final : public Service, public ISceneLoaderCommandState {
public:
    void Start() override;
    bool IsComplete() const override;
    void Tick() override {}

private:
    Inject<TransitionManager> _transitionManager;
};

/// Announces that the old scene goes, so that its windows hide while the screen is covered.
class CommandStateUnload final : public Service, public ISceneLoaderCommandState {
public:
    void Start() override;
    bool IsComplete() const override { return true; }
    void Tick() override {}

private:
    Inject<SignalBus> _signalBus;
};

/// Uncovers the screen.
class CommandStateFadeOut final : public Service, public ISceneLoaderCommandState {
public:
    void Start() override;
    bool IsComplete() const override;
    void Tick() override {}

private:
    Inject<TransitionManager> _transitionManager;
};

}  // namespace Game

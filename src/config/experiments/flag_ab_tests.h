#pragma once

#include "config/experiments/ab_test_generic.h"

namespace Game {

// On/off tests whose option is also kept as a flag of the save, where the features that they switch read it.

class ABTestEvent final : public ABTestGeneric {
public:
    void Toggle(bool enabled, DiContainer& container) override;
    using ABTestGeneric::Toggle;
};

class ABTestStars final : public ABTestGeneric {
public:
    void Toggle(bool enabled, DiContainer& container) override;
    using ABTestGeneric::Toggle;
};

class ABTestHintTutorial final : public ABTestGeneric {
public:
    void Toggle(bool enabled, DiContainer& container) override;
    using ABTestGeneric::Toggle;
};

class ABTestReturnHome : public ABTestGeneric {
public:
    void Toggle(bool enabled, DiContainer& container) override;
    using ABTestGeneric::Toggle;
};

/// Shares the flag of `ABTestReturnHome`.
class ABTestMulticlick final : public ABTestReturnHome {};

class ABTestNewCDN final : public ABTestGeneric {
public:
    void Toggle(bool enabled, DiContainer& container) override;
    using ABTestGeneric::Toggle;
};

// Tests read only through their option.
class ABTestDoubleTripleAd final : public ABTestGeneric {};
class ABTestFPS final : public ABTestGeneric {};
class ABTestTutorials final : public ABTestGeneric {};

}  // namespace Game

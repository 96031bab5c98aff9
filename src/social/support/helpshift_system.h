#pragma once

namespace Game {

/// The customer-support service: its help pages and its conversation with the studio.
class IHelpshiftSystem {
public:
    virtual ~IHelpshiftSystem() = default;

    /// Opens the frequently asked questions.
    virtual void ShowFAQs() = 0;
};

}  // namespace Game

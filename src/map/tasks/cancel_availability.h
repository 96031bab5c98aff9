#pragma once

namespace Game {

/// Whether the cancel bonus has something to take back: some command on the cancel stack is possible now.
class ICancelAvailability {
public:
    virtual ~ICancelAvailability() = default;

    virtual bool IsAvailability() const = 0;
};

}  // namespace Game

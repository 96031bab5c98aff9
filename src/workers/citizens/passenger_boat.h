#pragma once

#include <string>

namespace Game {

/// A boat's state that citizens board: it shows each passenger aboard, in the look that the citizen names.
class IPassengerBoat {
public:
    virtual ~IPassengerBoat() = default;

    virtual void Passenger(const std::string& nameSkin) = 0;
};

}  // namespace Game

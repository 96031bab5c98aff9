#pragma once

#include <stdexcept>

namespace Game {

/// A conversion was asked for a value outside its table, or a request that this kind does not serve.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Game

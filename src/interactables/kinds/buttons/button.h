#pragma once

#include <functional>
#include <vector>

namespace Game {

class IButton;

/// What a subscriber does with a press (or, for a clamped button, a release); it receives the button itself.
using ButtonAction = std::function<void(IButton& button)>;

/// The contract between a button and the objects that it operates. A subscriber that accepts a press calls
/// `Complete`, which keeps the button down; one that rejects it calls `Return`, which releases it.
///
/// A callback cannot be compared with another, so each subscription is known by its subscriber: subscribing again
/// from the same subscriber changes nothing.
class IButton {
public:
    virtual ~IButton() = default;

    virtual void Return() = 0;
    virtual void Complete() = 0;
    virtual void Subscrube(const void* subscriber, ButtonAction action) = 0;
};

/// The subscribers of one list of a button, in subscription order, one entry per subscriber.
class ButtonSubscribers {
public:
    /// False, and nothing changes, when the subscriber is already listed or brings no callback.
    bool Add(const void* subscriber, ButtonAction action);
    /// Tells every subscriber, from a copy of the list, so that a subscriber may subscribe or be destroyed meanwhile.
    void Tell(IButton& button) const;
    size_t GetCount() const { return _entries.size(); }

private:
    struct Entry {
        const void* Subscriber = nullptr;
        ButtonAction Action;
    };

    std::vector<Entry> _entries;
};

}  // namespace Game

#pragma once

namespace Game {

/// A page of the clan window that another topic brings: the team creation, shown out of a team, and the team's chat,
/// shown in one. The window finds it on its slot and asks it to show itself afresh.
class IMainMenuTabView {
public:
    virtual ~IMainMenuTabView() = default;

    /// The creation: at every show of the window. The chat: at a show that ends on its tab and at each click on it.
    virtual void RefreshLayout() = 0;
};

}  // namespace Game

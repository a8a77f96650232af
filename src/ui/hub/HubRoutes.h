#pragma once
// The season hub's screen and the frames of the screens it leads to that
// later parts of the game fill in.

namespace xb {

class ScreenRoutes;

class HubRoutes {
public:
    // Adds "NextGameScreen", then a frame for each route the hub opens that
    // has no screen yet: call it after every other screen is added.
    static void AddTo(ScreenRoutes& routes);
};

} // namespace xb

#pragma once
// The season hub's screen.

namespace xb {

class ScreenRoutes;

class HubRoutes {
public:
    // Adds "NextGameScreen".
    static void AddTo(ScreenRoutes& routes);
};

} // namespace xb

#pragma once
// The road trip's screens and its guilds', under "MP/Road/".

namespace xb {

class ScreenRoutes;

struct RoadRoutes {
    static void AddTo(ScreenRoutes& routes);
};

} // namespace xb

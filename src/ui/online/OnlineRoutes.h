#pragma once
// The online screens' routes.

namespace xb {

class ScreenRoutes;

struct OnlineRoutes {
    static void AddTo(ScreenRoutes& routes);
};

} // namespace xb

#pragma once
// The routes of the saga and session-map screens.

namespace xb {

class ScreenRoutes;

struct SagaRoutes {
    static void AddTo(ScreenRoutes& routes);
};

} // namespace xb

/*
 * Registers the hub's screen, tying the name used for navigation to its class and layout.
 */
#include "ui/hub/HubRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/hub/NextGameScreen.h"

namespace xb {

void HubRoutes::AddTo(ScreenRoutes& routes) {
    routes.Add<NextGameScreen>("NextGameScreen", QStringLiteral("hub/NextGameScreen.qml"));
}

} // namespace xb

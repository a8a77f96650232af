#include "ui/hub/HubRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/hub/LayoutFrameScreen.h"
#include "ui/hub/NextGameScreen.h"

namespace xb {
namespace {

struct Frame {
    const char* route;
    const char* analyticsName;
    const char* titleKey;
};

// The routes the hub opens whose screens are still to come: the online hub.
// The screen inventory test holds the same list.
constexpr Frame FRAMES[] = {
    {"MP/MpDashboard", "SCREEN_MP_DASHBOARD", "frame_title_online"},
};

} // namespace

void HubRoutes::AddTo(ScreenRoutes& routes) {
    routes.Add<NextGameScreen>("NextGameScreen", QStringLiteral("hub/NextGameScreen.qml"));
    const QUrl frame = ScreenRoutes::ModuleLayout(QStringLiteral("hub/LayoutFrame.qml"));
    for (const Frame& entry : FRAMES) {
        if (routes.Find(entry.route)) continue;
        routes.Add(entry.route, frame,
                   [analyticsName = std::string(entry.analyticsName),
                    titleKey = std::string(entry.titleKey)](QQuickItem* root) -> AbstractScreen* {
                       return new LayoutFrameScreen(root, analyticsName, titleKey);
                   });
    }
}

} // namespace xb

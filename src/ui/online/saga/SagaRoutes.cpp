/*
 * Registers each saga and session screen class under a route name, together with the QML layout it
 * is shown with.
 */
#include "ui/online/saga/SagaRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/online/saga/MpSagaMapScreen.h"
#include "ui/online/saga/MpSagaShopScreen.h"
#include "ui/online/saga/MpSagasScreen.h"
#include "ui/online/saga/SessionLevelSelectionScreen.h"
#include "ui/online/saga/SessionMainScreen.h"

namespace xb {

void SagaRoutes::AddTo(ScreenRoutes& routes) {
    // The route names are matched as plain strings: MpSagasScreen navigates to "MP/Saga/MpSaga"
    // and "MP/Saga/MpSagaShop", so renaming a route here means changing those calls too.
    routes.Add<MpSagasScreen>("MP/Saga/MpSagas", QStringLiteral("online/saga/MpSagasScreen.qml"));
    routes.Add<MpSagaMapScreen>("MP/Saga/MpSaga", QStringLiteral("online/saga/MpSagaMapScreen.qml"));
    routes.Add<MpSagaShopScreen>("MP/Saga/MpSagaShop", QStringLiteral("online/saga/MpSagaShopScreen.qml"));
    routes.Add<SessionLevelSelectionScreen>("Session/SessionLevelSelection",
                                            QStringLiteral("online/saga/SessionLevelSelectionScreen.qml"));
    routes.Add<SessionMainScreen>("Session/SessionMain", QStringLiteral("online/saga/SessionMainScreen.qml"));
}

} // namespace xb

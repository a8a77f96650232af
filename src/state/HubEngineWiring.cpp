#include "state/HubEngineWiring.h"

#include "stadium/ExpeditionEngine.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "state/HubStadiumHost.h"
#include "text/ChroniclerEngine.h"

namespace xb {

void WireEnginesToHub(DataContainer& hub) {
    // The chronicle asks at each load and save, so a changed saver is followed.
    ChroniclerEngine::GetInstance().SetSaverSource([&hub]() -> IDataSaver& { return hub.Saver(); });

    static HubStadiumHost stadiumHost(hub);
    StadiumEngine::GetInstance().SetHost(&stadiumHost);
    ExpeditionEngine::GetInstance().SetHost(&stadiumHost);
    SouvenirEngine::GetInstance().SetHost(&stadiumHost);
}

} // namespace xb

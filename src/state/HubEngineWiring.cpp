#include "state/HubEngineWiring.h"

#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyEngine.h"
#include "careers/UniversityEngine.h"
#include "franchise/FranchiseEngines.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "state/HubCareerHost.h"
#include "state/HubStadiumHost.h"
#include "text/ChroniclerEngine.h"

namespace xb {
namespace {

// Made with the first hub wired, which is the game's.
HubCareerHost& CareerHostOf(DataContainer& hub) {
    static HubCareerHost host(hub);
    return host;
}

} // namespace

void WireEnginesToHub(DataContainer& hub) {
    // The chronicle asks at each load and save, so a changed saver is followed.
    ChroniclerEngine::GetInstance().SetSaverSource([&hub]() -> IDataSaver& { return hub.Saver(); });

    FranchiseEngines::HandHostToKeptEngines(hub.FranchiseHost());

    static HubStadiumHost stadiumHost(hub);
    StadiumEngine::GetInstance().SetHost(&stadiumHost);
    ExpeditionEngine::GetInstance().SetHost(&stadiumHost);
    SouvenirEngine::GetInstance().SetHost(&stadiumHost);

    auto& careerHost = CareerHostOf(hub);
    UniversityEngine::GetInstance().SetHost(&careerHost);
    ProdigyEngine::GetInstance().SetHost(&careerHost);
    MyPlayerEngine::GetInstance().SetHost(&careerHost);
}

ICareerHost& GameCareerHost() {
    return CareerHostOf(DataContainer::Instance());
}

} // namespace xb

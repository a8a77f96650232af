/*
 * Serves the engines' shared needs, mostly by asking the hub at each call. The university data,
 * the sport's rules and the combined save come from the university engine, the sport registry and
 * the controller instead. Nothing is cached here, and the pointers handed out are borrowed.
 */
#include "state/HubSlotServices.h"

#include "careers/UniversityEngine.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"

namespace xb {

IDataSaver& HubSlotServices::Saver() {
    return hub.Saver();
}

// Null when the hub's own saver field is unset, so a caller can test for one first.
IDataSaver* HubSlotServices::FindSaver() {
    return hub.DataSaver.get();
}

std::shared_ptr<PlayerProfile> HubSlotServices::GetPlayer() {
    return hub.GetPlayer();
}

const std::vector<std::string>& HubSlotServices::GetListLastNames() {
    return hub.GetListLastNames();
}

BaseProceduralTextEngine* HubSlotServices::ProceduralText() {
    return hub.ProceduralTextEngine.get();
}

const IStringProvider* HubSlotServices::Strings() {
    return hub.StringProvider.get();
}

IPersonaEngine* HubSlotServices::Feed() {
    // Without a factory the hub would throw; the engines then post nothing.
    return hub.TextEngineFactory ? hub.GetPersonaEngine().get() : nullptr;
}

const UniversityMetadatas* HubSlotServices::Universities() {
    return UniversityEngine::GetInstance().UniversityMetadatas.get();
}

// Without an analytics sender the fallback comes back unchanged: a fallback of 1.5 yields 1.5.
double HubSlotServices::RemoteSetting(const std::string& key, double fallback) {
    const auto& analytics = hub.AnalyticsSender;
    return analytics ? analytics->GetRemoteConfigDouble(key, fallback) : fallback;
}

// Follows the hub's type as it is at the call.
SportRules HubSlotServices::GetSportRules() {
    return SportRegistry::Instance().RulesOf(hub.Type);
}

void HubSlotServices::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) {
    VornEngine::SaveSeasonAndPlayer(season, false);
}

} // namespace xb

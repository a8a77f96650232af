#include "state/HubFranchiseHost.h"

#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"

namespace xb {

IDataSaver& HubFranchiseHost::Saver() {
    return hub.Saver();
}

GameType HubFranchiseHost::Sport() const {
    return hub.Type;
}

std::shared_ptr<PlayerProfile> HubFranchiseHost::GetPlayer() {
    return hub.GetPlayer();
}

void HubFranchiseHost::SavePlayer() {
    hub.SavePlayer();
}

const std::vector<std::string>& HubFranchiseHost::GetListLastNames() {
    return hub.GetListLastNames();
}

const BaseProceduralTextEngine* HubFranchiseHost::ProceduralText() {
    return hub.ProceduralTextEngine.get();
}

const IStringProvider* HubFranchiseHost::Strings() {
    return hub.StringProvider.get();
}

IPersonaEngine* HubFranchiseHost::Feed() {
    // Without a factory the hub would throw; the engines then post nothing.
    return hub.TextEngineFactory ? hub.GetPersonaEngine().get() : nullptr;
}

std::optional<double> HubFranchiseHost::RemoteSetting(const char* key, double fallback) {
    if (!hub.AnalyticsSender) return std::nullopt;
    return hub.AnalyticsSender->GetRemoteConfigDouble(key, fallback);
}

} // namespace xb

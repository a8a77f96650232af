#include "sports/hockey/HockeyLeagueDraft.h"

#include "franchise/CommonDraftEngine.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyDraftEngine.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"

namespace xb {

std::shared_ptr<HockeyDraftClass> HockeyLeagueDraft::MakeDraftClass() {
    auto draftClass = std::make_shared<HockeyDraftClass>();
    for (const auto& prospect : draftClass->GeneratePlayers())
        prospect->Age = RandomExtension::NextInt(DraftClass::MIN_PROSPECT_AGE, DraftClass::MAX_PROSPECT_AGE);
    DataContainer::Instance().SaveDraftClass(draftClass);
    return draftClass;
}

std::vector<HockeyLeagueDraft::Pick> HockeyLeagueDraft::HoldDraft(HockeySeason& season,
                                                                  HockeyDraftClass& draftClass,
                                                                  const std::string& userTeamId,
                                                                  int draftYear) {
    const auto order = CommonDraftEngine::GetSortedTeamsForDraft(season, season.ListTeams);
    HockeyDraftEngine engine;
    std::vector<Pick> picks;
    for (int round = 1; round <= season.DraftRoundsNumber(); ++round)
        for (std::size_t index = 0; index < order.size(); ++index) {
            auto& team = *order[index];
            Pick pick{team.Id, nullptr, round, static_cast<int>(index)};
            if (team.Id == userTeamId) {
                picks.push_back(pick);
                continue;
            }
            pick.player = std::dynamic_pointer_cast<HockeyPlayer>(
                engine.ChoosePlayerToDraft(draftClass, nullptr, team));
            if (!pick.player) continue;
            draftClass.RemovePlayerFromList(*pick.player);
            pick.player->DraftRound = round;
            pick.player->DraftPick = pick.pick;
            pick.player->DraftYear = draftYear;
            pick.player->DraftTeamId = team.Id;
            HockeyTeam::AddContractToPlayerAtTeamGen(*pick.player);
            team.AddNewPlayer(pick.player, true);
            picks.push_back(std::move(pick));
        }
    for (const auto& team : order)
        if (team->Id != userTeamId) team->OrganizePositions(true, false);
    season.SetHasDraftedPlayers(true);
    return picks;
}

void HockeyLeagueDraft::ManageDraftDays(HockeySeason& season, const std::string& userTeamId, int draftYear) {
    if (season.IsPreseason || season.IsOffseason || season.IsInPlayoffs()) return;
    if (season.CurrentDay == DRAFT_CLASS_DAY) {
        MakeDraftClass();
        return;
    }
    if (!season.IsDraftOpen()) return;
    auto& hub = DataContainer::Instance();
    auto draftClass = hub.GetDraftClass<HockeyDraftClass>();
    if (!draftClass) {
        Logger::Log("The draft opens without a stored class: a new one is made");
        draftClass = MakeDraftClass();
    }
    const auto picks = HoldDraft(season, *draftClass, userTeamId, draftYear);
    Logger::Log("The draft is held: " + std::to_string(picks.size()) + " turns");
    hub.SaveDraftClass(draftClass);
}

} // namespace xb

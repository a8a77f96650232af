// The prospects abroad: one scouting day, the sports' lists of prospects, the
// user's decision, a new club and the prospects' records.

#include "franchise/ScoutingEngine.h"
#include "franchise/ScoutingRecordLoad.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "state/SportRegistry.h"
#include "store/IDataSaver.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace xb {
namespace {

using ProspectMaker = std::function<std::shared_ptr<SportsPlayer>(const Continent&)>;

// GenerateScoutingDay calls this before it loads or changes anything, so a sport without a maker
// throws and leaves the staff and the prospects as they were.
ProspectMaker ProspectMakerOf(GameType sport) {
    const auto registration = SportRegistry::Instance().Find(sport);
    if (!registration || !registration->scouting.newProspect)
        throw std::logic_error("The scouts of that sport find no prospects");
    return registration->scouting.newProspect;
}

std::shared_ptr<SportsPlayer>
ScoutedProspectWithId(const std::vector<std::shared_ptr<SportsPlayer>>& prospects, const std::string& id) {
    for (const auto& prospect : prospects)
        if (prospect && prospect->Id == id) return prospect;
    return nullptr;
}

} // namespace

// Built from the registry on the first call and then reused, so a sport with a makeProspects keeps
// one list object here. A sport registered after that call isn't picked up while sportsProspects
// still holds its value.
ScoutingEngine::SportProspects& ScoutingEngine::SportsProspects() {
    if (!sportsProspects) {
        sportsProspects.emplace();
        for (const auto& [type, sport] : SportRegistry::Instance().All())
            if (sport.scouting.makeProspects)
                sportsProspects->emplace_back(type, sport.scouting.makeProspects());
    }
    return *sportsProspects;
}

// The pointer is borrowed from sportsProspects, so callers must not delete it. Null means the
// sport has no list of its own, and callers then turn to the shared listScoutedPlayers.
IScoutedProspects* ScoutingEngine::ProspectsOf(GameType sport) {
    for (const auto& [type, prospects] : SportsProspects())
        if (type == sport) return prospects.get();
    return nullptr;
}

void ScoutingEngine::GenerateScoutingDay(GameType sport, SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                                         int seasonDay, int seasonLength) {
    const ProspectMaker newProspect = ProspectMakerOf(sport);
    // A copy taken before the loop. Prospects found today aren't in it, which doesn't matter
    // because each scout is visited once and looks his prospect up from the next day on.
    const auto prospects = GetListAllProspects(sport);
    bool prospectsChanged = false;
    bool reportsChanged = false;
    // Only a missing or empty staff is created: scouts who levelled up stay.
    if (!Scouts() || listScouts->empty()) GenerateListScouts();
    const ScoutingMetadata& tuning = Metadata();

    for (const auto& scout : *listScouts) {
        if (scout->IsBusy()) {
            // A scout waiting for a decision makes no progress today; his report is written in
            // SetScoutingDecision instead.
            if (scout->IsWaitingADecision) continue;
            const auto prospect = ScoutedProspectWithId(prospects, *scout->ScoutedPlayerId);
            if (!prospect) {
                // Only a damaged save loses a followed prospect: the scout is freed without a report.
                Logger::LogWarning("The prospect " + *scout->ScoutedPlayerId + " followed by " + scout->Name +
                                   " is missing; the scout is freed");
                scout->CloseScoutingSeason();
                continue;
            }
            if (scout->ContinueScouting(*prospect)) {
                GenerateScoutingReport(coachTeam, *scout, *prospect);
                scout->HasFinishedScoutingReport(tuning, postmanEngine);
                reportsChanged = true;
                // The report just written is taken to be the last in the list, so
                // GenerateScoutingReport has to append it.
                Logger::Log(GetListScoutingReports().back().ReportText);
            }
            continue;
        }
        // Near the season's end free scouts find nobody new, while the busy ones above still go
        // on. In a season of 100 days, day 97 gives a distance of 3, which must reach the limit
        // for a search to start.
        if (std::abs(seasonLength - seasonDay) < LAST_DAYS_WITHOUT_PROSPECTS) continue;
        if (!(RandomExtension::RollD100() < tuning.ProspectProbability)) continue;
        const auto continentIndex = static_cast<std::size_t>(scout->CurrentContinentId);
        if (scout->CurrentContinentId < 0 || continentIndex >= tuning.ListContinents.size()) {
            Logger::LogWarning(scout->Name + " works on no continent of the scouting tuning");
            continue;
        }
        const auto prospect = newProspect(tuning.ListContinents[continentIndex]);
        const int rating = GetProspectRating(*scout, *prospect, Accuracy::LOW).first;
        // A rejected prospect never gets to AddProspect, so only those a scout follows are kept.
        if (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::MEDIUM &&
            rating < tuning.ScoutSkillMediumThreshold)
            continue;
        if (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::HIGH &&
            rating < tuning.ScoutSkillHighThreshold)
            continue;
        AddProspect(prospect);
        scout->StartScouting(*prospect);
        scout->ScoutedPlayerBaseRating = rating;
        prospectsChanged = true;
        Logger::Log(scout->Name + " has found a prospect " + prospect->Name + " with a rating of " +
                    std::to_string(rating));
    }

    if (prospectsChanged) {
        SaveListProspects();
        Logger::Log("We have saved our prospect!");
    }
    if (reportsChanged) SaveListScoutingReports();
    SaveListScoutsSync();
}

// Returns a new vector, so callers may erase from it, but the players in it are shared with the
// engine.
std::vector<std::shared_ptr<SportsPlayer>> ScoutingEngine::GetListAllProspects(GameType sport) {
    LoadProspects();
    if (const auto* own = ProspectsOf(sport)) return own->List();
    return *listScoutedPlayers;
}

std::vector<std::shared_ptr<SportsPlayer>>
ScoutingEngine::GetListAvailableProspectsAsGeneric(GameType sport) {
    auto prospects = GetListAllProspects(sport);
    if (const auto scouts = Scouts()) {
        std::erase_if(prospects, [&scouts](const std::shared_ptr<SportsPlayer>& prospect) {
            return std::any_of(scouts->begin(), scouts->end(),
                               [&prospect](const std::shared_ptr<Scout>& scout) {
                                   // A scout who follows nobody has an empty ScoutedPlayerId,
                                   // which equals no id, so he removes no prospect.
                                   return scout->ScoutedPlayerId == prospect->Id;
                               });
        });
    }
    return prospects;
}

std::shared_ptr<SportsPlayer> ScoutingEngine::GetScoutProspectAsGeneric(GameType sport, const Scout& scout) {
    if (!scout.ScoutedPlayerId) return nullptr;
    return ScoutedProspectWithId(GetListAllProspects(sport), *scout.ScoutedPlayerId);
}

void ScoutingEngine::SetScoutingDecision(GameType sport, const SportsTeam& coachTeam, Scout& scout,
                                         Accuracy accuracy, IPostmanEngine* postmanEngine) {
    if (!scout.GetsDecisionOnProspect(accuracy)) return;
    LoadProspects();
    // If the prospect can't be found, no report is written, but the scout still finishes below.
    if (const auto prospect = GetScoutProspectAsGeneric(sport, scout))
        GenerateScoutingReport(coachTeam, scout, *prospect);
    scout.HasFinishedScoutingReport(Metadata(), postmanEngine);
    SaveListScoutingReports();
}

void ScoutingEngine::ChangeTeamInCareerMode(GameType sport) {
    draftScouts.reset();
    // Saved after the reset, so that the old staff isn't written to the slot again.
    SaveDraftScouts();
    GenerateListScouts();
    LoadProspects();
    if (auto* own = ProspectsOf(sport))
        own->Clear();
    else
        listScoutedPlayers->clear();
    GetListScoutingReports().clear();
}

// The first sport whose Add accepts the player keeps him; only when all of them refuse does he go
// to the shared list.
void ScoutingEngine::AddProspect(const std::shared_ptr<SportsPlayer>& prospect) {
    LoadProspects();
    for (const auto& sport : SportsProspects())
        if (sport.second->Add(prospect)) return;
    listScoutedPlayers->push_back(prospect);
}

// After this call listScoutedPlayers is not null, which the methods that dereference it rely on.
void ScoutingEngine::LoadProspects() {
    for (const auto& sport : SportsProspects())
        sport.second->Load();
    if (!listScoutedPlayers)
        listScoutedPlayers = scouting_records::LoadOrEmpty<PlayerList>(host->Saver(), PREFS_SCOUTING_PLAYERS);
}

// Loads nothing itself, so LoadProspects must have run before; in the scouting day
// GetListAllProspects sees to that.
void ScoutingEngine::SaveListProspects() {
    for (const auto& sport : SportsProspects())
        sport.second->Save();
    host->Saver().Save(PREFS_SCOUTING_PLAYERS, listScoutedPlayers);
}

void ScoutingEngine::ImportGameSave(ScoutList scouts, ReportList reports) {
    listScouts = std::make_shared<ScoutList>(std::move(scouts));
    // The new list has to be in place first, because SaveListScoutsSync writes whatever listScouts
    // holds.
    SaveListScoutsSync();
    listScoutingReports = std::make_shared<ReportList>(std::move(reports));
    SaveListScoutingReports();
}

} // namespace xb

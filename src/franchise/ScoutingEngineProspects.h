/*
 * Runs the scouting day, the user's decision, a change of team and the post-draft letter for one
 * player class T. Unless a class has specialisations, its prospects are picked out of the shared
 * listScoutedPlayers by dynamic cast. The day moves each busy scout on with his prospect and lets
 * each free one draw a new one from GenerateNewProspect, which a class supplies for itself, as
 * soccer does. Reports, staff and prospects are engine state, changed in memory first and saved
 * after the loop.
 */
#pragma once
// The scouting engine's member templates over a sport's prospects. The file
// of each sport's scouting instantiates them for its player class; baseball
// keeps its prospects in lists of their own (see the specialisations
// declared in ScoutingEngine.h).

#include "franchise/ScoutingEngine.h"
#include "model/DraftClass.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace xb {

namespace scouting_records {

// The post-draft letter praises the staff when its average misses by less.
constexpr int LETTER_POSITIVE_BELOW = 8;

// T is named by the caller and List is deduced. Empty entries are skipped, and null means that no
// player has the id.
template <class T, class List> std::shared_ptr<T> FindById(const List& list, const std::string& id) {
    for (const auto& player : list)
        if (player && player->Id == id) return player;
    return nullptr;
}

// The slot's record under `key`, or a new empty one when nothing is stored.
template <class T> std::shared_ptr<T> LoadOrEmpty(const char* key) {
    auto record = DataContainer::Instance().Saver().Load<T>(key);
    return record ? record : std::make_shared<T>();
}

} // namespace scouting_records

template <class T>
void ScoutingEngine::GenerateScoutingDayOf(SportsTeam& coachTeam, IPostmanEngine* postmanEngine,
                                           int seasonDay, int seasonLength) {
    const auto prospects = GetListAllProspects<T>();
    bool prospectsChanged = false;
    bool reportsChanged = false;
    // Only a missing or empty staff is created: scouts who levelled up stay.
    if (!Scouts() || listScouts->empty()) GenerateListScouts();
    const ScoutingMetadata& tuning = Metadata();

    for (const auto& scout : *listScouts) {
        if (scout->IsBusy()) {
            if (scout->IsWaitingADecision) continue;
            const auto prospect = scouting_records::FindById<T>(prospects, *scout->ScoutedPlayerId);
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
                Logger::Log(GetListScoutingReports().back().ReportText);
            }
            continue;
        }
        if (std::abs(seasonLength - seasonDay) < LAST_DAYS_WITHOUT_PROSPECTS) continue;
        if (!(RandomExtension::RollD100() < tuning.ProspectProbability)) continue;
        const auto continentIndex = static_cast<std::size_t>(scout->CurrentContinentId);
        // A negative id turns into a huge index in the cast above, so both ends are checked before
        // ListContinents is read. With 5 continents, ids 0 to 4 pass, while -1 and 5 are skipped
        // with a warning.
        if (scout->CurrentContinentId < 0 || continentIndex >= tuning.ListContinents.size()) {
            Logger::LogWarning(scout->Name + " works on no continent of the scouting tuning");
            continue;
        }
        const auto prospect = GenerateNewProspect<T>(tuning.ListContinents[continentIndex]);
        const int rating = GetProspectRating(*scout, *prospect, Accuracy::LOW).first;
        // The comparison is strict: with a medium threshold of 50, a rating of 49 is dropped and
        // 50 is kept. Levels other than MEDIUM and HIGH take a prospect of any rating.
        if (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::MEDIUM &&
            rating < tuning.ScoutSkillMediumThreshold)
            continue;
        if (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::HIGH &&
            rating < tuning.ScoutSkillHighThreshold)
            continue;
        AddProspect(prospect);
        scout->StartScouting(*prospect);
        // Keeps the low-accuracy rating that passed the thresholds instead of asking for another,
        // so the stored figure agrees with the choice and the log.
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
    // Runs every day, unlike the two saves above, since a scout can change without a new prospect
    // or report, for example when he is freed.
    SaveListScoutsSync();
}

template <class T> std::vector<std::shared_ptr<T>> ScoutingEngine::GetListAllProspects() {
    LoadProspects();
    std::vector<std::shared_ptr<T>> prospects;
    // The cast gives null for an empty entry or a player of another class, so both are left out.
    // The shared list itself stays as it is.
    for (const auto& player : *listScoutedPlayers)
        if (auto prospect = std::dynamic_pointer_cast<T>(player)) prospects.push_back(std::move(prospect));
    return prospects;
}

template <class T> std::vector<std::shared_ptr<T>> ScoutingEngine::GetListAvailableProspectsAsGeneric() {
    auto prospects = GetListAllProspects<T>();
    if (const auto scouts = Scouts()) {
        std::erase_if(prospects, [&scouts](const std::shared_ptr<T>& prospect) {
            return std::any_of(scouts->begin(), scouts->end(),
                               [&prospect](const std::shared_ptr<Scout>& scout) {
                                   return scout->ScoutedPlayerId == prospect->Id;
                               });
        });
    }
    return prospects;
}

template <class T> std::shared_ptr<T> ScoutingEngine::GetScoutProspectAsGeneric(const Scout& scout) {
    if (!scout.ScoutedPlayerId) return nullptr;
    return scouting_records::FindById<T>(GetListAllProspects<T>(), *scout.ScoutedPlayerId);
}

template <class T>
void ScoutingEngine::SetScoutingDecision(const SportsTeam& coachTeam, Scout& scout, Accuracy accuracy,
                                         IPostmanEngine* postmanEngine) {
    if (!scout.GetsDecisionOnProspect(accuracy)) return;
    LoadProspects();
    if (const auto prospect = GetScoutProspectAsGeneric<T>(scout))
        GenerateScoutingReport(coachTeam, scout, *prospect);
    scout.HasFinishedScoutingReport(Metadata(), postmanEngine);
    SaveListScoutingReports();
}

// This general form never looks at T: it empties the whole shared list, with players of other
// classes too. It needs LoadProspects first, as the pointer may still be null.
template <class T> void ScoutingEngine::ClearProspectsOf() {
    listScoutedPlayers->clear();
}

template <class T> void ScoutingEngine::ChangeTeamInCareerMode() {
    draftScouts.reset();
    SaveDraftScouts();
    GenerateListScouts();
    LoadProspects();
    ClearProspectsOf<T>();
    GetListScoutingReports().clear();
}

template <class T>
void ScoutingEngine::GeneratePostDraftScoutingReport(
    const SportsTeam& coachTeam, const DraftClass& draftClass,
    const std::vector<std::shared_ptr<T>>& listDraftedPlayers, IPostmanEngine* postmanEngine) {
    const auto leader = GetDraftScouts()->LeaderScout;
    if (!leader || !postmanEngine) return;
    int reportedTotal = 0;
    int trueTotal = 0;
    int count = 0;
    for (const auto& player : listDraftedPlayers) {
        if (!player) continue;
        const auto report = draftClass.GetProspectScoutingReport(*player);
        // A player without a usable report is left out of both totals, so the two averages cover
        // the same players.
        if (!report || report->Rating < 1) continue;
        reportedTotal += report->Rating;
        trueTotal += player->GetDraftRating();
        ++count;
    }
    // A count of zero must stop here, before the divisions below.
    if (reportedTotal < 1 || trueTotal < 1 || count < 1) return;
    // Whole-number division drops the fraction. True ratings 50, 58 and 61 total 169 and give 56;
    // reported 55, 60 and 62 total 177 and give 59. The gap of 3 is under 8, so the letter praises
    // the staff.
    const int trueAverage = trueTotal / count;
    int reportedAverage = reportedTotal / count;
    // Equal averages are pulled apart by one, so the letter always shows a difference: 56 and 56
    // become 56 and 55, which still counts as praise.
    if (trueAverage == reportedAverage) --reportedAverage;
    postmanEngine->SendPostDraftScoutingReport(coachTeam, leader->GetCompleteName(),
                                               std::abs(trueAverage - reportedAverage) <
                                                   scouting_records::LETTER_POSITIVE_BELOW,
                                               trueAverage, reportedAverage);
}

} // namespace xb

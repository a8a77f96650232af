/*
 * Holds the league's draft in memory, from a class of prospects to signed and saved picks. The
 * constructor fixes the order of teams, and a cursor made of a round and a team index then walks
 * it: NextTurn rolls the cursor into the next round, ChoosePick proposes a prospect, and
 * DraftPlayer records him and moves the cursor on. NextTurn has to run before each pick, because
 * after a round's last pick the cursor points at no team. The picks and points that DraftPlayer
 * gathers feed Ranking and Finish, and Finish does its work once per object.
 */
#include "sports/baseball/BaseballLiveDraft.h"

#include "careers/ICareerEngines.h"
#include "careers/UniversityEngine.h"
#include "franchise/CommonDraftEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/DraftClassManager.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

namespace xb {

std::shared_ptr<BaseballDraftClass> BaseballLiveDraft::LoadOrMakeDraftClass(BaseballSeason& season,
                                                                            const Engines& engines) {
    auto& hub = DataContainer::Instance();
    auto draftClass = hub.GetDraftClass<BaseballDraftClass>();
    // The draft needs one prospect per pick: 30 teams over 5 rounds make 150, so a stored class of
    // 149 is replaced, and so is a larger one without batters.
    const std::size_t picks = season.ListTeams.size() * static_cast<std::size_t>(season.DraftRoundsNumber());
    if (draftClass && !draftClass->listBatters.empty() &&
        draftClass->listBatters.size() + draftClass->listPitchers.size() >= picks)
        return draftClass;
    if (draftClass) Logger::Log("The stored draft class is too small for the draft: a new one replaces it");
    // The school graduates leave their championship in the commit that stores
    // the class taking them, so no restart can draft them twice or lose them.
    SlotChanges changes(hub.Saver());
    draftClass = DraftClassManager::GenerateDraftClass<BaseballDraftClass>(
        engines.feed, engines.mail, season.IsWomenLeague(), engines.careers, engines.franchise);
    draftClass->AddProspectsFromHallOfFame(season, engines.mail);
    hub.SaveDraftClass(draftClass);
    changes.Commit();
    return draftClass;
}

BaseballLiveDraft::BaseballLiveDraft(std::shared_ptr<BaseballSeason> season,
                                     std::shared_ptr<BaseballDraftClass> draftClass, std::string userTeamId,
                                     bool computerPicksForUser, int draftYear)
    : season(std::move(season)), draftClass(std::move(draftClass)), userTeamId(std::move(userTeamId)),
      computerPicksForUser(computerPicksForUser), draftYear(draftYear) {
    // The parameters share the members' names and have been moved from by now, so the check has to
    // go through `this`.
    if (!this->season || !this->draftClass) throw std::invalid_argument("A draft needs a season and a class");
    listSortedTeams = CommonDraftEngine::GetSortedTeamsForDraft(*this->season, this->season->ListTeams);
}

// Calling it again without a pick in between changes nothing, as only DraftPlayer moves the team
// index. With 30 teams, the 30th pick leaves the index at 30; the next call turns that into round
// 2, index 0, or into Finished after the last round.
BaseballLiveDraft::Turn BaseballLiveDraft::NextTurn() {
    if (listSortedTeams.empty()) return Turn::Finished;
    while (pickingTeamIndex >= static_cast<int>(listSortedTeams.size())) {
        ++currentTurn;
        if (currentTurn > season->DraftRoundsNumber()) {
            // Stays past the last round, so that nobody picks again.
            currentTurn = season->DraftRoundsNumber() + 1;
            return Turn::Finished;
        }
        pickingTeamIndex = 0;
    }
    // Reached with the index still on a team, this covers a season with no draft rounds, where
    // round 1 is already past the end.
    if (currentTurn > season->DraftRoundsNumber()) return Turn::Finished;
    const bool isUsers = listSortedTeams[pickingTeamIndex]->Id == userTeamId;
    return isUsers && !computerPicksForUser ? Turn::User : Turn::Computer;
}

// Also null between a round's last pick and the next NextTurn, while the index equals the number
// of teams.
std::shared_ptr<BaseballTeam> BaseballLiveDraft::PickingTeam() const {
    if (currentTurn > season->DraftRoundsNumber() ||
        pickingTeamIndex >= static_cast<int>(listSortedTeams.size()))
        return nullptr;
    return listSortedTeams[pickingTeamIndex];
}

// Only proposes: the prospect stays in the class and the turn does not move until DraftPlayer gets
// him. A choice that is not a BaseballPlayer becomes null through the cast, and DraftPlayer takes
// that as an empty pick.
std::shared_ptr<BaseballPlayer> BaseballLiveDraft::ChoosePick() {
    const auto team = PickingTeam();
    if (!team) return nullptr;
    return std::dynamic_pointer_cast<BaseballPlayer>(draftEngine.ChoosePlayerToDraft(*draftClass, *team));
}

// Works on the team under the cursor, so it throws both after the draft and when NextTurn was not
// called after a round's last pick.
int BaseballLiveDraft::DraftPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    const auto team = PickingTeam();
    if (!team) throw std::logic_error("No team picks: the draft is over");
    // The pick joins the team and leaves the class.
    season->Touch();
    // The picks are a list of pairs searched by team id, not a sorted map, which keeps the teams
    // in the order of their first pick.
    auto picks = std::find_if(mapTeamIdDraftedPlayers.begin(), mapTeamIdDraftedPlayers.end(),
                              [&](const auto& entry) { return entry.Item1 == team->Id; });
    if (picks == mapTeamIdDraftedPlayers.end()) {
        // The entry is made even for an empty pick, so a team can be listed with no players;
        // Finish checks for that before it asks for a report.
        mapTeamIdDraftedPlayers.emplace_back(team->Id, std::vector<std::shared_ptr<SportsPlayer>>{});
        picks = std::prev(mapTeamIdDraftedPlayers.end());
    }
    if (currentTurn == 1) mapTeamAndPlayersForQuillo.emplace_back(team, player);
    int quality = 0;
    if (player) {
        player->DraftRound = currentTurn;
        // The round counts from 1 but the pick from 0: the third team in round 2 gives DraftRound
        // 2 and DraftPick 2.
        player->DraftPick = pickingTeamIndex;
        player->DraftYear = draftYear;
        picks->Item2.push_back(player);
        draftClass->RemovePlayerFromList(*player);
        // The quality is asked for with the round counted from 0, so a first-round pick passes 0.
        quality = draftClass->GetDraftPickQuality(*player, currentTurn - 1);
    }
    // The cursor moves only after the round and index have been written to the player. It moves
    // for an empty pick too, which keeps PickToTheEnd from looping on an exhausted class.
    ++pickingTeamIndex;
    const auto points = std::find_if(listTeamAndPoints.begin(), listTeamAndPoints.end(),
                                     [&](const auto& entry) { return entry.Item1 == team; });
    // An empty pick adds 0 but still enters its team here, so a team that drafted nobody appears
    // in the ranking.
    if (points != listTeamAndPoints.end())
        points->Item2 += quality;
    else
        listTeamAndPoints.emplace_back(team, quality);
    return quality;
}

// User and Computer turns are treated alike, and it can start from any point of the draft, since
// it goes on from the current cursor.
void BaseballLiveDraft::PickToTheEnd() {
    while (NextTurn() != Turn::Finished)
        DraftPlayer(ChoosePick());
}

std::vector<BaseballLiveDraft::TeamGrade> BaseballLiveDraft::Ranking() const {
    auto ranked = listTeamAndPoints;
    // Sorts a copy, so the running totals keep their order. Teams level on points stay in the
    // order of their first pick.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& first, const auto& second) { return first.Item2 > second.Item2; });
    std::vector<TeamGrade> grades;
    // Integer division, then the cap: 200 points give 66, while 250 give 83 and are cut to 80.
    for (const auto& [team, points] : ranked)
        grades.push_back({team, std::min(MAX_DRAFT_GRADE, points / 3)});
    return grades;
}

void BaseballLiveDraft::Finish(const Engines& engines, PlayerProfile* profile) {
    if (isFinished) return;
    // Set before the work starts, so a second call returns at once, even if the first one ended in
    // an exception.
    isFinished = true;
    season->Touch();
    // One commit for the whole end: the drafted season, the closed class, the
    // universities, the profile's reward and the letters about it.
    std::optional<SlotChanges> changes;
    // Without a save adapter there is nothing to commit to, but the picks are still signed and the
    // reports still go out.
    if (DataContainer::Instance().DataSaver) changes.emplace(*DataContainer::Instance().DataSaver);
    // Signing comes before the save, so the stored season already has the draftees on their teams.
    SignThePicks(engines.careers);
    season->SetHasDraftedPlayers(true);
    SaveTheClosedDraft();

    const auto userTeam = season->GetBaseballTeamById(userTeamId);
    const auto userPicks = std::find_if(mapTeamIdDraftedPlayers.begin(), mapTeamIdDraftedPlayers.end(),
                                        [&](const auto& entry) { return entry.Item1 == userTeamId; });
    if (userTeam && userPicks != mapTeamIdDraftedPlayers.end() && !userPicks->Item2.empty()) {
        if (engines.franchise)
            engines.franchise->GeneratePostDraftScoutingReport(*userTeam, *draftClass, userPicks->Item2,
                                                               engines.mail);
        else
            Logger::Log("The post-draft scouting report is left out: no franchise engine is attached");
    }
    if (engines.careers) {
        engines.careers->OnDraftEnded();
        engines.careers->SaveListUniversities();
    } else {
        ControllerEngines::LogSkipped("The universities' rankings after the draft", "career engine");
    }
    if (profile) {
        profile->OnDraftEnd();
        DataContainer::Instance().SavePlayer();
    }
    // The letters come before the final commit so that they belong to the same set of changes as
    // the season they describe.
    SendPostDraftMessage(engines);
    if (changes) changes->Commit();
}

void BaseballLiveDraft::SignThePicks(ICareerEngines* careers) {
    // Without a career engine the list is empty and the picks are signed all the same.
    const auto universities =
        careers ? careers->GetListUniversities() : std::vector<std::shared_ptr<UniversityData>>{};
    // Guards against a player listed twice: only the first entry with a given id is signed, so he
    // gets one contract, one morale bonus and one place on a team.
    std::set<std::string> signedIds;
    for (const auto& [teamId, picks] : mapTeamIdDraftedPlayers) {
        const auto team = season->GetBaseballTeamById(teamId);
        // A team id the season does not know leaves all of that team's picks unsigned.
        if (!team) continue;
        for (const auto& player : picks) {
            if (!player || !signedIds.insert(player->Id).second) continue;
            player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, true);
            player->DraftTeamId = team->Id;
            player->addOrRemoveMorale(DRAFTEE_MORALE_BONUS);
            team->AddNewPlayer(player, true);
            CommonDraftEngine::AddUniversityDraftedPlayer(*player, universities);
        }
    }
}

void BaseballLiveDraft::SaveTheClosedDraft() {
    auto& hub = DataContainer::Instance();
    if (!hub.DataSaver) {
        Logger::LogWarning("The finished draft is not saved: no save adapter");
        return;
    }
    // One commit: a class left stored beside a drafted season would come
    // back as next season's class.
    SlotChanges changes(*hub.DataSaver);
    // Only the stored class is dropped. The member draftClass stays alive, and Finish still hands
    // it to the scouting report afterwards.
    hub.SaveDraftClass<BaseballDraftClass>(nullptr);
    BaseballDataContainer::Instance()->SaveSeason(season, false);
    changes.Commit();
}

// The ranking letter, the scout's title and the article each check for the engines they need, so
// one can be left out while another is sent.
void BaseballLiveDraft::SendPostDraftMessage(const Engines& engines) {
    const auto ranking = Ranking();
    if (engines.mail && engines.feed && engines.articles) {
        IPostmanEngine::TeamList rankedTeams;
        std::vector<int> grades;
        for (const auto& [team, grade] : ranking) {
            rankedTeams.push_back(team);
            grades.push_back(grade);
        }
        engines.mail->SendPostDraftRankingMessage(*engines.feed, *engines.articles, mapTeamIdDraftedPlayers,
                                                  rankedTeams, grades, userTeamId,
                                                  UniversityEngine::GetInstance().UniversityMetadatas.get());
    } else {
        Logger::Log("The draft ranking letter is left out: a text engine is missing");
    }
    if (!ranking.empty()) {
        // Capped by the number of ranked teams, so the index stays inside the list: with 3 teams
        // the upper bound passed to the draw is 2, with 30 it is 6.
        const int candidates = std::min<int>(SCOUT_OF_YEAR_CANDIDATES, static_cast<int>(ranking.size()));
        const auto& chosen = ranking[RandomExtension::NextInt(0, candidates - 1)].team;
        // The draw is made whoever is ranked; the title is given only when it falls on the user's
        // team.
        if (chosen->Id == userTeamId && engines.franchise)
            engines.franchise->AddScoutOfYearTitle(*chosen, engines.mail);
    }
    if (engines.articles && engines.feed && engines.mail)
        engines.articles->CreateArticleForDraftSummary(mapTeamAndPlayersForQuillo, *engines.feed,
                                                       *engines.mail);
}

} // namespace xb

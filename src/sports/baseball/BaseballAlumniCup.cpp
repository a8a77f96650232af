/*
 * Builds and runs a cup between the six best ranked universities, using the flow of the world cup
 * classes it derives from. SetUniversities has to come first, because both the teams and the
 * coaching offers are worked out from that list. Offers are indexes into the ranked list, and
 * GenerateTeams makes the teams in the same order, so an accepted index leads to the matching
 * team.
 */
#include "sports/baseball/BaseballAlumniCup.h"

#include "careers/UniversityEngine.h"
#include "model/RandomExtension.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPersonaEngine.h"
#include "text/UniversityName.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

// The list is not part of what serialize archives, so it has to be set again after a load. Null
// entries are dropped here because the ranking and the offers dereference every one.
void BaseballAlumniCup::SetUniversities(std::vector<std::shared_ptr<UniversityData>> listUniversities) {
    std::erase(listUniversities, nullptr);
    universities = std::move(listUniversities);
}

std::vector<std::shared_ptr<UniversityData>> BaseballAlumniCup::GetListPlayingUniversities() const {
    auto ranked = universities;
    // The lowest Ranking number comes first, and equal rankings keep the order they were given in,
    // so repeated calls on unchanged records agree on the indexes.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a->Ranking < b->Ranking; });
    if (ranked.size() > static_cast<std::size_t>(TEAMS_COUNT))
        ranked.resize(static_cast<std::size_t>(TEAMS_COUNT));
    return ranked;
}

void BaseballAlumniCup::GenerateTeams(BaseballSeason& season, const ScoutingMetadata& /*scoutingMetadata*/) {
    const auto playing = GetListPlayingUniversities();
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    // Checked before ListTeams is cleared, so a cup refused here keeps the teams it had.
    if (playing.size() < static_cast<std::size_t>(TEAMS_COUNT) || !catalogue)
        throw std::invalid_argument("An alumni cup needs six universities and their catalogue");
    const auto teamData = DataContainer::Instance().GetTeamData();
    // Players are drawn from a copy of the season, not from the season passed in.
    const auto copy = CopySeason(season);
    const auto batters = copy->AllListBatters();
    const auto pitchers = copy->AllListPitchers();
    ListTeams.clear();
    for (const auto& university : playing) {
        const UniversityMetadata* metadata = catalogue->GetMetadataById(university->Id);
        if (!metadata) throw std::invalid_argument("A playing university is not in the catalogue");
        auto team =
            std::make_shared<BaseballTeam>(UniversityName(*metadata, university.get()), "", metadata->Color);
        // AcceptToCoachTeam parses this id back into a number, so it must stay the plain decimal
        // university id.
        team->Id = std::to_string(university->Id);
        team->CoachName = university->CoachName;
        if (teamData && !teamData->listCities.empty())
            team->Logo = RandomExtension::GetRandomElementOfList(teamData->listCities).logo;
        std::vector<std::shared_ptr<BaseballBatter>> teamBatters;
        std::vector<std::shared_ptr<BaseballPitcher>> teamPitchers;
        // A player joins the team of the university he came from; one whose university is not
        // playing is left out of the cup.
        for (const auto& batter : batters)
            if (batter->UniversityId == university->Id) teamBatters.push_back(batter);
        for (const auto& pitcher : pitchers)
            if (pitcher->UniversityId == university->Id) teamPitchers.push_back(pitcher);
        AddBestPlayersToTeam(*team, std::move(teamBatters), std::move(teamPitchers));
        ListTeams.push_back(team);
    }
}

std::vector<int> BaseballAlumniCup::GetListInterestedTeamsForCoach(Season& /*season*/,
                                                                   const SportsTeam& /*coachTeam*/) {
    const auto playing = GetListPlayingUniversities();
    std::vector<int> indexes;
    for (std::size_t i = 0; i < playing.size(); ++i)
        indexes.push_back(static_cast<int>(i));
    // Sorts indexes, not universities, since the caller needs positions. Friendships of 10, 40,
    // 25, 40, 5 and 30 give the offers 1, 3 and 5: highest first, ties by ranking.
    std::stable_sort(indexes.begin(), indexes.end(), [&](int a, int b) {
        return playing[static_cast<std::size_t>(a)]->Friendship() >
               playing[static_cast<std::size_t>(b)]->Friendship();
    });
    if (indexes.size() > COACH_OFFERS) indexes.resize(COACH_OFFERS);
    return indexes;
}

void BaseballAlumniCup::PrepareTeamForCup(IPersonaEngine* personaEngine) {
    BaseballWorldCup::PrepareTeamForCup(personaEngine);
    if (personaEngine) personaEngine->AddAlumniCupOpeningMessage();
}

void BaseballAlumniCup::AcceptToCoachTeam(int index) {
    // The base class has to take the team first, as GetCoachTeam is read just after.
    BaseballWorldCup::AcceptToCoachTeam(index);
    // A university's team carries the university's id.
    const auto team = GetCoachTeam();
    CoachUniversityId = team ? std::stoi(team->Id) : -1;
}

void BaseballAlumniCup::FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                                       IPostmanEngine* postmanEngine) {
    // Calls WorldCup directly, going past BaseballWorldCup, then gives the coach's award under the
    // alumni cup's own id.
    WorldCup::FinishWorldCup(season, personaEngine, postmanEngine);
    AwardTheCoach(season, SportsTeam::AWARD_ALUMNI_CUP);
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballAlumniCup)

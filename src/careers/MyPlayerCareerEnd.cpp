// The end of a franchise-player career and the two ways on: the player's
// child takes over on a random team of the league, or the player becomes the
// manager of his team and the franchise-player mode ends.

#include "careers/ICareerHost.h"
#include "careers/MyPlayerEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "model/SeasonConfig.h"
#include "model/SportsContract.h"
#include "model/SportsTeam.h"

namespace xb {
namespace {

constexpr const char* CHILD_SUFFIX = " Jr.";

// Adding the negative of a team's own balance brings it to zero.
void ClearEverySkillPoint(Season& season) {
    for (const auto& team : season.GetListTeams())
        if (team) team->AddSkillPoints(-team->SkillPoints());
}

} // namespace

// A forced retirement ends the career at any age; otherwise the league player must be older than
// CAREER_END_AGE. Without a record there is no career to finish.
bool MyPlayerEngine::IsCareerFinished(Season& season) {
    const auto record = GetPlayer();
    if (!record) return false;
    if (record->HasForcedRetirement) return true;
    const auto player = GetPlayerFromSeason(season);
    return player && player->Age > CAREER_END_AGE;
}

std::shared_ptr<SportsPlayer>
MyPlayerEngine::PrepareTeamForNewPlayer(Season& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                        const SportsPlayer& parentPlayer, const std::string& playerName) {
    if (!coachTeam) return nullptr;
    auto child = parentPlayer.GenerateCareerChild(season, coachTeam, playerName);
    if (!child) return nullptr;
    // Age, contract and the franchise-player mark are set before the child joins, so the team
    // receives a complete player.
    child->Age = CHILD_AGE;
    child->CurrentContract = std::make_shared<SportsContract>(CONTRACT_SEASONS, 0, false, false);
    child->IsMyFranchisePlayer = true;
    coachTeam->AddNewPlayer(child, false);
    return child;
}

std::shared_ptr<SportsTeam> MyPlayerEngine::PlayWithChild(Season& season,
                                                          const std::shared_ptr<SportsTeam>& coachTeam,
                                                          IPostmanEngine* postmanEngine) {
    const auto record = GetPlayer();
    const auto parent = GetPlayerFromSeason(season);
    const auto teams = season.GetListTeams();
    // All checks, including the one for the sport's child bonus, come before the retirement, so a
    // refusal leaves season and career untouched.
    if (!record || !parent || !coachTeam || teams.empty()) return nullptr;
    const auto childBonus = parent->GetCareerChildTrainingBonus();
    if (!childBonus) {
        Logger::Log("This sport has no franchise-player child yet");
        return nullptr;
    }
    // The parent's settings and level are read before CreateFranchisePlayer sets up the child's
    // record; the two flags are handed on to it.
    const bool isChallengeMode = record->IsChallengeMode;
    const bool doesNotWantToManageStadium = record->DoesNotWantToManageStadium;
    // Turns the average rating into a level from 1 up: 73 gives 7 + 1 = 8, and 99 gives 10.
    const int level = record->GetAverageRating() / 10 + 1;

    season.RetireAndReleasePlayer(coachTeam, coachTeam, parent, postmanEngine, false);
    // The upper bound is the last valid index. Nothing excludes the parent's team, so the child
    // may start there.
    const auto team =
        teams[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(teams.size()) - 1))];
    // The parent has left the league by now, but the local shared pointer keeps the object alive
    // for the child's name and generation.
    const auto child = PrepareTeamForNewPlayer(season, team, *parent, parent->Name + CHILD_SUFFIX);

    CreateFranchisePlayer(*child, isChallengeMode, doesNotWantToManageStadium);
    franchisePlayer->ShouldPlayChildIntro = true;
    franchisePlayer->HasSelectedCollegeIntro = true;
    // Level 8 with a child bonus of 50 gives 800 + 1 + 50 = 851 points, added on top of what the
    // new record starts with.
    franchisePlayer->AddTrainingPoints(level * 100 + 1 + *childBonus);
    ClearEverySkillPoint(season);
    LevelUpToAllStat(season, level);
    // The user's profile has to follow the child to the drawn team; without a profile this step is
    // skipped.
    if (const auto profile = Host().GetPlayer()) profile->ChangeTeamInCareerMode(team->Id);
    return team;
}

// Does nothing unless the record, the league player and the team are all there.
void MyPlayerEngine::StartCareerManager(Season& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                        IPostmanEngine* postmanEngine) {
    const auto record = GetPlayer();
    const auto player = GetPlayerFromSeason(season);
    if (!record || !player || !coachTeam) return;
    season.RetireAndReleasePlayer(coachTeam, coachTeam, player, postmanEngine, false);
    // Leaves franchise-player mode and forces team skills on, as the user now runs the team. A
    // season without a config skips this but still gets the new coach.
    if (season.SeasonConfig) {
        season.SeasonConfig->IsMyFranchisePlayerMode = false;
        season.SeasonConfig->CanPlayMpMode = false;
        season.SeasonConfig->AreSkillsForcedEnabled = true;
    }
    ClearEverySkillPoint(season);
    // The retired player's name is still readable through the local pointer.
    coachTeam->CoachName = player->Name;
    SaveFranchisePlayer();
}

} // namespace xb

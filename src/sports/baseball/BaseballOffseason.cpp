/*
 * Carries one league from its last season through the winter to a new regular calendar, changing
 * the BaseballSeason it holds by reference. StartOffseason sets the day counter to zero and
 * empties the free-agent pool, AdvanceOffseason moves the counter by one day, and EndOffseason
 * runs the days that are left before it opens spring training. EndSpringTraining then swaps the
 * preseason calendar for the regular one in a list of steps that can resume after a failure. The
 * calls depend on that order because they share the season's flags, day counter and rosters. Mail,
 * feed and personality services may be absent, in which case their part is skipped.
 */
#include "sports/baseball/BaseballOffseason.h"

#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballNewsRoom.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballRosterLimits.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/BaseballTeamSeasonRules.h"
#include "sports/baseball/BaseballTrader.h"
#include "sports/baseball/BaseballFreeAgentFinder.h"
#include "sports/baseball/IPlayerCatalogue.h"
#include "careers/UniversityEngine.h"
#include "franchise/ISeasonStartPersonalities.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MinorTeamServices.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "state/ISeasonEndEngine.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <functional>
#include <stdexcept>

namespace xb {
namespace {

// Inclusive: a team with 11 batters still looks for more, one with 12 does not.
constexpr int kMaxBattersForSearch = 11;
// Also inclusive, so the search for starters stops at five.
constexpr std::size_t kMaxStartersForSearch = 4;
// Exclusive, unlike the two limits above: two relievers start a search, three do not.
constexpr std::size_t kMinRelievers = 3;
constexpr double kBigSigningMoney = 5.0;
// Compared with a strict less-than, so a roll of 65 makes a generated pitcher a starter and 66
// does not.
constexpr int kStarterRollBelow = 66;

int LeagueGender(const Season& season) {
    return season.IsWomenLeague() ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE;
}

// A one-year contract without money, neither an extension nor a farm deal.
void JoinOnRookieTerms(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player, int gender) {
    // The player is written to without a check and must not be null. Any contract he held before
    // is replaced.
    player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
    player->Gender = gender;
    // The second argument tells the team whether the newcomer is a pitcher, found from the
    // object's real type because the parameter is the common base class.
    team.AddNewPlayer(player, std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
}

// The packaged names are loaded once and shared by the teams. This runs both when the off-season
// ends and again when the regular season starts.
void FillEveryRoster(BaseballSeason& season) {
    const auto names = PlayerNames::LoadPackaged();
    for (const auto& team : season.ListTeams)
        BaseballTeamBuilder::FillEmptyPlayerSpots(*team, names, season.IsCollegeMode());
}

} // namespace

// Handles the old free-agent pool first and the team rosters afterwards. Both groups pass through
// the same retire lambda, so their admitted players end up in one letter at the end.
void BaseballOffseason::StartOffseason(const GameDayContext& day) {
    const std::string& playerTeamId = day.userTeamId;
    IPostmanEngine* postmanEngine = day.mail;
    season.IsOffseason = true;
    season.OffseasonDay = 0;
    season.TradeBlock.clear();

    const BaseballTeam* coachTeam = BaseballUserTeamOf(day);
    IPostmanEngine::TeamAndPlayerList admitted;
    // Letters only for the user's own players.
    const auto retire = [&](const std::shared_ptr<BaseballTeam>& team,
                            const std::shared_ptr<SportsPlayer>& player) {
        // Without a user team, OnPlayerRetiring is not called, the admitted list stays empty and
        // no hall letter goes out.
        if (!coachTeam) return;
        const bool isUserTeam = team->Id == playerTeamId;
        // A true result puts the player on the list for the letter. Players of other teams can get
        // there too, since isUserTeam is just passed along.
        if (season.OnPlayerRetiring(day, *team, *coachTeam, player, isUserTeam))
            admitted.push_back({team, player});
    };

    // Last year's free agents leave the league.
    const auto pool = season.GetFreeAgentsTeam();
    // A player without a last team, or whose last team is no longer found, skips the retirement
    // handling but still leaves with the pool when it is cleared.
    for (const auto& player : pool->GetListAllPlayers())
        if (const auto lastTeam =
                player->LastTeamId.empty() ? nullptr : season.GetBaseballTeamById(player->LastTeamId))
            retire(lastTeam, player);
    // Clearing has to wait until the loop above has read the players.
    pool->listBatters.clear();
    pool->listPitchers.clear();

    const bool isFranchisePlayerMode = season.IsFranchisePlayerMode();
    for (const auto& team : season.ListTeams) {
        const bool isUserTeam = team->Id == playerTeamId;
        // Computer teams get automatic extensions. The user's team joins them just in franchise
        // player mode, where the same flag also turns off the letter about retiring players below.
        if (!isUserTeam || isFranchisePlayerMode)
            BaseballTeamSeasonRules::OffersExtensionToBestPlayers(*team);
        const auto retired = BaseballTeamSeasonRules::RetireOldPlayers(*team, isUserTeam);
        if (retired.empty()) continue;
        if (isUserTeam && !isFranchisePlayerMode && postmanEngine)
            postmanEngine->SendRetiringPlayersMessage(*team, {retired.begin(), retired.end()});
        // Runs for computer teams as well, outside the mail condition, so a missing postman does
        // not stop the retirement handling.
        for (const auto& player : retired)
            retire(team, player);
    }
    if (!admitted.empty() && postmanEngine) postmanEngine->SendNewHofNewPlayersMessage(admitted);

    if (day.seasonStartPersonalities)
        day.seasonStartPersonalities->SaveWillTraits();
    else
        Logger::Log("Storing the traits skipped: no personality engine is attached");
}

// A day has a fixed order: teams search, the season settles the contract offers, and the counter
// moves on last. The user's team takes part in the search just in franchise player mode.
void BaseballOffseason::AdvanceOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam) {
    const std::string& playerTeamId = day.userTeamId;
    const auto pool = season.GetFreeAgentsTeam();
    const bool everyTeamSearches = season.IsFranchisePlayerMode();
    // Read before the counter moves, so the teams all search with the same day number.
    const int offseasonDay = season.OffseasonDay;
    for (const auto& team : season.ListTeams) {
        if (team->Id == playerTeamId && !everyTeamSearches) continue;
        const bool searchesBatters = static_cast<int>(team->listBatters.size()) <= kMaxBattersForSearch;
        const bool searchesStarters = team->ListStarters().size() <= kMaxStartersForSearch;
        if (searchesBatters)
            BaseballFreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->listBatters, offseasonDay, false);
        if (searchesStarters)
            BaseballFreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListStarters(), offseasonDay, false);
        // The last branch is for a team without gaps: at least 12 batters, 5 starters and 3
        // relievers, plus 5.0 or more to spend. It searches the batters again with the final flag
        // set to true. A team that lacks relievers does not reach it, however much money it has.
        if (team->ListRelievers().size() < kMinRelievers)
            BaseballFreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListRelievers(), offseasonDay, false);
        else if (!searchesBatters && !searchesStarters && team->moneyForFreeAgents() >= kBigSigningMoney)
            BaseballFreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->listBatters, offseasonDay, true);
    }
    season.ManageContractOffers(day);

    ++season.OffseasonDay;
    // The test follows the increment, so free agency opens during the call that moves the counter
    // from 2 to 3, the third one after StartOffseason. Equality makes it happen once per
    // off-season; a greater-or-equal test would reopen it on later days.
    if (season.OffseasonDay == FREE_AGENCY_DAY) season.StartFreeAgency(day, minorTeam, pool);
}

void BaseballOffseason::EndOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam) {
    // From day 10 this plays 22 more days, and from day 32 none. If free agency has not opened
    // yet, it opens along the way through AdvanceOffseason.
    while (season.OffseasonDay < LAST_OFFSEASON_DAY)
        AdvanceOffseason(day, minorTeam);
    // Comes before the rosters are filled, so the remaining big free agents are dealt with while
    // teams may still have empty spots.
    season.SignRemainingBigFreeAgents(day.userTeamId);
    FillEveryRoster(season);
    season.OffseasonDay = 0;
    season.IsOffseason = false;
    // The letter is built from the contracts on the team rosters, so it has to follow the last
    // signings.
    if (!season.IsCollegeMode() && day.mail) BaseballNewsRoom::SendBiggestFaSignatures(season, *day.mail);
    StartSpringTraining(day.feed, day.mail);
}

void BaseballOffseason::StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    season.IsPreseason = true;
    // The old game days go before new ones are generated, otherwise both calendars would stand
    // side by side.
    season.DeleteAllGameDays();
    // Generates for days 1, 3, 5 and 7; the bound itself is excluded.
    for (int day = 1; day < SPRING_TRAINING_DAYS; day += 2)
        season.GenerateGameDayForDay(day);
    // College leagues get the calendar above but neither the feed messages nor the letter.
    if (season.IsCollegeMode()) return;
    if (personaEngine) personaEngine->AddEndOffseasonMessages();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

void BaseballOffseason::EndSpringTraining(const GameDayContext& day) {
    IPersonaEngine* personaEngine = day.feed;
    IPostmanEngine* postmanEngine = day.mail;
    // Each entry is one unit of the retry below. A step that throws is run again from its own
    // first line, so work that must not be repeated belongs in a separate step. The order counts
    // too: rosters are filled before they are cut to their limits.
    const std::vector<std::function<void()>> steps = {
        [&] {
            season.IsPreseason = false;
            if (personaEngine) personaEngine->CreateNewSeasonMessage();
        },
        [&] {
            season.DeleteAllGameDays();
            season.CurrentDay = 0;
            season.GenerateDaysForSeason(season.DaysInSeason());
        },
        [&] {
            if (day.seasonEnd)
                day.seasonEnd->UpgradeTeamsAfterSeason(day, true);
            else
                Logger::Log("The pre-season upgrade skipped: no season-end engine is attached");
        },
        [&] {
            IMinorTeamKeeper* keeper = day.minorTeams;
            // A missing keeper, a missing farm team and a farm team of another type all end as
            // null, and the step then does nothing.
            auto* minorTeam = keeper ? dynamic_cast<BaseballMinorTeam*>(keeper->GetMinorTeam()) : nullptr;
            if (!minorTeam) return;
            auto& hub = DataContainer::Instance();
            MinorTeamServices services;
            // The services object carries plain pointers that it does not own. They are lent for
            // the upgrade call below, and firstNames keeps its default when there is no text
            // engine.
            services.lastNames = &hub.GetListLastNames();
            services.universityCount = UniversityEngine::GetInstance().GetUniversityCount();
            if (hub.ProceduralTextEngine)
                services.firstNames = hub.ProceduralTextEngine->GetProceduralTextMetadata().get();
            services.letters = postmanEngine;
            minorTeam->UpgradeTeamAfterSeason(true, services);
            // Saving follows the upgrade so that the stored farm team is the upgraded one.
            keeper->SaveMinorTeam();
        },
        [&] {
            if (!season.IsCollegeMode() && postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
        },
        [&] { FillEveryRoster(season); },
        // No club opens the season over its maximums, whatever its winter brought.
        [&] {
            if (season.IsCollegeMode()) return;
            for (const auto& team : season.ListTeams)
                BaseballRosterLimits::KeepWithinLimits(season, *team);
        },
        [&] {
            if (season.IsFranchisePlayerMode()) return;
            MinorTeam* minorTeam = day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr;
            BaseballTeam* coachTeam = BaseballUserTeamOf(day);
            if (!minorTeam || !coachTeam) return;
            if (day.seasonStartPersonalities)
                day.seasonStartPersonalities->OnNewSeasonStarted(*coachTeam, *minorTeam);
            else
                Logger::Log("The moods' new season skipped: no personality engine is attached");
        },
    };
    // A retry goes on from the step that failed, so nothing is done twice.
    std::size_t next = 0;
    // Attempts count for the whole run, not per step. If the step at index 3 throws, the loop
    // resumes at 3; if that works and index 5 then throws, attempt is already 1 and the error
    // leaves the method.
    for (int attempt = 0;; ++attempt) {
        try {
            // The index moves only after a step has returned, so after an exception it still
            // points at the step that failed.
            for (; next < steps.size(); ++next)
                steps[next]();
            return;
        } catch (const std::exception& e) {
            Logger::LogException(e);
            if (attempt > 0)
                throw std::runtime_error(std::string("The regular season could not start: ") + e.what());
        }
    }
}

bool BaseballOffseason::IsInternationalPickDay(const BaseballSeason& season) {
    // OnInternationalPickDone sets HasPickedInternationalProspect, which ends the pick day even
    // though CurrentDay is still 0.
    return season.IsPreseason && season.CurrentDay == 0 && !season.HasPickedInternationalProspect &&
           !season.IsCollegeMode();
}

void BaseballOffseason::OnInternationalPickDone(BaseballTeam& coachTeam,
                                                const std::shared_ptr<BaseballPlayer>& prospect,
                                                const ScoutingMetadata& metadata) {
    const int gender = LeagueGender(season);
    if (prospect) JoinOnRookieTerms(coachTeam, prospect, gender);
    // Without continents the other teams get nobody, yet the pick still counts as done below.
    if (!metadata.ListContinents.empty()) {
        for (const auto& team : season.ListTeams) {
            // Compares addresses, not Ids. The coachTeam passed in must be the very object held in
            // ListTeams, because a copy would not be recognised and the user's team would get a
            // generated player as well.
            if (team.get() == &coachTeam) continue;
            const Continent& continent = ListExtensions::Sample(metadata.ListContinents);
            const std::string name =
                continent.ListNames.empty() ? std::string() : ListExtensions::Sample(continent.ListNames);
            std::shared_ptr<BaseballPlayer> player;
            if (RandomExtension::GetRandomBool())
                player = BaseballPlayerGenerator::GenerateBatter(
                    name, ListExtensions::Sample(BaseballBatter::POSITIONS), 0, 0);
            else
                player = BaseballPlayerGenerator::GeneratePitcher(
                    name, 0, RandomExtension::RollD100() < kStarterRollBelow, 0);
            player->ContinentId = continent.Id;
            if (!continent.ListCities.empty())
                player->OriginCity = ListExtensions::Sample(continent.ListCities);
            JoinOnRookieTerms(*team, player, gender);
        }
    }
    // Set on each path, also when there was no prospect, so that the pick is not offered again.
    season.HasPickedInternationalProspect = true;
}

} // namespace xb

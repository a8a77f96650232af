// One basketball day in the league's fixed order, what a finished game
// changes in its two teams, the injuries, the award calendar and the
// season's playoff steps.
#include "careers/IUniversityRankings.h"
#include "franchise/DraftClassUpkeep.h"
#include "franchise/LeagueDay.h"
#include "franchise/LeagueGameResults.h"
#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballAwarder.h"
#include "sports/basketball/BasketballDayEngines.h"
#include "sports/basketball/BasketballDraftClass.h"
#include "sports/basketball/BasketballLeagueDraft.h"
#include "sports/basketball/BasketballGame.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballPersonaEngine.h"
#include "sports/basketball/BasketballPlayoffsEngine.h"
#include "sports/basketball/BasketballPostmanEngine.h"
#include "sports/basketball/BasketballQuilloEngine.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {
namespace {

constexpr const char* MINOR_TRAINING_SOURCE = "minor";

// All three conditions are needed: a game with a score counts as played even without a summary,
// and a summary alone is enough too. This is what protects a live result from being simulated
// over.
bool IsUnplayed(const BasketballGameScore& score) {
    return score.summary.empty() && score.finalHomeTeamScore == 0 && score.finalVisitorTeamScore == 0;
}

// The farm team plays along with the user's team during the regular season.
void HandleMinorTeam(BasketballTeam& team, bool hasWon, IPostmanEngine* postmanEngine,
                     IAnalyticsSender* analyticsSender) {
    // The farm team takes its turn first, and only when that returns true are training points
    // worked out. Without generator data the points are 0, and nothing is added or reported.
    auto& hub = DataContainer::Instance();
    const auto minorTeam = hub.GetMinorTeam<BasketballMinorTeam>();
    if (!minorTeam) return;
    if (minorTeam->HandleMinorTeam(team, hasWon, postmanEngine)) {
        const auto generators = hub.GetIdleGeneratorsData();
        const int points = generators ? minorTeam->GeneratePoints(*generators) : 0;
        if (points > 0) {
            team.AddTrainingPoints(points);
            if (analyticsSender) analyticsSender->OnTrainingPointsEarned(points, MINOR_TRAINING_SOURCE);
        }
    }
    // Saved even when no points were earned, since the farm team's turn has been taken either way.
    hub.SaveMinorTeam();
}

// Basketball's steps for the day sequence that the base class drives. The base also holds the
// season, the day's engines and the user's team, which may be null.
class BasketballLeagueDay : public SportLeagueDay<BasketballSeason, BasketballDayEngines> {
public:
    using SportLeagueDay::SportLeagueDay;

protected:
    // The first failing step is logged and skips the rest: the day still advances.
    void RunSideSteps() override {
        // Steps already done before the failure keep their effect. The phase change is left
        // outside this catch, so its errors do reach the caller.
        try {
            RunBusinessSteps();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }

    void ChangePhase() override {
        // A league season moves from preseason to regular season to playoffs, at most one change a
        // day; in the playoffs each day moves the bracket on.
        if (season.seasonType == Season::SEASON_TYPE_LEAGUE) {
            const int limit = season.IsPreseason ? BasketGameConsts::PRESEASON_LENGTH : season.DaysInSeason();
            // With a limit of 82, day 81 changes nothing and day 82 starts the playoffs.
            if (season.CurrentDay < limit) return;
            if (season.IsPreseason) {
                season.EndSpringTraining(day.userTeamId, day.feed, day.mail);
                // Leaving here keeps the end of the preseason from running on into the playoffs.
                return;
            }
            season.StartPlayoffs();
            // Sent after the playoffs have started, so a failed start sends no report.
            SendMinorTeamReport();
            return;
        }
        if (season.seasonType != Season::SEASON_TYPE_PLAYOFFS) return;
        // StartPlayoffs sets this to 1 and the method returns right after it, so the first
        // increase comes on the next day.
        ++season.PlayoffsDay;
        // FinishPlayoffs sets arePlayoffsFinished, so the champion is named once. After that
        // neither branch runs, though the day count still grows.
        if (season.CurrentPlayoffsStep == BasketballSeason::PlayoffsStep::Finished &&
            !season.arePlayoffsFinished)
            season.FinishPlayoffs();
        else if (!season.arePlayoffsFinished)
            BasketballPlayoffsEngine().CheckIfPlayoffsDayIsNeeded(season);
    }

    void GiveAwards() override { season.manageAwardsForPlayers(day); }

private:
    // The order matters because one failing step drops those behind it: a throw while contract
    // offers are answered costs the day its news, injuries, trades and draft work.
    void RunBusinessSteps() {
        season.ManageContractOffers(day.userTeamId, day.mail);
        if (playerTeam) season.SendNewsMessages(day, *playerTeam);
        season.ManageInjuries(day.mail, day.userTeamId);
        // The preseason stops here: no trade offers, draft work, university ranking or storyline
        // day, just the projections letter on day 1.
        if (season.IsPreseason) {
            if (season.CurrentDay == BasketballSeason::YEAR_PROJECTIONS_DAY)
                if (auto* mail = dynamic_cast<BasketballPostmanEngine*>(day.mail))
                    mail->SendYearProjectionsMessage(season, day.userTeamId);
            return;
        }
        if (season.AreTradesOpen() && !season.IsOffseason) {
            season.GenerateTradeOffers(day);
        } else {
            // Offers lapse when trading closes.
            auto& hub = DataContainer::Instance();
            // The check for an empty list spares a save on every further day that trading is
            // closed.
            if (!hub.getListTradeOffers().empty()) hub.saveTradeOffers({});
        }
        season.manageDraftClass(playerTeam, day.mail);
        BasketballLeagueDraft::ManageDraftDays(season, day.userTeamId,
                                               BasketballLeagueDraft::Draft::DraftYear(season, day.profile));
        // The draft steps above run without a user's team too; what follows needs one.
        if (!playerTeam) return;
        if (season.CurrentDay == BasketballSeason::UNIVERSITIES_RANKING_DAY) {
            if (day.universities)
                day.universities->GenerateUniversitiesRanking(
                    *playerTeam, DataContainer::Instance().GetListLastNames(), day.mail, false);
        } else if (season.CurrentDay == BasketballSeason::UNIVERSITIES_NUDGE_DAY && day.mail) {
            day.mail->SendUniversitiesNudgeMessage();
        }
        // The storyline takes references to the profile and the mail, so both must exist. The
        // rival may be null.
        if (day.storyline && day.profile && day.mail) {
            const auto rival =
                playerTeam->RivalTeamId.empty() ? nullptr : season.getTeamById(playerTeam->RivalTeamId);
            day.storyline->OnSeasonDayPassed(*day.profile, *playerTeam, rival.get(), season.CurrentDay,
                                             season.IsInPlayoffs(), *day.mail);
        }
    }

    void SendMinorTeamReport() const {
        if (!day.mail || !playerTeam) return;
        if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BasketballMinorTeam>())
            day.mail->SendMinorTeamReportMessage(*playerTeam, *minorTeam);
    }
};

// The fans' and the league's posts on the user's game, played live or simulated.
void PostGameFeed(const BasketballSeason& season, const BasketballDayEngines& day, const BasketballGameScore& score,
                  const BasketballSeason::TeamMap& teams) {
    // The cast gives null for a missing feed or another sport's. The post is then dropped without
    // an error, as it is when the texts or one of the two teams are missing.
    auto* feed = dynamic_cast<BasketballPersonaEngine*>(day.feed);
    const auto home = teams.find(score.homeTeamId);
    const auto visitor = teams.find(score.visitorTeamId);
    if (!feed || !day.strings || home == teams.end() || visitor == teams.end()) return;
    feed->GenerateMessagesForGame(*day.strings, score, *home->second, *visitor->second, season.IsInPlayoffs(),
                                  day.userTeamId);
}

// The divisor must not be 0. Day 0 is divisible by every other number, which is why the award
// votes leave early on that day.
bool IsDivisible(int day, int by) {
    return day % by == 0;
}

} // namespace

void BasketballSeason::FinishCurrentGameDay(const BasketballDayEngines& day) {
    // The day object lives for this one call; its overridden steps call back into this season.
    BasketballLeagueDay(*this, day).Finish(*this);
}

void BasketballSeason::manageDraftClass(const BasketballTeam* playerTeam, IPostmanEngine* postmanEngine) {
    DraftClassUpkeep::ManageDraftClass<BasketballDraftClass>(
        DataContainer::Instance(), playerTeam, postmanEngine, ControllerEngines::Get().franchise.get());
}

void BasketballSeason::GenerateGamesForCurrentDay(const BasketballDayEngines& day, BasketballTeam* playerTeam,
                                                  const TeamMap& mapIdsAndTeams) {
    // A complete season needs no game day, so this must come before the lookup that throws.
    if (IsSeasonComplete()) return;
    const auto gameDay = GetCurrentGameDay();
    if (!gameDay) throw std::runtime_error("The basketball season has no game day " + std::to_string(CurrentDay));
    for (const auto& gameScore : gameDay->GetListGameScores()) {
        // Simulating first means that the feed and the rivalry check below read a final score.
        // Games already played skip the simulation but still reach those two steps when the user's
        // team took part.
        if (IsUnplayed(*gameScore)) GenerateScoreForGameScore(*gameScore, mapIdsAndTeams, day);
        if (!playerTeam) continue;
        if (gameScore->homeTeamId != playerTeam->Id && gameScore->visitorTeamId != playerTeam->Id) continue;
        PostGameFeed(*this, day, *gameScore, mapIdsAndTeams);
        if (!LeagueGameResults::LossMakesRival(*playerTeam, *gameScore, CurrentDay, RIVALRY_FIRST_DAY,
                                               RIVALRY_MARGIN))
            continue;
        // A plain lookup that tolerates an unknown winner: no rival is made then, and the day goes
        // on. The storyline, the profile and the mail are needed as well.
        const auto winner = mapIdsAndTeams.find(gameScore->GetWinnerTeamId());
        if (winner != mapIdsAndTeams.end() && winner->second && day.storyline && day.profile && day.mail)
            day.storyline->CreateNewRival(*day.profile, *playerTeam, *winner->second, *day.mail);
    }
}

void BasketballSeason::GenerateScoreForGameScore(BasketballGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                                 const BasketballDayEngines& day) {
    // An unknown id throws here, before the score is touched. A known id with a null team returns
    // instead and leaves the game unplayed.
    const auto& home = mapIdsAndTeams.at(gameScore.homeTeamId);
    const auto& visitor = mapIdsAndTeams.at(gameScore.visitorTeamId);
    if (!home || !visitor) return;
    BasketballGame game(home, visitor, false, false);
    // Plays action by action until the game itself reports its end.
    while (!game.IsFinished)
        game.playNextAction(nullptr);
    gameScore.homeTeamId = game.HomeTeam->Id;
    gameScore.visitorTeamId = game.VisitorTeam->Id;
    gameScore.finalHomeTeamScore = game.HomeTeamScore;
    gameScore.finalVisitorTeamScore = game.VisitorTeamScore;
    // The player statistics are copied into the score, because the game object is gone when this
    // method returns.
    gameScore.HomeTeamStats = std::make_shared<BasketballGameScore::StatsMap>(game.homeTeamStats);
    gameScore.VisitorTeamStats = std::make_shared<BasketballGameScore::StatsMap>(game.visitorTeamStats);
    // From here on IsUnplayed returns false, so going through the day again does not simulate this
    // game twice.
    gameScore.summary = BasketballGameScore::SUMMARY_COMPLETED;
    UpdateTeamsFromGame(game, day.userTeamId, day.mail, day.analytics);
}

void BasketballSeason::UpdateTeamsFromGame(const BasketballGame& game, const std::string& playerTeamId,
                                           IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    // Elo is settled once for the pair, while points, lineup and record are settled once for each
    // team.
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, game.winnerTeam()->Id);
    UpdateTeamFromGame(game, playerTeamId, *game.HomeTeam, postmanEngine, analyticsSender);
    UpdateTeamFromGame(game, playerTeamId, *game.VisitorTeam, postmanEngine, analyticsSender);
}

void BasketballSeason::UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                         const std::string& winnerTeamId) {
    LeagueGameResults::UpdateElo(homeTeam, visitorTeam, winnerTeamId);
}

void BasketballSeason::UpdateTeamFromGame(const BasketballGame& game, const std::string& playerTeamId,
                                          BasketballTeam& gameTeam, IPostmanEngine* postmanEngine,
                                          IAnalyticsSender* analyticsSender) {
    // Teams are matched by id and not by address, because the game may hold its own copy of a
    // team.
    const auto seasonTeam = getTeamById(gameTeam.Id);
    // Checked before any change to this team, so an unknown id leaves its points and record
    // untouched.
    if (!seasonTeam) throw std::invalid_argument("No team of the league has the id " + gameTeam.Id);
    const bool hasWon = game.winnerTeam()->Id == gameTeam.Id;
    const bool isHome = gameTeam.Id == game.HomeTeam->Id;
    const BasketballTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    // A live game may have played on its own copy of the team.
    if (seasonTeam.get() != &gameTeam) seasonTeam->SetListPlayers(gameTeam.ListPlayers);
    // Scored and allowed swap sides for the visitor: a 100 to 90 home win books 100 scored and 90
    // allowed at home, 90 and 100 away.
    seasonTeam->AddPointsScored(isHome ? game.HomeTeamScore : game.VisitorTeamScore);
    seasonTeam->AddPointsAllowed(isHome ? game.VisitorTeamScore : game.HomeTeamScore);
    // A computer team gets its lineup rearranged after the game; the user's lineup is left as he
    // set it.
    if (playerTeamId != gameTeam.Id) {
        gameTeam.OrganizePositions();
    } else {
        if (!IsPreseason && !IsInPlayoffs()) HandleMinorTeam(gameTeam, hasWon, postmanEngine, analyticsSender);
        // Called after each game of the user's team; the first argument tells whether the opponent
        // was the rival.
        gameTeam.HasPlayedAgainstRival(opponent.Id == gameTeam.RivalTeamId, hasWon);
    }
    // Without a record in the standings, popularity and streak stay unchanged too, since both are
    // updated in that call.
    if (const auto record = GetTeamStatsById(gameTeam.Id)) UpdateTeamStatsAfterGame(game, gameTeam, *record, hasWon);
}

void BasketballSeason::UpdateTeamStatsAfterGame(const BasketballGame& game, BasketballTeam& foundTeam,
                                                SportsTeamStats& teamStats, bool hasWon) {
    const BasketballTeam& opponent = foundTeam.Id == game.HomeTeam->Id ? *game.VisitorTeam : *game.HomeTeam;
    // The empty check keeps a team without a rival from matching an opponent whose id is empty.
    const bool isAgainstRival = !foundTeam.RivalTeamId.empty() && opponent.Id == foundTeam.RivalTeamId;
    const bool isPlayoffs = IsInPlayoffs();
    if (hasWon) {
        // A win is worth an amount based on the opponent's popularity, while a loss below costs
        // one based on the team's own.
        foundTeam.AddPopularity(LeagueGameResults::PopularityGain(opponent.Popularity(), isAgainstRival));
        foundTeam.UpdateStreak(true, isPlayoffs, false);
        // Playoff games have counters of their own, so they leave the regular record alone;
        // FinishPlayoffs compares these wins.
        ++(isPlayoffs ? teamStats.PlayoffsWins : teamStats.Wins);
    } else {
        foundTeam.AddPopularity(-LeagueGameResults::PopularityLoss(foundTeam.Popularity(), isAgainstRival));
        foundTeam.UpdateStreak(false, isPlayoffs, false);
        ++(isPlayoffs ? teamStats.PlayoffsLoses : teamStats.Loses);
    }
    // Copied last, so the record shows the streak with this game in it.
    teamStats.Streak = foundTeam.Streak;
}

void BasketballSeason::ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    if (!AreInjuriesEnabled || IsOffseason || IsPreseason || IsInPlayoffs()) return;
    // In a season of 82 days, day 74 leaves exactly 8 and can still bring an injury; day 75 leaves
    // 7 and cannot.
    if (CurrentDay < FIRST_INJURY_DAY || DaysInSeason() - CurrentDay < INJURY_FREE_DAYS_BEFORE_THE_END) return;
    if (RandomExtension::RollD100() >= BasketGameConsts::PROBABILITY_OF_INJURY || ListTeams.empty()) return;
    const auto team = ListExtensions::Sample(ListTeams);
    // An empty roster, or a legend drawn below, ends the day without an injury; nobody else is
    // drawn in his place.
    if (team->ListPlayers.empty()) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    if (player->IsLegendary()) return;
    // Without a season config the injury is of the ordinary kind.
    player->GetAnInjury(SeasonConfig && SeasonConfig->AreHardInjuriesEnabled, 0);
    // The user is told by letter and arranges his own lineup; a computer team is rearranged at
    // once.
    if (team->Id == playerTeamId) {
        if (postmanEngine) postmanEngine->SendInjuryReport(*team, *player);
    } else {
        team->OrganizePositions();
    }
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

void BasketballSeason::manageAwardsForPlayers(const BasketballDayEngines& day) {
    // Day 0 has to be left out because it would pass both divisibility tests below.
    if (IsInPlayoffs() || IsPreseason || CurrentDay == 0) return;
    auto* feed = dynamic_cast<BasketballPersonaEngine*>(day.feed);
    auto* magazine = dynamic_cast<BasketballQuilloEngine*>(day.magazine);
    try {
        if (CurrentDay <= LAST_MONTHLY_AWARDS_DAY) {
            // The monthly vote replaces the weekly one: day 20 votes for the month, day 25 for the
            // week. Day 40 holds the monthly vote and then the all-star vote.
            if (IsDivisible(CurrentDay, AWARDS_MONTH_DAYS))
                BasketballAwarder::voteForPlayerOfMonth(*this, feed, day.userTeamId, day.mail);
            else if (IsDivisible(CurrentDay, AWARDS_WEEK_DAYS))
                BasketballAwarder::voteForPlayersOfWeek(*this, feed, day.userTeamId, day.mail);
            if (CurrentDay == ALL_STAR_DAY)
                BasketballAwarder::voteForAllStarPlayers(*this, feed, magazine, day.mail, day.userTeamId);
        }
        if (CurrentDay == MVP_DAY) BasketballAwarder::voteForMvpPlayers(*this, feed, day.userTeamId, day.mail);
        // These votes share one try block, so a failing rookie vote also skips the two behind it.
        // They are not made up for on a later day.
        if (CurrentDay == SEASON_AWARDS_DAY) {
            BasketballAwarder::voteForRookieOfYear(*this, feed, day.userTeamId, day.mail);
            BasketballAwarder::VoteForDpoy(*this, feed, day.mail);
            BasketballAwarder::VoteForTripleCrowns(*this);
        }
        // Both sets of position names come from the string provider, so without one this vote is
        // skipped.
        if (CurrentDay == POSITION_PLAYERS_DAY && day.strings)
            BasketballAwarder::VoteForPositionPlayersOfTheYear(*this, day.strings->GetStringArray(POSITIONS_ACRONYMS_KEY),
                                                               day.strings->GetStringArray(POSITIONS_KEY), feed,
                                                               day.mail, magazine);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void BasketballSeason::StartPlayoffs() {
    // The draft order is set while the season still has its regular type, before any playoff state
    // is written.
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    SetCurrentPlayoffsStep(PlayoffsStep::Wildcard);
    PlayoffsChampionTeamId.clear();
    PlayoffsDay = 1;
    // Comes last, so the engine finds the wildcard step set, no champion and the first playoff
    // day.
    BasketballPlayoffsEngine().StartPlayoffs(*this);
}

void BasketballSeason::FinishPlayoffs() {
    Logger::Log("Finishing playoffs");
    // Both entries are read below, so a shorter list must stop here; the playoffs then remain
    // unfinished.
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("The playoffs end without two finalists");
    const auto wins = [this](const std::string& teamId) {
        const auto record = GetTeamStatsById(teamId);
        // A finalist without a record counts as having 0 wins.
        return record ? record->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    // With 4 wins to 2 the first listed is champion; with 3 each it is the second.
    PlayoffsChampionTeamId = wins(second) >= wins(first) ? second : first;
    // Set after the champion is known; ChangePhase reads it to avoid finishing twice.
    arePlayoffsFinished = true;
}

} // namespace xb

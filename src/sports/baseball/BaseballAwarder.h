#pragma once
// Every player and coach vote of the baseball league, and the calendar that
// says which of them a finished regular-season day holds. The votes pick their
// winners from the season's statistics, record a title on each, raise the
// award counters of the winners' teams and the season's history fields, tell
// the day's challenges, personalities and souvenirs engines when the user's
// team is concerned, and hand the result to the feed, the inbox, the
// articles and the chronicle. The class keeps no state.
//
// Candidates are taken in league order (team after team, each roster in
// order) and every ranking is stable, so a tie goes to the player met first.
// A vote without a winner gives no title and sends nothing.

#include "model/IChallengeProgress.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "stadium/ISouvenirCollector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballPersonaEngine;
class BaseballPostmanEngine;
class BaseballQuilloEngine;
class BaseballSeason;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
class SportsPlayer;
struct GameDayContext;

class BaseballAwarder {
public:
    // The votes of the award calendar, in the order one day runs them.
    enum class AwardVote : std::int32_t {
        PlayersOfWeek,
        PlayersOfMonth,
        AllStarGame,
        PowerContest,
        PitchingContest,
        PositionPlayersOfYear,
        InternationalBest,
        CollegeFreshmanOfYear,
        DefendersOfYear,
        Mvp,
        MvpRacePreview,
        RookiesOfYear,
        BestPitchersWorldRanking,
        BestBattersWorldRanking,
        MostImprovedPlayer
    };

    static constexpr int LAST_WEEKLY_VOTE_DAY = 78;
    static constexpr int WEEK_DAYS = 5;
    static constexpr int MONTH_DAYS = 20;
    static constexpr int CONTESTS_DAY = 39;
    static constexpr int MVP_RACE_PREVIEW_DAY = 69;
    static constexpr int JEUX_DE_PARIS_DAY_AFTER_DRAFT = 2;
    static constexpr int ALL_STAR_SIDE_BATTERS = 9;
    static constexpr int CONTEST_CANDIDATES = 5;
    static constexpr int WORLD_RANKING_SIZE = 10;
    static constexpr int JEUX_DE_PARIS_POOL = 10;
    static constexpr double INTERNATIONAL_PITCHER_MAX_ERA = 3.0;
    static constexpr double MIP_MIN_WAR = 0.5;
    static constexpr int COLLEGE_FRESHMAN_AGE = 18;

    // Full-season thresholds, counted for an 82-day season with a game a day;
    // SeasonScaled gives this season's share.
    static constexpr int DEFENDER_MIN_GAMES = 60;
    static constexpr int INTERNATIONAL_MIN_INNINGS = 82;
    static constexpr int INTERNATIONAL_MIN_AT_BATS = 201;
    static constexpr int COACH_YEAR_MIN_WINS = 70;
    static constexpr int COACH_YEAR_MIN_LEAD = 10;
    // Game counts by a day of the season, halved in a short season.
    static constexpr int COLLEGE_FRESHMAN_MIN_GAMES = 10;

    // The votes the award calendar runs on `day` (the day counter after the
    // finished day moved it on), in their running order. The coach of the
    // year, the Jeux de Paris, the triple crowns and the all-time vote have
    // callers of their own and are never listed.
    static std::vector<AwardVote> GetVotesOfDay(int day, bool isCollegeMode);

    // A full-season count scaled to this season's days (college seasons are
    // shorter) and halved in a short season, which plays one game a day pair.
    static int SeasonScaled(const BaseballSeason& season, int fullSeasonCount);
    // Halved in a short season.
    static int ForShortSeason(const BaseballSeason& season, int count);

    // The votes that concern the user's team read it, his profile, the
    // interface's strings and the award engines from the day.
    static void VoteForPlayersOfWeek(const GameDayContext& day, BaseballPersonaEngine& personaEngine,
                                     IPostmanEngine& postmanEngine);
    static void VoteForPlayersOfMonth(const IStringProvider& context, BaseballSeason& season,
                                      BaseballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                      IPostmanEngine& postmanEngine);
    static void VoteForAllStarPlayers(const IStringProvider& context, BaseballSeason& season,
                                      IPersonaEngine& personaEngine, BaseballQuilloEngine& quilloEngine,
                                      IPostmanEngine& postmanEngine, const std::string& playerTeamId,
                                      bool isCollegeMode);
    static void VoteForPowerContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                    BaseballPostmanEngine& postmanEngine);
    static void VoteForPitchingContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                       BaseballPostmanEngine& postmanEngine);
    static void SendMvpRacePreview(const IStringProvider& context, BaseballSeason& season,
                                   BaseballPostmanEngine& postmanEngine);
    static void SendBestPitchersWorldRanking(BaseballSeason& season, BaseballPostmanEngine& postmanEngine);
    static void SendBestBattersWorldRanking(BaseballSeason& season, BaseballPostmanEngine& postmanEngine);
    static void SendJeuxDeParisMessage(BaseballSeason& season, IPostmanEngine& postmanEngine);

    // The article writer labels each winner's position itself, so the vote
    // reads only how many positions there are, not their acronyms.
    static void VoteForPositionPlayersOfTheYear(const GameDayContext& day,
                                                const std::vector<std::string>& positionsAcronyms,
                                                const std::vector<std::string>& positions,
                                                IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                                IQuilloEngine& quilloEngine);
    // Without the baseball article writer the winners get their titles and
    // souvenirs, and no article or letter is written.
    static void VoteForDefenderOfTheYear(const GameDayContext& day,
                                         const std::vector<std::string>& positionsAcronyms,
                                         IPersonaEngine& personaEngine, BaseballPostmanEngine& postmanEngine,
                                         BaseballQuilloEngine* quilloEngine);
    static void VoteForInternationalBest(BaseballSeason& season, IPostmanEngine& postmanEngine,
                                         IPersonaEngine& personaEngine);
    // Without the day's strings the feed post is left out.
    static void VoteForCollegeFreshmanYear(const GameDayContext& day, IPersonaEngine& personaEngine,
                                           IPostmanEngine& postmanEngine);
    static void VoteForMvpPlayers(const GameDayContext& day, BaseballPersonaEngine& personaEngine,
                                  IPostmanEngine& postmanEngine);
    // Without the day's strings the feed post is left out.
    static void VoteForMostImprovedPlayer(const GameDayContext& day, IPersonaEngine& personaEngine,
                                          IPostmanEngine& postmanEngine);
    static void VoteForRookieOfYear(const GameDayContext& day, BaseballPersonaEngine& personaEngine,
                                    IPostmanEngine& postmanEngine);
    static void VoteForTripleCrowns(BaseballSeason& season);
    // The user's part needs the day's profile.
    static void VoteForCoachOfTheYear(const GameDayContext& day, IPostmanEngine& postmanEngine);
    static void VoteForBestPlayerOfAllTime(BaseballSeason& season, IPostmanEngine& postmanEngine);

    // The coach-of-the-year score of one team: its wins past the scaled 70,
    // or as a clear leader; else, past half the season, how far its win
    // percentage beats its run projection; else 0.
    static double GetCoachOfTheYearScore(const BaseballSeason& season, const BaseballTeam& team,
                                         int secondMaxWins);

    // A league player with the team that holds him; StatsRanking ranks it by
    // the player's figures.
    template <class P> struct Entry {
        std::shared_ptr<BaseballTeam> team;
        std::shared_ptr<P> player;
        const P& operator*() const { return *player; }
        explicit operator bool() const { return team && player; }
    };
    using BatterEntry = Entry<BaseballBatter>;
    using PitcherEntry = Entry<BaseballPitcher>;

    static std::vector<BatterEntry> LeagueBatters(const BaseballSeason& season);
    static std::vector<PitcherEntry> LeaguePitchers(const BaseballSeason& season);
    // The league team whose roster holds the player; none for a free agent.
    template <class P>
    static std::shared_ptr<BaseballTeam> TeamHolding(const std::vector<Entry<P>>& league,
                                                     const std::shared_ptr<P>& player) {
        for (const auto& entry : league)
            if (entry.player == player) return entry.team;
        return nullptr;
    }

private:
    static void CompleteChallenges(const GameDayContext& day, IChallengeProgress::ChallengeType type);
    // The award engine of the personalities hears of an award of the user's team.
    static void TellPersonalities(const GameDayContext& day, const SportsPlayer& player);
    static void AddPlayerSouvenir(const GameDayContext& day, ISouvenirCollector::SouvenirType type,
                                  const SportsPlayer& player);
    // The day's strings; logs and gives none without them.
    static const IStringProvider* PostStrings(const GameDayContext& day);
};

} // namespace xb

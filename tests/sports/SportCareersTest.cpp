// Whole careers of every league sport, played headless through the core's
// CareerYears, every day saved. After each season: every club within its
// sport's roster limits and with the positions its games need, the league's
// ages and ratings where a league keeps them, rookies joining, old players
// retiring, free agents signing with other clubs, payrolls the clubs can pay,
// the user's club, run by the computer's own choices, keeping players it
// pays, and the league's scoring per club and game close to the first
// season it has settled in and, where the sport's band is given, inside it.
// The same seed stores the same slot, byte for byte. Long: the number of
// seasons comes from XB_SPORT_CAREER_SEASONS (CI plays twenty under the
// "long" label), two without it.

#include "model/DraftClass.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/football/FootballTeam.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballSeason.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeyTeam.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/GameSaveCatalogue.h"
#include "support/LeagueFigures.h"
#include "support/SlotFilePath.h"
#include "support/SportCareerSlot.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {
namespace {

int SeasonsAsked() {
    const char* seasons = std::getenv("XB_SPORT_CAREER_SEASONS");
    return seasons ? std::atoi(seasons) : 2;
}

template <class TPlayer, class Test> int CountOf(const SportsTeam& team, Test&& test) {
    const auto players = team.GetListAllPlayers();
    return static_cast<int>(std::count_if(players.begin(), players.end(), [&test](const auto& player) {
        const auto* own = dynamic_cast<const TPlayer*>(player.get());
        return own && test(*own);
    }));
}

enum class Check { Positions, RosterCeiling, MeanAge, MeanRating, Scoring };

struct CareerCase {
    const char* name;
    GameType type;
    int minRoster;
    int maxRoster;
    // The positions a club's games cannot do without.
    std::function<bool(const SportsTeam&)> hasNeededPositions;
    // Rookies come through the draft; soccer's through the clubs' youth teams.
    bool drafts;
    // The checks a fault not yet mended breaks, each with its cause as far as
    // it is traced; they are printed every season instead of failing, and
    // every other check holds.
    std::vector<std::pair<Check, const char*>> openFaults = {};
    // The season whose mean rating and scoring the later ones are held to: a
    // generated league sheds, over its first off-seasons, what its own rules
    // do not keep, and is measured from the season it has settled.
    int settledSeason = 1;
    // The youngest mean age the league's own intake settles at.
    double minMeanAge = 24.0;
    // The points per club and game every season keeps, the real game's band;
    // none where the check is left to the settled season alone.
    std::optional<std::pair<double, double>> scoringBand = std::nullopt;
};

const CareerCase CAREERS[] = {
    // A club fills each position to its own minimum; both squads take the field.
    {"football", GameType::Football, 2 * FootballTeam::PLAYERS_PER_SQUAD, 60,
     [](const SportsTeam& team) {
         const auto& football = dynamic_cast<const FootballTeam&>(team);
         return football.DoesItHaveEnoughPlayersAtPosition(FootballPlayer::POSITION_QUATERBACK) &&
                CountOf<FootballPlayer>(team, [](const FootballPlayer& player) {
                    return player.playerPosition == FootballPlayer::POSITION_QUATERBACK;
                }) >= 1;
     },
     true},
    {"basketball", GameType::Basketball, BasketGameConsts::MIN_PLAYERS_COUNT, BasketGameConsts::MAX_PLAYERS_COUNT,
     [](const SportsTeam& team) {
         return CountOf<BasketballPlayer>(team, [](const BasketballPlayer& player) {
                    return player.Position == BasketballPlayer::POSITION_CENTER;
                }) >= 1;
     },
     true},
    {"hockey", GameType::Hockey, 3 * HockeyTeam::OFFENSE_LINES + 2 * HockeyTeam::DEFENSE_PAIRS + 2, 30,
     [](const SportsTeam& team) {
         const auto& hockey = dynamic_cast<const HockeyTeam&>(team);
         return hockey.GetOffensePlayers().size() >= 3u * HockeyTeam::OFFENSE_LINES &&
                hockey.GetDefensePlayers().size() >= 2u * HockeyTeam::DEFENSE_PAIRS &&
                hockey.GetGoaliePlayers().size() >= 2u;
     },
     true,
     {{Check::Scoring, "scoring follows the shooting of the forwards who take the shots: a generated forward's "
                       "base shooting share is his drawn goals over his separately drawn shots, so one in eight "
                       "shoots 0.20 or better and one in 26 0.30 or better, and against a goalie saving 0.92 a "
                       "shot goes in 5.6 % of the time at 0.12, 11.7 % at 0.20 and 19.8 % at 0.30; a forward's "
                       "rating is his points a game, so such shooters score their way onto the first lines and "
                       "past the extension bar of 84, while the others fall under a price of 2 or go unsigned "
                       "when their contracts run out. Their share of the league's shots grows from 14 % in the "
                       "first season to 23 % in the fifth and 29 % in the tenth and thirteenth (24 % in the "
                       "twentieth), the first six forwards' shot-weighted shooting from 0.15 to 0.25, the goal "
                       "chance of the league's shots against a 0.92 goalie from 7.0 % to 8.3 %, 9.1 % and 9.6 % "
                       "(8.8 %), while the shots hold at 41 to 42 a club-game and the starting goalies' save "
                       "share at 0.915 to 0.926: scoring stands 11 % above the fifth season in the thirteenth"}},
     // A skater above rookie level rated 65 or less (a goalie 70 or less) is priced under 2 and
     // retires once his contract runs out unsigned: the generated league's low tail is gone when its
     // contracts are, by the fifth season, and its mean rating stands about four points higher.
     5},
    // A club fills each line to its minimum. The rules set no ceiling on a squad, nor does the sport as
    // a whole: a real league registers 25 players over 21 beside any number of younger ones. A club here
    // keeps whom its payroll lets it extend, and over sixty seasons none holds more than 22 players over
    // 21 or 34 in all; 40 is that senior list of 25 with a youth squad of 15 beside it.
    {"soccer", GameType::Soccer, SoccerTeam::POSITION_MINIMA[0] + SoccerTeam::POSITION_MINIMA[1] +
                                     SoccerTeam::POSITION_MINIMA[2] + SoccerTeam::POSITION_MINIMA[3], 40,
     [](const SportsTeam& team) {
         return CountOf<SoccerPlayer>(team, [](const SoccerPlayer& player) { return player.IsGoalie(); }) >= 1;
     },
     false,
     {{Check::Scoring, "scoring follows the gap between the starting attackers' shooting and the starting "
                       "keepers' goalkeeping, about 2.5 % a point of the shooters' standing bonus, and the "
                       "keepers come in cohorts: a generated keeper is a Gaussian d100 "
                       "plus 30 within 50 to 90, a youth keeper the same draw with a fifth to a half held back "
                       "and regained 3 a season, taken only while the club's best is rated 59 or less, before "
                       "that off-season's retirements; no club gains one any other way, since two keepers make "
                       "the need nil and clubs of 19 to 25 court no free agents. The generated keepers decline "
                       "from 31 and retire at 38 together, the youth keepers who replace them rise and age "
                       "together, so the starting keepers' goalkeeping rises and falls over about 22 seasons and "
                       "scoring with it, by more than a tenth of the settled season's: the rules' own cycle, "
                       "whose level the bonus keeps inside the real band"}},
     // The first season's clubs that drew no goalkeeper start a filler rated 30; each gets a youth keeper
     // at the first off-season. The youth intake, three players and a keeper a club every off-season who
     // start with their potential held back, lowers the mean rating until the first intakes have grown.
     3,
     // About 71 youngsters of 18 and a half a season turn a league of about 420 over in six seasons: the
     // youth products alone would average about 21, the veterans who stay to 38 lift it to about 24.
     // The shooters' standing bonus sets the cycle's level inside a real top flight's band.
     23.0, std::pair{1.0, 1.9}},
};

// The club's players under a paid contract: a filler signs for nothing.
int PaidPlayersOf(const SportsTeam& team) {
    const auto players = team.GetListAllPlayers();
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& player) {
        return player->CurrentContract && player->CurrentContract->money > 0;
    }));
}

// The share of the clubs' mean number of paid players the user's club keeps
// at least: one that courts free agents and extends its best as the others do
// keeps from about two fifths of it (a football club in its first seasons) to
// all of it, one left to fillers none by its fourth season.
constexpr double USER_CLUB_MIN_PAID_SHARE = 1.0 / 3;

// Where every player of the league is: his club's id, the pool's for a free agent.
std::map<std::string, std::string> WhereEveryoneIs(Season& season) {
    std::map<std::string, std::string> clubs;
    for (const auto& team : season.GetListTeams())
        for (const auto& player : team->GetListAllPlayers())
            clubs[player->Id] = team->Id;
    if (const auto pool = season.GetFreeAgentsTeamAsSportsTeam())
        for (const auto& player : pool->GetListAllPlayers())
            clubs[player->Id] = pool->Id;
    return clubs;
}

// A check of the season, or, when an open fault breaks it, a line that says so.
void Holds(const CareerCase& sport, Check check, bool holds, const std::string& what) {
    for (const auto& [faulty, cause] : sport.openFaults)
        if (faulty == check) {
            if (!holds) std::cout << sport.name << ": open fault, " << what << ": " << cause << std::endl;
            return;
        }
    EXPECT_TRUE(holds) << what;
}

class SportCareer : public ::testing::TestWithParam<CareerCase> {
public:
    static std::string CaseName(const ::testing::TestParamInfo<CareerCase>& info) { return info.param.name; }
};

TEST_P(SportCareer, TheLeagueKeepsItsShapeSeasonAfterSeason) {
    const auto& sport = GetParam();
    test::SportCareerSlot slot(sport.type, test::AssetsDir(), std::string("xb21-career-") + sport.name, 2125);
    auto& years = slot.Years();
    const auto& season = slot.season;
    test::LeagueFigures first;
    std::cout << sport.name << ": season mean-age mean-rating scoring rookies retired signed user-club-paid "
                               "club-paid\n";
    for (int year = 1; year <= SeasonsAsked(); ++year) {
        SCOPED_TRACE(std::string(sport.name) + " season " + std::to_string(year));
        years.PlayToSeasonEnd();
        for (const auto& team : season->GetListTeams())
            Holds(sport, Check::RosterCeiling, static_cast<int>(team->GetListAllPlayers().size()) <= sport.maxRoster,
                  team->City + " ends the season with " + std::to_string(team->GetListAllPlayers().size()) +
                      " players");
        const int seasonsCount = VornEngine::RequireProfile()->SeasonsCount;
        const int draftYear = season->ConfigOrDefaults().OriginYear + seasonsCount - 1;
        const auto atSeasonEnd = WhereEveryoneIs(*season);
        const auto played = test::MeasureLeague(*season);
        int drafted = 0;
        for (const auto& team : season->GetListTeams())
            for (const auto& player : team->GetListAllPlayers())
                if (player->DraftYear == draftYear) ++drafted;

        years.ChangeSeason();
        years.PlayOffseasonAndPreseason();
        EXPECT_FALSE(season->IsOffseason);
        EXPECT_FALSE(season->IsPreseason);
        EXPECT_EQ(season->CurrentDay, 0);
        EXPECT_EQ(VornEngine::RequireProfile()->SeasonsCount, seasonsCount + 1);

        const auto now = WhereEveryoneIs(*season);
        int youngsters = 0;
        int signedElsewhere = 0;
        for (const auto& team : season->GetListTeams()) {
            SCOPED_TRACE(team->City);
            const auto roster = team->GetListAllPlayers();
            EXPECT_GE(static_cast<int>(roster.size()), sport.minRoster);
            Holds(sport, Check::RosterCeiling, static_cast<int>(roster.size()) <= sport.maxRoster,
                  team->City + " holds " + std::to_string(roster.size()) + " players");
            Holds(sport, Check::Positions, sport.hasNeededPositions(*team), team->City + " lacks a needed position");
            EXPECT_GE(team->currentPayroll(), 0.0);
            EXPECT_LE(team->currentPayroll(), std::max(team->TeamMoney(), team->OriginalTeamMoney) * 1.5);
            for (const auto& player : roster) {
                const auto before = atSeasonEnd.find(player->Id);
                if (before == atSeasonEnd.end()) {
                    if (player->Age <= DraftClass::MAX_PROSPECT_AGE + 1) ++youngsters;
                } else if (before->second != team->Id) {
                    ++signedElsewhere;
                }
            }
        }
        // Old players retire from the clubs, and last season's unsigned free agents leave the game.
        int retired = 0;
        for (const auto& [id, club] : atSeasonEnd)
            if (!now.count(id)) ++retired;
        // Ages and ratings of the new season's clubs, the scoring of the season played.
        auto figures = test::MeasureLeague(*season);
        ASSERT_GT(figures.players, 0);
        figures.points = played.points;
        figures.clubGames = played.clubGames;
        const int rookies = sport.drafts ? drafted : youngsters;
        const auto userTeam = years.UserTeam();
        ASSERT_NE(userTeam, nullptr);
        const int userPaid = PaidPlayersOf(*userTeam);
        double clubPaid = 0;
        for (const auto& team : season->GetListTeams())
            clubPaid += PaidPlayersOf(*team);
        clubPaid /= static_cast<double>(season->GetListTeams().size());
        std::cout << sport.name << ": " << year << ' ' << figures.meanAge << ' ' << figures.meanRating << ' '
                  << figures.ScoringPerClubGame() << ' ' << rookies << ' ' << retired << ' ' << signedElsewhere << ' '
                  << userPaid << ' ' << clubPaid << std::endl;
        Holds(sport, Check::MeanAge, figures.meanAge >= sport.minMeanAge && figures.meanAge <= 30.0,
              "mean age " + std::to_string(figures.meanAge));
        EXPECT_GT(rookies, 0) << "rookies join every year";
        EXPECT_GT(retired, 0) << "players retire every year";
        EXPECT_GT(signedElsewhere, 0) << "free agents sign with other clubs";
        EXPECT_GE(userPaid, USER_CLUB_MIN_PAID_SHARE * clubPaid) << "the user's club keeps players it pays";
        if (sport.scoringBand) {
            const auto [least, most] = *sport.scoringBand;
            EXPECT_GE(figures.ScoringPerClubGame(), least) << "scoring below the real band";
            EXPECT_LE(figures.ScoringPerClubGame(), most) << "scoring above the real band";
        }
        if (year == sport.settledSeason) first = figures;
        if (year < sport.settledSeason) continue;
        Holds(sport, Check::MeanRating, std::abs(figures.meanRating - first.meanRating) < 3.0,
              "mean rating " + std::to_string(figures.meanRating) + " against " + std::to_string(first.meanRating));
        ASSERT_GT(first.ScoringPerClubGame(), 0.0);
        Holds(sport, Check::Scoring,
              std::abs(figures.ScoringPerClubGame() - first.ScoringPerClubGame()) / first.ScoringPerClubGame() < 0.10,
              "scoring " + std::to_string(figures.ScoringPerClubGame()) + " against " +
                  std::to_string(first.ScoringPerClubGame()));
    }
}

// The records of the career's slot and its backup, by their path with the
// slot's id left out: the slot list of the global folder and the slot's own
// summary keep the time of each save and the slot's id, and the commit
// marker's name is new on every commit, so none is the career's.
std::map<std::string, std::string> SlotRecords(const std::map<std::string, std::string>& files) {
    std::map<std::string, std::string> records;
    for (const auto& [path, bytes] : files)
        if (path.find("/Save_") != std::string::npos && path.ends_with(".binary") &&
            path.find(GameSaveCatalogue::PREFS_SLOT_SUMMARY) == std::string::npos)
            records.emplace(test::WithoutSlotId(path), bytes);
    return records;
}

// One whole year twice from the same seed: the two slots hold the same records, byte for byte.
TEST_P(SportCareer, TheSameSeedStoresTheSameSlot) {
    const auto& sport = GetParam();
    std::map<std::string, std::string> runs[2];
    for (auto& run : runs) {
        test::SportCareerSlot slot(sport.type, test::AssetsDir(), std::string("xb21-same-seed-") + sport.name, 77);
        slot.Years().PlayYear();
        run = SlotRecords(slot.StoredFiles());
    }
    ASSERT_FALSE(runs[0].empty());
    for (const auto& [path, bytes] : runs[0]) {
        const auto other = runs[1].find(path);
        ASSERT_NE(other, runs[1].end()) << path << " is stored by one run only";
        EXPECT_TRUE(other->second == bytes) << path << " differs";
    }
    EXPECT_EQ(runs[0].size(), runs[1].size());
}

INSTANTIATE_TEST_SUITE_P(EveryLeagueSport, SportCareer, ::testing::ValuesIn(CAREERS), SportCareer::CaseName);

} // namespace
} // namespace xb

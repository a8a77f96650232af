/*
 * Collects what a post-game interview can talk about and hands it to the conversation as named
 * variables. Gathering first finds the game, then splits its hit records into the coach team's
 * batting and the opponent's, and identifies the starter from the latter; failing at either point
 * yields no facts. The rest comes from the roster, the season and the profile, with empty or zero
 * values for most things not found. The mood source is the one piece of shared state, guarded by a
 * mutex.
 */
#include "sports/baseball/PressInterviewFacts.h"

#include "model/DotNetFormat.h"
#include "model/IInterviewMoods.h"
#include "model/ListExtensions.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "model/SportsTeamStats.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"

#include <algorithm>
#include <mutex>

namespace xb {
namespace {

// A function-local static is built on first use, and the language makes that construction
// thread-safe, so a call during start-up finds a ready mutex.
std::mutex& MoodsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns a reference to the shared pointer itself, so MoodsMutex must be held for as long as the
// reference is used.
std::shared_ptr<IInterviewMoods>& Moods() {
    static std::shared_ptr<IInterviewMoods> moods;
    return moods;
}

// Sums over all innings the entries with exactly this result code; an empty record counts 0.
int Count(const GameHitsByInning& innings, int result) {
    int count = 0;
    for (const auto& [inning, hits] : innings)
        count += static_cast<int>(std::count_if(
            hits.begin(), hits.end(), [result](const GameHit& hit) { return hit.result == result; }));
    return count;
}

std::string CityStart(const std::string& city) {
    return city.substr(0, std::min<std::size_t>(3, city.size()));
}

// List order decides: the first player whose contract soon expires wins, null entries are skipped,
// and an empty string means there is none.
template <class Player> std::string FirstExpiring(const std::vector<std::shared_ptr<Player>>& players) {
    for (const auto& player : players)
        if (player && player->IsContractSoonExpiring()) return player->Name;
    return {};
}

} // namespace

// Replaces the source for later interviews; null takes it away and the mood falls back to 0. The
// call waits while another thread is asking the old source.
void PressInterviewFacts::SetMoods(std::shared_ptr<IInterviewMoods> moods) {
    std::lock_guard lock(MoodsMutex());
    Moods() = std::move(moods);
}

std::shared_ptr<BaseballGameScore> PressInterviewFacts::FindGame(BaseballSeason& season,
                                                                 const std::string& coachTeamId) {
    if (season.CurrentDay <= 0 || season.IsOffseason) return nullptr;
    const bool isShort = season.SeasonConfig && season.SeasonConfig->IsShortSeason;
    // On day 10 this gives position 9, or 8 in a short season.
    const int position = season.CurrentDay - (isShort ? 2 : 1);
    // Reached on day 1 of a short season, where 1 - 2 gives -1 and there is no earlier day to look
    // up.
    if (position < 0) return nullptr;
    const auto day = season.GetGameDay(position);
    if (!day) return nullptr;
    for (const auto& game : day->listGameScores)
        if (game && (game->homeTeamId == coachTeamId || game->visitorTeamId == coachTeamId)) return game;
    return nullptr;
}

std::optional<PressInterviewFacts> PressInterviewFacts::Gather(BaseballSeason& season,
                                                               const BaseballTeam& coachTeam,
                                                               const PlayerProfile& profile,
                                                               const std::string& journalistName) {
    const auto game = FindGame(season, coachTeam.Id);
    // Both records are dereferenced just below, so a game lacking either one cannot be used.
    if (!game || !game->HomeHitResults || !game->VisitorHitResults) return std::nullopt;
    const bool isHome = game->homeTeamId == coachTeam.Id;
    const GameHitsByInning& batting = isHome ? *game->HomeHitResults : *game->VisitorHitResults;
    // What the opponent's hitters did is the coach team's pitching and fielding, which is why the
    // starter and the committed errors are read from this record.
    const GameHitsByInning& pitching = isHome ? *game->VisitorHitResults : *game->HomeHitResults;

    // The opponent's first entry names the coach team's starting pitcher.
    std::shared_ptr<BaseballPitcher> starter;
    const auto first = pitching.find(1);
    // A record with no first inning, or an empty one, leaves the starter null and ends the
    // gathering below.
    if (first != pitching.end() && !first->second.empty()) {
        const auto starterId = first->second.front().hitterId();
        for (const auto& pitcher : coachTeam.listPitchers)
            if (pitcher && pitcher->Id == starterId) starter = pitcher;
    }
    if (!starter) return std::nullopt;

    const bool isWin = game->GetWinnerTeamId() == coachTeam.Id;
    // The scores are sorted into winner and loser here and assigned to the team further down
    // through isWin. For a 5-3 game, a win gives 5 runs scored and 3 allowed, a loss 3 scored and
    // 5 allowed, whether at home or away.
    const int winnerScore = std::max(game->GetHomeTeamScore(), game->GetVisitorTeamScore());
    const int loserScore = std::min(game->GetHomeTeamScore(), game->GetVisitorTeamScore());
    const auto opponent =
        season.GetBaseballTeamById(isWin ? game->GetLoserTeamId() : game->GetWinnerTeamId());
    const auto stats = season.GetTeamStatsById(coachTeam.Id);
    const auto [bestBatter, bestLine] = BaseballGameHelper::FindNotableBatter(coachTeam, batting);

    std::string randomPlayer;
    // A coin toss picks the list before the player. There is no fallback to the other list, so the
    // name stays empty when the chosen one yields nobody.
    if (RandomExtension::GetRandomBool()) {
        if (const auto batter = ListExtensions::Sample(coachTeam.listBatters)) randomPlayer = batter->Name;
    } else if (const auto pitcher = ListExtensions::Sample(coachTeam.listPitchers)) {
        randomPlayer = pitcher->Name;
    }
    // Pitchers are looked at only when no batter has an expiring contract.
    std::string expiring = FirstExpiring(coachTeam.listBatters);
    if (expiring.empty()) expiring = FirstExpiring(coachTeam.listPitchers);
    std::shared_ptr<BaseballBatter> mvp;
    std::shared_ptr<BaseballBatter> slumping;
    for (const auto& batter : coachTeam.listBatters) {
        if (!batter) continue;
        // The strict comparison keeps the earlier batter on equal OPS.
        if (!mvp || batter->SeasonOps() > mvp->SeasonOps()) mvp = batter;
        // Both limits must be passed, and the first such batter in list order is kept. A season
        // OPS of 0.650 against a career 0.820 counts, with a gap of 0.17; 0.700 against 0.800 does
        // not, with a gap of 0.10.
        if (!slumping && batter->SeasonOps() < SLUMP_OPS &&
            batter->BaseCareerOps - batter->SeasonOps() > SLUMP_GAP)
            slumping = batter;
    }
    int mood = 0;
    {
        // Held through the call, so the source cannot be replaced midway. The mutex is not
        // recursive: an implementation of ClubhouseMood must not call SetMoods.
        std::lock_guard lock(MoodsMutex());
        if (Moods()) mood = Moods()->ClubhouseMood(coachTeam);
    }

    PressInterviewFacts facts;
    facts.game = game;
    auto& v = facts.variables;
    v = {
        {"CoachName", coachTeam.CoachName},
        {"TeamName", coachTeam.Name},
        {"IsWin", isWin},
        {"TeamWinningPercentage", stats ? stats->Percentage() : 0.0},
        {"JournalistName", journalistName},
        {"CurrentSeasonDay", season.CurrentDay},
        {"RunsAllowed", isWin ? loserScore : winnerScore},
        {"RunsScored", isWin ? winnerScore : loserScore},
        {"ErrorsCommitted", Count(pitching, GameHit::ERROR)},
        {"StarterName", starter->Name},
        {"StarterPlayerLevel", starter->PlayerLevel},
        {"StarterGamescore", game->GetGameScoreForPitcher(coachTeam)},
        {"StarterUhea", StringExtensions::UcFirst(starter->GetGenderArticle())},
        {"StarterHea", starter->GetGenderArticle()},
        {"StarterHer", starter->GetGenderQualifier()},
        {"StarterAge", starter->Age},
        {"BestBatterName", bestBatter ? bestBatter->Name : std::string()},
        {"BestPlayerLevel", bestBatter ? bestBatter->PlayerLevel : 0},
        {"BestPlayerAge", bestBatter ? bestBatter->Age : 0},
        {"BestPlayerHer", bestBatter ? bestBatter->GetGenderQualifier() : std::string()},
        // The best batter's line is at-bats, hits, runs, home runs and walks; a home run is its fourth
        // figure.
        {"BestPlayerHadHomeRun", bestBatter && bestLine.Hr > 0},
        {"PlayerExpiringContract", expiring},
        {"SecondTeamName", opponent ? opponent->Name : std::string()},
        {"IsRivalryGame",
         opponent && !coachTeam.RivalTeamId.empty() && opponent->Id == coachTeam.RivalTeamId},
        {"PlayersReputation", static_cast<int>(profile.PlayersReputation)},
        {"PressReputation", static_cast<int>(profile.PressReputation)},
        {"RandomPlayerName", randomPlayer},
        {"MvpCandidate", mvp ? mvp->Name : std::string()},
    };
    // Set only when someone slumps. The MVP and expiring-contract variables, by contrast, are
    // always present and merely empty when nobody fits.
    if (slumping) v.emplace_back("SlumpingPlayerName", slumping->Name);
    v.emplace_back("ClubhouseMood", mood);
    v.emplace_back("IsConversationFinished", false);

    const auto home = season.GetBaseballTeamById(game->homeTeamId);
    const auto visitor = season.GetBaseballTeamById(game->visitorTeamId);
    // The home side comes first even when the coach team is the visitor. A team the season cannot
    // find leaves its side blank, as in " 5-3 Chi".
    facts.scoreLabel =
        CityStart(home ? home->City : std::string()) +
        DotNetFormat::Format(" {0}-{1} ", {game->GetHomeTeamScore(), game->GetVisitorTeamScore()}) +
        CityStart(visitor ? visitor->City : std::string());
    return facts;
}

void PressInterviewFacts::SetOn(ConversationRunner& runner) const {
    for (const auto& [name, value] : variables)
        runner.SetVariable(name, value);
}

} // namespace xb

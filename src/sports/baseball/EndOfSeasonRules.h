#pragma once
// What the end-of-season and victory screens read off a finished season: the
// coach team's place with its stars, the text that tells the season, whether
// a challenge-mode coach is fired, the cup count of a champion and the
// leaderboard's score. Nothing here changes the season.

#include <string>
#include <vector>

namespace xb {

class BaseballSeason;
class SportsTeam;

struct EndOfSeasonSummary {
    // The playoff place when the team made the playoffs (1 champion, 2
    // losing finalist, 3 other), else its place in its conference.
    int place = 0;
    int playoffPlace = -1;
    // 3 for a first place, 2 for a second, 1 for a third, else none.
    int stars = 0;
    std::string rankingKey;
    // The win percentage as text, then the tier bonus of a playoff team ("1.5", "0.5" or "0").
    std::vector<std::string> rankingArgs;
    bool isFired = false;
    int seasonScore = 0;
};

class EndOfSeasonRules {
public:
    static constexpr int LEADERBOARD_MAX_SCORE = 1500;
    // A challenge-mode coach below this win percentage loses the job.
    static constexpr double CHALLENGE_MIN_PERCENTAGE = 0.5;

    // Throws std::invalid_argument for a team the season does not hold.
    static EndOfSeasonSummary Summarize(BaseballSeason& season, const std::string& teamId);
    // The cups of earlier seasons plus the one just won: the new cup reaches
    // the titles only when the next season starts.
    static int CupTitles(const SportsTeam& champion);
    static std::string VictoryKey(int cupTitles);
    static int LeaderboardScore(int seasonScore);
    // A time-limited career has played its last season: no next season is offered.
    static bool IsScenarioOver(const BaseballSeason& season, int seasonsCount);
    // "_college" in college mode, else "_extreme", "_hard" or "".
    static std::string LeaderboardSuffix(const BaseballSeason& season);
};

} // namespace xb

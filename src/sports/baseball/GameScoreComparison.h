#pragma once
// A finished game's statistics side by side, counted from each side's entries
// by inning, and the one-line result the player shares.

#include "sports/baseball/GameHit.h"

#include <string>
#include <vector>

namespace xb {

class BaseballGameScore;
class BaseballTeam;
class IStringProvider;

struct GameScoreComparisonRow {
    std::string labelKey;
    int homeValue = 0;
    int visitorValue = 0;
};

class GameScoreComparison {
public:
    static int GetHitsStats(const GameHitsByInning& hitsResults);
    static int GetHrStats(const GameHitsByInning& hitsResults);
    static int GetWalksStats(const GameHitsByInning& hitsResults);
    // Successful steals only.
    static int GetStealsStats(const GameHitsByInning& hitsResults);
    static int GetKStats(const GameHitsByInning& hitsResults);
    static int GetErrorStats(const GameHitsByInning& hitsResults);

    // Score, hits, home runs, walks, steals, strikeouts and errors; a club's
    // strikeouts and errors are those of its pitchers and fielders, so they are
    // read from the opponent's half-innings. Rows where both values are 0 are
    // left out.
    static std::vector<GameScoreComparisonRow> GetRows(const BaseballGameScore& gameScore);

    // "share_gamescore" with both clubs' complete names, the adjective of the
    // margin and the score, home first.
    static std::string GetShareText(const IStringProvider& strings, const BaseballGameScore& gameScore,
                                    const BaseballTeam& homeTeam, const BaseballTeam& visitorTeam);
};

} // namespace xb

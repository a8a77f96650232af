#pragma once
// A finished game's box score read back from its entries by inning: each
// club's batters with their entries and runs batted in, its pitchers with the
// entries and outs made while they were on the mound, and the plain-text box
// score of both clubs that the player shares.

#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/GameHit.h"

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class BaseballGameScore;

// Entries by player id, in the order each id first appeared.
class BoxscoreEntries {
public:
    // The player's list, created empty on his first entry.
    std::vector<GameHit>& ListFor(std::string_view playerId);
    // An empty list for an id without entries.
    std::span<const GameHit> Of(std::string_view playerId) const;
    // Every list one after another.
    std::vector<GameHit> All() const;
    const std::vector<std::pair<std::string, std::vector<GameHit>>>& Lists() const { return lists_; }

private:
    std::vector<std::pair<std::string, std::vector<GameHit>>> lists_;
};

struct BoxscoreBatting {
    BoxscoreEntries mapPlayerIdAndHits;
    // The club's batters in the order of their first entry.
    std::vector<std::shared_ptr<BaseballBatter>> listBatters;
};

struct BoxscorePitching {
    BoxscoreEntries mapPitcherIdAndHits;
    // Outs made while each pitcher was on the mound, by the same ids.
    std::vector<std::pair<std::string, int>> mapPlayerIdAndOuts;
    // The club's pitchers in the order they took the mound.
    std::vector<std::shared_ptr<BaseballPitcher>> listPitchers;

    int OutsOf(std::string_view pitcherId) const;
    int TotalOuts() const;
};

// One pitcher's line: what the batters facing him did.
struct BoxscorePitcherLine {
    int outs = 0;
    int hits = 0;
    int runs = 0;
    int walks = 0;
    int homeRuns = 0;
    int strikeouts = 0;
};

class BaseballBoxscore {
public:
    // The club's batting from its own entries. A hitter no longer on the club is
    // left out with his entries. Results that hold no RBI entry of their own
    // credit one for every RUN to the hitter of the nearest earlier entry of the
    // inning that is not a RUN, when he is on the club.
    static BoxscoreBatting GetBatterHitResults(const BaseballTeam& team, const GameHitsByInning& hitsResults);
    // The club's pitching from the opponent's entries: ids in the order they took
    // the mound, each with the entries and outs while he pitched.
    static BoxscorePitching GetPitcherHitResults(const BaseballTeam& team, const GameHitsByInning& pitchingResults);
    static BoxscorePitcherLine GetPitcherLine(std::span<const GameHit> listHits, int outs);
    // Whole innings and a digit for the extra outs: 20 outs "6.2", 7 "2.1", 9 "3".
    static std::string FormatInningsFromOuts(int outs);

    // Both clubs, home first, as plain text with "**" marking bold lines; each
    // line ends with "\n".
    static std::string GetShareText(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                                    const BaseballTeam& visitorTeam);
    static std::string GetBoxscoreFormatForTeam(const BaseballTeam& team, const GameHitsByInning& hitsResults,
                                                const GameHitsByInning& pitchingResults);
};

} // namespace xb

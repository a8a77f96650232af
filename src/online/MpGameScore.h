#pragma once
// A game simulated by the maker's server, the user always the home side, and
// the reading of its documents. What the server sends is outside data: the
// reader bounds every size, creates only the types it expects (a batter list
// holds batters whatever the document says) and throws MpGameScoreError on
// anything else, so that a bad document changes nothing.

#include "baseball/BaseballTeam.h"
#include "baseball/GameHit.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class BaseballGameScore;

class MpGameScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One side as the server sends it: the team as the screens show it.
struct MpPellumTeam {
    std::shared_ptr<BaseballTeam> teamJson;
};

class MpGameScore {
public:
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 512 * 1024;
    static constexpr int MAX_DEPTH = 12;
    static constexpr std::size_t MAX_INNINGS = 30;
    static constexpr std::size_t MAX_ENTRIES_PER_INNING = 150;
    static constexpr std::size_t MAX_PLAYERS_PER_TEAM = 80;
    static constexpr std::size_t MAX_NAME_LENGTH = 80;
    static constexpr std::size_t MAX_SUMMARY_LENGTH = 2000;
    static constexpr int MAX_RUNS = 999;

    // Throws MpGameScoreError for malformed or oversized text. The nested
    // `detailsAsJson` is kept as text, not read.
    static MpGameScore FromJson(std::string_view text);

    bool IsPlayerWin() const { return visitorTeamScore < homeTeamScore; }
    // A tie counts as a visitor win.
    const std::string& GetWinnerCity() const { return IsPlayerWin() ? homeTeamCity : visitorTeamCity; }
    const std::string& GetLoserCity() const { return IsPlayerWin() ? visitorTeamCity : homeTeamCity; }

    std::string id;
    int inningsCount = 0;
    std::string homeTeamId;
    std::string homeTeamCity;
    std::string homeTeamName;
    std::string visitorTeamId;
    std::string visitorTeamCity;
    std::string visitorTeamName;
    int homeTeamScore = 0;
    int visitorTeamScore = 0;
    int opponentLeagueIndex = 0;
    std::string summary;
    MpPellumTeam homeTeam;
    MpPellumTeam visitorTeam;
    std::string detailsAsJson;
    // Per inning, the first list the first inning.
    std::vector<std::vector<GameHit>> homeHitResults;
    std::vector<std::vector<GameHit>> visitorHitResults;
    int EarnedPoints = 0;
};

class BaseballGameScoreExtensions {
public:
    // Ids, innings, runs, summary and both sides' entries; the n-th list
    // becomes inning n, counted from 1.
    static void Copy(BaseballGameScore& baseballGameScore, const MpGameScore& gameScore);
    static GameHitsByInning CreateHitsMapFromList(const std::vector<std::vector<GameHit>>& listHits);
};

} // namespace xb

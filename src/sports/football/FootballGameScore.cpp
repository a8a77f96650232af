/*
 * Fills a box score from a finished game and answers questions about it by side, team id or player
 * id. Filling moves the large per-play and per-player containers out of the game, so it can be
 * done once per game and whatever needs them afterwards must read the box score. Lookups by team
 * id only compare with the home id and treat any other id as the visitor's.
 */
#include "sports/football/FootballGameScore.h"

#include "model/RandomExtension.h"
#include "sports/football/FootballGame.h"
#include "store/RecordRegistration.h"

namespace xb {

FootballGameScore::FootballGameScore() {
    id = RandomExtension::GenerateId();
}

// Reads both teams' ids through their pointers, so a game passed here must have both teams set.
void FootballGameScore::initFromGame(FootballGame* game) {
    if (!game) return;
    homeTeamId = game->homeTeam->Id;
    visitorTeamId = game->visitorTeam->Id;
    finalHomeTeamScore = game->homeTeamScore;
    finalVisitorTeamScore = game->visitorTeamScore;
    // Copied rather than moved, so the game's own team statistics stay readable after this.
    homeHitResults = std::make_shared<StatMap>(game->homeTeamStats);
    visitorHitResults = std::make_shared<StatMap>(game->visitorTeamStats);
    HomeStrategiesResults = std::move(game->HomeStrategiesResults);
    VisitorStrategiesResults = std::move(game->VisitorStrategiesResults);
    HomeMapPlayerIdAndYards = std::move(game->HomeMapPlayerIdAndYards);
    VisitorMapPlayerIdAndYards = std::move(game->VisitorMapPlayerIdAndYards);
    MapHomePlayerAndStats = std::move(game->MapHomePlayerAndStats);
    MapVisitorPlayerAndStats = std::move(game->MapVisitorPlayerAndStats);
    summary = SUMMARY_COMPLETED;
}

// The team ids and homeTeam keep their present values, so the winner lookup goes on naming this
// box score's own teams.
void FootballGameScore::copy(const FootballGameScore& other) {
    id = other.id;
    finalHomeTeamScore = other.finalHomeTeamScore;
    finalVisitorTeamScore = other.finalVisitorTeamScore;
    summary = other.summary;
    // Only the pointers are copied: both box scores then share one statistics map, and a change
    // through either shows in both.
    homeHitResults = other.homeHitResults;
    visitorHitResults = other.visitorHitResults;
    HomeStrategiesResults = other.HomeStrategiesResults;
    VisitorStrategiesResults = other.VisitorStrategiesResults;
    HomeMapPlayerIdAndYards = other.HomeMapPlayerIdAndYards;
    VisitorMapPlayerIdAndYards = other.VisitorMapPlayerIdAndYards;
    MapHomePlayerAndStats = other.MapHomePlayerAndStats;
    MapVisitorPlayerAndStats = other.MapVisitorPlayerAndStats;
}

std::string FootballGameScore::GetWinnerTeamId() const {
    return finalHomeTeamScore > finalVisitorTeamScore ? homeTeamId : visitorTeamId;
}

std::string FootballGameScore::GetLoserTeamId() const {
    return finalHomeTeamScore > finalVisitorTeamScore ? visitorTeamId : homeTeamId;
}

const std::shared_ptr<FootballGameScore::StatMap>&
FootballGameScore::getTeamHitResults(const std::string& teamId) const {
    return teamId == homeTeamId ? homeHitResults : visitorHitResults;
}

const std::shared_ptr<FootballGameScore::StatMap>&
FootballGameScore::getOtherTeamHitResults(const std::string& teamId) const {
    // The mirror of getTeamHitResults: an id belonging to neither team gets the home side's
    // statistics here and the visitor's there.
    return teamId == homeTeamId ? visitorHitResults : homeHitResults;
}

int FootballGameScore::GetYardsByPlayerId(const std::string& playerId, bool isHomeTeam) const {
    return (isHomeTeam ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards).at(playerId);
}

// The pointer leads into this box score's map and lasts only as long as that entry does.
const FootballGameStats* FootballGameScore::GetQbStatsByPlayerId(const std::string& playerId,
                                                                 bool isHomeTeam) const {
    const GameLines& lines = isHomeTeam ? MapHomePlayerAndStats : MapVisitorPlayerAndStats;
    const auto line = lines.find(playerId);
    return line == lines.end() ? nullptr : &line->second;
}

// Releases only this box score's hold, so another one sharing the same maps after copy keeps them.
// The home team is dropped too.
void FootballGameScore::prepareForSave() {
    homeTeam.reset();
    homeHitResults.reset();
    visitorHitResults.reset();
}

std::optional<std::string> FootballGameScore::BestOf(const YardsMap& yards) {
    std::optional<std::string> best;
    int most = 0;
    // The first player is taken whatever the yards, so a side with only losses still has a best:
    // -3 beats -5. The map runs in id order and only a higher figure replaces, so a with 40, b
    // with 55 and c with 55 gives b.
    for (const auto& [playerId, playerYards] : yards)
        if (!best || playerYards > most) {
            best = playerId;
            most = playerYards;
        }
    return best;
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballGameScore)

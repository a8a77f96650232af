/*
 * Plays two saved teams against each other until a game gives a usable result, then writes that
 * result for the clients. Play starts each attempt on new copies of the teams and drops a game
 * that is unfinished, too long or tied. Reply adds the points and the teams to the stored score;
 * it takes the teams as arguments, so it must be given the same two, in the same order, as Play.
 */
#include "maker/ServerGame.h"

#include "online/MpGameScore.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"

#include <algorithm>
#include <stdexcept>

namespace xb::server {
namespace {

// The clients refuse a score of more innings; such a marathon is played again.
constexpr int kMaxInnings = static_cast<int>(MpGameScore::MAX_INNINGS);
constexpr int kMaxAttempts = 5;
// Far more plate appearances than a game of that many innings takes: a roster
// the engine can never get out (a saved team's figures chosen for it) would
// otherwise keep its game, and the worker playing it, going for ever.
constexpr int kMaxPlateAppearances = kMaxInnings * 2 * 30;

// Gives one list for each inning from 1 on, empty where nothing is recorded, so that a list's
// position tells its inning: three innings with one hit in the second give [[],[hit],[]].
nlohmann::json Innings(const GameHitsByInning& hits, int innings) {
    nlohmann::json lists = nlohmann::json::array();
    for (int inning = 1; inning <= innings; ++inning) {
        nlohmann::json list = nlohmann::json::array();
        if (const auto found = hits.find(inning); found != hits.end())
            for (const GameHit& hit : found->second)
                list.push_back(hit);
        lists.push_back(std::move(list));
    }
    return lists;
}

int CountHomeruns(const GameHitsByInning& hits) {
    int count = 0;
    for (const auto& [inning, list] : hits)
        count += static_cast<int>(std::count_if(
            list.begin(), list.end(), [](const GameHit& hit) { return hit.result == GameHit::HOMERUN; }));
    return count;
}

// The winner's runs come first, whichever side was at home, and the innings are named only when
// the game went past the regular number.
std::string Summary(const BaseballTeam& winner, const BaseballTeam& loser, int winnerRuns, int loserRuns,
                    int innings) {
    std::string summary = "The " + winner.City + " " + winner.Name + " beat the " + loser.City + " " +
                          loser.Name + " " + std::to_string(winnerRuns) + "-" + std::to_string(loserRuns);
    if (innings > BaseballGameConsts::INNINGS_PER_MATCH)
        summary += " in " + std::to_string(innings) + " innings";
    return summary + ".";
}

} // namespace

ServerGame ServerGame::Play(const SavedTeam& home, const SavedTeam& visitor) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const auto homeTeam = home.ForGame();
        const auto visitorTeam = visitor.ForGame();
        // bestBatterScore is read from these batters after the game, so a figure carried over from
        // the saved team must not count. The visitors' scores are not read.
        for (const auto& batter : homeTeam->listBatters)
            batter->SetLastGameScore(0);
        BaseballGame game(homeTeam, visitorTeam);
        // The bound counts calls of PlayNextPitch, thirty for each half of each allowed inning; a
        // game that reaches it is dropped below.
        for (int plateAppearances = 0; !game.IsFinished && plateAppearances < kMaxPlateAppearances;
             ++plateAppearances)
            game.PlayNextPitch();
        if (!game.IsFinished) continue;
        // Each side's map has an entry for an inning it has results in, so the longer one gives
        // the length: 9 for the visitors and 8 for the home side make 9. Innings looks up the keys
        // 1 to this number.
        const int innings = std::max({1, static_cast<int>(game.homeHitResults->size()),
                                      static_cast<int>(game.visitorHitResults->size())});
        // A tie can't be kept: HomeWon would be false and the visitors would be written up as
        // winners.
        if (innings > kMaxInnings || game.HomeTeamScore == game.VisitorTeamScore) continue;

        ServerGame result;
        result.homeScore = game.HomeTeamScore;
        result.visitorScore = game.VisitorTeamScore;
        result.innings = innings;
        result.homeruns = CountHomeruns(*game.homeHitResults);
        for (const auto& batter : homeTeam->listBatters)
            result.bestBatterScore = std::max(result.bestBatterScore, batter->LastGameScore());
        // The home starter's line is read from the visitors' results, since those are the batters
        // he faced. No line leaves the score at 0, and a negative one, such as -4, becomes 0.
        if (const auto line = BaseballGameHelper::GetStarterLine(*game.visitorHitResults))
            result.starterScore = std::max(0, line->gameScore);
        const bool homeWon = result.HomeWon();
        result.score = {
            {"id", RandomExtension::GenerateId()},
            {"inningsCount", innings},
            {"homeTeamId", home.team->Id},
            {"homeTeamCity", home.team->City},
            {"homeTeamName", home.team->Name},
            {"visitorTeamId", visitor.team->Id},
            {"visitorTeamCity", visitor.team->City},
            {"visitorTeamName", visitor.team->Name},
            {"homeTeamScore", result.homeScore},
            {"visitorTeamScore", result.visitorScore},
            {"summary", Summary(homeWon ? *home.team : *visitor.team, homeWon ? *visitor.team : *home.team,
                                std::max(result.homeScore, result.visitorScore),
                                std::min(result.homeScore, result.visitorScore), innings)},
            {"homeHitResults", Innings(*game.homeHitResults, innings)},
            {"visitorHitResults", Innings(*game.visitorHitResults, innings)}};
        return result;
    }
    // Reached when all five attempts were dropped; no partial result is returned.
    throw std::runtime_error("The match engine found no winner");
}

std::string ServerGame::Reply(const SavedTeam& home, const SavedTeam& visitor, int earnedPoints,
                              int opponentLeague, const nlohmann::json& members) const {
    nlohmann::json reply = score;
    reply["earnedPoints"] = earnedPoints;
    reply["opponentLeagueIndex"] = opponentLeague;
    const auto dump = [](const nlohmann::json& json) {
        return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // The right side is evaluated first, so the details hold the score, the points and the league
    // but no "detailsAsJson" of their own. `members` must be merged after this to stay out of
    // them; a member with a name already in the reply replaces that value.
    reply["detailsAsJson"] = dump(reply);
    reply.update(members);
    // The teams are spliced in as the texts made when they were saved.
    std::string text = dump(reply);
    // Drops the closing brace so that the two teams can follow as further members; it is put back
    // at the end.
    text.pop_back();
    // Each team's text goes in twice, once as members and once as "teamJson". The added keys and
    // braces take 52 characters, which the 64 cover.
    text.reserve(text.size() + 2 * (home.json.size() + visitor.json.size()) + 64);
    text += ",\"homeTeam\":";
    home.AppendPellumJson(text);
    text += ",\"visitorTeam\":";
    visitor.AppendPellumJson(text);
    text += '}';
    return text;
}

} // namespace xb::server

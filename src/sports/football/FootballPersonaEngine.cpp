/*
 * Writes the social feed posts that follow a football game of the user's team. The game's score
 * decides winner and loser, the user's side decides which fan samples fit, and the shared base
 * class builds and saves the posts. The feed content must be loaded before a game is reported,
 * because it is read without a null test.
 */
#include "sports/football/FootballPersonaEngine.h"

#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballTeam.h"
#include "sports/football/FootballTextContent.h"
#include "text/SportTextContent.h"
#include "text/PersonaData.h"

#include <algorithm>
#include <iterator>

namespace xb {
namespace {

std::string LowerCompleteName(const SportsTeam& team) {
    return "the " + team.City + " " + team.Name;
}

} // namespace

void FootballPersonaEngine::Init() {
    personaData = std::make_shared<const PersonaData>(
        SportTextContent::Load<PersonaData>(PersonaData::RESOURCE_PATH, FootballTextContent::PERSONA_PATH));
}

void FootballPersonaEngine::generateMessagesForGame(const IStringProvider& stringProvider,
                                                    const FootballGameScore& gameScore,
                                                    const FootballTeam& homeTeam, const FootballTeam& awayTeam,
                                                    bool isPlayoffs, const std::string& playerTeamId) {
    const bool homeIsPlayer = homeTeam.Id == playerTeamId;
    // Any id other than the home team's selects the visitors, so the caller must pass a game in
    // which the user's team plays.
    const FootballTeam& playerTeam = homeIsPlayer ? homeTeam : awayTeam;
    const FootballTeam& otherTeam = homeIsPlayer ? awayTeam : homeTeam;
    const bool homeWon = gameScore.finalHomeTeamScore > gameScore.finalVisitorTeamScore;
    const FootballTeam& winner = homeWon ? homeTeam : awayTeam;
    const FootballTeam& loser = homeWon ? awayTeam : homeTeam;
    const bool isWin = winner.Id == playerTeamId;

    // A local copy of the fitting samples: posting uses them up, while the loaded content is
    // shared and const.
    std::vector<PersonaInterviewSample> fanSamples;
    std::copy_if(personaData->listMessagesFan.begin(), personaData->listMessagesFan.end(),
                 std::back_inserter(fanSamples),
                 [isWin](const PersonaInterviewSample& sample) { return isWin ? sample.fromWinner : sample.fromLoser; });
    const auto offense = playerTeam.GetListPlayersOnOffense(false);
    const std::vector<std::shared_ptr<SportsPlayer>> lineup(offense.begin(), offense.end());

    // Each fan post uses up its sample, so the two differ.
    for (int i = 0; i < 2; ++i)
        AddFanMessage(fanSamples, *personaData, lineup, playerTeam, otherTeam);
    // Ordered by result, not by venue: a home side losing 14 to 21 gives a winner score of 21 and
    // a loser score of 14.
    const int winnerScore = homeWon ? gameScore.finalHomeTeamScore : gameScore.finalVisitorTeamScore;
    const int loserScore = homeWon ? gameScore.finalVisitorTeamScore : gameScore.finalHomeTeamScore;
    AddEndSummaryForGame(stringProvider, *personaData, LowerCompleteName(winner), LowerCompleteName(loser),
                         winnerScore, loserScore, isPlayoffs);
    if (!isPlayoffs)
        AddTeamMessageForGame(*personaData, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    // Saved once, after all the posts of the game are in.
    SaveMessages();
}

} // namespace xb

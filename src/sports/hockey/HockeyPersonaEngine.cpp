/*
 * Turns one finished game of the user's club into feed posts. The game is first resolved into two
 * pairs, user and opponent, winner and loser, and the posts are then built from these in order:
 * fans, end summary, club post. Init loads the texts they draw on, so it has to run before a game
 * is reported.
 */
#include "sports/hockey/HockeyPersonaEngine.h"

#include "sports/hockey/HockeyGameScore.h"
#include "sports/hockey/HockeyTeam.h"
#include "sports/hockey/HockeyTextContent.h"
#include "text/PersonaData.h"
#include "text/SportTextContent.h"

#include <algorithm>
#include <iterator>

namespace xb {

void HockeyPersonaEngine::Init() {
    personaData = std::make_shared<const PersonaData>(
        SportTextContent::Load<PersonaData>(PersonaData::RESOURCE_PATH, HockeyTextContent::PERSONA_PATH));
}

void HockeyPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                  const HockeyGameScore& gameScore, const HockeyTeam& homeTeam,
                                                  const HockeyTeam& awayTeam, bool isPlayoffs,
                                                  const std::string& playerTeamId) {
    // An id that is not the home club's is taken for the visitors'.
    const bool homeIsPlayer = homeTeam.Id == playerTeamId;
    const HockeyTeam& playerTeam = homeIsPlayer ? homeTeam : awayTeam;
    const HockeyTeam& otherTeam = homeIsPlayer ? awayTeam : homeTeam;
    const bool homeWon = gameScore.FinalHomeTeamScore > gameScore.FinalVisitorTeamScore;
    const HockeyTeam& winner = homeWon ? homeTeam : awayTeam;
    const HockeyTeam& loser = homeWon ? awayTeam : homeTeam;
    const bool isWin = winner.Id == playerTeamId;

    // A working copy, since AddFanMessage uses samples up while personaData stays const and serves
    // later games too.
    std::vector<PersonaInterviewSample> fanSamples;
    std::copy_if(personaData->listMessagesFan.begin(), personaData->listMessagesFan.end(),
                 std::back_inserter(fanSamples),
                 [isWin](const PersonaInterviewSample& sample) { return isWin ? sample.fromWinner : sample.fromLoser; });
    const std::vector<std::shared_ptr<SportsPlayer>> lineup(playerTeam.ListPlayers.begin(),
                                                            playerTeam.ListPlayers.end());
    // Each fan post uses up its sample, so the two differ; the interviews post nothing in hockey.
    for (int i = 0; i < 2; ++i) {
        AddFanMessage(fanSamples, *personaData, lineup, playerTeam, otherTeam);
        AddPersonaInterview(RandomJournalist(), personaData->listMessagesInterview, winner, loser);
    }
    // With a 2:3 result homeWon is false, so the winner's score is 3 and the loser's 2, matching
    // the names passed below.
    const int winnerScore = homeWon ? gameScore.FinalHomeTeamScore : gameScore.FinalVisitorTeamScore;
    const int loserScore = homeWon ? gameScore.FinalVisitorTeamScore : gameScore.FinalHomeTeamScore;
    AddEndSummaryForGame(stringProvider, *personaData, winner.getTeamCompleteName(true),
                         loser.getTeamCompleteName(true), winnerScore, loserScore, isPlayoffs);
    if (!isPlayoffs)
        AddTeamMessageForGame(*personaData, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    // Saved last, so that the one call covers the posts added above.
    SaveMessages();
}

} // namespace xb

/*
 * Turns the result of a basketball game into posts for the feed, and the defensive player award
 * into a reward post. Init loads the texts into personaData, which the other two methods read, so
 * it has to run first. After a game the winner and the user's side are worked out separately: the
 * first shapes the summary, the second the fans' and the team's posts.
 */
#include "sports/basketball/BasketballPersonaEngine.h"

#include "sports/basketball/BasketballGameScore.h"
#include "sports/basketball/BasketballTeam.h"
#include "sports/basketball/BasketballTextPaths.h"
#include "text/PersonaData.h"
#include "text/SportTextContent.h"

#include <algorithm>
#include <iterator>

namespace xb {

void BasketballPersonaEngine::Init() {
    personaData = std::make_shared<const PersonaData>(
        SportTextContent::Load<PersonaData>(PersonaData::RESOURCE_PATH, BasketballTextPaths::PERSONA));
}

void BasketballPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                      const BasketballGameScore& gameScore,
                                                      const BasketballTeam& homeTeam, const BasketballTeam& awayTeam,
                                                      bool isPlayoffs, const std::string& playerTeamId) {
    // One of the two teams is expected to be the user's. With neither, the visitors would be taken
    // as his team.
    const bool homeIsPlayer = homeTeam.Id == playerTeamId;
    const BasketballTeam& playerTeam = homeIsPlayer ? homeTeam : awayTeam;
    const BasketballTeam& otherTeam = homeIsPlayer ? awayTeam : homeTeam;
    const bool homeWon = gameScore.finalHomeTeamScore > gameScore.finalVisitorTeamScore;
    const BasketballTeam& winner = homeWon ? homeTeam : awayTeam;
    const BasketballTeam& loser = homeWon ? awayTeam : homeTeam;
    const bool isWin = winner.Id == playerTeamId;

    // A local copy of the samples that fit the result from the user's side, so using them up
    // leaves the shared texts whole for the next game.
    std::vector<PersonaInterviewSample> fanSamples;
    std::copy_if(personaData->listMessagesFan.begin(), personaData->listMessagesFan.end(),
                 std::back_inserter(fanSamples),
                 [isWin](const PersonaInterviewSample& sample) { return isWin ? sample.fromWinner : sample.fromLoser; });
    // The starters are copied into a list of base-class pointers, the form the shared fan post
    // code takes.
    const auto starters = playerTeam.GetStarters();
    const std::vector<std::shared_ptr<SportsPlayer>> lineup(starters.begin(), starters.end());

    // Each fan post uses up its sample, so the two differ.
    for (int i = 0; i < 2; ++i)
        AddFanMessage(fanSamples, *personaData, lineup, playerTeam, otherTeam);
    // Built from winner and loser rather than from the user's side, so it reads the same whoever
    // won.
    AddEndSummaryForGame(stringProvider, *personaData, winner.getTeamCompleteName(true), loser.getTeamCompleteName(true),
                         gameScore.GetWinnerScore(), gameScore.GetLoserScore(), isPlayoffs);
    if (!isPlayoffs)
        AddTeamMessageForGame(*personaData, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    // Saved once, after the last post of the game.
    SaveMessages();
}

void BasketballPersonaEngine::AddDpoyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                             const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->listDpoyMessages, "players_dpoy",
                            postmanEngine, false);
}

} // namespace xb

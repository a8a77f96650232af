/*
 * Writes the social feed for soccer from the texts that Init loads, so Init has to run before any
 * post is made. GenerateMessagesForGame first works out which side is the user's and whether the
 * game was drawn; a draw takes a short path through AddTiedGameSummary, while a decided game runs
 * through fan posts, interviews, the end summary and the club's post. Both paths end by saving the
 * feed. AddSoccerTradeMessage stands apart and adds one post about a transfer without clearing
 * what is there.
 */
#include "sports/soccer/SoccerPersonaEngine.h"

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "sports/soccer/SoccerGameScore.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerTextContent.h"
#include "text/PersonaData.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <iterator>

namespace xb {
namespace {

using F = TemplateFill;

// Each name is sealed by itself, so the commas between them remain plain text. An empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : ", ") + F::Sealed(name);
    return joined;
}

} // namespace

void SoccerPersonaEngine::Init() {
    personaData = std::make_shared<const PersonaData>(
        SportTextContent::Load<PersonaData>(PersonaData::RESOURCE_PATH, SoccerTextContent::PERSONA_PATH));
}

void SoccerPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                  const SoccerGameScore& gameScore,
                                                  const SoccerTeam& homeTeam, const SoccerTeam& visitorTeam,
                                                  bool isInPlayoffs, const std::string& coachTeamId,
                                                  int fanMessagesCount) {
    // The feed holds one game at a time, so the earlier posts go before anything is added.
    ClearMessages();
    // If the id matches neither team, the visitors are treated as the user's club, so the caller
    // should pass a game he takes part in.
    const bool homeIsCoach = homeTeam.Id == coachTeamId;
    const SoccerTeam& coachTeam = homeIsCoach ? homeTeam : visitorTeam;
    const SoccerTeam& otherTeam = homeIsCoach ? visitorTeam : homeTeam;
    // Equal winner and loser scores mean a draw. It has to be handled before the code below, which
    // would otherwise call the visitors the winner, as homeWon is false for a draw.
    if (gameScore.GetWinnerScore() == gameScore.GetLoserScore()) {
        AddTiedGameSummary(*personaData, F::FullNameLower(homeTeam), F::FullNameLower(visitorTeam),
                           gameScore.GetWinnerScore(), gameScore.GetLoserScore());
        SaveMessages();
        return;
    }
    const bool homeWon = gameScore.FinalHomeTeamScore > gameScore.FinalVisitorTeamScore;
    const SoccerTeam& winner = homeWon ? homeTeam : visitorTeam;
    const SoccerTeam& loser = homeWon ? visitorTeam : homeTeam;
    const bool isWin = winner.Id == coachTeamId;
    // Only samples suited to the user's result are kept. A sample flagged for both results can be
    // used after a win and after a defeat.
    std::vector<PersonaInterviewSample> fanSamples;
    std::copy_if(personaData->listMessagesFan.begin(), personaData->listMessagesFan.end(),
                 std::back_inserter(fanSamples), [isWin](const PersonaInterviewSample& sample) {
                     return isWin ? sample.fromWinner : sample.fromLoser;
                 });
    const auto playing = coachTeam.GetListPlayingPlayers();
    // The shared posting code takes players of the base type, so the pointers are copied into a
    // list of that type.
    const std::vector<std::shared_ptr<SportsPlayer>> lineup(playing.begin(), playing.end());
    for (int i = 0; i < fanMessagesCount; ++i) {
        AddFanMessage(fanSamples, *personaData, lineup, coachTeam, otherTeam);
        // With 3 fan posts, interviews follow the first and the third; with 5, the first, third
        // and fifth; with 2 there are none. The interview always gets winner and loser, whichever
        // of them is the user's club.
        if (fanMessagesCount >= INTERVIEWS_FROM_FAN_POSTS && i % 2 == 0)
            AddPersonaInterview(RandomJournalist(), personaData->listMessagesInterview, winner, loser);
    }
    AddEndSummaryForGame(stringProvider, *personaData, winner.getTeamCompleteName(true),
                         loser.getTeamCompleteName(true), gameScore.GetWinnerScore(),
                         gameScore.GetLoserScore(), isInPlayoffs);
    // The club's post takes the team names in home and visitor order, unlike the summary above,
    // which goes by winner and loser.
    if (!isInPlayoffs)
        AddTeamMessageForGame(*personaData, coachTeam, homeTeam.Name, visitorTeam.Name, gameScore, isWin);
    SaveMessages();
}

void SoccerPersonaEngine::AddTiedGameSummary(const PersonaData& data, const std::string& homeTeamName,
                                             const std::string& visitorTeamName, int winnerScore,
                                             int loserScore) {
    // Sampling needs something to draw from, so the post is skipped if either list is empty.
    if (data.ListMessagesTiedGameEndSummary.empty() || data.listCommentators.empty()) return;
    const auto sample = ListExtensions::Sample(data.ListMessagesTiedGameEndSummary);
    const auto commentator = ListExtensions::Sample(data.listCommentators);
    // The score is the same on both sides, such as 1-1, so the order of the two numbers does not
    // matter.
    const auto text = F::Replace(sample.message,
                                 {{"HOMETEAM", homeTeamName},
                                  {"VISITORTEAM", visitorTeamName},
                                  {"SCORE", std::to_string(winnerScore) + "-" + std::to_string(loserScore)}});
    Post(commentator.id, commentator.name, text, false, SUMMARY_PRIORITY, std::nullopt, true);
}

void SoccerPersonaEngine::AddSoccerTradeMessage(const SportsTeam& sendingTeam,
                                                const SportsTeam& receivingTeam,
                                                const std::vector<std::string>& listSentPlayers,
                                                double money) {
    if (personaData->listTradeMessages.empty()) return;
    // TEAM2 is listed ahead of TEAM because the shorter token is part of the longer one. TEAM is
    // the sender, TEAM2 the receiver, and a sum of 12.5 is shown as 12.5.
    const auto text = F::Replace(ListExtensions::Sample(personaData->listTradeMessages),
                                 {{"COACH_PLAYERS", Joined(listSentPlayers)},
                                  {"TEAM2", TeamCompleteName(receivingTeam, true)},
                                  {"TEAM", TeamCompleteName(sendingTeam, true)},
                                  {"MONEY", StringExtensions::Format("{0:0.0}", money)}});
    AddGenericMessage(RandomJournalist(), text, true, 0, std::nullopt);
}

} // namespace xb

/*
 * Turns message templates into feed posts about games, awards and contests, and sends the award
 * texts as letters too. The usual path is to choose a template, fill its tokens with names or
 * player links, fix the gender words where needed and hand the text to Post or AddGenericMessage.
 * Both kinds of interview meet in Interview, which drops samples whose pitcher cannot be found
 * before it draws one. The awards meet in AddTwoPlayersAward. GenerateMessagesForGame clears the
 * messages first and saves them last, while the other methods here add messages without saving.
 * Some tokens contain others, so the order of replacement matters.
 */
#include "sports/baseball/BaseballPersonaEngine.h"

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "text/IPostmanEngine.h"
#include "text/QuilloSamplePicker.h"

#include <algorithm>

namespace xb {
namespace {

std::string PersonaLink(const SportsPlayer& player) {
    return BaseProceduralTextEngine::MakePlayerLink(player, true);
}

std::string LowerName(const SportsTeam& team) {
    return BasePersonaEngine::TeamCompleteName(team, true);
}

// The words of a speaker the sample names no player for.
struct TeamVoice {
    // ReplaceGenderTexts is given this struct in place of a player when no player was found, so
    // these method names have to match the ones it asks a player for.
    std::string GetGenderArticle() const { return isFemale ? "she" : "he"; }
    std::string GetGenderOwning() const { return isFemale ? "her" : "his"; }
    std::string GetGenderQualifier() const { return isFemale ? "her" : "him"; }
    bool isFemale = false;
};

// Takes the gender of the whole team from its first batter. A team without batters, or one that is
// not a baseball team, gets the male words.
TeamVoice VoiceOf(const SportsTeam& team) {
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    const bool isFemale =
        baseballTeam && !baseballTeam->listBatters.empty() && baseballTeam->listBatters.front()->IsFemale();
    return TeamVoice{isFemale};
}

// Removes exactly these four spellings; other tags stay in the text.
std::string WithoutEmphasis(std::string text) {
    for (const char* tag : {"<i>", "</i>", "<b>", "</b>"})
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), tag, "");
    return text;
}

} // namespace

// Gives null for a team of another sport. The draw is made from the batting lineup, not from the
// full list of batters.
std::shared_ptr<BaseballBatter> BaseballPersonaEngine::getRandomBatter(const SportsTeam& team) {
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    return baseballTeam ? ListExtensions::Sample(baseballTeam->BattingLineup()) : nullptr;
}

// Finds the pitcher by way of the opponent's results, since those record whom the hitters faced.
// Gives null when the results are missing, the first entry is empty or the pitcher is no longer on
// the team's list, so callers have to test the result.
std::shared_ptr<BaseballPitcher> BaseballPersonaEngine::GameStarter(const BaseballGameScore& game,
                                                                    const SportsTeam& team) {
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    // The home team's starter is looked up in the visitors' results and the other way round. An Id
    // that is not the home team's is treated as the visitor's, so the team must be one of the two
    // that played.
    const auto& sides = team.Id == game.homeTeamId ? game.VisitorHitResults : game.HomeHitResults;
    if (!baseballTeam || !sides) return nullptr;
    // The other side's first entry names the pitcher who started against it.
    const auto first = sides->find(1);
    if (first == sides->end() || first->second.empty()) return nullptr;
    const std::string_view starterId = first->second.front().hitterId();
    for (const auto& pitcher : baseballTeam->listPitchers)
        if (pitcher && pitcher->Id == starterId) return pitcher;
    return nullptr;
}

// Turns a sample's condition into the player who fills its token. A pitcher can be named only with
// a game at hand; the first three conditions share a random batter from the lineup, and unknown
// conditions give null.
std::shared_ptr<BaseballPlayer> BaseballPersonaEngine::PlayerForCondition(int condition, const SportsTeam& team,
                                                                          const BaseballGameScore* game) {
    switch (condition) {
    case PersonaSample::PERSONA_CONDITION_NONE:
    case PersonaSample::PERSONA_CONDITION_BATTER:
    case PersonaSample::PERSONA_CONDITION_COACH:
        return getRandomBatter(team);
    case PersonaSample::PERSONA_CONDITION_PITCHER:
        return game ? GameStarter(*game, team) : nullptr;
    default:
        return nullptr;
    }
}

// Builds the feed for one finished game from the coach's point of view. Fan posts and interviews
// alternate, then come the summary and, outside the playoffs, the team's own message.
void BaseballPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                    const BaseballGameScore& gameScore,
                                                    const BaseballTeam& homeTeam,
                                                    const BaseballTeam& visitorTeam, bool isPlayoffs,
                                                    const std::string& coachTeamId, int fanMessagesCount) {
    // Starts a fresh set of messages, which SaveMessages stores at the end. An early return
    // between the two would leave the set unsaved.
    ClearMessages();
    const bool homeWon = gameScore.homeTeamScore > gameScore.visitorTeamScore;
    const BaseballTeam& winner = homeWon ? homeTeam : visitorTeam;
    const BaseballTeam& loser = homeWon ? visitorTeam : homeTeam;
    const bool isWin = winner.Id == coachTeamId;
    std::vector<PersonaInterviewSample> fanSamples;
    // Fans react to the coach's result, so the samples are filtered once before the loop: after a
    // win those marked fromWinner, after a loss those marked fromLoser.
    std::copy_if(personaData->listMessagesFan.begin(), personaData->listMessagesFan.end(),
                 std::back_inserter(fanSamples), [isWin](const PersonaInterviewSample& sample) {
                     return isWin ? sample.fromWinner : sample.fromLoser;
                 });
    // An Id that is not the home team's selects the visitor, so coachTeamId has to belong to one
    // of the two teams.
    const BaseballTeam& coachTeam = homeTeam.Id == coachTeamId ? homeTeam : visitorTeam;
    const BaseballTeam& opponent = homeTeam.Id == coachTeamId ? visitorTeam : homeTeam;
    const auto batters = coachTeam.BattingLineup();
    // A vector of batter pointers does not convert to a vector of base class pointers, so the
    // lineup is copied. The copies share ownership of the same players.
    const std::vector<std::shared_ptr<SportsPlayer>> lineup(batters.begin(), batters.end());
    for (int i = 0; i < fanMessagesCount; ++i) {
        AddFanMessage(fanSamples, *personaData, lineup, coachTeam, opponent);
        // Interviews follow the fan posts with an even index, and just when more than two fan
        // posts are wanted. A count of 5 adds three interviews, at 0, 2 and 4; a count of 3 adds
        // two; a count of 2 adds none.
        if (fanMessagesCount > 2 && i % 2 == 0)
            AddGameInterview(RandomJournalist(), personaData->listMessagesInterview, gameScore, winner, loser);
    }
    AddEndSummaryForGame(stringProvider, *personaData, "the " + winner.City + " " + winner.Name,
                         "the " + loser.City + " " + loser.Name, gameScore.WinnerScore(),
                         gameScore.LoserScore(), isPlayoffs);
    if (!isPlayoffs)
        AddTeamMessageForGame(*personaData, coachTeam, homeTeam.Name, visitorTeam.Name, gameScore, isWin);
    SaveMessages();
}

void BaseballPersonaEngine::AddPersonaInterview(const PersonaCommentator& interviewer,
                                                const std::vector<PersonaInterviewSample>& listSamples,
                                                const SportsTeam& winnerTeam, const SportsTeam& loserTeam) {
    // No game is passed, so samples that need a pitcher on either side are filtered out in
    // Interview.
    Interview(interviewer, listSamples, winnerTeam, loserTeam, nullptr);
}

void BaseballPersonaEngine::AddGameInterview(const PersonaCommentator& interviewer,
                                             const std::vector<PersonaInterviewSample>& listSamples,
                                             const BaseballGameScore& game, const SportsTeam& winnerTeam,
                                             const SportsTeam& loserTeam) {
    Interview(interviewer, listSamples, winnerTeam, loserTeam, &game);
}

// Works in two passes. The first collects the samples that fit the teams and the game, the second
// draws one of them and fills it in. Filtering before the draw means that a sample which cannot be
// filled does not use up the interview; nothing is posted when none fits.
void BaseballPersonaEngine::Interview(const PersonaCommentator& interviewer,
                                      const std::vector<PersonaInterviewSample>& listSamples,
                                      const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                      const BaseballGameScore* game) {
    // The winners talk about a teammate only when the sample says so; the losers always about a winner.
    const auto sides = [&](const PersonaInterviewSample& sample) {
        const SportsTeam& speaking = sample.fromWinner ? winnerTeam : loserTeam;
        const SportsTeam& second = sample.fromWinner && !sample.fromTeammate ? loserTeam : winnerTeam;
        // The pair type is written out so that it holds references. A deduced pair would hold
        // SportsTeam values, without the BaseballTeam part that GameStarter casts to.
        return std::pair<const SportsTeam&, const SportsTeam&>(speaking, second);
    };
    // Uses the same lookup as PlayerForCondition, so a sample that passes here will find its
    // pitcher again when the text is filled.
    const auto hasPitcher = [game](int condition, const SportsTeam& team) {
        return condition != PersonaSample::PERSONA_CONDITION_PITCHER || (game && GameStarter(*game, team));
    };
    // Holds pointers into listSamples, which must stay unchanged until the chosen sample has been
    // used.
    std::vector<const PersonaInterviewSample*> fitting;
    for (const auto& sample : listSamples) {
        const auto [speaking, second] = sides(sample);
        if (!hasPitcher(sample.condition, speaking) || !hasPitcher(sample.condition2, second)) continue;
        QuilloSamplePicker::Facts facts;
        // The facts describe the speaking team's starter and are gathered just for samples whose
        // first condition is a pitcher. A pitcher in the second condition adds none.
        if (game && sample.condition == PersonaSample::PERSONA_CONDITION_PITCHER) {
            const int performance = BaseballQuilloEngine::GetPitcherPerformance(game->GetGameScoreForPitcher(speaking));
            // A performance of 70 or more is a strong outing and 50 or less a poor one. Values
            // from 51 to 69, such as 60, set neither fact.
            if (performance >= 70) facts.insert(STRONG_OUTING);
            if (performance <= 50) facts.insert(POOR_OUTING);
        }
        if (QuilloSamplePicker::Holds(sample, facts)) fitting.push_back(&sample);
    }
    if (fitting.empty()) return;
    const PersonaInterviewSample& sample = *ListExtensions::Sample(fitting);
    const auto [speaking, secondTeam] = sides(sample);
    // This is the opponent of the speaking team and can differ from secondTeam. When a winner
    // talks about a teammate, secondTeam is his own team, but TEAM2 must still name the losers.
    const SportsTeam& other = sample.fromWinner ? loserTeam : winnerTeam;
    const auto player = PlayerForCondition(sample.condition, speaking, game);
    const auto secondPlayer = PlayerForCondition(sample.condition2, secondTeam, game);
    std::string text = sample.message;
    // PLAYER2 has to be replaced before PLAYER, which it contains. The other way round, a player
    // called Lee would turn PLAYER2 into "Lee2".
    if (secondPlayer)
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER2",
                                                      OutsideText::Seal(secondPlayer->Name));
    if (player)
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER",
                                                      OutsideText::Seal(player->Name));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH",
                                                  OutsideText::Seal(speaking.CoachName));
    // The same rule holds here: TEAM2 goes before TEAM, or its digit would be left behind a team
    // name.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2", LowerName(other));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", LowerName(speaking));
    // The capital is set after filling, because a text that opens with a team token now starts
    // with the name in its lower form.
    text = StringExtensions::UcFirst(text);
    // The gender words follow the first player when there is one. Otherwise they come from the
    // speaking team's voice.
    text = player ? ReplaceGenderTexts(text, *player) : ReplaceGenderTexts(text, VoiceOf(speaking));
    Post(interviewer.id, interviewer.name, text, false, 0, std::nullopt, false);
}

// Posts a preview of a game in the name of one commentator, who may mention a second one. The
// playoffs have their own templates.
void BaseballPersonaEngine::AddStartingSummaryForGame(const PersonaData& data, const SportsTeam& firstTeam,
                                                      const SportsTeam& secondTeam, bool isPlayoffs,
                                                      const std::string& gameScoreId,
                                                      const std::vector<std::string>& conferences) {
    const auto& templates = isPlayoffs ? data.listMessagesPlayoffsSummary : data.listMessagesSummary;
    if (templates.empty() || data.listCommentators.empty()) return;
    const PersonaSummarySample sample = ListExtensions::Sample(templates);
    const PersonaCommentator commentator = ListExtensions::Sample(data.listCommentators);
    // The partner must have a different id from the one who posts. With a single commentator the
    // list stays empty and no summary is posted.
    std::vector<PersonaCommentator> others;
    std::copy_if(data.listCommentators.begin(), data.listCommentators.end(), std::back_inserter(others),
                 [&](const PersonaCommentator& c) { return c.id != commentator.id; });
    if (others.empty()) return;
    const PersonaCommentator partner = ListExtensions::Sample(others);
    const auto conference = [&](const SportsTeam& team) {
        // An index outside the list yields empty text instead of reading past the end, and the
        // token disappears. With two conferences, 0 and 1 are named while 2 and -1 are not.
        const bool known =
            team.Conference >= 0 && static_cast<std::size_t>(team.Conference) < conferences.size();
        return known ? OutsideText::Seal(conferences[static_cast<std::size_t>(team.Conference)])
                     : std::string();
    };
    std::string text = BaseProceduralTextEngine::ReplaceEvery(sample.message, "{0}", LowerName(firstTeam));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "{1}", LowerName(secondTeam));
    // CONFERENCE2 contains CONFERENCE and so has to be replaced first.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "CONFERENCE2", conference(secondTeam));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "CONFERENCE", conference(firstTeam));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COMMENTATOR2",
                                                  OutsideText::Seal(partner.name));
    Post(commentator.id, commentator.name, StringExtensions::UcFirst(text), false, 0, gameScoreId, false);
}

void BaseballPersonaEngine::AddArbitraryFanMessage(const std::string& message) {
    AddGenericMessage(ListExtensions::Sample(personaData->listFans), message, true, 0, PersonaSample::FAN_ID);
}

// Serves the weekly, monthly and yearly awards, and also the closer's award with its single
// player. The caller supplies tokens that match its templates; an empty template list means
// neither a post nor a letter.
void BaseballPersonaEngine::AddTwoPlayersAward(const IStringProvider& context,
                                               const std::vector<std::string>& templates,
                                               TemplateFill::Tokens tokens, const std::string& subjectKey,
                                               bool isNews, IPostmanEngine& postmanEngine) {
    if (templates.empty()) return;
    // The template is drawn once and the filled text kept, so the feed post and the letter say the
    // same thing.
    const std::string text = TemplateFill::Replace(ListExtensions::Sample(templates), tokens);
    AddGenericMessage(RandomJournalist(), text, true, 0, std::nullopt);
    postmanEngine.SendGenericMessage(context.GetString(REWARD_SENDER_KEY), context.GetString(subjectKey),
                                     text, std::nullopt, isNews);
}

void BaseballPersonaEngine::AddPlayersOfTheWeekMessage(const IStringProvider& context,
                                                       const TeamAndBatter& batterOfTheWeek,
                                                       const TeamAndPitcher& pitcherOfTheWeek,
                                                       IPostmanEngine& postmanEngine) {
    // Differs from the monthly version below just in the template list and the subject key.
    AddPlayersOfPeriod(context, personaData->listPlayersWeekMessages, batterOfTheWeek, pitcherOfTheWeek,
                       WEEK_SUBJECT_KEY, postmanEngine);
}

void BaseballPersonaEngine::AddPlayersOfTheMonthMessage(const IStringProvider& context,
                                                        const TeamAndBatter& batterOfTheMonth,
                                                        const TeamAndPitcher& pitcherOfTheMonth,
                                                        IPostmanEngine& postmanEngine) {
    AddPlayersOfPeriod(context, personaData->listPlayersMonthMessages, batterOfTheMonth, pitcherOfTheMonth,
                       MONTH_SUBJECT_KEY, postmanEngine);
}

void BaseballPersonaEngine::AddPlayersOfPeriod(const IStringProvider& context,
                                               const std::vector<std::string>& templates,
                                               const TeamAndBatter& batter, const TeamAndPitcher& pitcher,
                                               const std::string& subjectKey, IPostmanEngine& postmanEngine) {
    // The four pointers are dereferenced while the tokens are built. If either player or either
    // team is missing, the whole award is dropped, since the text names both players.
    if (!batter.Item1 || !batter.Item2 || !pitcher.Item1 || !pitcher.Item2) return;
    // In these templates TEAM is the batter's team and TEAM2 the pitcher's. The letter is marked
    // as news, unlike those for the yearly awards.
    AddTwoPlayersAward(context, templates,
                       {{"BATTER", PersonaLink(*batter.Item2)},
                        {"PITCHER", PersonaLink(*pitcher.Item2)},
                        {"TEAM2", LowerName(*pitcher.Item1)},
                        {"TEAM", LowerName(*batter.Item1)}},
                       subjectKey, true, postmanEngine);
}

// Makes up to two separate announcements, one for the batter and pitcher pair and one for the
// closer. A gap in the pair does not hold back the closer's award, and a missing closer does not
// hold back the pair's.
void BaseballPersonaEngine::AddMvpMessage(const IStringProvider& context, const TeamAndPlayer& batterMvp,
                                          const TeamAndPlayer& mvpPitcher, const TeamAndPlayer& closerPitcher,
                                          IPostmanEngine& postmanEngine) {
    AddBatterAndPitcherOfYear(context, personaData->listMvpMessages, batterMvp, mvpPitcher, MVP_SUBJECT_KEY,
                              postmanEngine);
    if (closerPitcher.first && closerPitcher.second)
        AddTwoPlayersAward(
            context, personaData->listCloserPitcherMessages,
            {{"PLAYER", PersonaLink(*closerPitcher.second)}, {"TEAM", LowerName(*closerPitcher.first)}},
            CLOSER_SUBJECT_KEY, false, postmanEngine);
}

void BaseballPersonaEngine::AddRookieOfTheYearMessage(const IStringProvider& context,
                                                      const TeamAndPlayer& batterTuple,
                                                      const TeamAndPlayer& pitcherTuple,
                                                      IPostmanEngine& postmanEngine) {
    AddBatterAndPitcherOfYear(context, personaData->listRookiePlayerYearMessages, batterTuple, pitcherTuple,
                              ROOKIE_SUBJECT_KEY, postmanEngine);
}

// Shared by the most valuable player and rookie awards.
void BaseballPersonaEngine::AddBatterAndPitcherOfYear(const IStringProvider& context,
                                                      const std::vector<std::string>& templates,
                                                      const TeamAndPlayer& batter, const TeamAndPlayer& pitcher,
                                                      const std::string& subjectKey,
                                                      IPostmanEngine& postmanEngine) {
    // As with the shorter periods, one missing player or team drops the award for both.
    if (!batter.first || !batter.second || !pitcher.first || !pitcher.second) return;
    // The pitcher's team goes under PTEAM here, not TEAM2 as in the weekly and monthly templates,
    // so templates cannot be moved between the two groups unchanged.
    AddTwoPlayersAward(context, templates,
                       {{"PITCHER", PersonaLink(*pitcher.second)},
                        {"PTEAM", LowerName(*pitcher.first)},
                        {"BATTER", PersonaLink(*batter.second)},
                        {"TEAM", LowerName(*batter.first)}},
                       subjectKey, false, postmanEngine);
}

// Names two contestants and the winner in one post and sends no letter. The winner is a separate
// argument and is not compared with the other two.
void BaseballPersonaEngine::AddContestMessage(const std::vector<std::string>& templates,
                                              const SportsPlayer& first, const SportsPlayer& second,
                                              const SportsPlayer& winner, const SportsTeam& winnerTeam) {
    if (templates.empty()) return;
    std::string text = TemplateFill::Replace(ListExtensions::Sample(templates),
                                             {{"PLAYER1", PersonaLink(first)},
                                              {"PLAYER2", PersonaLink(second)},
                                              {"WINNER", PersonaLink(winner)},
                                              {"WTEAM", TeamCompleteName(winnerTeam, false)}});
    // The gender words follow the winner, so a template should use them for the winner and not for
    // the contestants.
    AddGenericMessage(RandomJournalist(), ReplaceGenderTexts(text, winner), true, 0, std::nullopt);
}

void BaseballPersonaEngine::AddPowerContestMessage(
    const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates, const BaseballBatter& winner,
    const BaseballTeam& winnerTeam) {
    // The text names the first two candidates, so both must exist. Further candidates are ignored,
    // which makes the order of the list matter.
    if (listCandidates.size() < 2) return;
    AddContestMessage(personaData->ListPowerContestMessages, *listCandidates[0], *listCandidates[1], winner,
                      winnerTeam);
}

void BaseballPersonaEngine::AddPitchingContestMessage(
    const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates, const BaseballPitcher& winner,
    const BaseballTeam& winnerTeam) {
    // The same minimum as for the power contest, since entries 0 and 1 are read below.
    if (listCandidates.size() < 2) return;
    AddContestMessage(personaData->ListPitchingContestMessages, *listCandidates[0], *listCandidates[1],
                      winner, winnerTeam);
}

void BaseballPersonaEngine::AddQuilloInterviewMessage(const PersonaCommentator& commentator,
                                                      const std::string& wholeInterviewText) {
    // Keeps the text before the first full stop, without the stop: "Great game. We hit well."
    // becomes "Great game". When there is no full stop, find returns npos and substr keeps the
    // whole text.
    const std::string sentence = wholeInterviewText.substr(0, wholeInterviewText.find('.'));
    // The cut can separate an opening emphasis tag from its closing one. Removing the tags
    // afterwards leaves no unclosed tag in the post.
    AddGenericMessage(commentator, WithoutEmphasis(sentence), true, 0, std::nullopt);
}

} // namespace xb

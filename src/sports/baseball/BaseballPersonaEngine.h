#pragma once
// The social feed of a baseball save: the posts after a game the user played
// on screen (fan posts, interviews, the summary and the team's own post), the
// season's award posts, each repeated as an inbox letter where the league
// announces it, the power and pitching contests, the starting summary of a
// game, and a sentence of a game article's interview.

#include "model/Pair.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "text/BasePersonaEngine.h"
#include "text/TemplateFill.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class BaseballPersonaEngine : public BasePersonaEngine {
public:
    using TeamAndBatter = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballBatter>>;
    using TeamAndPitcher = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballPitcher>>;
    using TeamAndPlayer = std::pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballPlayer>>;

    static inline const std::string WEEK_SUBJECT_KEY = "players_title_week";
    static inline const std::string MONTH_SUBJECT_KEY = "players_title_month";
    static inline const std::string ROOKIE_SUBJECT_KEY = "rookie_year_election";
    static inline const std::string MVP_SUBJECT_KEY = "season_mvp_election";
    static inline const std::string CLOSER_SUBJECT_KEY = "season_closer_election";

    using BasePersonaEngine::AddMvpMessage;
    using BasePersonaEngine::BasePersonaEngine;

    // What a starter's line of the game bears out for his words: the recap's
    // buckets of 70 and more, and of 50 and less.
    static inline const std::string STRONG_OUTING = "StrongOuting";
    static inline const std::string POOR_OUTING = "PoorOuting";

    // Replaces the feed with the posts of the user's game and saves it: one fan
    // post each (an interview of the game after every other one when there are
    // more than two), the summary, and outside the playoffs the team's post.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const BaseballGameScore& gameScore,
                                 const BaseballTeam& homeTeam, const BaseballTeam& visitorTeam,
                                 bool isPlayoffs, const std::string& coachTeamId, int fanMessagesCount);
    // A sample spoken by the winner's or the loser's side; not saved. Without
    // a game no pitcher of it can speak or be spoken of, so no sample naming
    // one is drawn.
    void AddPersonaInterview(const PersonaCommentator& interviewer,
                             const std::vector<PersonaInterviewSample>& listSamples,
                             const SportsTeam& winnerTeam, const SportsTeam& loserTeam) override;
    // The same after `game`: a pitcher it names is his side's starter of the
    // game, and a speaking pitcher's words are those his line bears out.
    void AddGameInterview(const PersonaCommentator& interviewer,
                          const std::vector<PersonaInterviewSample>& listSamples, const BaseballGameScore& game,
                          const SportsTeam& winnerTeam, const SportsTeam& loserTeam);
    // The team's starter of the game, or none.
    static std::shared_ptr<BaseballPitcher> GameStarter(const BaseballGameScore& game, const SportsTeam& team);
    // Two commentators set up the game: the first posts, naming the second; not saved.
    void AddStartingSummaryForGame(const PersonaData& personaData, const SportsTeam& firstTeam,
                                   const SportsTeam& secondTeam, bool isPlayoffs,
                                   const std::string& gameScoreId,
                                   const std::vector<std::string>& conferences) override;
    // A finished fan text, posted and saved.
    void AddArbitraryFanMessage(const std::string& message) override;

    void AddPlayersOfTheWeekMessage(const IStringProvider& context, const TeamAndBatter& batterOfTheWeek,
                                    const TeamAndPitcher& pitcherOfTheWeek, IPostmanEngine& postmanEngine);
    void AddPlayersOfTheMonthMessage(const IStringProvider& context, const TeamAndBatter& batterOfTheMonth,
                                     const TeamAndPitcher& pitcherOfTheMonth, IPostmanEngine& postmanEngine);
    // The MVP post and letter, then the closer's.
    void AddMvpMessage(const IStringProvider& context, const TeamAndPlayer& batterMvp,
                       const TeamAndPlayer& mvpPitcher, const TeamAndPlayer& closerPitcher,
                       IPostmanEngine& postmanEngine);
    void AddRookieOfTheYearMessage(const IStringProvider& context, const TeamAndPlayer& batterTuple,
                                   const TeamAndPlayer& pitcherTuple, IPostmanEngine& postmanEngine);
    // The first two candidates and the winner; nothing with fewer than two candidates.
    void AddPowerContestMessage(const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates,
                                const BaseballBatter& winner, const BaseballTeam& winnerTeam);
    void AddPitchingContestMessage(const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates,
                                   const BaseballPitcher& winner, const BaseballTeam& winnerTeam);
    // The first sentence of the quote, without bold or italics; player links stay.
    void AddQuilloInterviewMessage(const PersonaCommentator& commentator,
                                   const std::string& wholeInterviewText);

private:
    // A batter of the team's batting order, drawn at random.
    static std::shared_ptr<BaseballBatter> getRandomBatter(const SportsTeam& team);
    // The player a sample's condition names on that team, or none; a pitcher
    // only of a game.
    static std::shared_ptr<BaseballPlayer> PlayerForCondition(int condition, const SportsTeam& team,
                                                              const BaseballGameScore* game);
    void Interview(const PersonaCommentator& interviewer, const std::vector<PersonaInterviewSample>& listSamples,
                   const SportsTeam& winnerTeam, const SportsTeam& loserTeam, const BaseballGameScore* game);
    // Posts a two-player award by a journalist and repeats it as a league letter.
    void AddTwoPlayersAward(const IStringProvider& context, const std::vector<std::string>& templates,
                            TemplateFill::Tokens tokens, const std::string& subjectKey, bool isNews,
                            IPostmanEngine& postmanEngine);
    // The week's or month's batter and pitcher, as news; nothing when one is missing.
    void AddPlayersOfPeriod(const IStringProvider& context, const std::vector<std::string>& templates,
                            const TeamAndBatter& batter, const TeamAndPitcher& pitcher,
                            const std::string& subjectKey, IPostmanEngine& postmanEngine);
    // A season award's batter and pitcher; nothing when one is missing.
    void AddBatterAndPitcherOfYear(const IStringProvider& context, const std::vector<std::string>& templates,
                                   const TeamAndPlayer& batter, const TeamAndPlayer& pitcher,
                                   const std::string& subjectKey, IPostmanEngine& postmanEngine);
    void AddContestMessage(const std::vector<std::string>& templates, const SportsPlayer& first,
                           const SportsPlayer& second, const SportsPlayer& winner,
                           const SportsTeam& winnerTeam);
};

} // namespace xb

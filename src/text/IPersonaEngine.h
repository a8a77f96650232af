/*
 * Sets the contract through which callers post to the feed, read it back and look up its authors.
 * Everything but the destructor is pure virtual, so an implementation must supply all of it. A
 * post method gets the teams, players or scores it writes about as arguments, and most return
 * nothing, so their result shows up through GetListMessages. PersonaFlavorData is handed over once
 * through InitFlavorData, while the game posts that need PersonaData receive it with each call.
 */
#pragma once
// The social feed of the current save slot: a short stored list of posts by
// commentators, journalists, fans and teams.
//
// Parameters that carry a name (players, teams, coaches, scouts, universities,
// quotes and anything the user typed) take the plain name: the feed seals it,
// so it shows as written. Parameters named content or message take template
// text, which the feed expands.

#include "model/GameScore.h"
#include "model/IStringProvider.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "text/PersonaData.h"
#include "text/PersonaFlavorData.h"
#include "text/PersonaMessage.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

// A forward declaration is enough here, since the mail engine appears only as a reference; code
// that calls it needs the full type.
class IPostmanEngine;

class IPersonaEngine {
public:
    using Nickname = std::pair<PersonaNickname, PersonaNicknameCategory>;

    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IPersonaEngine() = default;

    virtual void Init() = 0;
    // The shared pointer to const lets an implementation keep the data without copying it, and
    // without being able to change it.
    virtual void InitFlavorData(std::shared_ptr<const PersonaFlavorData> flavorData) = 0;
    // Empties the feed in memory only.
    virtual void ClearMessages() = 0;
    // A copy of the feed, oldest first.
    virtual std::vector<PersonaMessage> GetListMessages() = 0;
    // The author argument picks the overload and with it the meaning of the last id: a game
    // score's after a commentator, a fan's after a plain name. A name spliced into the content is
    // expanded with it as template text, whereas a name parameter is sealed.
    virtual PersonaMessage AddGenericMessage(const PersonaCommentator& commentator,
                                             const std::string& content, bool shouldSave, int priority,
                                             const std::optional<std::string>& gameScoreId) = 0;
    // The author id is `fanId`, or the name itself without one.
    virtual PersonaMessage AddGenericMessage(const std::string& fanName, const std::string& content,
                                             bool shouldSave, int priority,
                                             const std::optional<std::string>& fanId) = 0;
    // The user's own poll: its text and options show as typed.
    virtual PersonaMessage AddPollMessage(const SportsTeam& coachTeam, const std::string& text,
                                          const std::string& choice1, const std::string& choice2) = 0;
    virtual void CreateNewSeasonMessage() = 0;
    virtual void CreateOffseasonMessage() = 0;
    virtual void AddEndOffseasonMessages() = 0;
    // Uses up the sample it posts, so one batch never repeats a sample.
    virtual void AddFanMessage(std::vector<PersonaInterviewSample>& listMessagesFan,
                               const PersonaData& personaData,
                               const std::vector<std::shared_ptr<SportsPlayer>>& lineup,
                               const SportsTeam& playerTeam, const SportsTeam& noPlayerTeam) = 0;
    // The samples are const here, unlike those of AddFanMessage, so none is used up and two calls
    // with the same list can repeat one.
    virtual void AddPersonaInterview(const PersonaCommentator& interviewer,
                                     const std::vector<PersonaInterviewSample>& listSamples,
                                     const SportsTeam& winnerTeam, const SportsTeam& loserTeam) = 0;
    // Names and scores go by result, not by venue: a home team that lost 3 to 5 is passed as the
    // loser, with winnerScore 5 and loserScore 3.
    virtual void AddEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& personaData,
                                      const std::string& winnerTeamName, const std::string& loserTeamName,
                                      int winnerScore, int loserScore, bool isPlayoffs) = 0;
    // The game id is a plain string, not an optional as in AddGenericMessage, so the caller needs
    // it before the game's first post.
    virtual void AddStartingSummaryForGame(const PersonaData& personaData, const SportsTeam& firstTeam,
                                           const SportsTeam& secondTeam, bool isPlayoffs,
                                           const std::string& gameScoreId,
                                           const std::vector<std::string>& conferences) = 0;
    // Here the two names go by venue, and isWin carries the result. Both are strings, so the
    // compiler does not notice a swap.
    virtual void AddTeamMessageForGame(const PersonaData& personaData, const SportsTeam& playerTeam,
                                       const std::string& homeTeamName, const std::string& awayTeamName,
                                       const GameScore& gameScore, bool isWin) = 0;
    // The first list goes with coachTeam and the second with secondTeam; they share a type, so a
    // swapped pair still compiles.
    virtual void AddTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                                 const std::vector<std::string>& listCoachTeamSelectedPlayers,
                                 const std::vector<std::string>& listSecondTeamSelectedPlayers) = 0;
    // Has no priority or save flag, unlike AddGenericMessage, so both are left to the
    // implementation.
    virtual void AddDraftMessage(const PersonaCommentator& commentator, const std::string& content) = 0;
    // Takes no author, so which fan speaks is left to the implementation.
    virtual void AddArbitraryFanMessage(const std::string& message) = 0;
    virtual void AddInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void AddWorldCupChampionMessage(const SportsTeam& team) = 0;
    virtual void AddTradeRumorMessage(const SportsPlayer& player, const SportsTeam& team,
                                      const SportsTeam& secondTeam) = 0;
    virtual void AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    // Has the same parameters as the international variant below, so a call to the wrong one still
    // compiles.
    virtual void AddScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam& team,
                                         const std::string& scoutName) = 0;
    virtual void AddInternationalScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam& team,
                                                      const std::string& scoutName) = 0;
    virtual void AddCoachHiredMessage(const SportsTeam& team, const std::string& coachName) = 0;
    virtual void AddMinorCoachHiredMessage(const SportsTeam& team, const std::string& coachName,
                                           const std::string& minorTeamName) = 0;
    virtual void AddSentToMinorsMessage(const SportsPlayer& player, const SportsTeam& team,
                                        const std::string& minorTeamName) = 0;
    // The quote is treated like a name and shows as written; template marks inside it are not
    // expanded.
    virtual void AddInterviewExtractMessage(const SportsTeam& team, const std::string& quote) = 0;
    virtual void AddRetiringPlayerMessages(const SportsTeam& coachTeam, const SportsPlayer& player) = 0;
    virtual void AddHofMessages(const SportsTeam& coachTeam, const SportsPlayer& player) = 0;
    virtual void AddAlumniCupOpeningMessage() = 0;
    // The mail engine comes as a non-const reference, so an implementation may send letters during
    // the call, and the caller must have one to pass.
    virtual void AddMipMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                               const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
    virtual void AddMyUniversityJoinMessage(const SportsTeam& coachTeam,
                                            const std::string& universityName) = 0;
    // Written before the university changes its coach, so `universityCoachName` is the one leaving.
    virtual void AddMyUniversityCoachFiredMessage(const SportsTeam& coachTeam,
                                                  const std::string& universityName,
                                                  const std::string& universityCoachName) = 0;
    // Gets the string provider and the mail engine with the call, as AddMipMessage does; Init
    // receives neither.
    virtual void AddFreshmanYearMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                        const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
    virtual void OnCareerWinsMilestoneReached(const SportsTeam& team, int wins) = 0;
    // Returns a commentator rather than an optional, so an implementation needs at least one to
    // give.
    virtual PersonaCommentator GetRandomReporter() = 0;
    virtual void CreateStadiumAwardsMessage(const std::string& articleId) = 0;
    // This lookup and the two after it can come back empty, so test the result before use. It is a
    // copy, so changing it does not change the engine's data.
    virtual std::optional<PersonaCommentator> GetCommentatorById(const std::string& id) = 0;
    virtual std::optional<PersonaCommentator> GetJournalistById(const std::string& id) = 0;
    virtual std::optional<PersonaCommentator> GetAnalystById(const std::string& id) = 0;
    virtual std::string GetMoundVisitMessage(const SportsPlayer& player) = 0;
    // When there is one, the nickname is in first and its category in second; an empty result must
    // be ruled out before reading either.
    virtual std::optional<Nickname> GetNicknameForPlayer(const SportsPlayer& player) = 0;
    // The result is a plain int, so callers and implementations must agree on its numbers without
    // help from the compiler.
    virtual int GetAdviceType(const SportsTeam& team, bool doesCoaching) = 0;
};

} // namespace xb

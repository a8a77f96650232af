#pragma once
// The social feed shared by every sport: keeps the newest MAX_PERSONA_MESSAGES
// posts of the save slot and writes each post from a random template of the
// packaged feed content. Each sport derives its own feed from it and adds its
// game posts.

#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IDataSaver;

class BasePersonaEngine : public BaseProceduralTextEngine, public IPersonaEngine {
public:
    static inline const std::string PREFS_PERSONA = "PREFS_PERSONA";
    static constexpr std::size_t MAX_PERSONA_MESSAGES = 24;
    // The sender of the letters that repeat an award post.
    static inline const std::string REWARD_SENDER_KEY = "brilmont_baseball_team";

    explicit BasePersonaEngine(std::shared_ptr<IDataSaver> dataSaver);

    // Reads the feed content; throws when the packaged file is missing or malformed.
    void Init() override;
    void InitFlavorData(std::shared_ptr<const PersonaFlavorData> flavorData) override;
    void ClearMessages() override;
    std::vector<PersonaMessage> GetListMessages() override;
    PersonaMessage AddGenericMessage(const PersonaCommentator& commentator, const std::string& content,
                                     bool shouldSave, int priority,
                                     const std::optional<std::string>& gameScoreId) override;
    PersonaMessage AddGenericMessage(const std::string& fanName, const std::string& content, bool shouldSave,
                                     int priority, const std::optional<std::string>& fanId) override;
    PersonaMessage AddPollMessage(const SportsTeam& coachTeam, const std::string& text,
                                  const std::string& choice1, const std::string& choice2) override;
    void CreateNewSeasonMessage() override;
    void CreateOffseasonMessage() override;
    void AddEndOffseasonMessages() override;
    void AddFanMessage(std::vector<PersonaInterviewSample>& listMessagesFan, const PersonaData& personaData,
                       const std::vector<std::shared_ptr<SportsPlayer>>& lineup, const SportsTeam& playerTeam,
                       const SportsTeam& noPlayerTeam) override;
    // Each sport writes its own interviews, starting summaries and fan posts.
    void AddPersonaInterview(const PersonaCommentator&, const std::vector<PersonaInterviewSample>&,
                             const SportsTeam&, const SportsTeam&) override {}
    void AddStartingSummaryForGame(const PersonaData&, const SportsTeam&, const SportsTeam&, bool,
                                   const std::string&, const std::vector<std::string>&) override {}
    void AddArbitraryFanMessage(const std::string&) override {}
    void AddEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& personaData,
                              const std::string& winnerTeamName, const std::string& loserTeamName,
                              int winnerScore, int loserScore, bool isPlayoffs) override;
    void AddTeamMessageForGame(const PersonaData& personaData, const SportsTeam& playerTeam,
                               const std::string& homeTeamName, const std::string& awayTeamName,
                               const GameScore& gameScore, bool isWin) override;
    void AddTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                         const std::vector<std::string>& listCoachTeamSelectedPlayers,
                         const std::vector<std::string>& listSecondTeamSelectedPlayers) override;
    void AddDraftMessage(const PersonaCommentator& commentator, const std::string& content) override;
    void AddInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void AddWorldCupChampionMessage(const SportsTeam& team) override;
    void AddTradeRumorMessage(const SportsPlayer& player, const SportsTeam& team,
                              const SportsTeam& secondTeam) override;
    void AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void AddScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam& team,
                                 const std::string& scoutName) override;
    void AddInternationalScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam& team,
                                              const std::string& scoutName) override;
    void AddCoachHiredMessage(const SportsTeam& team, const std::string& coachName) override;
    void AddMinorCoachHiredMessage(const SportsTeam& team, const std::string& coachName,
                                   const std::string& minorTeamName) override;
    void AddSentToMinorsMessage(const SportsPlayer& player, const SportsTeam& team,
                                const std::string& minorTeamName) override;
    void AddInterviewExtractMessage(const SportsTeam& team, const std::string& quote) override;
    void AddRetiringPlayerMessages(const SportsTeam& coachTeam, const SportsPlayer& player) override;
    void AddHofMessages(const SportsTeam& coachTeam, const SportsPlayer& player) override;
    void AddAlumniCupOpeningMessage() override;
    void AddMipMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                       const SportsTeam& team, IPostmanEngine& postmanEngine) override;
    void AddMyUniversityJoinMessage(const SportsTeam& coachTeam, const std::string& universityName) override;
    void AddMyUniversityCoachFiredMessage(const SportsTeam& coachTeam, const std::string& universityName,
                                          const std::string& universityCoachName) override;
    void AddFreshmanYearMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                const SportsTeam& team, IPostmanEngine& postmanEngine) override;
    void OnCareerWinsMilestoneReached(const SportsTeam& team, int wins) override;
    PersonaCommentator GetRandomReporter() override;
    void CreateStadiumAwardsMessage(const std::string&) override {}
    std::optional<PersonaCommentator> GetCommentatorById(const std::string& id) override;
    std::optional<PersonaCommentator> GetJournalistById(const std::string& id) override;
    std::optional<PersonaCommentator> GetAnalystById(const std::string&) override { return std::nullopt; }
    std::string GetMoundVisitMessage(const SportsPlayer& player) override;
    std::optional<Nickname> GetNicknameForPlayer(const SportsPlayer& player) override;
    int GetAdviceType(const SportsTeam&, bool) override { return 0; }

    void SaveMessages();

    // The award posts of the sports that name one player; each is repeated as a letter.
    void AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                   const SportsTeam& team, IPostmanEngine& postmanEngine);
    void AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                    const SportsTeam& team, IPostmanEngine& postmanEngine);
    void AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                       const SportsTeam& team, IPostmanEngine& postmanEngine);
    void AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                        const SportsTeam& team, IPostmanEngine& postmanEngine);
    void AddGenericRewardMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                 const SportsTeam& team, const std::vector<std::string>& listMessages,
                                 const std::string& subjectKey, IPostmanEngine& postmanEngine, bool isNews);
    void AddMessageFromTeamAndPlayer(const SportsTeam& coachTeam, const SportsPlayer& player,
                                     const std::vector<std::string>& listMessages);

    // "the City Name" (or "The City Name") with both names sealed, ready for a template.
    static std::string TeamCompleteName(const SportsTeam& team, bool startsWithLowerCase);
    // A sealed name in bold.
    static std::string BoldName(const std::string& name);

    // Empty content until Init.
    const PersonaData& GetPersonaData() const { return *personaData; }

protected:
    // Expands and stores a post. `capitalize` upper-cases the first letter of
    // the finished text, names included.
    PersonaMessage& Post(const std::string& authorId, const std::string& author, const std::string& content,
                         bool shouldSave, int priority, const std::optional<std::string>& gameScoreId,
                         bool capitalize);
    // A journalist's post of a random template; nothing without a template.
    void PostByJournalist(const std::vector<std::string>& templates);
    PersonaCommentator RandomJournalist() const;

    std::shared_ptr<const PersonaData> personaData;
    std::shared_ptr<const PersonaFlavorData> personaFlavorData;

private:
    // Reads the stored feed once per session before anything is added or
    // written, so the first post of a session never replaces the stored feed.
    void LoadStoredMessagesOnce();
    void LoadStoredMessages();

    std::shared_ptr<IDataSaver> dataSaver_;
    std::shared_ptr<std::vector<PersonaMessage>> listMessages;
    bool hasReadStoredFeed_ = false;
};

} // namespace xb

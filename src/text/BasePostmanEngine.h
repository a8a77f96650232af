/*
 * Declares the letter engine that a sport's own engine derives from, together with the tags,
 * tokens and helpers its letter writers share. A letter typically starts from Templates, is drawn
 * by PickTemplate, has its tokens filled, and enters the list through StoreLetter or
 * sendGenericMessage. The derived engine must set postmanData before templates are asked for, and
 * must implement GetPositionLetters. The letter list is private, but GetListAllMessages hands out
 * a reference to it, so code that edits the list that way has to call SaveMessages afterwards.
 */
#pragma once
// The inbox store every sport's letter writer builds on: the single path by
// which a letter enters the list, the views the screens read, read marks and
// deletion. At most MAX_MESSAGES letters are kept; each letter beyond that
// drops the oldest, inbox or news alike. Every change of the list is saved.
//
// Every letter topic shared by the sports is written from its template list,
// here or, for the list letters and the staff letters, by PostmanListLetters
// and PostmanStaffLetters; each sport loads the templates in its Init and
// writes the few letters of its own.

#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPostmanEngine.h"
#include "text/PostmanData.h"
#include "text/QuilloSamplePicker.h"
#include "text/TemplateFill.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

// A forward declaration is enough because the header only holds a shared pointer to it; the source
// file, which calls Load and Save, includes the full type.
class IDataSaver;

// Stays abstract because GetPositionLetters has no body here, so only a sport's engine can be
// created. It holds a text engine rather than deriving from one, which lets several writers share
// the same expander.
class BasePostmanEngine : public IPostmanEngine {
public:
    using MessageList = std::vector<std::shared_ptr<PostmanMessage>>;

    // The key for both loading and saving. The two must agree, and a changed value would leave
    // letters stored under the former key unread.
    static inline const std::string PREFS_POSTMAN = "PREFS_POSTMAN";
    // Counts inbox and news letters together, so a long run of news can push out old inbox
    // letters. With 150 news items and 50 inbox letters stored, one more item of either kind drops
    // whichever letter came first.
    static constexpr std::size_t MAX_MESSAGES = 200;
    // Limits only what GetListMessagesForInbox returns for news. It removes nothing, and
    // HasUnreadMessages and MarkNewsAsRead still go through the whole list, including items past
    // this limit.
    static constexpr std::size_t MAX_NEWS_SHOWN = 16;
    static inline const std::string LINEBREAK = "<br/>";

    // Tags are compared as whole text by CleanInboxForMyPlayerMode. If the wording here changes,
    // letters that already carry the former wording no longer match.
    static inline const std::string FREE_AGENCY_TAG = "Free agency";
    static inline const std::string CONTRACT_EXTENSION_TAG = "Contract extension";
    static inline const std::string DRAFT_TAG = "Draft";
    // Contains the text of DRAFT_TAG but is not equal to it, so the clean-up that removes "Draft"
    // letters keeps these.
    static inline const std::string DRAFT_RANKINGS_TAG = "Draft Rankings";
    static inline const std::string MVP_BATTERS_RACE_TAG = "MVP Batters Race";
    static inline const std::string MVP_PITCHERS_RACE_TAG = "MVP Pitchers Race";
    static inline const std::string POWER_RANKINGS_TAG = "Power Rankings";
    static inline const std::string TRADES_TAG = "Trades";
    static inline const std::string LEGENDS_CONTEST_TAG = "Legends Contest";
    static inline const std::string POSITION_PLAYERS_YEAR_TAG = "Position players of the year";
    static inline const std::string DEFENSIVE_PLAYERS_YEAR_TAG = "Defensive players of the year";
    static inline const std::string MINOR_TEAM_TAG = "Minor Team";
    // The one tag whose clean-up depends on the flag given to CleanInboxForMyPlayerMode: its
    // letters go only when that flag is true. "Ballpark Awards" is a different tag and is kept
    // either way.
    static inline const std::string BALLPARK_TAG = "Ballpark";
    static inline const std::string BALLPARK_AWARDS_TAG = "Ballpark Awards";
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVALRY_TAG = "The Rivalry";
    static inline const std::string DUZEVURIDI_TAG = "Visit Duzevuridi";
    static inline const std::string RATE_APP_TAG = "Rate the app";
    static inline const std::string CHAT_TAG = "Chat with the dev";
    static inline const std::string UNIVERSITY_TAG = "University";
    static inline const std::string TUTORIAL_TAG = "Welcome";
    static inline const std::string MP_TAG = "Multiplayer mode";
    static inline const std::string SUPERSTAR_TAG = "Superstar";
    static inline const std::string FRONT_OFFICE_TAG = "Front Office";
    // Set by SendGenericArticleMessage, which puts the article's id in the tag id, so a letter
    // with this tag from there can be traced to its article.
    static inline const std::string XBMAG_TAG = "XB mag";
    static inline const std::string SCOUT_TAG = "Scouts";
    static inline const std::string SCOUT_INT_TAG = "Int. Scouts";
    static inline const std::string PRODIGY_TAG = "The Prodigy";
    static inline const std::string HIGH_SCHOOL_TAG = "High School";

    // Tokens are plain words inside the template text and some contain others: "CITY" ends
    // "BEST_OFFER_CITY", and "TEAM" sits inside "MINORTEAM". Keep that in mind when adding a token
    // or filling only some of them, since replacing the shorter word first would break the longer
    // one.
    static inline const std::string CITY_TOKEN = "CITY";
    static inline const std::string COACH_TOKEN = "COACH";
    static inline const std::string TEAM_TOKEN = "TEAM";
    static inline const std::string MINOR_TEAM_TOKEN = "MINORTEAM";
    // Contains three other tokens: "MINORTEAM", "TEAM" and "COACH". Filling "TEAM" on its own in
    // such a text would leave "MINOR" and "COACH" around the team's name.
    static inline const std::string MINOR_TEAM_COACH_TOKEN = "MINORTEAMCOACH";
    // Also the start of the numbered names in the MVP-race letters, such as "PLAYER0", so a plain
    // fill of this token in those templates would leave a stray digit behind the name.
    static inline const std::string PLAYER_TOKEN = "PLAYER";
    static inline const std::string BEST_OFFER_CITY_TOKEN = "BEST_OFFER_CITY";
    static inline const std::string RATING_TOKEN = "RATING";
    static inline const std::string PARK_DIRECTOR_TOKEN = "DIRECTOR";
    static inline const std::string PARK_TOKEN = "PARK";
    static inline const std::string EVENT_TOKEN = "EVENT";
    static inline const std::string ATTENDANCE_TOKEN = "ATTENDANCE";
    static inline const std::string UNIVERSITY_TOKEN = "UNIVERSITY";
    static inline const std::string SCOUT_TOKEN = "SCOUT";

    // Letters are stored through `dataSaver` in the current slot and their
    // bodies expanded by the shared `textEngine`.
    BasePostmanEngine(std::shared_ptr<IDataSaver> dataSaver,
                      std::shared_ptr<const BaseProceduralTextEngine> textEngine);

    void SendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                      const SportsTeam& playerTeam, const SportsContract& contract) override;
    void SendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId,
                                  const SportsTeam& playerTeam, const SportsContract& offer,
                                  const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                  bool isNegociating) override;
    void SendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) override;
    void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) override;
    void SendFreeAgentsFromWatchlistMessage(const SportsTeam& team,
                                            const PlayerList& listNewFreeAgents) override;
    void SendBiggestFaSignedMessage(const TeamAndPlayerList& listTeamAndPlayers, bool isCollegeMode) override;

    void SendCupChampionMessage(const SportsTeam& championTeam) override;
    void AddCupMvpMessage(const SportsTeam& team, const SportsPlayer& player) override;
    void SendFolwenAwardMessage(const SportsTeam& team) override;
    void SendBremmikAwardMessage(const SportsTeam& team) override;
    void SendCoachOfTheYearAwardMessage(const SportsTeam& team) override;
    void SendPositionPlayersOfYearMessage(const std::string& articleId) override;
    void SendLegendsContestMessage(const std::string& articleId) override;
    void SendLegendsContestCityMessage(const std::string& city) override;
    void SendInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void SendBestPlayerOfAllTimeMessage(const SportsPlayer& bestPlayer) override;
    // Four parameters of one type, batters before pitchers. The compiler cannot notice a swapped
    // pair, so check the order at the call.
    void SendJeuxDeParisMessage(const SportsPlayer& firstBatter, const SportsPlayer& secondBatter,
                                const SportsPlayer& firstPitcher, const SportsPlayer& secondPitcher) override;
    void SendXbCoverMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void SendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) override;
    using IPostmanEngine::SendPowerRankingsMessage;
    // Overriding one overload hides the base class's others of the same name. The
    // using-declaration above keeps them callable on this class.
    void SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId,
                                  const QuilloSamplePicker::Facts& leaderFacts) override;
    void SendTradeDeadlineMessages(const SportsTeam& team) override;
    void SendPlayoffsMessage() override;
    // Both lists come by non-const reference, unlike the lists of the neighbouring methods, so the
    // signature allows them to be changed. Pass copies if the caller still relies on their content
    // or order.
    void SendAllStarPreview(TeamAndPlayerList& listAllStarBatters,
                            TeamAndPlayerList& listAllStarPitchers) override;
    void SendYearProjectionsMessage(const TeamList& listSortedTeams, const std::string& coachTeamId) override;
    void SendSpringTrainingBeginningMessage() override;
    void SendSpringTrainingEndMessage() override;
    void SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) override;
    void SendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) override;
    void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) override;
    void SendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) override;
    void SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers) override;
    void AddWorldCupChampionMessage(const SportsTeam& team) override;
    void SendSuperstarGoalAchieved(const SportsTeam& team, const SportsPlayer& player) override;
    void SendRateTheAppMessage() override;
    void SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) override;

    void SendDraftProjectionsMessage(const std::string& articleId) override;
    void SendDraftFirstProspectMessage(const std::string& articleId) override;
    // The author comes first here, while SendGenericArticleMessage takes title and text before the
    // sender. All are strings, so a mix-up compiles.
    void SendDraftSummaryMessage(const std::string& author, const std::string& title, const std::string& text,
                                 const std::string& articleId) override;
    void SendDraftHofChildMessage(const SportsPlayer& hofer, const SportsPlayer& child) override;
    void SendPostDraftScoutingReport(const SportsTeam& coachTeam, const std::string& author, bool isPositive,
                                     int averageRating, int averageReportRating) override;
    void SendCollegePreDraftMessage(const SportsTeam& coachTeam,
                                    const TeamAndPlayerList& listAllDraftedPlayers) override;
    void SendCollegeCoachTeamDraftedPlayersMessage(const SportsTeam& coachTeam,
                                                   const PlayerList& listAllDraftedPlayers,
                                                   const PlayerList& listCoachDraftees) override;
    void SendHighSchoolGraduatingMessage(const PlayerList& listDraftPlayers) override;
    void SendUniversitiesNudgeMessage() override;
    void SendScoutRetiringMessage(const std::string& name, int age) override;
    void SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) override;
    // The persona and quillo engines are lent for the call and not kept as members, so this class
    // has no lasting tie to either.
    void SendPostDraftRankingMessage(IPersonaEngine& personaEngine, IQuilloEngine& quilloEngine,
                                     const DraftPicksByTeam& mapTeamIdAndPlayers,
                                     const TeamList& listRankedTeams, const std::vector<int>& listTeamPoints,
                                     const std::string& playerTeamId,
                                     const UniversityMetadatas* universityCatalogue) override;
    void SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) override;
    // Two overloads, one for each scout type. The static type of the argument decides which runs,
    // so the two types need no common base.
    void SendScoutLevelUpMessage(const DraftScout& scout) override;
    void SendScoutLevelUpMessage(const Scout& scout) override;
    void SendUniversityRankingMessages(const std::vector<UniversityMetadata>& listMetadatas,
                                       const UniversityList& listFirstLeagueUniversities,
                                       const UniversityList& listSecondLeagueUniversities) override;
    void SendUniversityBestPlayerMessage(const UniversityData& university,
                                         const UniversityMetadata& universityMetadata,
                                         const SportsPlayer& bestPlayer) override;
    void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                              const UniversityData& bestFriendUniversity,
                                              const UniversityMetadata& metadata) override;
    void SendMyUniversityReminderMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                         const UniversityMetadata& metadata) override;
    void SendMyUniversityFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                      const UniversityMetadata& metadata) override;
    void SendMyUniversityHiringMessage(const SportsTeam& coachTeam, const UniversityData& hiringUniversity,
                                       const UniversityMetadata& metadata) override;

    void SendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) override;
    void SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) override;
    void SendMinorCoachRetireMessage(const MinorTeam& minorTeam, const MinorCoach& minorCoach) override;
    void SendCoachRetireMessage(const MinorCoach& minorCoach) override;

    void SendStadiumBeginningMessage(const SportsTeam& team, const std::string& parkName,
                                     const std::string& directorName) override;
    void SendStadiumExtensionsMessage(const std::string& parkName, const std::string& directorName) override;
    void SendStadiumAwardsMessage(const std::string& articleId) override;
    // Four strings in a row: park, director, event, attraction. A swapped pair would compile and
    // only show in the letter.
    void SendStadiumAfterEventMessage(const std::string& parkName, const std::string& directorName,
                                      const std::string& eventName, const std::string& eventAttractionName,
                                      int attendance) override;
    void SendChefRetiringMessage(const Npc& chef, const std::string& restaurantName) override;
    void SendSpecialGuestMessage(const std::string& parkName, const Npc& guest) override;
    void SendRenewStadiumMenuMessage(const SportsTeam& coachTeam, const std::string& parkName,
                                     const Npc& chef) override;

    // The team being left comes first and the new one second, the same order as in the welcome
    // letter below.
    void SendCoachChangedTeamCareerModeMessage(const SportsTeam& formerTeam,
                                               const SportsTeam& newTeam) override;
    void SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam& formerTeam,
                                                  const SportsTeam& newTeam) override;
    void SendProdigyNudgeMessage(const SportsTeam& coachTeam) override;
    void SendHighSchoolSeasonEndMessage(const SportsTeam& coachTeam, int wins, int loses,
                                        int countPlayersGoingToUni) override;
    void SendHighSchoolNudgeMessage(const SportsTeam& coachTeam) override;
    void SendDuzevuridiWinMessage(const SportsTeam& coachTeam) override;
    void SendDuzevuridiLossMessage(const SportsTeam& coachTeam) override;
    void SendUnlockedSecretMessage(const SportsTeam& coachTeam) override;

    // The MVP-race letters of a sport: "PLAYER0", "TEAM0", "PLAYER1"... name the
    // (team, candidate) pairs in their order; a number without a candidate stays.
    void AddMvpRaceMessage(const TeamAndPlayerList& listCandidates, const PostmanMessage& sample);

    // The variant open to code that knows only the interface. It leaves the tag id and the sender
    // team empty, and the body is still expanded, so names inserted into it should be sealed
    // beforehand.
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>& tag, bool isNews) override;
    // The one way in: the body is expanded, sender and subject are kept as given.
    std::shared_ptr<PostmanMessage>
    sendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                       const std::optional<std::string>& tag, const std::optional<std::string>& tagId,
                       const std::optional<std::string>& senderTeamId, bool isNews);
    // Always filed as news, with the title as the subject. The title is stored unexpanded, so it
    // must arrive in its final wording, whereas the text goes through the template passes.
    void SendGenericArticleMessage(const std::string& title, const std::string& text,
                                   const std::string& sender, const std::string& articleId) override;

    // The live list, loaded on the first call and oldest letter first. Sending or deleting a
    // letter changes this vector, so do neither while looping over it; collect the letters first,
    // as CleanInboxForMyPlayerMode does.
    MessageList& GetListAllMessages() override;
    // Returns a separate vector, newest letter first, that shares its letters with the stored
    // list. Removing an entry from it deletes nothing, but marking a letter as read through it
    // changes the stored one.
    MessageList GetListMessagesForInbox(bool isNews) override;
    // Letters are matched by identity, never by id or text.
    void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) override;
    // Pass a separate list, such as a view from GetListMessagesForInbox. It is searched while the
    // stored list is being compacted, so the reference from GetListAllMessages must not be passed
    // here.
    void DeleteMessages(const MessageList& listMessagesToRemove);
    // Removes inbox letters, read or unread, and leaves the news.
    void DeleteAllMessages() override;
    // A null letter is skipped, though the list is still saved when shouldSave is true.
    void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) override;
    // Saves only when a letter changed.
    void MarkNewsAsRead() override;
    // Looks at one kind at a time: unread news does not count when asked about the inbox, nor the
    // other way round. An empty list gives false.
    bool HasUnreadMessages(bool isNews) override;
    // Drops the inbox letters that concern a team's manager. News and untagged letters stay.
    // Stadium letters go too when the argument is true.
    void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) override;

    // Needed after a change made outside the methods that save by themselves, such as a MarkAsRead
    // with shouldSave false. It loads the stored list first if nothing has done so yet.
    void SaveMessages();

    // What a refusing player names for "PRICE_BUMP": the base amount raised by
    // 5% plus r times 15% (r in [0, 1)), truncated to a whole number.
    static std::string GetRefusalPriceBump(double baseAmount, double r);

    // A static shortcut, so letter writers can make a link without an engine at hand.
    static std::string MakePlayerLink(const SportsPlayer& player);
    // Empty text for a missing text or player.
    static std::string ReplaceGenderTexts(const std::string& text, const SportsPlayer* player);

    // The tools of the letter writers (this engine's topics, the list and
    // staff letters and each sport's own).
    // The templates given by the sport's Init; std::logic_error before it.
    const PostmanData& Templates() const;
    // A uniformly drawn template; std::runtime_error naming the list when it is empty.
    template <class T> static const T& PickTemplate(const std::vector<T>& list, const char* listName) {
        // An empty list must stop here, because the draw below would otherwise ask for a number
        // between 0 and -1.
        if (list.empty()) ThrowNoTemplate(listName);
        // Both bounds can be drawn: with three templates the call is NextInt(0, 2) and the index
        // is 0, 1 or 2. The result refers to an element of `list`, so it is valid only as long as
        // that list lives unchanged.
        return list[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(list.size()) - 1))];
    }
    // One of the templates whose claims `facts` bear out, in one draw as above.
    template <class T>
    static const T& PickTemplate(const std::vector<T>& list, const char* listName,
                                 const QuilloSamplePicker::Facts& facts) {
        // Holds pointers into `list` rather than copies, so the returned reference still points to
        // a template of the caller's list after this local vector is gone.
        std::vector<const T*> fitting;
        for (const auto& letter : list)
            if (QuilloSamplePicker::Holds(letter, facts)) fitting.push_back(&letter);
        // Also reached when the list has templates but none agrees with the facts. A list used
        // with facts therefore needs at least one template that holds in every situation.
        if (fitting.empty()) ThrowNoTemplate(listName);
        // Filtering before drawing keeps the odds even among the fitting templates. If two of five
        // fit, the call is NextInt(0, 1) and each has one chance in two; no redraw is needed.
        return *fitting[static_cast<std::size_t>(
            RandomExtension::NextInt(0, static_cast<int>(fitting.size()) - 1))];
    }
    // Stores a letter with the template's sender and subject and no sender team.
    std::shared_ptr<PostmanMessage> StoreLetter(const PostmanMessage& picked, const std::string& body,
                                                const std::optional<std::string>& tag = std::nullopt,
                                                const std::optional<std::string>& tagId = std::nullopt,
                                                bool isNews = false);
    // A player's letter about his mood, from his team: "COACH", "TEAM" and
    // "CITY" name it; the player is the sender and the tag id.
    void SendMoraleLetter(const PostmanMessage& picked, const SportsTeam& team, const SportsPlayer& player);
    // A player's position letters for the all-star preview; the sport knows them.
    virtual std::string GetPositionLetters(const SportsPlayer& player) const = 0;

protected:
    // Gives derived engines the shared expander for reading only. The pointer is not tested, so
    // the constructor must have received a real one.
    const BaseProceduralTextEngine& TextEngine() const { return *textEngine_; }

    // Null until the derived engine's Init sets it; read it through Templates, which checks that.
    // The data is const because letters are drawn from it by reference and must not alter the
    // templates.
    std::shared_ptr<const PostmanData> postmanData;

private:
    // Marked noreturn because the PickTemplate overloads rely on it to end the call: the lines
    // after their empty check assume at least one template.
    [[noreturn]] static void ThrowNoTemplate(const char* listName);
    // Takes the list with its name, the same pair PickTemplate asks for, where the name serves the
    // error text for an empty list.
    void SendCoachAwardLetter(const std::vector<PostmanMessage>& list, const char* listName,
                              const SportsTeam& team);
    void SendStorylineLetter(const std::vector<PostmanMessage>& list, const char* listName,
                             const SportsTeam& coachTeam, const std::string& tag);

    // Read once by GetListAllMessages and written by SaveMessages; no other method in the source
    // file touches it.
    std::shared_ptr<IDataSaver> dataSaver_;
    // Pointer to const, so sending a letter can use only the const methods of an engine that
    // others may share.
    std::shared_ptr<const BaseProceduralTextEngine> textEngine_;
    // Loaded on first use, then only changed in memory and written whole.
    std::shared_ptr<MessageList> listMessages;
};

} // namespace xb

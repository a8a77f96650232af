#pragma once
// The inbox of the current save slot: inbox letters and news letters in one
// list of letters, stored under one key, and the letter of every topic, each
// written from a packaged template of its topic.
//
// Names reach the letter operations as plain text inside the league objects;
// the operations keep them out of the template passes. A template list that
// holds no template fails its operation with std::runtime_error before
// anything is stored.

#include "model/IStaffLetters.h"
#include "model/Pair.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/UniversityData.h"
#include "model/UniversityMetadata.h"
#include "text/PersonaNicknameCategory.h"
#include "text/PostmanMessage.h"
#include "text/QuilloSamplePicker.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class IPersonaEngine;
class IQuilloEngine;
class Npc;
class UniversityMetadatas;

// The staff letters (farm coaches and scouts) are part of the inbox.
class IPostmanEngine : public IStaffLetters {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using TeamList = std::vector<std::shared_ptr<SportsTeam>>;
    using TeamAndPlayer = Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>;
    using TeamAndPlayerList = std::vector<TeamAndPlayer>;
    using NicknameResult = std::pair<PersonaNickname, PersonaNicknameCategory>;
    using UniversityList = std::vector<std::shared_ptr<UniversityData>>;
    // Team id and that team's picks in draft order, teams in the order of their first pick.
    using DraftPicksByTeam = std::vector<Pair<std::string, PlayerList>>;

    virtual ~IPostmanEngine() = default;

    virtual void Init() = 0;

    // Contracts and free agency. `playerTeam` is the team the letter speaks
    // for; `teamId` is not read.
    virtual void SendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                              const SportsTeam& playerTeam,
                                              const SportsContract& contract) = 0;
    // `bestOffer` and `bestOfferTeam`: another team's best offer, or none.
    virtual void SendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId,
                                          const SportsTeam& playerTeam, const SportsContract& offer,
                                          const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                          bool isNegociating) = 0;
    virtual void SendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) = 0;
    virtual void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) = 0;
    // Nothing for an empty list.
    virtual void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) = 0;
    virtual void SendFreeAgentsFromWatchlistMessage(const SportsTeam& team,
                                                    const PlayerList& listNewFreeAgents) = 0;
    // (signing team, signed player) pairs, listed by contract money, highest first.
    virtual void SendBiggestFaSignedMessage(const TeamAndPlayerList& listTeamAndPlayers,
                                            bool isCollegeMode) = 0;

    // Season, awards and league news.
    virtual void SendCupChampionMessage(const SportsTeam& championTeam) = 0;
    virtual void AddCupMvpMessage(const SportsTeam& team, const SportsPlayer& player) = 0;
    virtual void SendFolwenAwardMessage(const SportsTeam& team) = 0;
    virtual void SendBremmikAwardMessage(const SportsTeam& team) = 0;
    virtual void SendCoachOfTheYearAwardMessage(const SportsTeam& team) = 0;
    virtual void SendPositionPlayersOfYearMessage(const std::string& articleId) = 0;
    virtual void SendLegendsContestMessage(const std::string& articleId) = 0;
    virtual void SendLegendsContestCityMessage(const std::string& city) = 0;
    virtual void SendInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void SendBestPlayerOfAllTimeMessage(const SportsPlayer& bestPlayer) = 0;
    virtual void SendJeuxDeParisMessage(const SportsPlayer& firstBatter, const SportsPlayer& secondBatter,
                                        const SportsPlayer& firstPitcher,
                                        const SportsPlayer& secondPitcher) = 0;
    virtual void SendXbCoverMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void SendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) = 0;
    // `listTeams` in ranking order; the letter names the first and says of it
    // only what `leaderFacts` bear out of the table (its place, its form).
    virtual void SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId,
                                          const QuilloSamplePicker::Facts& leaderFacts) = 0;
    // For a sport whose letters claim nothing of the table.
    void SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId) {
        SendPowerRankingsMessage(listTeams, articleId, {});
    }
    virtual void SendTradeDeadlineMessages(const SportsTeam& team) = 0;
    virtual void SendPlayoffsMessage() = 0;
    // Shuffles both lists in place and names five batters and three pitchers.
    virtual void SendAllStarPreview(TeamAndPlayerList& listAllStarBatters,
                                    TeamAndPlayerList& listAllStarPitchers) = 0;
    // `listSortedTeams` already in projected order.
    virtual void SendYearProjectionsMessage(const TeamList& listSortedTeams,
                                            const std::string& coachTeamId) = 0;
    virtual void SendSpringTrainingBeginningMessage() = 0;
    virtual void SendSpringTrainingEndMessage() = 0;
    virtual void SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) = 0;
    virtual void SendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) = 0;
    virtual void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) = 0;
    // `team` is the player's last team.
    virtual void SendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) = 0;
    virtual void SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers) = 0;
    virtual void AddWorldCupChampionMessage(const SportsTeam& team) = 0;
    virtual void SendSuperstarGoalAchieved(const SportsTeam& team, const SportsPlayer& player) = 0;
    virtual void SendRateTheAppMessage() = 0;
    // The assistant who signs it is drawn from `listNames`.
    virtual void SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) = 0;

    // Draft, scouts, universities and high school.
    // Without a scout the letter names none.
    virtual void SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) = 0;
    virtual void SendDraftProjectionsMessage(const std::string& articleId) = 0;
    virtual void SendDraftFirstProspectMessage(const std::string& articleId) = 0;
    // A finished text: no template.
    virtual void SendDraftSummaryMessage(const std::string& author, const std::string& title,
                                         const std::string& text, const std::string& articleId) = 0;
    virtual void SendDraftHofChildMessage(const SportsPlayer& hofer, const SportsPlayer& child) = 0;
    // `author` is the scout who judged the draft.
    virtual void SendPostDraftScoutingReport(const SportsTeam& coachTeam, const std::string& author,
                                             bool isPositive, int averageRating, int averageReportRating) = 0;
    // (team, player) pairs of the players going to the draft.
    virtual void SendCollegePreDraftMessage(const SportsTeam& coachTeam,
                                            const TeamAndPlayerList& listAllDraftedPlayers) = 0;
    // `listAllDraftedPlayers` in pick order gives each draftee his pick.
    virtual void SendCollegeCoachTeamDraftedPlayersMessage(const SportsTeam& coachTeam,
                                                           const PlayerList& listAllDraftedPlayers,
                                                           const PlayerList& listCoachDraftees) = 0;
    virtual void SendHighSchoolGraduatingMessage(const PlayerList& listDraftPlayers) = 0;
    virtual void SendUniversitiesNudgeMessage() = 0;
    // Writes the ranking article with `quilloEngine`, scores out of 80 at the
    // positions of `listRankedTeams`, and a letter that opens it. The first
    // pick's university is read from `universityCatalogue`, which must hold it.
    virtual void SendPostDraftRankingMessage(IPersonaEngine& personaEngine, IQuilloEngine& quilloEngine,
                                             const DraftPicksByTeam& mapTeamIdAndPlayers,
                                             const TeamList& listRankedTeams,
                                             const std::vector<int>& listTeamPoints,
                                             const std::string& playerTeamId,
                                             const UniversityMetadatas* universityCatalogue) = 0;
    virtual void SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) = 0;
    // Both leagues in their final order, best first; each needs two universities.
    virtual void SendUniversityRankingMessages(const std::vector<UniversityMetadata>& listMetadatas,
                                               const UniversityList& listFirstLeagueUniversities,
                                               const UniversityList& listSecondLeagueUniversities) = 0;
    virtual void SendUniversityBestPlayerMessage(const UniversityData& university,
                                                 const UniversityMetadata& universityMetadata,
                                                 const SportsPlayer& bestPlayer) = 0;
    virtual void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                      const UniversityData& bestFriendUniversity,
                                                      const UniversityMetadata& metadata) = 0;
    virtual void SendMyUniversityReminderMessage(const SportsTeam& coachTeam,
                                                 const UniversityData& universityData,
                                                 const UniversityMetadata& metadata) = 0;
    virtual void SendMyUniversityFiredMessage(const SportsTeam& coachTeam,
                                              const UniversityData& universityData,
                                              const UniversityMetadata& metadata) = 0;
    virtual void SendMyUniversityHiringMessage(const SportsTeam& coachTeam,
                                               const UniversityData& hiringUniversity,
                                               const UniversityMetadata& metadata) = 0;

    // The farm team and the front office.
    virtual void SendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) = 0;

    // Ballpark. The stadium's own records are read by their caller, which
    // passes the names they hold.
    virtual void SendStadiumBeginningMessage(const SportsTeam& team, const std::string& parkName,
                                             const std::string& directorName) = 0;
    virtual void SendStadiumExtensionsMessage(const std::string& parkName,
                                              const std::string& directorName) = 0;
    virtual void SendStadiumAwardsMessage(const std::string& articleId) = 0;
    // The subject is the event's name.
    virtual void SendStadiumAfterEventMessage(const std::string& parkName, const std::string& directorName,
                                              const std::string& eventName,
                                              const std::string& eventAttractionName, int attendance) = 0;
    virtual void SendChefRetiringMessage(const Npc& chef, const std::string& restaurantName) = 0;
    virtual void SendSpecialGuestMessage(const std::string& parkName, const Npc& guest) = 0;
    virtual void SendRenewStadiumMenuMessage(const SportsTeam& coachTeam, const std::string& parkName,
                                             const Npc& chef) = 0;

    // Careers and the storyline.
    virtual void SendCoachChangedTeamCareerModeMessage(const SportsTeam& formerTeam,
                                                       const SportsTeam& newTeam) = 0;
    virtual void SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam& formerTeam,
                                                          const SportsTeam& newTeam) = 0;
    virtual void SendProdigyNudgeMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendHighSchoolSeasonEndMessage(const SportsTeam& coachTeam, int wins, int loses,
                                                int countPlayersGoingToUni) = 0;
    virtual void SendHighSchoolNudgeMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendDuzevuridiWinMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendDuzevuridiLossMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendUnlockedSecretMessage(const SportsTeam& coachTeam) = 0;

    // Each sport's own: a letter from an unhappy or a happy player of the coach's team.
    virtual void SendAngryPlayerMessage(const SportsTeam& team) = 0;
    virtual void SendHappyPlayerMessage(const SportsTeam& team) = 0;

    // The store.
    // A finished letter with a tag and nothing for its tag to open.
    virtual void SendGenericMessage(const std::string& sender, const std::string& subject,
                                    const std::string& message, const std::optional<std::string>& tag,
                                    bool isNews) = 0;
    // The live list, oldest first; it changes as letters come and go.
    virtual std::vector<std::shared_ptr<PostmanMessage>>& GetListAllMessages() = 0;
    // A new list of one kind, newest first; news are cut to the newest 16.
    virtual std::vector<std::shared_ptr<PostmanMessage>> GetListMessagesForInbox(bool isNews) = 0;
    virtual void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) = 0;
    // Every inbox letter; the news stay.
    virtual void DeleteAllMessages() = 0;
    virtual void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) = 0;
    virtual void MarkNewsAsRead() = 0;
    virtual bool HasUnreadMessages(bool isNews) = 0;
    // Drops the inbox letters that only concern a manager.
    virtual void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) = 0;
    // A magazine issue: a news letter whose tag opens the article.
    virtual void SendGenericArticleMessage(const std::string& title, const std::string& text,
                                           const std::string& sender, const std::string& articleId) = 0;
};

} // namespace xb

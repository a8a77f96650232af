/*
 * Gives each letter topic its own pool of templates, read from JSON through the from_json
 * overloads declared at the end. A letter operation hands one pool to PickTemplate together with
 * the field's name as a string, fills the tokens of the chosen template and passes the result to
 * the inbox engine. That string repeats the field name, so the two should stay in step when a list
 * is renamed. The mixed "list" and "List" spelling is part of the names.
 */
#pragma once
// The letter templates of the inbox, the packaged "Data/postman": one list per
// letter topic. Every list a letter operation reads needs at least one
// template; of each template only sender, subject and body are read.

#include "text/PostmanMessage.h"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace xb {

// A refusal template, chosen by how the player stands in his negotiations.
struct PostmanRefusalMessage : PostmanMessage {
    // The player prefers another team's offer.
    bool isPreferringAnotherOffer = false;
    // The player answers while still negotiating.
    bool isNegociating = false;
};

struct PostmanData {
    static constexpr const char* RESOURCE_PATH = "Data/postman";

    std::vector<PostmanRefusalMessage> listRefusalMessagesForContractExtension;
    std::vector<PostmanRefusalMessage> listRefusalMessagesForFreeAgent;
    std::vector<PostmanMessage> listAcceptanceMessagesForContractExtension;
    std::vector<PostmanMessage> listAcceptanceMessagesForFreeAgent;
    std::vector<PostmanMessage> listContractExpiringMessages;
    std::vector<PostmanMessage> listFreeAgencyOpening;
    // Sender and subject may hold the city token, the body the city and coach tokens. The players'
    // links are written under the body, so it should read as an introduction. The watchlist
    // templates below go through the same code.
    std::vector<PostmanMessage> listFreeAgencyTeam;
    std::vector<PostmanMessage> listFreeAgencyFromWatchlistMessages;
    // SendBiggestFaSignedMessage fills no token: the body is written as it stands, above the list
    // of signings.
    std::vector<PostmanMessage> ListBiggestFaSignedMessages;
    std::vector<PostmanMessage> ListCupChampionMessages;
    std::vector<PostmanMessage> ListCupMvpMessages;
    std::vector<PostmanMessage> listFolwenAwardMessages;
    std::vector<PostmanMessage> listBremmikAwardMessages;
    std::vector<PostmanMessage> listCoachOfTheYearMessages;
    std::vector<PostmanMessage> listPositionPlayersYearMessage;
    std::vector<PostmanMessage> listLegendsContestMessage;
    std::vector<PostmanMessage> listLegendsContestCityMessages;
    std::vector<PostmanMessage> ListInternationalBestMessages;
    std::vector<PostmanMessage> ListBestPlayerOfAllTimeMessages;
    std::vector<PostmanMessage> ListJeuxParisMessages;
    std::vector<PostmanMessage> listXbCoverMessages;
    std::vector<PostmanMessage> listNicknameMessages;
    std::vector<PostmanMessage> listPowerRankingsMessages;
    std::vector<PostmanMessage> listTradeDeadlineMessages;
    std::vector<PostmanMessage> listPlayoffsMessages;
    std::vector<PostmanMessage> ListAllStarPreviewMessages;
    std::vector<PostmanMessage> ListYearProjectionMessages;
    std::vector<PostmanMessage> listSpringTrainingBeginningMessages;
    std::vector<PostmanMessage> listSpringTrainingEndMessages;
    std::vector<PostmanMessage> ListInjuryReportMessages;
    std::vector<PostmanMessage> listSoonRetiringPlayerMessages;
    // The body's PLAYERS token takes the names, one to a line, and its coach token the coach. The
    // team token is filled in the sender, not in the body.
    std::vector<PostmanMessage> listRetiringPlayersMessages;
    std::vector<PostmanMessage> listHofMessages;
    std::vector<PostmanMessage> ListHofNewPlayersMessages;
    std::vector<PostmanMessage> ListWorldCupEndMessages;
    std::vector<PostmanMessage> ListSuperstarGoalAchieved;
    std::vector<PostmanMessage> listRateAppMessages;
    std::vector<PostmanMessage> listTutorialMessages;
    // The scout token turns into empty text when the team has no scout, so the sentence around it
    // has to read well without a name.
    std::vector<PostmanMessage> listDraftBeginningMessages;
    std::vector<PostmanMessage> ListDraftProjectionMessages;
    std::vector<PostmanMessage> ListDraftFirstProspectMessages;
    std::vector<PostmanMessage> ListDraftHofChildMessages;
    std::vector<PostmanMessage> ListPostDraftScoutingReportPositiveMessages;
    std::vector<PostmanMessage> ListPostDraftScoutingReportNegativeMessages;
    // Works as a pair with the next list: the letter takes sender and subject from the article
    // template picked here, and its body from listPostDraftRankingMessages.
    std::vector<PostmanMessage> listPostDraftRankingArticles;
    std::vector<PostmanMessage> listPostDraftRankingMessages;
    std::vector<PostmanMessage> ListCollegePreDraftMessages;
    std::vector<PostmanMessage> ListCollegeCoachDraftedPlayersMessages;
    // PLAYERS is replaced inside the sentence by names in a row, as in "A, B and C", not by a list
    // of lines.
    std::vector<PostmanMessage> ListHighSchoolGraduatingMessages;
    std::vector<PostmanMessage> ListUniversityNudgeMessages;
    std::vector<PostmanMessage> listUniversitiesRankingMessages;
    std::vector<PostmanMessage> listUniversityBestPlayerMessages;
    std::vector<PostmanMessage> listUniversityBestFriendFiredMessages;
    std::vector<PostmanMessage> ListMyUniversityReminderMessages;
    std::vector<PostmanMessage> ListMyUniversityFiredMessages;
    std::vector<PostmanMessage> ListMyUniversityHiringMessages;
    std::vector<PostmanMessage> ListScoutRetiringMessages;
    std::vector<PostmanMessage> ListScoutOfYearMessages;
    // Shared by both kinds of scout; the letters differ in their tag, not in their template.
    std::vector<PostmanMessage> ListScoutLevelUpMessages;
    // The report also fills WINS and LOSSES. The level-up letters pass neither, so those two words
    // belong in this list's templates and not in the next one's.
    std::vector<PostmanMessage> listMinorTeamReportMessages;
    std::vector<PostmanMessage> ListMinorTeamLevelUpMessages;
    std::vector<PostmanMessage> ListMinorCoachRetiresMessages;
    std::vector<PostmanMessage> ListCoachRetiresMessages;
    std::vector<PostmanMessage> listStadiumBeginningMessage;
    std::vector<PostmanMessage> listStadiumExtensionsMessages;
    std::vector<PostmanMessage> listStadiumAwardsMessages;
    std::vector<PostmanMessage> listStadiumAfterEventMessages;
    std::vector<PostmanMessage> ListStadiumChefRetiringMessages;
    std::vector<PostmanMessage> ListStadiumSpecialGuestMessages;
    std::vector<PostmanMessage> ListStadiumRenewMenuMessages;
    std::vector<PostmanMessage> ListChangedCoachTeamInCareerMode;
    std::vector<PostmanMessage> ListNewCoachWelcomeCareerMode;
    std::vector<PostmanMessage> ListProdigyNudgeMessages;
    std::vector<PostmanMessage> ListHighSchoolSeasonEndMessages;
    std::vector<PostmanMessage> ListHighSchoolStartNudgeMessages;
    std::vector<PostmanMessage> ListDuzevuridiWinMessages;
    std::vector<PostmanMessage> ListDuzevuridiLossMessages;
    std::vector<PostmanMessage> ListUnlockedSecretMessages;
    std::vector<PostmanMessage> listAngryPlayerMessages;
    std::vector<PostmanMessage> listHappyPlayerMessages;
    std::vector<PostmanMessage> listDefenderYearMessages;
    std::vector<PostmanMessage> ListOffenseYearTeamMessages;
    std::vector<PostmanMessage> ListMpMessages;
    std::vector<PostmanMessage> listMvpBatterRaceMessages;
    std::vector<PostmanMessage> listMvpPitcherRaceMessages;
    std::vector<PostmanMessage> ListPowerContestMessages;
    std::vector<PostmanMessage> ListPitchingContestMessages;
    std::vector<PostmanMessage> ListBestPitchersWorldRankingMessages;
    std::vector<PostmanMessage> ListBestBattersWorldRankingMessages;
};

void from_json(const nlohmann::json& json, PostmanMessage& letter);
// Needed beside the base overload: a refusal also converts to PostmanMessage&, so without this one
// the JSON library would settle for the base version and both flags would stay false.
void from_json(const nlohmann::json& json, PostmanRefusalMessage& letter);
void from_json(const nlohmann::json& json, PostmanData& data);

} // namespace xb

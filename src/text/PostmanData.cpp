/*
 * Reads letters and the lists that hold them from JSON. A refusal letter is read in two steps,
 * first the fields it shares with every letter and then its own two flags, while the PostmanData
 * overload makes one call per key and leaves the records to the overload for their type. The keys
 * are spelled exactly like the fields, and no call uses a list that another one filled.
 */
#include "text/PostmanData.h"

#include "model/JsonConverter.h"

namespace xb {

// Reads the part common to all letters; the refusal overload below calls it too, so a key added
// here is read for refusals as well.
void from_json(const nlohmann::json& json, PostmanMessage& letter) {
    JsonRead(json, "sender", letter.sender);
    JsonRead(json, "subject", letter.subject);
    JsonRead(json, "body", letter.body);
    // Capitalised, unlike the other keys of a letter, and matched that way because JSON keys are
    // case-sensitive. Interview samples in PersonaSample.h use the same spelling.
    JsonRead(json, "Claims", letter.Claims);
}

void from_json(const nlohmann::json& json, PostmanRefusalMessage& letter) {
    // The cast to the base picks the overload above. Without it the call would choose this very
    // function again and recurse without end.
    from_json(json, static_cast<PostmanMessage&>(letter));
    JsonRead(json, "isPreferringAnotherOffer", letter.isPreferringAnotherOffer);
    // The spelling of this key is part of the data format, so it can only change together with the
    // JSON.
    JsonRead(json, "isNegociating", letter.isNegociating);
}

// Each list needs its own line here: a field added to PostmanData without one is not read from the
// JSON. The order of the lines is free, as each has a different key and field. If a read throws,
// the exception leaves this function with the later lists untouched, so the object is then only
// partly read.
void from_json(const nlohmann::json& json, PostmanData& data) {
    // Refusals and acceptances each come in two lists, one for contract extensions and one for
    // free agents; a letter does not say here which case it suits, only the list it stands in
    // does.
    JsonRead(json, "listRefusalMessagesForContractExtension", data.listRefusalMessagesForContractExtension);
    JsonRead(json, "listRefusalMessagesForFreeAgent", data.listRefusalMessagesForFreeAgent);
    JsonRead(json, "listAcceptanceMessagesForContractExtension",
             data.listAcceptanceMessagesForContractExtension);
    JsonRead(json, "listAcceptanceMessagesForFreeAgent", data.listAcceptanceMessagesForFreeAgent);
    JsonRead(json, "listContractExpiringMessages", data.listContractExpiringMessages);
    JsonRead(json, "listFreeAgencyOpening", data.listFreeAgencyOpening);
    JsonRead(json, "listFreeAgencyTeam", data.listFreeAgencyTeam);
    JsonRead(json, "listFreeAgencyFromWatchlistMessages", data.listFreeAgencyFromWatchlistMessages);
    // From here on the prefixes "list" and "List" alternate without a pattern, so copy a key from
    // the data and do not infer it from its neighbours.
    JsonRead(json, "ListBiggestFaSignedMessages", data.ListBiggestFaSignedMessages);
    JsonRead(json, "ListCupChampionMessages", data.ListCupChampionMessages);
    JsonRead(json, "ListCupMvpMessages", data.ListCupMvpMessages);
    JsonRead(json, "listFolwenAwardMessages", data.listFolwenAwardMessages);
    JsonRead(json, "listBremmikAwardMessages", data.listBremmikAwardMessages);
    JsonRead(json, "listCoachOfTheYearMessages", data.listCoachOfTheYearMessages);
    // Singular "Message", as in "listLegendsContestMessage" and "listStadiumBeginningMessage"
    // below; adding an "s" to match the other keys would ask for a key of another name.
    JsonRead(json, "listPositionPlayersYearMessage", data.listPositionPlayersYearMessage);
    JsonRead(json, "listLegendsContestMessage", data.listLegendsContestMessage);
    JsonRead(json, "listLegendsContestCityMessages", data.listLegendsContestCityMessages);
    // PersonaData has a list of this name too, as it does for the world cup end, stadium awards,
    // power contest and pitching contest lists. They are separate fields of separate objects, so a
    // change to one does not reach the other.
    JsonRead(json, "ListInternationalBestMessages", data.ListInternationalBestMessages);
    JsonRead(json, "ListBestPlayerOfAllTimeMessages", data.ListBestPlayerOfAllTimeMessages);
    JsonRead(json, "ListJeuxParisMessages", data.ListJeuxParisMessages);
    JsonRead(json, "listXbCoverMessages", data.listXbCoverMessages);
    JsonRead(json, "listNicknameMessages", data.listNicknameMessages);
    JsonRead(json, "listPowerRankingsMessages", data.listPowerRankingsMessages);
    JsonRead(json, "listTradeDeadlineMessages", data.listTradeDeadlineMessages);
    JsonRead(json, "listPlayoffsMessages", data.listPlayoffsMessages);
    JsonRead(json, "ListAllStarPreviewMessages", data.ListAllStarPreviewMessages);
    JsonRead(json, "ListYearProjectionMessages", data.ListYearProjectionMessages);
    JsonRead(json, "listSpringTrainingBeginningMessages", data.listSpringTrainingBeginningMessages);
    JsonRead(json, "listSpringTrainingEndMessages", data.listSpringTrainingEndMessages);
    JsonRead(json, "ListInjuryReportMessages", data.ListInjuryReportMessages);
    JsonRead(json, "listSoonRetiringPlayerMessages", data.listSoonRetiringPlayerMessages);
    JsonRead(json, "listRetiringPlayersMessages", data.listRetiringPlayersMessages);
    // Lower-case here, while PersonaData reads "ListHofMessages"; the two keys are not
    // interchangeable.
    JsonRead(json, "listHofMessages", data.listHofMessages);
    JsonRead(json, "ListHofNewPlayersMessages", data.ListHofNewPlayersMessages);
    JsonRead(json, "ListWorldCupEndMessages", data.ListWorldCupEndMessages);
    JsonRead(json, "ListSuperstarGoalAchieved", data.ListSuperstarGoalAchieved);
    JsonRead(json, "listRateAppMessages", data.listRateAppMessages);
    JsonRead(json, "listTutorialMessages", data.listTutorialMessages);
    JsonRead(json, "listDraftBeginningMessages", data.listDraftBeginningMessages);
    JsonRead(json, "ListDraftProjectionMessages", data.ListDraftProjectionMessages);
    JsonRead(json, "ListDraftFirstProspectMessages", data.ListDraftFirstProspectMessages);
    JsonRead(json, "ListDraftHofChildMessages", data.ListDraftHofChildMessages);
    // Positive and negative reports are kept as two lists, so code that picks a letter has to
    // choose the list first.
    JsonRead(json, "ListPostDraftScoutingReportPositiveMessages",
             data.ListPostDraftScoutingReportPositiveMessages);
    JsonRead(json, "ListPostDraftScoutingReportNegativeMessages",
             data.ListPostDraftScoutingReportNegativeMessages);
    // Differs from the next key only in its last word, "Articles" against "Messages"; each fills
    // its own field, so swapping the two would go unnoticed by the compiler if their types agree.
    JsonRead(json, "listPostDraftRankingArticles", data.listPostDraftRankingArticles);
    JsonRead(json, "listPostDraftRankingMessages", data.listPostDraftRankingMessages);
    JsonRead(json, "ListCollegePreDraftMessages", data.ListCollegePreDraftMessages);
    JsonRead(json, "ListCollegeCoachDraftedPlayersMessages", data.ListCollegeCoachDraftedPlayersMessages);
    JsonRead(json, "ListHighSchoolGraduatingMessages", data.ListHighSchoolGraduatingMessages);
    JsonRead(json, "ListUniversityNudgeMessages", data.ListUniversityNudgeMessages);
    JsonRead(json, "listUniversitiesRankingMessages", data.listUniversitiesRankingMessages);
    JsonRead(json, "listUniversityBestPlayerMessages", data.listUniversityBestPlayerMessages);
    JsonRead(json, "listUniversityBestFriendFiredMessages", data.listUniversityBestFriendFiredMessages);
    JsonRead(json, "ListMyUniversityReminderMessages", data.ListMyUniversityReminderMessages);
    JsonRead(json, "ListMyUniversityFiredMessages", data.ListMyUniversityFiredMessages);
    JsonRead(json, "ListMyUniversityHiringMessages", data.ListMyUniversityHiringMessages);
    JsonRead(json, "ListScoutRetiringMessages", data.ListScoutRetiringMessages);
    JsonRead(json, "ListScoutOfYearMessages", data.ListScoutOfYearMessages);
    JsonRead(json, "ListScoutLevelUpMessages", data.ListScoutLevelUpMessages);
    JsonRead(json, "listMinorTeamReportMessages", data.listMinorTeamReportMessages);
    JsonRead(json, "ListMinorTeamLevelUpMessages", data.ListMinorTeamLevelUpMessages);
    JsonRead(json, "ListMinorCoachRetiresMessages", data.ListMinorCoachRetiresMessages);
    JsonRead(json, "ListCoachRetiresMessages", data.ListCoachRetiresMessages);
    JsonRead(json, "listStadiumBeginningMessage", data.listStadiumBeginningMessage);
    JsonRead(json, "listStadiumExtensionsMessages", data.listStadiumExtensionsMessages);
    JsonRead(json, "listStadiumAwardsMessages", data.listStadiumAwardsMessages);
    JsonRead(json, "listStadiumAfterEventMessages", data.listStadiumAfterEventMessages);
    JsonRead(json, "ListStadiumChefRetiringMessages", data.ListStadiumChefRetiringMessages);
    JsonRead(json, "ListStadiumSpecialGuestMessages", data.ListStadiumSpecialGuestMessages);
    JsonRead(json, "ListStadiumRenewMenuMessages", data.ListStadiumRenewMenuMessages);
    // This key and the next end in "CareerMode" and not in "Messages", so a search for the usual
    // ending misses them.
    JsonRead(json, "ListChangedCoachTeamInCareerMode", data.ListChangedCoachTeamInCareerMode);
    JsonRead(json, "ListNewCoachWelcomeCareerMode", data.ListNewCoachWelcomeCareerMode);
    JsonRead(json, "ListProdigyNudgeMessages", data.ListProdigyNudgeMessages);
    JsonRead(json, "ListHighSchoolSeasonEndMessages", data.ListHighSchoolSeasonEndMessages);
    JsonRead(json, "ListHighSchoolStartNudgeMessages", data.ListHighSchoolStartNudgeMessages);
    // Win and loss letters are separate lists, told apart by the key alone.
    JsonRead(json, "ListDuzevuridiWinMessages", data.ListDuzevuridiWinMessages);
    JsonRead(json, "ListDuzevuridiLossMessages", data.ListDuzevuridiLossMessages);
    JsonRead(json, "ListUnlockedSecretMessages", data.ListUnlockedSecretMessages);
    JsonRead(json, "listAngryPlayerMessages", data.listAngryPlayerMessages);
    JsonRead(json, "listHappyPlayerMessages", data.listHappyPlayerMessages);
    JsonRead(json, "listDefenderYearMessages", data.listDefenderYearMessages);
    JsonRead(json, "ListOffenseYearTeamMessages", data.ListOffenseYearTeamMessages);
    // A key of its own, not a short form of the "listMvp" keys below it.
    JsonRead(json, "ListMpMessages", data.ListMpMessages);
    JsonRead(json, "listMvpBatterRaceMessages", data.listMvpBatterRaceMessages);
    JsonRead(json, "listMvpPitcherRaceMessages", data.listMvpPitcherRaceMessages);
    JsonRead(json, "ListPowerContestMessages", data.ListPowerContestMessages);
    JsonRead(json, "ListPitchingContestMessages", data.ListPitchingContestMessages);
    JsonRead(json, "ListBestPitchersWorldRankingMessages", data.ListBestPitchersWorldRankingMessages);
    // When adding a list after this one, give its element type a from_json that lookup can find,
    // such as one in the type's own namespace, or the conversion will not compile.
    JsonRead(json, "ListBestBattersWorldRankingMessages", data.ListBestBattersWorldRankingMessages);
}

} // namespace xb

/*
 * Fills a PersonaData from one JSON object, one key per list, each key spelled exactly like its
 * field. The element type of a field picks the from_json overload for its records, so string lists
 * and record lists go through the same kind of call. The calls follow the declaration order in the
 * header, but none depends on a list read before it.
 */
#include "text/PersonaData.h"

#include "model/JsonConverter.h"

namespace xb {

// Sits in namespace xb so that the argument-dependent lookup of nlohmann::json finds it. A list
// added to PersonaData is not read until it gets a line here too. Should one read throw, the lists
// before it may already have changed while the later ones have not, so the object is then only
// partly read.
void from_json(const nlohmann::json& json, PersonaData& data) {
    JsonRead(json, "listCommentators", data.listCommentators);
    JsonRead(json, "listFans", data.listFans);
    JsonRead(json, "listTradeMessages", data.listTradeMessages);
    // These records use the keys "Id" and "Message" with capitals, unlike the lower-case "id" and
    // "message" of the sample lists below.
    JsonRead(json, "listQuilloIntroductions", data.listQuilloIntroductions);
    JsonRead(json, "listJournalists", data.listJournalists);
    JsonRead(json, "listAnalysts", data.listAnalysts);
    // Summary records add no fields of their own, so the PersonaSample overload reads them; the
    // stats and team lists work the same way.
    JsonRead(json, "listMessagesSummary", data.listMessagesSummary);
    JsonRead(json, "listMessagesPlayoffsSummary", data.listMessagesPlayoffsSummary);
    JsonRead(json, "listMessagesEndSummary", data.listMessagesEndSummary);
    JsonRead(json, "listMessagesPlayoffsEndSummary", data.listMessagesPlayoffsEndSummary);
    // Interview and fan records have their own overload, which reads the base fields first and
    // then the side flags, the two conditions and "Claims".
    JsonRead(json, "listMessagesInterview", data.listMessagesInterview);
    JsonRead(json, "listMessagesFan", data.listMessagesFan);
    JsonRead(json, "listStats", data.listStats);
    JsonRead(json, "listPitcherStats", data.listPitcherStats);
    JsonRead(json, "listInGameResults", data.listInGameResults);
    JsonRead(json, "listTeamMessages", data.listTeamMessages);
    JsonRead(json, "listPlayersWeekMessages", data.listPlayersWeekMessages);
    JsonRead(json, "listPlayersMonthMessages", data.listPlayersMonthMessages);
    JsonRead(json, "listCloserPitcherMessages", data.listCloserPitcherMessages);
    JsonRead(json, "listMvpMessages", data.listMvpMessages);
    JsonRead(json, "listDpoyMessages", data.listDpoyMessages);
    // JSON keys are case-sensitive, and from here on both "list" and "List" occur as prefixes;
    // evening them out would ask for a different key.
    JsonRead(json, "ListMipMessages", data.ListMipMessages);
    JsonRead(json, "listEndSeasonMessages", data.listEndSeasonMessages);
    JsonRead(json, "listDraftMessages", data.listDraftMessages);
    JsonRead(json, "listAllStarMessages", data.listAllStarMessages);
    JsonRead(json, "listRookieBatterYearMessages", data.listRookieBatterYearMessages);
    JsonRead(json, "listRookiePitcherYearMessages", data.listRookiePitcherYearMessages);
    JsonRead(json, "listRookiePlayerYearMessages", data.listRookiePlayerYearMessages);
    JsonRead(json, "ListCollegeFreshmanYearMessages", data.ListCollegeFreshmanYearMessages);
    JsonRead(json, "listOffseasonMessages", data.listOffseasonMessages);
    JsonRead(json, "listEndOffseasonMessages", data.listEndOffseasonMessages);
    JsonRead(json, "listStadiumAwardsMessages", data.listStadiumAwardsMessages);
    JsonRead(json, "ListInternationalBestMessages", data.ListInternationalBestMessages);
    JsonRead(json, "ListWorldCupEndMessages", data.ListWorldCupEndMessages);
    JsonRead(json, "listMoundVisitMessages", data.listMoundVisitMessages);
    // Nested read: each category takes its own "listNicknames" array through the PersonaNickname
    // overload.
    JsonRead(json, "listNicknameCategories", data.listNicknameCategories);
    // Holds summary records, unlike the plain strings of the lists after it.
    JsonRead(json, "ListMessagesTiedGameEndSummary", data.ListMessagesTiedGameEndSummary);
    JsonRead(json, "ListTradeRumorMessages", data.ListTradeRumorMessages);
    JsonRead(json, "ListTrainingMessages", data.ListTrainingMessages);
    JsonRead(json, "ListScoutingRumors", data.ListScoutingRumors);
    JsonRead(json, "ListInternationalScoutingRumors", data.ListInternationalScoutingRumors);
    JsonRead(json, "ListCoachHiredMessages", data.ListCoachHiredMessages);
    JsonRead(json, "ListMinorCoachHiredMessages", data.ListMinorCoachHiredMessages);
    JsonRead(json, "ListPlayerSentToMinorsMessages", data.ListPlayerSentToMinorsMessages);
    JsonRead(json, "ListQuilloQuoteMessages", data.ListQuilloQuoteMessages);
    JsonRead(json, "ListInterviewQuoteMessages", data.ListInterviewQuoteMessages);
    JsonRead(json, "ListRetiringPlayerMessages", data.ListRetiringPlayerMessages);
    JsonRead(json, "ListHofMessages", data.ListHofMessages);
    JsonRead(json, "ListAlumniCupMessages", data.ListAlumniCupMessages);
    JsonRead(json, "ListMyUniversityJoinMessages", data.ListMyUniversityJoinMessages);
    JsonRead(json, "ListMyUniversityCoachFiredMessages", data.ListMyUniversityCoachFiredMessages);
    JsonRead(json, "ListPowerContestMessages", data.ListPowerContestMessages);
    JsonRead(json, "ListPitchingContestMessages", data.ListPitchingContestMessages);
}

} // namespace xb

/*
 * Gathers in one plain struct the lists that its from_json fills from a single JSON object. Some
 * lists hold bare strings, others hold records with ids, types or conditions by which a reader can
 * pick a fitting entry. Nothing here checks the lists or links them to each other, so code that
 * draws from one has to allow for it being empty.
 */
#pragma once
// The feed content, the packaged "Data/persona": the voices of the feed and
// every template list the posts draw from. Lists no feed reads may be empty.

#include "text/PersonaCommentator.h"
#include "text/PersonaMoundVisitMessage.h"
#include "text/PersonaNicknameCategory.h"
#include "text/PersonaQuilloSample.h"
#include "text/PersonaSample.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

// Every list starts empty. The field names double as the JSON keys, the case of the first letter
// included, so a field renamed here still needs its old key in from_json.
struct PersonaData {
    static constexpr const char* RESOURCE_PATH = "Data/persona";

    // PersonaFeedRules tells authors apart by the first letter of an id, not by the list they came
    // from; a record whose id was never set keeps the default "f" and would count as a fan.
    std::vector<PersonaCommentator> listCommentators;
    // Fans are bare strings, without the id and bio that the commentator, journalist and analyst
    // records carry.
    std::vector<std::string> listFans;
    std::vector<std::string> listTradeMessages;
    std::vector<PersonaQuilloSample> listQuilloIntroductions;
    std::vector<PersonaCommentator> listJournalists;
    std::vector<PersonaCommentator> listAnalysts;
    std::vector<PersonaSummarySample> listMessagesSummary;
    std::vector<PersonaSummarySample> listMessagesPlayoffsSummary;
    std::vector<PersonaSummarySample> listMessagesEndSummary;
    std::vector<PersonaSummarySample> listMessagesPlayoffsEndSummary;
    // Both interview and fan lines carry flags for winner, loser and teammate plus two conditions;
    // a new record has all flags false and both conditions at PERSONA_CONDITION_NONE.
    std::vector<PersonaInterviewSample> listMessagesInterview;
    std::vector<PersonaInterviewSample> listMessagesFan;
    std::vector<PersonaStatsSample> listStats;
    std::vector<PersonaStatsSample> listPitcherStats;
    std::vector<PersonaStatsSample> listInGameResults;
    // PersonaTeamSample has its own numbers for the type, 0 win, 1 loss and 2 all-star, which
    // overlap the PERSONA_TYPE_ constants of its base and must not be mixed with them.
    std::vector<PersonaTeamSample> listTeamMessages;
    std::vector<std::string> listPlayersWeekMessages;
    std::vector<std::string> listPlayersMonthMessages;
    std::vector<std::string> listCloserPitcherMessages;
    std::vector<std::string> listMvpMessages;
    std::vector<std::string> listDpoyMessages;
    std::vector<std::string> ListMipMessages;
    std::vector<std::string> listEndSeasonMessages;
    std::vector<std::string> listDraftMessages;
    std::vector<std::string> listAllStarMessages;
    std::vector<std::string> listRookieBatterYearMessages;
    std::vector<std::string> listRookiePitcherYearMessages;
    std::vector<std::string> listRookiePlayerYearMessages;
    std::vector<std::string> ListCollegeFreshmanYearMessages;
    std::vector<std::string> listOffseasonMessages;
    std::vector<std::string> listEndOffseasonMessages;
    std::vector<std::string> listStadiumAwardsMessages;
    std::vector<std::string> ListInternationalBestMessages;
    std::vector<std::string> ListWorldCupEndMessages;
    // A new record starts at energyLevel 0 and moraleLevel -1, the fresh pitcher with fine morale.
    std::vector<PersonaMoundVisitMessage> listMoundVisitMessages;
    std::vector<PersonaNicknameCategory> listNicknameCategories;
    std::vector<PersonaSummarySample> ListMessagesTiedGameEndSummary;
    std::vector<std::string> ListTradeRumorMessages;
    std::vector<std::string> ListTrainingMessages;
    std::vector<std::string> ListScoutingRumors;
    std::vector<std::string> ListInternationalScoutingRumors;
    std::vector<std::string> ListCoachHiredMessages;
    std::vector<std::string> ListMinorCoachHiredMessages;
    std::vector<std::string> ListPlayerSentToMinorsMessages;
    std::vector<std::string> ListQuilloQuoteMessages;
    std::vector<std::string> ListInterviewQuoteMessages;
    std::vector<std::string> ListRetiringPlayerMessages;
    std::vector<std::string> ListHofMessages;
    std::vector<std::string> ListAlumniCupMessages;
    std::vector<std::string> ListMyUniversityJoinMessages;
    std::vector<std::string> ListMyUniversityCoachFiredMessages;
    std::vector<std::string> ListPowerContestMessages;
    std::vector<std::string> ListPitchingContestMessages;
};

void from_json(const nlohmann::json& json, PersonaData& data);

} // namespace xb

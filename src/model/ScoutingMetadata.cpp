/*
 * Fills the scouting tuning from its JSON document and derives the world cup's continent list from
 * it. Loading is a flat run of one read per field, with no step that depends on an earlier one.
 * Lengths and ranges are not checked here, so code that indexes a table by level has to check the
 * bounds itself, as Scout does.
 */
#include "model/ScoutingMetadata.h"

#include "model/JsonConverter.h"

namespace xb {

std::vector<Continent> ScoutingMetadata::GetListContinentsForWorldCup() const {
    // Works on a copy, so ListContinents stays as loaded and repeated calls do not pile up hosts.
    std::vector<Continent> continents = ListContinents;
    Continent host;
    // Only the id and the name are set; the host's other fields keep the defaults of Continent. It
    // is appended without a search for the same id, so the tuned list has to leave US_CONTINENT_ID
    // to the host.
    host.Id = US_CONTINENT_ID;
    host.Name = "US";
    continents.push_back(std::move(host));
    return continents;
}

// nlohmann::json finds this overload by argument-dependent lookup when a document is converted to
// ScoutingMetadata, so it must stay in the namespace of the class. A new tuning field needs its
// own line here, or it keeps its default whatever the document says.
void from_json(const nlohmann::json& json, ScoutingMetadata& metadata) {
    // The key is a plain string, so renaming a member does not rename its key; the two have to be
    // changed together with the data.
    JsonRead(json, "ProspectProbability", metadata.ProspectProbability);
    JsonRead(json, "ScoutRatingLowAccuracy", metadata.ScoutRatingLowAccuracy);
    JsonRead(json, "ScoutRatingMediumAccuracy", metadata.ScoutRatingMediumAccuracy);
    JsonRead(json, "ScoutRatingHighAccuracy", metadata.ScoutRatingHighAccuracy);
    JsonRead(json, "ScoutSkillMediumThreshold", metadata.ScoutSkillMediumThreshold);
    JsonRead(json, "ScoutSkillHighThreshold", metadata.ScoutSkillHighThreshold);
    JsonRead(json, "ProbabilityForRetiredToScout", metadata.ProbabilityForRetiredToScout);
    // The entry for level 1 comes first. If this table has 3 entries, scouts of level 4 can no
    // longer pass Scout::CanLevelUp.
    JsonRead(json, "ListScoutLevelUpRequiredProspects", metadata.ListScoutLevelUpRequiredProspects);
    JsonRead(json, "ListScoutLevelUpRequiredPicks", metadata.ListScoutLevelUpRequiredPicks);
    // Scout::GetNextTrainingLevelPrice throws for a level beyond this table, so its length sets
    // the highest level that has a price.
    JsonRead(json, "ListScoutLevelUpTrainingPrices", metadata.ListScoutLevelUpTrainingPrices);
    JsonRead(json, "ListDraftScoutLevelUpRequiredProspects", metadata.ListDraftScoutLevelUpRequiredProspects);
    JsonRead(json, "ProbabilityToSendRumorMessage", metadata.ProbabilityToSendRumorMessage);
    JsonRead(json, "RefreshDraftScoutsPrice", metadata.RefreshDraftScoutsPrice);
    JsonRead(json, "ListContinents", metadata.ListContinents);
    JsonRead(json, "ListScoutBios", metadata.ListScoutBios);
    JsonRead(json, "ListEpithets", metadata.ListEpithets);
    JsonRead(json, "ListNicknames", metadata.ListNicknames);
    JsonRead(json, "ListJobs", metadata.ListJobs);
    JsonRead(json, "ListTeamSizes", metadata.ListTeamSizes);
    JsonRead(json, "ListFirstNewspapers", metadata.ListFirstNewspapers);
    JsonRead(json, "ListSecondNewspapers", metadata.ListSecondNewspapers);
    JsonRead(json, "ListCompanies", metadata.ListCompanies);
    JsonRead(json, "ListFirstFakeTeams", metadata.ListFirstFakeTeams);
    JsonRead(json, "ListSecondFakeTeams", metadata.ListSecondFakeTeams);
    JsonRead(json, "ListFirstBooks", metadata.ListFirstBooks);
    JsonRead(json, "ListSecondBooks", metadata.ListSecondBooks);
    JsonRead(json, "ListRetiredPlayerScoutBios", metadata.ListRetiredPlayerScoutBios);
    JsonRead(json, "ListCoachBios", metadata.ListCoachBios);
    // The two bios around here are single strings, unlike the lists of texts before and after
    // them.
    JsonRead(json, "IlsarBio", metadata.IlsarBio);
    JsonRead(json, "VelkornBio", metadata.VelkornBio);
    JsonRead(json, "ListReportIntroductions", metadata.ListReportIntroductions);
    JsonRead(json, "ListRatingContactReports", metadata.ListRatingContactReports);
    JsonRead(json, "ListRatingPowerReports", metadata.ListRatingPowerReports);
    JsonRead(json, "ListRatingSpeedReports", metadata.ListRatingSpeedReports);
    JsonRead(json, "ListRatingPitchingReports", metadata.ListRatingPitchingReports);
    JsonRead(json, "ListRatingCommandReports", metadata.ListRatingCommandReports);
    JsonRead(json, "ListRatingStrikeoutsReports", metadata.ListRatingStrikeoutsReports);
    JsonRead(json, "ListRatingDefenseReports", metadata.ListRatingDefenseReports);
    JsonRead(json, "ListRatingBadAdjectives", metadata.ListRatingBadAdjectives);
    JsonRead(json, "ListRatingBelowAverageAdjectives", metadata.ListRatingBelowAverageAdjectives);
    JsonRead(json, "ListRatingAboveAverageAdjectives", metadata.ListRatingAboveAverageAdjectives);
    JsonRead(json, "ListRatingGreatAdjectives", metadata.ListRatingGreatAdjectives);
    JsonRead(json, "ListRatingReportLabel", metadata.ListRatingReportLabel);
    JsonRead(json, "ListDraftReportAmazingPlayers", metadata.ListDraftReportAmazingPlayers);
    JsonRead(json, "ListDraftReportAwfulPlayers", metadata.ListDraftReportAwfulPlayers);
    JsonRead(json, "ListDraftReportBadPlayers", metadata.ListDraftReportBadPlayers);
    JsonRead(json, "ListDraftReportMediumPlayers", metadata.ListDraftReportMediumPlayers);
    JsonRead(json, "ListDraftReportGoodPlayers", metadata.ListDraftReportGoodPlayers);
    JsonRead(json, "ListDraftReportGreatPlayers", metadata.ListDraftReportGreatPlayers);
}

} // namespace xb

/*
 * Holds the scouting tuning as plain public data that from_json fills and that scouts read through
 * a const reference. The numeric fields start with usable defaults, while the tables and texts
 * start empty, so an object that was never loaded behaves differently from a loaded one.
 */
#pragma once
// The packaged scouting tuning "Data/Scriptables/ScoutingMetadata": prospect and
// rumour chances, report accuracies, skill thresholds, the scouts' level-up
// tables (indexed by level - 1), the draft-scout refresh price, the continents,
// and the texts of generated scouts, coaches and reports.

#include "model/Continent.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ScoutingMetadata {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/ScoutingMetadata";
    // The host team the world cup adds after the continents.
    static constexpr std::int32_t US_CONTINENT_ID = 5;

    // A floating-point value, unlike the other chances in this class, so a document may give it a
    // fraction.
    double ProspectProbability = 10;
    std::int32_t ScoutRatingLowAccuracy = 50;
    std::int32_t ScoutRatingMediumAccuracy = 25;
    std::int32_t ScoutRatingHighAccuracy = 10;
    std::int32_t ScoutSkillMediumThreshold = 40;
    std::int32_t ScoutSkillHighThreshold = 80;
    std::int32_t ProbabilityForRetiredToScout = 0;
    // While this is empty, Scout::CanLevelUp is false at every level.
    std::vector<std::int32_t> ListScoutLevelUpRequiredProspects;
    std::vector<std::int32_t> ListScoutLevelUpRequiredPicks;
    // While this is empty, Scout::GetNextTrainingLevelPrice throws at every level. Each entry is
    // the price asked at that level: the first one applies to a scout of level 1.
    std::vector<std::int32_t> ListScoutLevelUpTrainingPrices;
    std::vector<std::int32_t> ListDraftScoutLevelUpRequiredProspects;
    std::int32_t ProbabilityToSendRumorMessage = 3;
    std::int32_t RefreshDraftScoutsPrice = 250;
    std::vector<Continent> ListContinents;

    // The pools from here on have no built-in texts. Code that picks from one has to allow for an
    // empty list.
    std::vector<std::string> ListScoutBios;
    std::vector<std::string> ListEpithets;
    std::vector<std::string> ListNicknames;
    std::vector<std::string> ListJobs;
    std::vector<std::string> ListTeamSizes;
    std::vector<std::string> ListFirstNewspapers;
    std::vector<std::string> ListSecondNewspapers;
    std::vector<std::string> ListCompanies;
    std::vector<std::string> ListFirstFakeTeams;
    std::vector<std::string> ListSecondFakeTeams;
    std::vector<std::string> ListFirstBooks;
    std::vector<std::string> ListSecondBooks;
    std::vector<std::string> ListRetiredPlayerScoutBios;
    std::vector<std::string> ListCoachBios;
    // The two legendary farm coaches.
    std::string IlsarBio;
    std::string VelkornBio;
    std::vector<std::string> ListReportIntroductions;
    std::vector<std::string> ListRatingContactReports;
    std::vector<std::string> ListRatingPowerReports;
    std::vector<std::string> ListRatingSpeedReports;
    std::vector<std::string> ListRatingPitchingReports;
    std::vector<std::string> ListRatingCommandReports;
    std::vector<std::string> ListRatingStrikeoutsReports;
    std::vector<std::string> ListRatingDefenseReports;
    std::vector<std::string> ListRatingBadAdjectives;
    std::vector<std::string> ListRatingBelowAverageAdjectives;
    std::vector<std::string> ListRatingAboveAverageAdjectives;
    std::vector<std::string> ListRatingGreatAdjectives;
    std::vector<std::string> ListRatingReportLabel;
    std::vector<std::string> ListDraftReportAmazingPlayers;
    std::vector<std::string> ListDraftReportAwfulPlayers;
    std::vector<std::string> ListDraftReportBadPlayers;
    std::vector<std::string> ListDraftReportMediumPlayers;
    std::vector<std::string> ListDraftReportGoodPlayers;
    std::vector<std::string> ListDraftReportGreatPlayers;

    // The continents followed by the host team "US".
    std::vector<Continent> GetListContinentsForWorldCup() const;
};

// Declared beside the class so that nlohmann::json can find it. It takes the document by reference
// only, so the forward declarations of json_fwd.hpp are enough and the full JSON header stays out
// of this one.
void from_json(const nlohmann::json& json, ScoutingMetadata& metadata);

} // namespace xb

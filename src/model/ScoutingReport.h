#pragma once
// One scout's written report on one prospect.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>
#include <utility>

namespace xb {

class ScoutingReport {
public:
    enum class ScoutingReportAccuracy : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    ScoutingReport() = default;
    ScoutingReport(std::string scoutId, std::string playerId)
        : ScoutId(std::move(scoutId)), PlayerId(std::move(playerId)) {}

    std::string ScoutId;
    std::string PlayerId;
    ScoutingReportAccuracy AccuracyLevel = ScoutingReportAccuracy::LOW;
    // The rating the scout reports, not the prospect's true one.
    std::int32_t Rating = 0;
    float VariationFactor = 1;
    std::string ReportText;

    template <class Archive> void serialize(Archive& ar) {
        ar(ScoutId, PlayerId, AccuracyLevel, Rating, VariationFactor, ReportText);
    }
};

} // namespace xb

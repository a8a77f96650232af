#pragma once
// The text templates of one monument kind: its descriptions (tokens "NAME",
// "SECTION", "POSITION", "ALL_STAR" and the cut mark "<p>") and the sentences
// added for all-star selections, MVP seasons and awards of the year.

#include "stadium/StadiumSouvenir.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IStringProvider;
class SportsPlayer;
class Souvenir;

class SouvenirTextMetadata {
public:
    // A random template about `entityName`, cut and completed for the honour and,
    // when one is given, the honoured player's titles.
    std::string GenerateDescription(const IStringProvider& stringProvider,
                                    const BaseProceduralTextEngine& textEngine, const Souvenir& souvenir,
                                    const std::string& entityName, StadiumSouvenir::SouvenirSection section,
                                    const SportsPlayer* player) const;

    StadiumSouvenir::SouvenirMonumentType Type = StadiumSouvenir::SouvenirMonumentType::Statue;
    std::vector<std::string> Descriptions;
    // "AS" is the number of all-star selections.
    std::vector<std::string> ListAllStarSections;
    std::vector<std::string> ListMvpSections;
    std::vector<std::string> ListPlayerYearSections;
    std::vector<std::string> ListDefenderYearSections;
    // "POSITIONYEAR" and "DEFENDER" are the counts of those awards.
    std::vector<std::string> ListPlayerAndDefenderYearSections;
};

void from_json(const nlohmann::json& json, SouvenirTextMetadata& metadata);

} // namespace xb

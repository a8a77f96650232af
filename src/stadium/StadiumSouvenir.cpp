/*
 * Creates souvenir monuments with a fresh short id and answers whether one is still being built,
 * by the current clock.
 */
#include "stadium/StadiumSouvenir.h"

#include "model/RandomExtension.h"
#include "model/TimeUtils.h"

#include <utility>

namespace xb {

StadiumSouvenir::StadiumSouvenir() : Id(RandomExtension::GenerateShortId()) {}

// Rarity stays Common and EndBuilding stays 0, so the monument counts as finished until the caller
// sets an end time.
StadiumSouvenir::StadiumSouvenir(SouvenirSection section, Souvenir::SouvenirType souvenirType,
                                 SouvenirMonumentType monumentType, std::string entityId,
                                 std::string entityName, std::string description, int year)
    : Id(RandomExtension::GenerateShortId()), Section(section), SouvenirType(souvenirType),
      MonumentType(monumentType), EntityId(std::move(entityId)), EntityName(std::move(entityName)),
      Description(std::move(description)), Year(year) {}

bool StadiumSouvenir::IsBuilding() const {
    return IsBuilding(TimeUtils::GetCurrentTimestamp());
}

} // namespace xb

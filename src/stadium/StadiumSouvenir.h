#pragma once
// A monument of the user's stadium that commemorates one souvenir: where it
// stands, what kind it is, whom it honours, its text and when its building ends.

#include "stadium/Souvenir.h"

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class StadiumSouvenir {
public:
    enum class SouvenirSection : std::int32_t {
        Outdoor = 0,
        MainEntrance = 1,
        LeftField = 2,
        CenterField = 3,
        RightField = 4
    };
    enum class SouvenirMonumentType : std::int32_t {
        Statue = 0,
        Plaque = 1,
        Memorabilia = 2,
        Exposition = 3,
        Banner = 4
    };
    static constexpr int LAST_MONUMENT_TYPE = static_cast<int>(SouvenirMonumentType::Banner);
    enum class SouvenirRarity : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

    // The value's own name, "LeftField" for LeftField; empty outside the enumeration.
    static std::string GetSectionName(SouvenirSection section);

    // A new short id; used by the store's reader too.
    StadiumSouvenir();
    StadiumSouvenir(SouvenirSection section, Souvenir::SouvenirType souvenirType,
                    SouvenirMonumentType monumentType, std::string entityId, std::string entityName,
                    std::string description, int year);

    // True until `EndBuilding`; the clock's now unless a time is given.
    bool IsBuilding() const;
    bool IsBuilding(double nowTimestamp) const { return nowTimestamp < EndBuilding; }

    std::string Id;
    SouvenirSection Section = SouvenirSection::Outdoor;
    Souvenir::SouvenirType SouvenirType = Souvenir::SouvenirType::HOF;
    SouvenirMonumentType MonumentType = SouvenirMonumentType::Statue;
    SouvenirRarity Rarity = SouvenirRarity::Common;
    // The player's id, the team's id, or empty for the coach.
    std::string EntityId;
    std::string EntityName;
    std::string Description;
    // When the building ends, in milliseconds since 1970-01-01 UTC.
    double EndBuilding = 0;
    std::int32_t Year = 1;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Section, SouvenirType, MonumentType, Rarity, EntityId, EntityName, Description, EndBuilding,
           Year);
    }
};

} // namespace xb

#pragma once
// An event of the stadium catalogue that a stadium can book for its next home
// game. A booked event is the catalogue record itself, saved whole with the
// stadium.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class StadiumEvent {
public:
    enum class EventType : std::int32_t {
        TYPE_CONCERT = 0,
        TYPE_MOVIE = 1,
        TYPE_PLAYER_PROMO = 2,
        TYPE_PROMO = 3,
        TYPE_RETRO = 4
    };

    // Promotions and retro nights run as they are; the others take the user's touches.
    bool IsCustomizable() const { return type != EventType::TYPE_PROMO && type != EventType::TYPE_RETRO; }

    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    // Fan messages with the tokens "EVENT" and "PARK".
    std::vector<std::string> personaTexts;
    std::string Help;
    std::string fieldHint;
    // Replaces "EVENT" in the fan messages.
    std::string EventAttractionName;
    // The booking cost in stadium money.
    std::int32_t Price = 0;
    EventType type = EventType::TYPE_CONCERT;
    // Thousands of extra spectators and percent of extra money at the game.
    std::int32_t Bonus = 0;
    // Added to the stadium's food ratings when the event ends.
    std::int32_t FansPoints = 0;
    std::int32_t FamilyPoints = 0;
    bool HasAdvancedCustomization = false;
    std::string AdvancedCustomizationIntroText;
    std::vector<std::string> AdvancedCustomizationConclusionTexts;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Name, Description, personaTexts, Help, fieldHint, EventAttractionName, Price, type, Bonus,
           FansPoints, FamilyPoints, HasAdvancedCustomization, AdvancedCustomizationIntroText,
           AdvancedCustomizationConclusionTexts);
    }
};

void from_json(const nlohmann::json& json, StadiumEvent& stadiumEvent);

} // namespace xb

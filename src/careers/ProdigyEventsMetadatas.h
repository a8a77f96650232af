#pragma once
// One catalogue of the prodigy's story events, and the rules that draw an
// event, fill its names and fill its texts.

#include "careers/ProdigyRandomEvent.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ProdigyCharacter;
class ProdigyMetadata;

class ProdigyEventsMetadatas {
public:
    std::vector<ProdigyRandomEvent> ListEvents;

    // Rolls a d100; see the overload.
    static std::shared_ptr<ProdigyRandomEvent>
    GenerateEventIfNeeded(const std::vector<ProdigyEventsMetadatas>& listAllEventsMetadata,
                          const ProdigyMetadata& metadata, ProdigyCharacter& character);
    // Each game since the last draw adds the metadata's percentage; a roll
    // below it draws one eligible event uniformly and records it. The counter
    // of games is 0 afterwards whatever happened, also when no event is eligible.
    // The character is changed, not saved.
    static std::shared_ptr<ProdigyRandomEvent>
    GenerateEventForRoll(int roll, const std::vector<ProdigyEventsMetadatas>& listAllEventsMetadata,
                         const ProdigyMetadata& metadata, ProdigyCharacter& character);

    static bool IsEligible(const ProdigyRandomEvent& randomEvent, const ProdigyCharacter& character);
    static bool IsConditionMet(const ProdigyRandomEventCondition& condition, const ProdigyCharacter& character);

    static ProdigyRandomEvent& GenerateState(ProdigyRandomEvent& randomEvent, const ProdigyMetadata& metadata,
                                             const ProdigyCharacter& character);
    static std::string GetRandomEventText(const ProdigyRandomEvent& randomEvent, const std::string& text,
                                          const ProdigyMetadata& metadata, const ProdigyCharacter& character);
    static std::string ReplaceEntourageText(const std::string& text, const ProdigyCharacter& character);
    // A text of the career's end: "COACHTEAM" is the user's team, then the entourage.
    static std::string ReplaceEndProdigyText(const std::string& text, const ProdigyCharacter& character,
                                             const std::string& coachTeamName);
};

void from_json(const nlohmann::json& json, ProdigyEventsMetadatas& catalogue);

} // namespace xb

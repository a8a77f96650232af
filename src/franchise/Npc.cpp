/*
 * Draws gender and archetype at random for a person. The first name is generated separately, from
 * the gender held at that moment, so callers settle Gender before asking for a name.
 */
#include "franchise/Npc.h"

#include "model/RandomExtension.h"
#include "text/ProceduralTextMetadata.h"

namespace xb {

Npc::Npc() : Npc(RandomExtension::GenerateShortId()) {}

Npc::Npc(std::string id) {
    Gender = RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE;
    Personality = static_cast<PersonalityArchetype>(RandomExtension::NextInt(1, 12));
    Id = std::move(id);
}

void Npc::GenerateFirstNameFromGender(const ProceduralTextMetadata& metadata) {
    FirstName = Gender == GENDER_MALE ? metadata.ListFirstNamesMale.GenerateText()
                                      : metadata.ListFirstNamesFemale.GenerateText();
}

} // namespace xb

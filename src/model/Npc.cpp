#include "franchise/Npc.h"

#include "model/RandomExtension.h"
#include "text/ProceduralTextMetadata.h"

namespace xb {

Npc::Npc() : Id(RandomExtension::GenerateShortId()) {
    Gender = RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE;
    Personality = static_cast<PersonalityArchetype>(RandomExtension::NextInt(1, 12));
}

// Drawn as a new character is, so a given id shifts nothing that follows.
Npc::Npc(std::string id) : Npc() {
    Id = std::move(id);
}

void Npc::GenerateNames(const ProceduralTextMetadata& metadata) {
    Name = metadata.ListLastNames.GenerateText();
    GenerateFirstNameFromGender(metadata);
}

void Npc::GenerateFirstNameFromGender(const ProceduralTextMetadata& metadata) {
    FirstName = IsFemale() ? metadata.ListFirstNamesFemale.GenerateText()
                           : metadata.ListFirstNamesMale.GenerateText();
}

} // namespace xb

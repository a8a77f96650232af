#include "model/Npc.h"

#include "model/IFirstNames.h"
#include "model/RandomExtension.h"

namespace xb {

Npc::Npc() : Id(RandomExtension::GenerateShortId()) {
    Gender = RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE;
    Personality = static_cast<PersonalityArchetype>(RandomExtension::NextInt(1, 12));
}

// Drawn as a new character is, so a given id shifts nothing that follows.
Npc::Npc(std::string id) : Npc() {
    Id = std::move(id);
}

void Npc::GenerateNames(const IFirstNames& metadata) {
    Name = metadata.GenerateLastName();
    GenerateFirstNameFromGender(metadata);
}

void Npc::GenerateFirstNameFromGender(const IFirstNames& metadata) {
    FirstName = metadata.GenerateFirstName(!IsFemale());
}

} // namespace xb

#pragma once
// A non-player character: the base of generated friends, rivals, coaches and
// other people of the world.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class IFirstNames;

class Npc {
public:
    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;

    enum PersonalityArchetype {
        None = 0,
        Innocent = 1,
        Sage = 2,
        Explorer = 3,
        Outlaw = 4,
        Magician = 5,
        Hero = 6,
        Lover = 7,
        Jester = 8,
        Everyman = 9,
        Caregiver = 10,
        Ruler = 11,
        Creator = 12
    };

    // Life tags of coaches and scouts: hobbies and story marks.
    enum class NpcTag : std::int32_t {
        None = 0,
        Cook = 1,
        Painter = 2,
        Musician = 3,
        Writer = 4,
        HasHadCoachToDinner = 5,
        CoachHasRefusedDinner = 6,
        LearningToCook = 7,
        FailedCook = 8,
        FailedToPaint = 9,
        LearningToPaint = 10,
        LearningToAct = 11,
        FailedActor = 12,
        Actor = 13
    };

    enum class NpcType : std::int32_t { Generic = 0, Coach = 1, Scout = 2, Chef = 3 };

    std::string Id;
    std::string FirstName;
    std::string Name;
    std::string Nickname;
    int Gender = GENDER_MALE;
    std::string Bio;
    std::string OriginCity;
    int Age = 0;
    PersonalityArchetype Personality = None;

    virtual ~Npc() = default;

    virtual std::string GetCompleteName() const { return FirstName + " " + Name; }
    virtual void OnSeasonEnded() { ++Age; }

    bool IsFemale() const { return Gender == GENDER_FEMALE; }
    std::string GetGenderArticle() const { return Gender == GENDER_FEMALE ? "she" : "he"; }
    std::string GetGenderOwning() const { return Gender == GENDER_FEMALE ? "her" : "his"; }
    std::string GetGenderQualifier() const { return Gender == GENDER_FEMALE ? "her" : "him"; }

    // A last name, then a first name that suits the character's gender, from the word lists.
    void GenerateNames(const IFirstNames& metadata);
    // A first name from the word lists that suits the character's gender.
    void GenerateFirstNameFromGender(const IFirstNames& metadata);

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, FirstName, Name, Nickname, Gender, Bio, OriginCity, Age, Personality);
    }

protected:
    // A new short id, a fair coin for the gender and a random archetype.
    Npc();
    explicit Npc(std::string id);
};

} // namespace xb

#pragma once
// The name lists new players are named from: the packaged surnames
// "Data/lastnames" (a list of text) and first names "Data/firstnames" (one list
// for men, one for women). Generation takes its surnames from here and gives
// each generated player a first name that matches his gender.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class PlayerNames {
public:
    static constexpr const char* LAST_NAMES_PATH = "Data/lastnames";
    static constexpr const char* FIRST_NAMES_PATH = "Data/firstnames";

    PlayerNames() = default;
    // Surnames only: generated players get no first name.
    explicit PlayerNames(std::vector<std::string> lastNames);
    PlayerNames(std::vector<std::string> lastNames, std::vector<std::string> firstNamesMale,
                std::vector<std::string> firstNamesFemale);

    // Both packaged lists; throws when a file is missing or malformed.
    static PlayerNames LoadPackaged();

    // A uniform entry; empty text when the list is empty.
    std::string DrawLastName() const;
    // From the list of the gender (SportsPlayer::GENDER_FEMALE or GENDER_MALE).
    std::string DrawFirstName(int gender) const;

    std::vector<std::string> ListLastNames;
    std::vector<std::string> ListFirstNamesMale;
    std::vector<std::string> ListFirstNamesFemale;
};

// The first-name document: {"ListFirstNamesMale": [...], "ListFirstNamesFemale": [...]}.
void from_json(const nlohmann::json& json, PlayerNames& names);

} // namespace xb

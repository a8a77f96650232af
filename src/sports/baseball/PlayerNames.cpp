/*
 * Fills the name lists from packaged JSON resources or from the caller's vectors, and draws random
 * entries from them.
 */
#include "sports/baseball/PlayerNames.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"

#include <utility>

namespace xb {

PlayerNames::PlayerNames(std::vector<std::string> lastNames) : ListLastNames(std::move(lastNames)) {}

PlayerNames::PlayerNames(std::vector<std::string> lastNames, std::vector<std::string> firstNamesMale,
                         std::vector<std::string> firstNamesFemale)
    : ListLastNames(std::move(lastNames)), ListFirstNamesMale(std::move(firstNamesMale)),
      ListFirstNamesFemale(std::move(firstNamesFemale)) {}

// The two resources differ in shape: the first names are an object read through from_json, the
// surnames a bare array. from_json does not touch ListLastNames, so it is filled separately
// afterwards.
PlayerNames PlayerNames::LoadPackaged() {
    auto names = JsonConverter::FromResFile<PlayerNames>(FIRST_NAMES_PATH);
    names.ListLastNames = JsonConverter::FromResFile<std::vector<std::string>>(LAST_NAMES_PATH);
    return names;
}

std::string PlayerNames::DrawLastName() const {
    return RandomExtension::GetRandomElementOfList(ListLastNames);
}

// Any value other than GENDER_FEMALE draws from the male list.
std::string PlayerNames::DrawFirstName(int gender) const {
    return RandomExtension::GetRandomElementOfList(
        gender == SportsPlayer::GENDER_FEMALE ? ListFirstNamesFemale : ListFirstNamesMale);
}

void from_json(const nlohmann::json& json, PlayerNames& names) {
    JsonRead(json, "ListFirstNamesMale", names.ListFirstNamesMale);
    JsonRead(json, "ListFirstNamesFemale", names.ListFirstNamesFemale);
}

} // namespace xb

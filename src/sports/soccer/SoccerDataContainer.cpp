/*
 * Gives the process one shared soccer container and fills it from packaged JSON. The real players
 * and the team data are parsed on first request and kept, each behind its own mutex, while a
 * country's roster is parsed on every call. LoadPackagedAssets has to run before a match is built,
 * since a game takes its metadata from here at that moment.
 */
#include "sports/soccer/SoccerDataContainer.h"

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/soccer/ArcadeEngine.h"
#include "sports/soccer/SoccerPlayerJson.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace xb {

const std::shared_ptr<SoccerDataContainer>& SoccerDataContainer::Instance() {
    static const auto instance = std::make_shared<SoccerDataContainer>();
    return instance;
}

// The assets are replaced one by one, so a throw midway keeps those already read and leaves the
// later ones as they were.
void SoccerDataContainer::LoadPackagedAssets() {
    GameMetadata = SoccerGameMetadata::Load();
    InGameMessages = SoccerInGameMessages::Load();
    BadgeCatalogue = SoccerBadges::Load();
    GoalMetadatas = SoccerGoalMetadatas::Load();
}

void SoccerDataContainer::RestartGame() {
    LeagueDataContainer::RestartGame();
    ArcadeEngine::GetInstance().RestartGame();
}

// The lock ends with the call but the reference does not: ResetExistingPlayers destroys the
// rosters it points to.
const SoccerTeam::ExistingPlayers& SoccerDataContainer::GetExistingPlayers() {
    std::lock_guard lock(existingPlayersMutex);
    if (!listExistingPlayers)
        listExistingPlayers =
            SoccerPlayerJson::RostersFromJson(JsonConverter::LoadResourceTextfile(EXISTING_PLAYERS_PATH));
    return *listExistingPlayers;
}

void SoccerDataContainer::ResetExistingPlayers() {
    std::lock_guard lock(existingPlayersMutex);
    listExistingPlayers.reset();
}

// "Costa Rica" becomes "costa_rica" and is added to the roster prefix; a dot or a slash gives
// none, so a name cannot lead to another folder.
std::optional<std::string> SoccerDataContainer::CountryRostersPath(const std::string& country) {
    std::string key;
    for (const char letter : country) {
        const auto code = static_cast<unsigned char>(letter);
        key += letter == ' ' ? '_' : static_cast<char>(std::tolower(code));
    }
    const bool isPlain = !key.empty() && std::all_of(key.begin(), key.end(), [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
    });
    if (!isPlain) return std::nullopt;
    return COUNTRY_ROSTERS_PATH + key;
}

SoccerTeam::ExistingPlayers SoccerDataContainer::GetExistingPlayersFromCountry(const std::string& country) const {
    const auto path = CountryRostersPath(country);
    if (!path || !std::filesystem::exists(Resources::Root() / (*path + ".json"))) return {};
    return SoccerPlayerJson::RostersFromJson(JsonConverter::LoadResourceTextfile(*path));
}

std::shared_ptr<const SoccerTeamData> SoccerDataContainer::GetSoccerTeamData() {
    std::lock_guard lock(teamDataMutex);
    if (!teamData)
        teamData = std::make_shared<const SoccerTeamData>(JsonConverter::FromResFile<SoccerTeamData>(TEAM_DATA_PATH));
    return teamData;
}

const SoccerBadges& SoccerDataContainer::Badges() {
    return BadgeCatalogue ? *BadgeCatalogue : SoccerBadges::Packaged();
}

} // namespace xb

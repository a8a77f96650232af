#include "model/DraftClass.h"

#include "baseball/BaseballPlayer.h"
#include "careers/ICareerEngines.h"
#include "careers/MyUniversityData.h"
#include "careers/UniversityEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "state/ControllerEngines.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

// The first prospect of the highest rating.
std::shared_ptr<SportsPlayer> BestProspect(const DraftClass::PlayerList& prospects) {
    std::shared_ptr<SportsPlayer> best;
    for (const auto& prospect : prospects)
        if (!best || prospect->GetPlayerRating() > best->GetPlayerRating()) best = prospect;
    return best;
}

const UniversityMetadata* MetadataOf(const UniversityData& university) {
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    return catalogue ? catalogue->GetMetadataById(university.Id) : nullptr;
}

std::vector<std::shared_ptr<UniversityData>> ListUniversities() {
    const auto careers = ControllerEngines::Get().careers;
    if (!careers) {
        Logger::Log("The draft class has no universities: no career engine is attached");
        return {};
    }
    auto universities = careers->GetListUniversities();
    std::erase(universities, nullptr);
    return universities;
}

} // namespace

void DraftClass::AddFavoritePlayer(const SportsPlayer& player) {
    listFavoritePlayers.push_back(player.Id);
    ListExtensions::Shuffle(listFavoritePlayers);
}

void DraftClass::RemoveFavoritePlayer(const SportsPlayer& player) {
    std::erase(listFavoritePlayers, player.Id);
}

bool DraftClass::IsFavorite(const SportsPlayer& player) const {
    return std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), player.Id) !=
           listFavoritePlayers.end();
}

bool DraftClass::IsRevealed(const SportsPlayer& player) const {
    return std::find(listRevealedPlayers.begin(), listRevealedPlayers.end(), player.Id) !=
           listRevealedPlayers.end();
}

bool DraftClass::PotentiallySendScoutReport(const SportsTeam* playerTeam, IPostmanEngine* postmanEngine) {
    const auto unrevealed =
        std::find_if(listFavoritePlayers.begin(), listFavoritePlayers.end(), [&](const auto& id) {
            return std::find(listRevealedPlayers.begin(), listRevealedPlayers.end(), id) ==
                   listRevealedPlayers.end();
        });
    if (unrevealed == listFavoritePlayers.end()) return false;
    // The roll comes first: a sport's chance may roll dice of its own.
    const int roll = RandomExtension::RollD100();
    if (roll >= ChanceToRevealProspect()) return false;
    const auto player = GetPlayerById(*unrevealed);
    if (!player) return false;
    ForceRevealPlayer(playerTeam, *player, postmanEngine);
    return true;
}

void DraftClass::ForceRevealPlayer(const SportsTeam* coachTeam, const SportsPlayer& player,
                                   IPostmanEngine* postmanEngine) {
    listRevealedPlayers.push_back(player.Id);
    const auto franchise = ControllerEngines::Get().franchise;
    if (!franchise) {
        Logger::Log("The scouting report is left out: no franchise engine is attached");
        return;
    }
    if (const auto report = franchise->OnDraftProspectScouted(player, coachTeam, postmanEngine))
        AddScoutingReport(*report);
}

std::optional<ScoutingReport> DraftClass::GetProspectScoutingReport(const SportsPlayer& player) const {
    for (const auto& report : listScoutingReports)
        if (report.PlayerId == player.Id) return report;
    return std::nullopt;
}

int DraftClass::GetPlayerTitleId(const std::string& playerId) const {
    const auto found = MapPlayerIdAndTitles.find(playerId);
    return found == MapPlayerIdAndTitles.end() ? -1 : found->second;
}

void DraftClass::AddPlayerNickname(IPersonaEngine* personaEngine, SportsPlayer& player) {
    if (RandomExtension::RollD100() > NICKNAME_MAX_ROLL || !personaEngine) return;
    if (const auto nickname = personaEngine->GetNicknameForPlayer(player))
        player.Nickname = nickname->first.name;
}

bool DraftClass::GiveTitle(const SportsPlayer& player, int titleId) {
    return MapPlayerIdAndTitles.emplace(player.Id, titleId).second;
}

DraftClass::UniversityProspectsList DraftClass::PlaceAndTitleProspects(const PlayerList& generated,
                                                                       IPersonaEngine* personaEngine,
                                                                       bool isWomenLeague) {
    PlayerList prospects = generated;
    std::erase(prospects, nullptr);
    const auto universities = ListUniversities();
    const auto careers = ControllerEngines::Get().careers;
    const auto myUniversity = careers ? careers->GetMyUniversityData() : nullptr;
    std::shared_ptr<UniversityData> coachUniversity;
    if (myUniversity)
        for (const auto& university : universities)
            if (university->Id == myUniversity->UniversityId && !coachUniversity)
                coachUniversity = university;

    UniversityProspectsList placed;
    const auto entryOf = [&](const std::shared_ptr<UniversityData>& university) -> UniversityProspects* {
        for (auto& entry : placed)
            if (entry.university == university) return &entry;
        return nullptr;
    };
    std::map<std::string, std::shared_ptr<UniversityData>> universityOfProspect;
    bool isCoachRosterFull = false;
    for (const auto& prospect : prospects) {
        std::shared_ptr<UniversityData> university;
        if (!universities.empty()) university = ListExtensions::Sample(universities);
        // The own university takes in prospects up to its hiring budget, once
        // chance has sent it a first one.
        if (university && coachUniversity && !isCoachRosterFull && university != coachUniversity) {
            if (const auto* coachEntry = entryOf(coachUniversity)) {
                if (static_cast<int>(coachEntry->prospects.size()) < myUniversity->BudgetHiring)
                    university = coachUniversity;
                else
                    isCoachRosterFull = true;
            }
        }
        prospect->Age = RandomExtension::NextInt(MIN_PROSPECT_AGE, MAX_PROSPECT_AGE);
        AddPlayerNickname(personaEngine, *prospect);
        if (university) {
            prospect->UniversityId = university->Id;
            if (const auto baseballProspect = std::dynamic_pointer_cast<BaseballPlayer>(prospect)) {
                university->ApplySpecialtiesOnPlayer(baseballProspect.get());
                if (university == coachUniversity)
                    baseballProspect->setPlayerPotential(
                        std::max(baseballProspect->Potential(), myUniversity->BudgetTraining));
            }
            if (auto* entry = entryOf(university))
                entry->prospects.push_back(prospect);
            else
                placed.push_back({university, {prospect}});
            universityOfProspect[prospect->Id] = university;
        }
        if (!isWomenLeague) prospect->Gender = SportsPlayer::GENDER_MALE;
    }

    for (const auto& [university, universityProspects] : placed) {
        std::vector<std::shared_ptr<BaseballPlayer>> baseballProspects;
        for (const auto& prospect : universityProspects)
            if (auto baseballProspect = std::dynamic_pointer_cast<BaseballPlayer>(prospect))
                baseballProspects.push_back(std::move(baseballProspect));
        university->OnListPlayersGenerated(baseballProspects);
        const auto* metadata = MetadataOf(*university);
        if (metadata && metadata->PlayerTitleId >= 0 &&
            RandomExtension::RollD100() <= UNIVERSITY_TITLE_MAX_ROLL)
            GiveTitle(*BestProspect(universityProspects), metadata->PlayerTitleId);
    }

    PlayerList best;
    std::copy_if(prospects.begin(), prospects.end(), std::back_inserter(best),
                 [&](const auto& prospect) { return !MapPlayerIdAndTitles.contains(prospect->Id); });
    std::stable_sort(best.begin(), best.end(), [](const auto& first, const auto& second) {
        return first->GetPlayerRating() > second->GetPlayerRating();
    });
    if (best.size() > ALL_STAR_POOL_SIZE) best.resize(ALL_STAR_POOL_SIZE);
    if (!best.empty()) {
        for (int draw = 0; draw < ALL_STAR_DRAWS; ++draw)
            GiveTitle(*ListExtensions::Sample(best), TITLE_ALL_STAR);
        std::erase_if(best,
                      [&](const auto& prospect) { return MapPlayerIdAndTitles.contains(prospect->Id); });
        if (!best.empty()) GiveTitle(*ListExtensions::Sample(best), TITLE_XBN_PLAYER);
    }

    for (const auto& [prospectId, title] : MapPlayerIdAndTitles) {
        const auto found = universityOfProspect.find(prospectId);
        if (found != universityOfProspect.end()) found->second->OnPlayerAwarded();
    }
    return placed;
}

void DraftClass::SendUniversityReportFromDraftClass(
    IPostmanEngine* postmanEngine, const UniversityProspectsList& mapUniversityIdAndPlayers) {
    for (const auto& university : ListUniversities()) {
        const int friendship = university->Friendship();
        if (friendship < FRIENDSHIP_FOR_BEST_PROSPECT) continue;
        const auto entry = std::find_if(
            mapUniversityIdAndPlayers.begin(), mapUniversityIdAndPlayers.end(),
            [&](const auto& placed) { return placed.university && placed.university->Id == university->Id; });
        if (entry == mapUniversityIdAndPlayers.end() || entry->prospects.empty()) continue;
        const auto best = BestProspect(entry->prospects);
        ForceRevealPlayer(nullptr, *best, postmanEngine);
        if (friendship < FRIENDSHIP_FOR_ALL_PROSPECTS) continue;
        for (const auto& prospect : entry->prospects)
            ForceRevealPlayer(nullptr, *prospect, postmanEngine);
        const auto* metadata = MetadataOf(*university);
        if (postmanEngine && metadata)
            postmanEngine->SendUniversityBestPlayerMessage(*university, *metadata, *best);
    }
}

} // namespace xb

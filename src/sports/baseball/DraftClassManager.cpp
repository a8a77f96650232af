/*
 * Spreads freshly generated prospects over the universities, hands out the titles, and later
 * reveals prospects of friendly universities. PlaceAndTitleProspects returns the groups it formed,
 * and SendUniversityReportFromDraftClass takes those same groups, after GenerateDraftClass has
 * stored the class. The titles live in the draft class's map, which also serves to keep a titled
 * prospect out of later draws. Placement, ages, nicknames and most titles rest on random draws, so
 * the order of the steps affects the outcome.
 */
#include "sports/baseball/DraftClassManager.h"

#include "careers/ICareerEngines.h"
#include "careers/MyUniversityData.h"
#include "careers/UniversityEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballUniversity.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace xb {
namespace {

using PlayerList = DraftClass::PlayerList;
using UniversityProspects = DraftClass::UniversityProspects;
using UniversityProspectsList = DraftClass::UniversityProspectsList;

// The first prospect of the highest rating.
std::shared_ptr<SportsPlayer> BestProspect(const PlayerList& prospects) {
    // Stays null for an empty list, so callers that dereference the result must pass at least one
    // prospect. The strict comparison lets the earlier prospect win a tie.
    std::shared_ptr<SportsPlayer> best;
    for (const auto& prospect : prospects)
        if (!best || prospect->GetPlayerRating() > best->GetPlayerRating()) best = prospect;
    return best;
}

// Null when no catalogue is loaded, so callers test the result before they use it.
const UniversityMetadata* MetadataOf(const UniversityData& university) {
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    return catalogue ? catalogue->GetMetadataById(university.Id) : nullptr;
}

std::vector<std::shared_ptr<UniversityData>> ListUniversities(ICareerEngines* careers) {
    if (!careers) return {};
    auto universities = careers->GetListUniversities();
    // Null entries go here once, which lets the loops over the result dereference each university
    // unchecked.
    std::erase(universities, nullptr);
    return universities;
}

} // namespace

void DraftClassManager::AddPlayerNickname(IPersonaEngine* personaEngine, SportsPlayer& player) {
    // The roll comes first, so it is used up even without an engine.
    if (RandomExtension::RollD100() > DraftClass::NICKNAME_MAX_ROLL || !personaEngine) return;
    if (const auto nickname = personaEngine->GetNicknameForPlayer(player))
        player.Nickname = nickname->first.name;
}

UniversityProspectsList DraftClassManager::PlaceAndTitleProspects(DraftClass& draftClass,
                                                                  const PlayerList& generated,
                                                                  IPersonaEngine* personaEngine,
                                                                  bool isWomenLeague,
                                                                  ICareerEngines* careers) {
    PlayerList prospects = generated;
    std::erase(prospects, nullptr);
    const auto universities = ListUniversities(careers);
    const auto myUniversity = careers ? careers->GetMyUniversityData() : nullptr;
    // Stays null when the coach has no university or its id is not in the list. When it is set,
    // myUniversity is set too, which the budget reads below rely on.
    std::shared_ptr<UniversityData> coachUniversity;
    if (myUniversity)
        for (const auto& university : universities)
            if (university->Id == myUniversity->UniversityId && !coachUniversity)
                coachUniversity = university;

    UniversityProspectsList placed;
    // The pointer leads into the vector and is good only until the next push_back, so it is looked
    // up afresh for each use. Groups stand in the order in which their universities received a
    // first prospect.
    const auto entryOf = [&](const std::shared_ptr<UniversityData>& university) -> UniversityProspects* {
        for (auto& entry : placed)
            if (entry.university == university) return &entry;
        return nullptr;
    };
    // Remembers the university by prospect id, because the title map read at the end holds ids and
    // not players.
    std::map<std::string, std::shared_ptr<UniversityData>> universityOfProspect;
    bool isCoachRosterFull = false;
    for (const auto& prospect : prospects) {
        std::shared_ptr<UniversityData> university;
        if (!universities.empty()) university = ListExtensions::Sample(universities);
        // The own university takes in prospects up to its hiring budget, once
        // chance has sent it a first one.
        if (university && coachUniversity && !isCoachRosterFull && university != coachUniversity) {
            // With a hiring budget of 3 and one prospect already there, the next two are
            // redirected, as 1 and 2 are below 3. The one after finds 3, sets the flag and keeps
            // the university it drew. The flag ends the redirecting, but a direct draw of the own
            // university still adds to it.
            if (const auto* coachEntry = entryOf(coachUniversity)) {
                if (static_cast<int>(coachEntry->prospects.size()) < myUniversity->BudgetHiring)
                    university = coachUniversity;
                else
                    isCoachRosterFull = true;
            }
        }
        prospect->Age = RandomExtension::NextInt(DraftClass::MIN_PROSPECT_AGE, DraftClass::MAX_PROSPECT_AGE);
        AddPlayerNickname(personaEngine, *prospect);
        if (university) {
            prospect->UniversityId = university->Id;
            // A prospect that is not a baseball player is still placed; it just gets no
            // specialties or training floor.
            if (const auto baseballProspect = std::dynamic_pointer_cast<BaseballPlayer>(prospect)) {
                BaseballUniversity::ApplySpecialtiesOnPlayer(*university, baseballProspect.get());
                // The training budget is a floor set after the specialties: a potential of 60 with
                // a budget of 75 asks for 75, while 80 stays 80.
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
        // In a women's league the gender set at generation is kept.
        if (!isWomenLeague) prospect->Gender = SportsPlayer::GENDER_MALE;
    }

    for (const auto& [university, universityProspects] : placed) {
        std::vector<std::shared_ptr<BaseballPlayer>> baseballProspects;
        for (const auto& prospect : universityProspects)
            if (auto baseballProspect = std::dynamic_pointer_cast<BaseballPlayer>(prospect))
                baseballProspects.push_back(std::move(baseballProspect));
        // Runs before the best prospect is picked, so any rating it changes counts for the title.
        BaseballUniversity::OnListPlayersGenerated(*university, baseballProspects);
        const auto* metadata = MetadataOf(*university);
        // A negative title id means no title, and then no roll is made. BestProspect can be
        // dereferenced because a group is created with its first prospect and never shrinks.
        if (metadata && metadata->PlayerTitleId >= 0 &&
            RandomExtension::RollD100() <= DraftClass::UNIVERSITY_TITLE_MAX_ROLL)
            draftClass.GiveTitle(*BestProspect(universityProspects), metadata->PlayerTitleId);
    }

    PlayerList best;
    // University titles are already given, so their holders are left out of the pool for the
    // titles below.
    std::copy_if(prospects.begin(), prospects.end(), std::back_inserter(best), [&](const auto& prospect) {
        return !draftClass.MapPlayerIdAndTitles.contains(prospect->Id);
    });
    // Stable, so equal ratings keep their generated order, which can decide who makes the cut at
    // the pool size.
    std::stable_sort(best.begin(), best.end(), [](const auto& first, const auto& second) {
        return first->GetPlayerRating() > second->GetPlayerRating();
    });
    if (best.size() > DraftClass::ALL_STAR_POOL_SIZE) best.resize(DraftClass::ALL_STAR_POOL_SIZE);
    if (!best.empty()) {
        // The draws do not remove anyone, so one prospect may be drawn twice and fewer than
        // ALL_STAR_DRAWS may end up with the title.
        for (int draw = 0; draw < DraftClass::ALL_STAR_DRAWS; ++draw)
            draftClass.GiveTitle(*ListExtensions::Sample(best), DraftClass::TITLE_ALL_STAR);
        // The new All-Stars leave the pool first, so the last title goes to someone else, or to
        // nobody when the pool is now empty.
        std::erase_if(best, [&](const auto& prospect) {
            return draftClass.MapPlayerIdAndTitles.contains(prospect->Id);
        });
        if (!best.empty()) draftClass.GiveTitle(*ListExtensions::Sample(best), DraftClass::TITLE_XBN_PLAYER);
    }

    for (const auto& [prospectId, title] : draftClass.MapPlayerIdAndTitles) {
        // A titled prospect without a university is not in the map and is passed over.
        const auto found = universityOfProspect.find(prospectId);
        if (found != universityOfProspect.end()) found->second->OnPlayerAwarded();
    }
    return placed;
}

void DraftClassManager::SendUniversityReportFromDraftClass(
    DraftClass& draftClass, IPostmanEngine* postmanEngine,
    const UniversityProspectsList& mapUniversityIdAndPlayers, ICareerEngines* careers,
    IFranchiseEngines* franchise) {
    for (const auto& university : ListUniversities(careers)) {
        const int friendship = university->Friendship();
        // Two thresholds apply in turn: below the first nothing is revealed, between them only the
        // best prospect, and from the second on the whole group.
        if (friendship < DraftClass::FRIENDSHIP_FOR_BEST_PROSPECT) continue;
        // Matched by id, since the universities are fetched again here and need not be the same
        // objects as in the groups.
        const auto entry = std::find_if(
            mapUniversityIdAndPlayers.begin(), mapUniversityIdAndPlayers.end(),
            [&](const auto& placed) { return placed.university && placed.university->Id == university->Id; });
        if (entry == mapUniversityIdAndPlayers.end() || entry->prospects.empty()) continue;
        const auto best = BestProspect(entry->prospects);
        ForceRevealPlayer(draftClass, nullptr, *best, postmanEngine, franchise);
        if (friendship < DraftClass::FRIENDSHIP_FOR_ALL_PROSPECTS) continue;
        for (const auto& prospect : entry->prospects)
            ForceRevealPlayer(draftClass, nullptr, *prospect, postmanEngine, franchise);
        const auto* metadata = MetadataOf(*university);
        // The letter needs both the engine and the metadata; the revelations above happen without
        // them.
        if (postmanEngine && metadata)
            postmanEngine->SendUniversityBestPlayerMessage(*university, *metadata, *best);
    }
}

} // namespace xb

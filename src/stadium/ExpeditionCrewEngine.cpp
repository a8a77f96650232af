// The crew, hiring and museum operations of the expedition engine.

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/IStadiumHost.h"
#include "stadium/StadiumTypedName.h"
#include "store/IDataSaver.h"
#include "store/SlotChanges.h"
#include "text/BaseProceduralTextEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// Gives an iterator rather than a pointer so that the caller can erase the match; list.end() means
// the id is absent.
template <class List> auto FindId(List& list, const std::string& id) {
    return std::find_if(list.begin(), list.end(), [&id](const auto& member) { return member.Id == id; });
}

} // namespace

// Looks in memory first, then in the slot, and only then builds a new crew led by the first
// catalogue hero, or by nobody if the catalogue has none. That new crew stays in memory until
// SaveExpeditionCrew runs.
ExpeditionCrew& ExpeditionEngine::GetExpeditionCrew() {
    if (!expeditionCrew)
        expeditionCrew = Host().Saver().Load<ExpeditionCrew>(PREFS_EXPEDITION_CREW);
    if (!expeditionCrew) {
        expeditionCrew = std::make_shared<ExpeditionCrew>();
        const auto& heroes = RequireData().ListPredefinedArcheologists;
        if (!heroes.empty()) expeditionCrew->MainArcheologistId = heroes.front().Id;
    }
    return *expeditionCrew;
}

void ExpeditionEngine::SaveExpeditionCrew() {
    if (expeditionCrew) Host().Saver().Save(PREFS_EXPEDITION_CREW, expeditionCrew);
}

std::optional<ExpeditionArcheologist> ExpeditionEngine::GetMainArcheologist() {
    const auto& crew = GetExpeditionCrew();
    // The edited copy counts only while its Id matches the leader's, so edits made to one hero
    // never show on another.
    if (crew.EditedMainArcheologist && crew.EditedMainArcheologist->Id == crew.MainArcheologistId)
        return crew.EditedMainArcheologist;
    const ExpeditionArcheologist* hero = RequireData().GetMainArcheologistById(crew.MainArcheologistId);
    if (!hero) return std::nullopt;
    return *hero;
}

// Returns copies, so changing a member here leaves the stored crew as it was. The leader must stay
// in front: GetBestArcheologistForChoice relies on this order to settle ties.
std::vector<ExpeditionArcheologist> ExpeditionEngine::GetListCrewArcheologists() {
    std::vector<ExpeditionArcheologist> members;
    if (auto main = GetMainArcheologist()) members.push_back(std::move(*main));
    const auto& hired = GetExpeditionCrew().ListArcheologists;
    members.insert(members.end(), hired.begin(), hired.end());
    return members;
}

// The null pointer, not an empty list, means nothing is loaded yet, so a list emptied by hiring is
// not drawn again. A forced refresh skips the load, replaces the old candidates and saves the new
// ones at once.
std::vector<ExpeditionArcheologist>& ExpeditionEngine::GetListAvailableArcheologists(bool forceRefresh) {
    if (!listAvailableArcheologists && !forceRefresh)
        listAvailableArcheologists =
            Host().Saver().Load<std::vector<ExpeditionArcheologist>>(
                PREFS_AVAILABLE_ARCHEOLOGISTS);
    if (!listAvailableArcheologists || forceRefresh) {
        listAvailableArcheologists = std::make_shared<std::vector<ExpeditionArcheologist>>(GenerateArcheologists());
        SaveAvailableArcheologists();
    }
    return *listAvailableArcheologists;
}

void ExpeditionEngine::SaveAvailableArcheologists() {
    if (listAvailableArcheologists)
        Host().Saver().Save(PREFS_AVAILABLE_ARCHEOLOGISTS, listAvailableArcheologists);
}

// Names come before the bio because the bio quotes them. Without a text engine the candidates
// still get an age, skills and a bio, but no generated names.
std::vector<ExpeditionArcheologist> ExpeditionEngine::GenerateArcheologists() const {
    const auto& data = RequireData();
    const auto textEngine = Host().ProceduralText();
    const auto words = textEngine ? textEngine->GetProceduralTextMetadata() : nullptr;
    std::vector<std::string> bios;
    std::vector<ExpeditionArcheologist> candidates;
    for (int i = 0; i < data.AvailableArcheologists; ++i) {
        ExpeditionArcheologist archeologist;
        archeologist.Age = RandomExtension::NextInt(MIN_CANDIDATE_AGE, MAX_CANDIDATE_AGE);
        if (words) archeologist.GenerateNames(*words);
        // Bios repeat only once every one of them was used.
        if (bios.empty()) {
            // With 3 bios and 5 candidates, the first three get different ones, then the refilled
            // and reshuffled list serves the last two.
            bios = data.ListBios;
            ListExtensions::Shuffle(bios);
        }
        if (!bios.empty()) {
            std::string bio = BaseProceduralTextEngine::ReplaceGenderTexts(bios.back(), archeologist);
            bios.pop_back();
            if (textEngine) bio = textEngine->ReplaceAllProceduralText(bio);
            // FNAME has to go before NAME, since it contains it: the other way round, "FNAME"
            // would turn into "F" followed by the last name.
            bio = StringExtensions::ReplaceEvery(bio, "FNAME", archeologist.FirstName);
            archeologist.Bio = StringExtensions::ReplaceEvery(bio, "NAME", archeologist.Name);
        }
        candidates.push_back(std::move(archeologist));
    }
    return candidates;
}

// Runs every check before the first change, so a refusal leaves points, crew and candidates
// untouched. The argument only supplies the id; price and skills are taken from the catalogue hero
// or the stored candidate.
bool ExpeditionEngine::HireArcheologist(SportsTeam& coachTeam, const ExpeditionArcheologist& archeologist,
                                        const std::string& replacedId) {
    auto& crew = GetExpeditionCrew();
    auto& candidates = GetListAvailableArcheologists(false);
    const ExpeditionArcheologist* hero = RequireData().GetMainArcheologistById(archeologist.Id);
    const bool isHero = hero && hero->IsHeroArcheologist;
    const auto candidate = FindId(candidates, archeologist.Id);
    if (!isHero && candidate == candidates.end()) return false;
    const ExpeditionArcheologist& hired = isHero ? *hero : *candidate;
    const int price = hired.GetHirePrice();
    if (coachTeam.TrainingPoints() < price) return false;
    if (!isHero) {
        const bool replacesHired = !replacedId.empty() && crew.FindHiredArcheologist(replacedId);
        // A replaced member frees a place only if actually among the hired. With two hired, a
        // valid replacedId leaves 2 - 1 = 1 and the hire passes; an unknown id or the leader's
        // leaves 2 and it is refused. Heroes skip this test, as they take the leader's place.
        const std::size_t staying = crew.ListArcheologists.size() - (replacesHired ? 1 : 0);
        if (staying >= ExpeditionCrew::MAX_HIRED_ARCHEOLOGISTS) return false;
    }

    if (!replacedId.empty()) crew.FireArcheologist(replacedId);
    Host().AddTrainingPoints(coachTeam, -price, "expedition_hire");
    // For a candidate, hired refers to an element of the candidates list, so it must be copied
    // into the crew before the erase below.
    crew.HireNewArcheologist(hired);
    if (!isHero) candidates.erase(candidate);
    SaveExpeditionCrew();
    SaveAvailableArcheologists();
    return true;
}

bool ExpeditionEngine::HireArcheologist(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                        const ExpeditionArcheologist& archeologist, const std::string& replacedId) {
    // Opened before the first save so that the crew, the candidates and the season belong to the
    // same set of changes. A refused hire returns without reaching Commit.
    SlotChanges changes(Host().Saver());
    if (!HireArcheologist(coachTeam, archeologist, replacedId)) return false;
    Host().SaveSeasonAndPlayer(season);
    changes.Commit();
    return true;
}

void ExpeditionEngine::FireArcheologist(const std::string& archeologistId) {
    GetExpeditionCrew().FireArcheologist(archeologistId);
}

std::vector<ExpeditionArcheologist> ExpeditionEngine::GetListAvailableHeroArcheologists() {
    const int attractiveness = GetMuseumAttractiveness();
    const std::string& mainId = GetExpeditionCrew().MainArcheologistId;
    std::vector<ExpeditionArcheologist> heroes;
    // The level needed is inclusive: a hero requiring 4 appears once the displayed pieces add up
    // to 4. The current leader is left out.
    for (const auto& hero : RequireData().ListPredefinedArcheologists)
        if (hero.RequiredMuseumLevel <= attractiveness && hero.Id != mainId) heroes.push_back(hero);
    return heroes;
}

bool ExpeditionEngine::EditArcheologist(const std::string& id, const std::string& firstName,
                                        const std::string& name, const std::string& bio) {
    // Both names are cleaned, capped and checked before the crew is touched, so an invalid name
    // changes nothing.
    const std::string cleanFirstName = StadiumTypedName::Capped(StadiumTypedName::Clean(firstName));
    const std::string cleanName = StadiumTypedName::Capped(StadiumTypedName::Clean(name));
    if (!StadiumTypedName::IsValid(cleanFirstName) || !StadiumTypedName::IsValid(cleanName)) return false;
    auto& crew = GetExpeditionCrew();
    ExpeditionArcheologist* member = crew.FindHiredArcheologist(id);
    if (!member && id == crew.MainArcheologistId) {
        auto main = GetMainArcheologist();
        if (!main) return false;
        // The catalogue is const, so the leader's edits go to a copy in the crew. If the leader
        // was edited before, GetMainArcheologist returns that copy and its other fields carry
        // over.
        crew.EditedMainArcheologist = std::move(main);
        member = &*crew.EditedMainArcheologist;
    }
    if (!member) return false;
    member->FirstName = cleanFirstName;
    member->Name = cleanName;
    member->Bio = ExpeditionArcheologist::CleanBio(bio);
    SaveExpeditionCrew();
    return true;
}

// Sums the displayed pieces only: a Common (1) and a Rare (3) give 4. An id the catalogue doesn't
// know adds nothing, and without a catalogue the result is 0 rather than an exception.
int ExpeditionEngine::GetMuseumAttractiveness() {
    if (!ExpeditionsData) return 0;
    int attractiveness = 0;
    for (const auto& id : GetExpeditionCrew().ListExposedArtefactIds)
        if (const auto* artefact = ExpeditionsData->GetArtefactById(id)) attractiveness += artefact->GetMuseumValue();
    return attractiveness;
}

bool ExpeditionEngine::DisplayOrHideArtefact(const std::string& artefactId) {
    auto& crew = GetExpeditionCrew();
    // The limit applies only to showing a new piece. One already on display can be hidden even
    // when the museum is full.
    if (!crew.IsExposed(artefactId) &&
        static_cast<int>(crew.ListExposedArtefactIds.size()) >= RequireData().MaxExposedArtefacts)
        return false;
    crew.DisplayOrHideArtefact(artefactId);
    SaveExpeditionCrew();
    return true;
}

} // namespace xb

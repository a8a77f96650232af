/*
 * Runs the world cup screen's flow on a BaseballAlumniCup by overriding the steps that differ:
 * getting the cup, drawing an offer, the champion hints and the season's record of the cup. The
 * base screen calls these steps, and worldCup must be set before it goes on to draw.
 */
#include "ui/cups/AlumniCupScreen.h"

#include "careers/UniversityEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/UniversityData.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballAlumniCup.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/WorldCupEngine.h"
#include "ui/cups/WorldCupTeamCell.h"

#include <string>

namespace xb {

bool AlumniCupScreen::GetWorldCupOrCancel() {
    auto& engine = WorldCupEngine::GetInstance();
    auto cup = engine.GetCurrentWorldCup<BaseballAlumniCup>();
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    // A stored cup opens whatever the season says. Only a new one needs the season, so current is
    // non-null where the teams are generated.
    if (!cup && (!current || !current->IsAlumniCupAvailable())) return false;
    // The universities are the slot's, not the cup's: a stored cup gets them again for its offers.
    const auto stored = UniversityEngine::GetInstance().GetListUniversities();
    auto universities = stored ? *stored : UniversityEngine::UniversityList{};
    if (!cup) {
        cup = engine.CreateWorldCup<BaseballAlumniCup>();
        cup->SetUniversities(std::move(universities));
        cup->GenerateTeams(*current, ScoutingEngine::GetInstance().Metadata());
        worldCup = cup;
        SaveCup();
        return true;
    }
    cup->SetUniversities(std::move(universities));
    worldCup = cup;
    return true;
}

void AlumniCupScreen::AddTeamCell(int id, const std::vector<Continent>&) {
    const auto teams = worldCup->GetListTeams();
    if (id < 0 || id >= static_cast<int>(teams.size())) return;
    const auto& team = teams[static_cast<std::size_t>(id)];
    auto& universities = UniversityEngine::GetInstance();
    int universityId = -1;
    try {
        // An alumni team's id is its university's id as text, "12" for 12. Text that is no number
        // makes stoi throw, and the offer is left out.
        universityId = std::stoi(team->Id);
    } catch (const std::exception&) {
        return;
    }
    const auto university = universities.GetUniversityById(universityId);
    const auto* metadata =
        universities.UniversityMetadatas ? universities.UniversityMetadatas->GetMetadataById(universityId) : nullptr;
    // Both are looked up before NewTeamCell makes a row, so a missing one leaves no empty offer.
    if (!university || !metadata) return;
    if (WorldCupTeamCell* cell = NewTeamCell(id)) cell->SetAlumniTeam(*team, *university, *metadata);
}

void AlumniCupScreen::UpdateChampionUi() {
    // The base sets a world cup hint, so it has to run first for the alumni hint to replace it.
    WorldCupScreen::UpdateChampionUi();
    const auto team = CoachedTeam();
    if (team && team->Id == worldCup->ChampionTeamId) {
        SetHint("alumni_cup_result_champion_coach");
        SendEvent("EVENT_ALUMNI_CUP_WIN");
    } else {
        SetHint("alumni_cup_result_champion_not_coach");
    }
}

void AlumniCupScreen::OnCupPlayed() {
    // OnFinishCupForGood has tested season before it calls this.
    season->OnAlumniCupPlayed();
}

} // namespace xb

/*
 * Keeps the slot's one school championship in memory, loads it on first use and writes it back
 * after changes. The shared state is the season pointer and the tuning, and both must be present
 * before a school day can be played. League days arrive through AutoAdvanceSeasonIfNeeded, which
 * decides whether a school day is due and passes it to PlayCurrentDay. The coach's actions go
 * through RequireSeason and throw without a championship, while the calls made by the league
 * quietly do nothing in that case.
 */
#include "sports/baseball/HighSchoolEngine.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// The feed hears of the champion when the game has one.
IPersonaEngine* PersonaOrNone() {
    auto& hub = DataContainer::Instance();
    if (!hub.TextEngineFactory) return nullptr;
    // A std::logic_error from the getter is treated as having no feed, so a school day can still
    // be played. Other exceptions pass through.
    try {
        return hub.GetPersonaEngine().get();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

} // namespace

// The instance lives until the program ends, so the loaded season outlasts a change of slot unless
// RestartGame drops it.
HighSchoolEngine& HighSchoolEngine::GetInstance() {
    static HighSchoolEngine instance;
    return instance;
}

// A season already in memory holds its own pointer to the tuning, so it has to be given the new
// one here or it would go on with the old.
void HighSchoolEngine::InitMetadatas(std::shared_ptr<const ::xb::HighSchoolMetadatas> data) {
    HighSchoolMetadatas = std::move(data);
    if (season_) season_->Metadatas = HighSchoolMetadatas;
}

bool HighSchoolEngine::HasHighSchool() const {
    return DataContainer::Instance().Type == GameType::Baseball && HighSchoolMetadatas;
}

std::shared_ptr<HighSchoolSeason> HighSchoolEngine::GetSeason() {
    if (!season_) {
        season_ = DataContainer::Instance().Saver().Load<HighSchoolSeason>(PREFS_HIGHSCHOOL);
        // The season's own methods throw while Metadatas is null, so the engine's tuning is
        // attached straight after loading.
        if (season_) season_->Metadatas = HighSchoolMetadatas;
    }
    return season_;
}

// Checks the pointer in memory and does not load: without a loaded championship there is nothing
// to write, and the stored one is left alone.
void HighSchoolEngine::SaveSeason() {
    if (season_) DataContainer::Instance().Saver().Save(PREFS_HIGHSCHOOL, season_);
}

// Drops only the copy in memory, without saving it. The next GetSeason loads again through the
// saver in use at that time, and the tuning is kept.
void HighSchoolEngine::RestartGame() {
    season_.reset();
}

HighSchoolSeason& HighSchoolEngine::RequireSeason() {
    const auto season = GetSeason();
    if (!season) throw std::logic_error("The save has no school championship");
    // The reference stays valid after the local pointer is gone because season_ still owns the
    // object. It must not be kept across RestartGame or CreateSeason.
    return *season;
}

std::shared_ptr<HighSchoolSeason> HighSchoolEngine::CreateSeason(BaseballSeason& season) {
    if (!HighSchoolMetadatas) throw std::logic_error("The school championship has no tuning");
    // The order matters: GenerateTeams reads the tuning, and the cup starts with the teams already
    // in place. season_ is replaced only after both steps, so an exception leaves the previous
    // championship in use.
    auto created = std::make_shared<HighSchoolSeason>();
    created->Metadatas = HighSchoolMetadatas;
    created->GenerateTeams(season, ScoutingMetadata{});
    created->StartCup(PersonaOrNone());
    season_ = created;
    SaveSeason();
    return created;
}

void HighSchoolEngine::AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                                 IPostmanEngine* postmanEngine) {
    if (!HasHighSchool() || (season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode)) return;
    const auto school = GetSeason();
    if (!school) {
        // The day is compared for equality, so the letter goes out on that one league day of the
        // second season, and only while the slot has no championship.
        if (season.CurrentDay == HighSchoolMetadatas->SeasonDayNudgeMessage &&
            playerProfile.SeasonsCount == 2 && postmanEngine)
            if (const auto userTeam = season.GetTeamById(playerProfile.TeamId))
                postmanEngine->SendHighSchoolNudgeMessage(*userTeam);
        return;
    }
    // A finished championship stays as it is until RestartSeason. The wait below applies to the
    // CHAMPIONSHIP step only; later steps play on each call. With a RealSeasonStartingDate of 10,
    // league day 15 gives 5: school day 4 is played and school day 5 waits. The first school day,
    // 0, is played on league day 11.
    if (school->CurrentStep == WorldCup::FINISHED) return;
    // Days played ahead from the hub wait for the league to catch up.
    if (school->CurrentStep == WorldCup::CHAMPIONSHIP &&
        school->CurrentChampionshipDay >= season.CurrentDay - HighSchoolMetadatas->RealSeasonStartingDate)
        return;
    PlayCurrentDay(season, postmanEngine);
    SaveSeason();
}

void HighSchoolEngine::PlayCurrentDay(Season& season, IPostmanEngine* postmanEngine) {
    auto& school = RequireSeason();
    // The day's games come first, since the next step is decided from their results.
    school.GenerateCurrentDayGames();
    school.StartNextStep(season, PersonaOrNone(), postmanEngine);
}

void HighSchoolEngine::RestartSeason(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const auto school = GetSeason();
    if (!school) return;
    school->RestartCompetition(coachTeam, postmanEngine);
    SaveSeason();
}

void HighSchoolEngine::SetBudget(const std::vector<int>& listBudgets) {
    auto& school = RequireSeason();
    auto& coach = *school.CoachHighSchoolTeam;
    const auto& goals = HighSchoolMetadatas->ListSeasonGoals;
    // The budgets go to the coach first because the lines below read BudgetTraining and
    // BudgetScouting back from it. Without any goals in the tuning the goal id is empty, which
    // avoids a draw from an empty list.
    coach.SetBudget(listBudgets,
                    goals.empty() ? std::string() : RandomExtension::GetRandomElementOfList(goals).Id);
    // A training budget of 3 at 20 points per budget point adds 60.
    coach.AddTrainingPoints(coach.BudgetTraining * HighSchoolMetadatas->TrainingPointsPerBudgetPoint);
    school.GenerateFreeAgents(coach.BudgetScouting);
    SaveSeason();
}

void HighSchoolEngine::TrainPlayer(int index, int quantity, HighSchoolPlayer& hsPlayer,
                                   BaseballPlayer& player, bool isFree) {
    auto& coach = *RequireSeason().CoachHighSchoolTeam;
    // The school record is trained first and the playing twin is then refreshed from it, so both
    // show the same ratings even when the training was free.
    const int spent =
        hsPlayer.TrainPlayer(index, quantity, *HighSchoolMetadatas, isFree, coach.TrainingPoints);
    hsPlayer.UpdateSportsPlayerFromRatings(player);
    if (spent > 0) coach.SpendTrainingPoints(spent);
    SaveSeason();
}

void HighSchoolEngine::HireFreeAgent(const std::shared_ptr<BaseballPlayer>& player) {
    auto& school = RequireSeason();
    if (!player) return;
    // All checks come before the first change, so a refused hire leaves the lists untouched. The
    // player and its school record are separate objects joined by id; they leave the two
    // free-agent lists together and join the team and the coach's data together.
    const auto record = school.GetFreeAgentRecord(player->Id);
    auto& coach = *school.CoachHighSchoolTeam;
    if (!record || coach.RemainingHirableFreeAgents < 1) return;
    std::erase(school.ListFreeAgents, player);
    std::erase(school.ListFreeAgentsHighSchoolData, record);
    if (const auto team = school.GetCoachTeam()) team->AddNewPlayer(player, false);
    coach.AddNewPlayer(record, true);
    SaveSeason();
}

std::vector<std::shared_ptr<BaseballPlayer>> HighSchoolEngine::GetGraduates() {
    const auto school = HasHighSchool() ? GetSeason() : nullptr;
    // The list is a copy but the players are shared, so removing graduates later does not disturb
    // a caller that is still walking it.
    return school ? school->ListPlayersGoingToUniversity : std::vector<std::shared_ptr<BaseballPlayer>>{};
}

std::vector<std::shared_ptr<SportsPlayer>> HighSchoolEngine::GetDraftGraduates() {
    const auto graduates = GetGraduates();
    // Vectors of derived and base pointers do not convert into each other, so the list is rebuilt
    // element by element.
    return {graduates.begin(), graduates.end()};
}

void HighSchoolEngine::RemoveDraftGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& graduates) {
    // A player of another sport becomes a null entry here, which RemoveGraduates skips.
    std::vector<std::shared_ptr<BaseballPlayer>> leaving;
    for (const auto& graduate : graduates)
        leaving.push_back(std::dynamic_pointer_cast<BaseballPlayer>(graduate));
    RemoveGraduates(leaving);
}

void HighSchoolEngine::RemoveGraduates(const std::vector<std::shared_ptr<BaseballPlayer>>& graduates) {
    const auto school = GetSeason();
    if (!school) return;
    // Players are matched by id and not by pointer, so a different object for the same player
    // still removes the waiting one.
    std::erase_if(school->ListPlayersGoingToUniversity, [&graduates](const auto& waiting) {
        return std::any_of(graduates.begin(), graduates.end(),
                           [&waiting](const auto& leaving) { return leaving && leaving->Id == waiting->Id; });
    });
    SaveSeason();
}

} // namespace xb

// Baseball's prospects abroad: batters and pitchers found by the scouts, kept
// and saved in two lists of their own beside the other sports' prospects.

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "baseball/BaseballPlayerGenerator.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/ScoutingEngineProspects.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "state/DataContainer.h"

namespace xb {
namespace {

// Keeps baseball's prospects in separate batter and pitcher lists, with a third list for players
// of neither kind. New prospects are drawn from a continent's names and cities, AddProspect files
// them by their actual type, and GetListAllProspects joins the two baseball lists again for the
// shared scouting code. The three lists are loaded together and written together, so loading has
// to come before a save.
constexpr int kBatterRollAtMost = 65;
constexpr int kStarterRollBelow = 66;

} // namespace

// Names the player type for the shared template, which does the day's work.
void ScoutingEngine::GenerateScoutingDay(SportsTeam& coachTeam, IPostmanEngine* postmanEngine, int seasonDay,
                                         int seasonLength) {
    GenerateScoutingDayOf<BaseballPlayer>(coachTeam, postmanEngine, seasonDay, seasonLength);
}

template <>
std::shared_ptr<BaseballPlayer> ScoutingEngine::GenerateNewProspect(const Continent& continent) const {
    const std::string name = ListExtensions::Sample(continent.ListNames);
    std::shared_ptr<BaseballPlayer> prospect;
    // A roll of 65 still makes a batter and 66 a pitcher. For a pitcher a second, separate roll
    // sets the flag handed to the generator: true on 65, false on 66.
    if (RandomExtension::RollD100() <= kBatterRollAtMost)
        prospect = BaseballPlayerGenerator::GenerateBatter(
            name, ListExtensions::Sample(BaseballBatter::POSITIONS), 0, 0);
    else
        prospect = BaseballPlayerGenerator::GeneratePitcher(
            name, 0, RandomExtension::RollD100() < kStarterRollBelow, 0);
    // Replaces whatever age the generator gave, so batters and pitchers share one age range.
    prospect->Age = RandomExtension::NextInt(PROSPECT_MIN_AGE, PROSPECT_MAX_AGE);
    prospect->ContinentId = continent.Id;
    // Name and city come from the same continent as ContinentId, which keeps the three consistent.
    prospect->OriginCity = ListExtensions::Sample(continent.ListCities);
    return prospect;
}

// Batters come first, then pitchers. The vector is new but the players are shared: removing an
// entry leaves the records alone, while changing a player changes the record.
template <> std::vector<std::shared_ptr<BaseballPlayer>> ScoutingEngine::GetListAllProspects() {
    if (!listScoutedBatters) LoadProspects();
    std::vector<std::shared_ptr<BaseballPlayer>> prospects;
    prospects.insert(prospects.end(), listScoutedBatters->begin(), listScoutedBatters->end());
    prospects.insert(prospects.end(), listScoutedPitchers->begin(), listScoutedPitchers->end());
    return prospects;
}

std::vector<std::shared_ptr<BaseballPlayer>> ScoutingEngine::GetListAvailableProspects() {
    return GetListAvailableProspectsAsGeneric<BaseballPlayer>();
}

std::shared_ptr<BaseballPlayer> ScoutingEngine::GetScoutProspect(const Scout& scout) {
    return GetScoutProspectAsGeneric<BaseballPlayer>(scout);
}

void ScoutingEngine::AddProspect(const std::shared_ptr<SportsPlayer>& prospect) {
    // The batter list stands for all three here: when it is missing, LoadProspects fills every
    // list still absent. Code that drops one cache should drop them all.
    if (!listScoutedBatters) LoadProspects();
    // The casts sort by the object's real type. The prospect must not be null, since a null
    // pointer fails both casts and would be stored in the last list.
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect))
        listScoutedBatters->push_back(std::move(batter));
    else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(prospect))
        listScoutedPitchers->push_back(std::move(pitcher));
    else
        listScoutedPlayers->push_back(prospect);
}

// Empties cached lists in place and loads nothing; stored records change at the next
// SaveListProspects. The third list is left alone.
void ScoutingEngine::ClearBaseballProspects() {
    if (listScoutedBatters) listScoutedBatters->clear();
    if (listScoutedPitchers) listScoutedPitchers->clear();
}

template <> void ScoutingEngine::ClearProspectsOf<BaseballPlayer>() {
    ClearBaseballProspects();
}

void ScoutingEngine::LoadProspects() {
    // Each list is tested by itself, so one already cached keeps its unsaved changes instead of
    // being read again.
    if (!listScoutedBatters)
        listScoutedBatters = scouting_records::LoadOrEmpty<BatterList>(PREFS_SCOUTING_BATTERS);
    if (!listScoutedPitchers)
        listScoutedPitchers = scouting_records::LoadOrEmpty<PitcherList>(PREFS_SCOUTING_PITCHERS);
    if (!listScoutedPlayers)
        listScoutedPlayers = scouting_records::LoadOrEmpty<PlayerList>(PREFS_SCOUTING_PLAYERS);
}

void ScoutingEngine::SaveListProspects() {
    // Hands over the pointers as they stand, null for a list never loaded, so callers run
    // LoadProspects first.
    DataContainer::Instance().Saver().Save(PREFS_SCOUTING_BATTERS, listScoutedBatters);
    DataContainer::Instance().Saver().Save(PREFS_SCOUTING_PITCHERS, listScoutedPitchers);
    DataContainer::Instance().Saver().Save(PREFS_SCOUTING_PLAYERS, listScoutedPlayers);
}

void ScoutingEngine::ImportGameSave(ScoutList scouts, ReportList reports, BatterList batters,
                                    PitcherList pitchers) {
    listScouts = std::make_shared<ScoutList>(std::move(scouts));
    SaveListScoutsSync();
    listScoutingReports = std::make_shared<ReportList>(std::move(reports));
    SaveListScoutingReports();
    // The import brings no list for the other sports. Loading here caches the stored one, so the
    // save at the end writes it back unchanged; the batters and pitchers just read are replaced at
    // once.
    LoadProspects();
    listScoutedBatters = std::make_shared<BatterList>(std::move(batters));
    listScoutedPitchers = std::make_shared<PitcherList>(std::move(pitchers));
    SaveListProspects();
}

// These lines emit the baseball versions of the member templates in this translation unit, so code
// that sees just the declarations can link. Another template called that way for baseball needs
// its own line.
template void ScoutingEngine::GenerateScoutingDayOf<BaseballPlayer>(SportsTeam&, IPostmanEngine*, int, int);
template std::vector<std::shared_ptr<BaseballPlayer>>
ScoutingEngine::GetListAvailableProspectsAsGeneric<BaseballPlayer>();
template std::shared_ptr<BaseballPlayer>
ScoutingEngine::GetScoutProspectAsGeneric<BaseballPlayer>(const Scout&);
template void ScoutingEngine::SetScoutingDecision<BaseballPlayer>(const SportsTeam&, Scout&, Accuracy,
                                                                  IPostmanEngine*);
template void ScoutingEngine::ChangeTeamInCareerMode<BaseballPlayer>();
template void ScoutingEngine::GeneratePostDraftScoutingReport<BaseballPlayer>(
    const SportsTeam&, const DraftClass&, const std::vector<std::shared_ptr<BaseballPlayer>>&,
    IPostmanEngine*);

} // namespace xb

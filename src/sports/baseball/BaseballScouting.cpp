/*
 * Draws the random batter or pitcher that a scout finds on a continent, and turns the scouting
 * engine's sport-neutral players into baseball's own types. Scouting hands the engine two
 * factories, one for a new prospect and one for the object that holds baseball's prospects. The
 * two queries ask the engine for GameType::Baseball and downcast the answer. The import of a save
 * goes through the same engine and depends on the order of its four calls.
 */
#include "sports/baseball/BaseballScouting.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"

namespace xb {
namespace {

// This limit is tested with <= and the next one with <, so both cut between 65 and 66: a first
// roll of 65 gives a batter and 66 a pitcher, and a second roll of 65 passes true to
// GeneratePitcher and 66 passes false.
constexpr int kScoutedBatterRollAtMost = 65;
constexpr int kScoutedStarterRollBelow = 66;

std::vector<std::shared_ptr<BaseballPlayer>>
BaseballProspectsOf(const std::vector<std::shared_ptr<SportsPlayer>>& prospects) {
    std::vector<std::shared_ptr<BaseballPlayer>> players;
    // A null entry or a player of another sport casts to null and is skipped, so the result can be
    // shorter than the input; the order is kept.
    for (const auto& prospect : prospects)
        if (auto player = std::dynamic_pointer_cast<BaseballPlayer>(prospect))
            players.push_back(std::move(player));
    return players;
}

} // namespace

ProspectScouting BaseballScouting::Scouting() {
    return {.newProspect = GenerateNewProspect, .makeProspects = []() -> std::unique_ptr<IScoutedProspects> {
                return std::make_unique<BaseballScoutedProspects>();
            }};
}

std::shared_ptr<BaseballPlayer> BaseballScouting::GenerateNewProspect(const Continent& continent) {
    const std::string name = ListExtensions::Sample(continent.ListNames);
    std::shared_ptr<BaseballPlayer> prospect;
    if (RandomExtension::RollD100() <= kScoutedBatterRollAtMost)
        prospect = BaseballPlayerGenerator::GenerateBatter(
            name, ListExtensions::Sample(BaseballBatter::POSITIONS), 0, 0);
    else
        prospect = BaseballPlayerGenerator::GeneratePitcher(
            name, 0, RandomExtension::RollD100() < kScoutedStarterRollBelow, 0);
    // The generators receive no continent, so age and origin are written here once for both
    // branches; the age drawn replaces any the generator set.
    prospect->Age =
        RandomExtension::NextInt(ScoutingEngine::PROSPECT_MIN_AGE, ScoutingEngine::PROSPECT_MAX_AGE);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = ListExtensions::Sample(continent.ListCities);
    return prospect;
}

std::vector<std::shared_ptr<BaseballPlayer>>
BaseballScouting::GetListAvailableProspects(ScoutingEngine& engine) {
    return BaseballProspectsOf(engine.GetListAvailableProspectsAsGeneric(GameType::Baseball));
}

std::shared_ptr<BaseballPlayer> BaseballScouting::GetScoutProspect(ScoutingEngine& engine,
                                                                   const Scout& scout) {
    // A null from the engine stays null through the cast, and a player of another sport becomes
    // null too, so callers must check the result.
    return std::dynamic_pointer_cast<BaseballPlayer>(
        engine.GetScoutProspectAsGeneric(GameType::Baseball, scout));
}

void BaseballScouting::ImportGameSave(ScoutingEngine& engine, ScoutingEngine::ScoutList scouts,
                                      ScoutingEngine::ReportList reports,
                                      BaseballScoutedProspects::BatterList batters,
                                      BaseballScoutedProspects::PitcherList pitchers) {
    engine.ImportGameSave(std::move(scouts), std::move(reports));
    // Loading comes before Replace so that the imported lists go in over the loaded prospects, and
    // saving comes last so that it stores the outcome of both.
    engine.LoadProspects();
    BaseballScoutedProspects::Of(engine).Replace(std::move(batters), std::move(pitchers));
    engine.SaveListProspects();
}

} // namespace xb

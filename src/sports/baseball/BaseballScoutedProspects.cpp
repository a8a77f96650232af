/*
 * Keeps scouted batters and pitchers in two lists that stay null until Load or Replace supplies
 * them. Changes stay in memory until Save writes both records.
 */
#include "sports/baseball/BaseballScoutedProspects.h"

#include "franchise/ScoutingEngine.h"
#include "franchise/ScoutingRecordLoad.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/DataContainer.h"

#include <stdexcept>

namespace xb {

BaseballScoutedProspects& BaseballScoutedProspects::Of(ScoutingEngine& engine) {
    // A missing record and one of another type both give null here, so both throw.
    auto* prospects = dynamic_cast<BaseballScoutedProspects*>(engine.ProspectsOf(GameType::Baseball));
    if (!prospects) throw std::logic_error("Baseball keeps no prospects of its own");
    return *prospects;
}

void BaseballScoutedProspects::Load() {
    // Each list is read only while null, so a repeated Load keeps unsaved changes. After Reset,
    // the next Load reads the save again.
    if (!batters)
        batters = scouting_records::LoadOrEmpty<BatterList>(DataContainer::Instance().Saver(),
                                                            PREFS_SCOUTING_BATTERS);
    if (!pitchers)
        pitchers = scouting_records::LoadOrEmpty<PitcherList>(DataContainer::Instance().Saver(),
                                                              PREFS_SCOUTING_PITCHERS);
}

void BaseballScoutedProspects::Save() {
    DataContainer::Instance().Saver().Save(PREFS_SCOUTING_BATTERS, batters);
    DataContainer::Instance().Saver().Save(PREFS_SCOUTING_PITCHERS, pitchers);
}

void BaseballScoutedProspects::Reset() {
    batters.reset();
    pitchers.reset();
}

std::vector<std::shared_ptr<SportsPlayer>> BaseballScoutedProspects::List() const {
    std::vector<std::shared_ptr<SportsPlayer>> prospects;
    if (batters) prospects.insert(prospects.end(), batters->begin(), batters->end());
    if (pitchers) prospects.insert(prospects.end(), pitchers->begin(), pitchers->end());
    return prospects;
}

bool BaseballScoutedProspects::Add(const std::shared_ptr<SportsPlayer>& prospect) {
    // Add may be the first call, and the lists must exist before push_back. A null prospect fails
    // both casts and returns false.
    Load();
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect)) {
        batters->push_back(std::move(batter));
        return true;
    }
    if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(prospect)) {
        pitchers->push_back(std::move(pitcher));
        return true;
    }
    return false;
}

void BaseballScoutedProspects::Clear() {
    // Emptied but not null, so a later Load does not bring the saved prospects back, as it would
    // after Reset.
    if (batters) batters->clear();
    if (pitchers) pitchers->clear();
}

void BaseballScoutedProspects::Replace(BatterList newBatters, PitcherList newPitchers) {
    // New lists are made, so a pointer copied earlier from Batters() still shows the old one.
    batters = std::make_shared<BatterList>(std::move(newBatters));
    pitchers = std::make_shared<PitcherList>(std::move(newPitchers));
}

} // namespace xb

/*
 * Keeps one slot's stadiums, souvenirs and chef contest in memory and moves them to and from the
 * saver under separate keys. Each is loaded at the first request and then shared, so callers
 * change the cached object itself and the change reaches the slot only at the matching save. A
 * null cache means not read yet or nothing found, and saving it writes nothing. RestartGame
 * empties the caches, after which the getters read from whatever saver is then current.
 */
#include "stadium/StadiumContainer.h"

#include "model/Logger.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumSouvenir.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace xb {
std::shared_ptr<IStadiumContainer::StadiumList> StadiumContainer::GetListStadiums() {
    if (!listStadiums) listStadiums = saver().Load<StadiumList>(PREFS_STADIUMS);
    return listStadiums;
}

void StadiumContainer::SaveListStadiums() {
    // Saving null would delete the slot's stadiums, which were never read.
    if (listStadiums) saver().Save(PREFS_STADIUMS, listStadiums);
}

// A null argument keeps the cached list and saves that one instead. The parameter hides the member
// of the same name, hence the this-> below.
void StadiumContainer::SaveListStadiums(std::shared_ptr<StadiumList> listStadiums) {
    if (listStadiums) this->listStadiums = std::move(listStadiums);
    SaveListStadiums();
}

void StadiumContainer::DeleteStadiums() {
    saver().Delete(PREFS_STADIUMS);
}

// A miss is not retried against the slot: reloading would throw away what the
// day changed in the cached stadiums.
std::shared_ptr<Stadium> StadiumContainer::GetStadiumByTeamId(const std::string& teamId) {
    // This lookup also loads the list, which the size check and the orphan search below rely on.
    if (auto stadium = GetNullableStadiumByTeamId(teamId)) return stadium;
    if (!listStadiums || listStadiums->size() != LEAGUE_STADIUMS) return nullptr;
    auto orphan = FirstOrphanedStadium();
    if (!orphan) return nullptr;
    Logger::LogWarning("Team " + teamId + " had no stadium; it takes over the one of team " + orphan->TeamId);
    // The stadium is changed in the cache only; the slot keeps the old team until the list is
    // saved.
    orphan->ResetTeamId(teamId);
    return orphan;
}

void StadiumContainer::SetLeagueTeamIds(LeagueTeamIds lookup) {
    leagueTeamIds = std::move(lookup);
}

// Expects listStadiums to be loaded, as it is dereferenced unchecked. With teams A and B playing
// and stadiums of A, X and B, it returns the one of X.
std::shared_ptr<Stadium> StadiumContainer::FirstOrphanedStadium() const {
    if (!leagueTeamIds) return nullptr;
    const auto playing = leagueTeamIds();
    // Against an empty league every stadium would look orphaned, so empty counts as unknown.
    if (playing.empty()) return nullptr;
    const auto found = std::find_if(listStadiums->begin(), listStadiums->end(), [&](const auto& stadium) {
        return stadium && std::find(playing.begin(), playing.end(), stadium->TeamId) == playing.end();
    });
    return found == listStadiums->end() ? nullptr : *found;
}

std::shared_ptr<Stadium> StadiumContainer::GetNullableStadiumByTeamId(const std::string& teamId) {
    const auto list = GetListStadiums();
    if (!list) return nullptr;
    const auto found = std::find_if(list->begin(), list->end(), [&](const auto& stadium) {
        return stadium && stadium->TeamId == teamId;
    });
    return found == list->end() ? nullptr : *found;
}

// Nothing is saved first, so unsaved changes are dropped with the caches. The league lookup stays
// set.
void StadiumContainer::RestartGame() {
    listStadiums.reset();
    listSouvenirs.reset();
    chefChallenge.reset();
}

// An empty list is cached when the slot has none, so the reference is valid and additions to it
// can be saved. It refers to the cached object, so ask again after RestartGame.
IStadiumContainer::SouvenirList& StadiumContainer::GetListSouvenirs() {
    if (!listSouvenirs) {
        listSouvenirs = saver().Load<SouvenirList>(PREFS_STADIUM_SOUVENIRS);
        if (!listSouvenirs) listSouvenirs = std::make_shared<SouvenirList>();
    }
    return *listSouvenirs;
}

void StadiumContainer::SaveListSouvenirs() {
    if (listSouvenirs) saver().Save(PREFS_STADIUM_SOUVENIRS, listSouvenirs);
}

std::shared_ptr<StadiumChefChallenge> StadiumContainer::GetChefChallenge() {
    if (!chefChallenge)
        chefChallenge =
            saver().Load<StadiumChefChallenge>(PREFS_STADIUM_CHEF_CHALLENGE);
    return chefChallenge;
}

void StadiumContainer::SaveChefChallenge(std::shared_ptr<StadiumChefChallenge> challengeToSet) {
    if (challengeToSet) chefChallenge = std::move(challengeToSet);
    SaveChefChallenge();
}

void StadiumContainer::SaveChefChallenge() {
    // Without a contest there is nothing to write; ResetChefChallenge deletes one.
    if (chefChallenge) saver().Save(PREFS_STADIUM_CHEF_CHALLENGE, chefChallenge);
}

// The cached contest must go too, or the next SaveChefChallenge would write it back.
void StadiumContainer::ResetChefChallenge() {
    saver().Delete(PREFS_STADIUM_CHEF_CHALLENGE);
    chefChallenge.reset();
}

} // namespace xb

/*
 * Keeps the user's souvenir list in memory, loaded from the slot on first use and written back
 * after each addition. The public ways to add one differ in where the season comes from, then meet
 * in a single overload that appends, trims and saves. A host must be set before the list is
 * loaded, or Host() throws.
 */
#include "stadium/SouvenirEngine.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "stadium/IStadiumHost.h"
#include "store/IDataSaver.h"

#include <stdexcept>
#include <utility>

namespace xb {
namespace {

Souvenir NewSouvenir(Souvenir::SouvenirType type, const std::string& label, const std::string& playerName,
                     int year) {
    Souvenir souvenir(type, label, year);
    souvenir.PlayerName = playerName;
    return souvenir;
}

} // namespace

SouvenirEngine& SouvenirEngine::GetInstance() {
    static SouvenirEngine instance;
    return instance;
}

IStadiumHost& SouvenirEngine::Host() const { return IStadiumHost::Require(host); }

SouvenirEngine::SouvenirList& SouvenirEngine::GetListSouvenirs() {
    if (!listSouvenirs) {
        listSouvenirs = Host().Saver().Load<SouvenirList>(PREFS_SOUVENIRS);
        // An empty list is cached when the slot has none, so the reference returned is valid and
        // the load isn't repeated.
        if (!listSouvenirs) listSouvenirs = std::make_shared<SouvenirList>();
    }
    return *listSouvenirs;
}

void SouvenirEngine::AddSouvenir(Souvenir::SouvenirType type, const std::string& labelOrPlayerId,
                                 const std::string& playerName) {
    const auto profile = Host().GetPlayer();
    if (!profile) Logger::LogWarning("A souvenir without a player profile is dated season 1");
    AddSouvenir(NewSouvenir(type, labelOrPlayerId, playerName, profile ? profile->SeasonsCount : 1));
}

void SouvenirEngine::AddSouvenir(const PlayerProfile& profile, Souvenir::SouvenirType type,
                                 const std::string& labelOrPlayerId, const std::string& playerName) {
    AddSouvenir(NewSouvenir(type, labelOrPlayerId, playerName, profile.SeasonsCount));
}

void SouvenirEngine::AddSouvenir(Souvenir souvenir) {
    auto& list = GetListSouvenirs();
    list.push_back(std::move(souvenir));
    // The oldest entries go first: two over the limit drops the first two. The size check also
    // keeps the subtraction from reaching before the beginning.
    if (list.size() > MAX_SOUVENIRS) list.erase(list.begin(), list.end() - MAX_SOUVENIRS);
    SaveSouvenirs();
}

void SouvenirEngine::SaveSouvenirs() {
    // Nothing loaded is nothing to store; saving null would delete the slot's list.
    if (listSouvenirs) Host().Saver().Save(PREFS_SOUVENIRS, listSouvenirs);
}

// Only the cache is dropped, so the next access loads from the slot then current. References from
// GetListSouvenirs must not be kept across this call.
void SouvenirEngine::RestartGame() {
    listSouvenirs.reset();
}

} // namespace xb

#include "sports/baseball/PackagedPlayers.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"

#include <filesystem>
#include <utility>

namespace xb {
namespace {

// Players draw ids and traits as they are built; reading the catalogue on
// first use must not shift the game's sequence, or one seed would give two
// leagues depending on whether the catalogue was read before.
template <class Roster> Roster LoadIfShipped(const std::string& path) {
    if (!std::filesystem::exists(Resources::Root() / (path + ".json"))) return {};
    RandomExtension::ScratchStream scratch;
    return JsonConverter::FromResFile<Roster>(path);
}

} // namespace

const std::shared_ptr<PackagedPlayers>& PackagedPlayers::Shared() {
    static const auto shared = std::make_shared<PackagedPlayers>();
    return shared;
}

PackagedPlayers::PackagedPlayers(std::string battersPath, std::string pitchersPath)
    : battersPath_(std::move(battersPath)), pitchersPath_(std::move(pitchersPath)) {}

const BattersByCity& PackagedPlayers::GetExistingBatters() {
    std::lock_guard lock(mutex_);
    if (!batters_) batters_ = LoadIfShipped<BattersByCity>(battersPath_);
    return *batters_;
}

const PitchersByCity& PackagedPlayers::GetExistingPitchers() {
    std::lock_guard lock(mutex_);
    if (!pitchers_) pitchers_ = LoadIfShipped<PitchersByCity>(pitchersPath_);
    return *pitchers_;
}

void PackagedPlayers::ResetExistingBatters() {
    std::lock_guard lock(mutex_);
    batters_.reset();
}

void PackagedPlayers::ResetExistingPitchers() {
    std::lock_guard lock(mutex_);
    pitchers_.reset();
}

} // namespace xb

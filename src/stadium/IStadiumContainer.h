#pragma once
// The store of the stadium feature in the current save slot: every team's
// stadium, the monuments of the user's stadium and the running cooking
// contest, each cached after its first load. Callers get and change the
// cached objects themselves and ask for the save.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class Stadium;
class StadiumChefChallenge;
class StadiumSouvenir;

class IStadiumContainer {
public:
    using StadiumList = std::vector<std::shared_ptr<Stadium>>;
    using SouvenirList = std::vector<StadiumSouvenir>;
    // The ids of the clubs playing in the slot's league; none while no league is loaded.
    using LeagueTeamIds = std::function<std::vector<std::string>()>;

    virtual ~IStadiumContainer() = default;

    // Null while the slot stores none.
    virtual std::shared_ptr<StadiumList> GetListStadiums() = 0;
    // Nothing to write while nothing is loaded: the slot keeps what it stores.
    virtual void SaveListStadiums() = 0;
    // A given list replaces the cached one first.
    virtual void SaveListStadiums(std::shared_ptr<StadiumList> listStadiums) = 0;
    virtual void DeleteStadiums() = 0;
    // The team's stadium. In a list of 30, a team without one takes over the
    // first stadium of a club no longer in the league, kept with the next
    // save. Null otherwise, and always while the league's clubs are unknown.
    virtual std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) = 0;
    // Tells the store who plays, so a repair never takes a playing club's ballpark.
    virtual void SetLeagueTeamIds(LeagueTeamIds lookup) = 0;
    // Null when the team has none.
    virtual std::shared_ptr<Stadium> GetNullableStadiumByTeamId(const std::string& teamId) = 0;
    // Drops the cached stadiums, souvenirs and cooking contest, so the next
    // access reloads them from the current slot.
    virtual void RestartGame() = 0;
    // Never null: an empty list when the slot stores none.
    virtual SouvenirList& GetListSouvenirs() = 0;
    virtual void SaveListSouvenirs() = 0;
    // Null when no contest runs.
    virtual std::shared_ptr<StadiumChefChallenge> GetChefChallenge() = 0;
    // A given contest becomes the cached one first.
    virtual void SaveChefChallenge(std::shared_ptr<StadiumChefChallenge> challengeToSet) = 0;
    virtual void SaveChefChallenge() = 0;
    // Deletes the stored contest and forgets it.
    virtual void ResetChefChallenge() = 0;
};

} // namespace xb

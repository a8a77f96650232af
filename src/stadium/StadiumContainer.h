#pragma once
// The stadium store over the current slot's saver, every key in that slot.
// The saver is asked for at each load and save, since a slot's saver can change.

#include "stadium/IStadiumContainer.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace xb {

class IDataSaver;

class StadiumContainer : public IStadiumContainer {
public:
    static inline const std::string PREFS_STADIUMS = "PREFS_STADIUMS";
    static inline const std::string PREFS_STADIUM_SOUVENIRS = "PREFS_STADIUM_SOUVENIRS";
    static inline const std::string PREFS_STADIUM_CHEF_CHALLENGE = "PREFS_STADIUM_CHEF_CHALLENGE";
    // A whole league's stadiums; only such a list is repaired.
    static constexpr std::size_t LEAGUE_STADIUMS = 30;

    using SaverSource = std::function<IDataSaver&()>;

    explicit StadiumContainer(SaverSource saver) : saver(std::move(saver)) {}

    std::shared_ptr<StadiumList> GetListStadiums() override;
    void SaveListStadiums() override;
    void SaveListStadiums(std::shared_ptr<StadiumList> listStadiums) override;
    void DeleteStadiums() override;
    std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) override;
    void SetLeagueTeamIds(LeagueTeamIds lookup) override;
    std::shared_ptr<Stadium> GetNullableStadiumByTeamId(const std::string& teamId) override;
    void RestartGame() override;
    SouvenirList& GetListSouvenirs() override;
    void SaveListSouvenirs() override;
    std::shared_ptr<StadiumChefChallenge> GetChefChallenge() override;
    void SaveChefChallenge(std::shared_ptr<StadiumChefChallenge> challengeToSet) override;
    void SaveChefChallenge() override;
    void ResetChefChallenge() override;

private:
    // The first cached stadium whose club left the league; null when every
    // one is a playing club's or the league is unknown.
    std::shared_ptr<Stadium> FirstOrphanedStadium() const;

    SaverSource saver;
    LeagueTeamIds leagueTeamIds;
    std::shared_ptr<StadiumList> listStadiums;
    std::shared_ptr<SouvenirList> listSouvenirs;
    std::shared_ptr<StadiumChefChallenge> chefChallenge;
};

} // namespace xb

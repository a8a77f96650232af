#pragma once
// The stadium store over the state hub's save adapter, every key in the
// current save slot.

#include "stadium/IStadiumContainer.h"

#include <cstddef>
#include <memory>
#include <string>

namespace xb {

class StadiumContainer : public IStadiumContainer {
public:
    static inline const std::string PREFS_STADIUMS = "PREFS_STADIUMS";
    static inline const std::string PREFS_STADIUM_SOUVENIRS = "PREFS_STADIUM_SOUVENIRS";
    static inline const std::string PREFS_STADIUM_CHEF_CHALLENGE = "PREFS_STADIUM_CHEF_CHALLENGE";
    // A whole league's stadiums; only such a list is repaired.
    static constexpr std::size_t LEAGUE_STADIUMS = 30;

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

    LeagueTeamIds leagueTeamIds;
    std::shared_ptr<StadiumList> listStadiums;
    std::shared_ptr<SouvenirList> listSouvenirs;
    std::shared_ptr<StadiumChefChallenge> chefChallenge;
};

} // namespace xb

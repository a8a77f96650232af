#pragma once
// One baseball career gathered into a single object graph for a bug report:
// the season with its stored game days, the profiles, the farm team and the
// records of every feature engine of the slot. The fields share the live
// objects where their owners hand out shared records; lists an owner keeps
// by value, lists and records alike, are copied. The device's own record travels without the gamer
// tags of the accounts that signed in on it, and no backend session or
// credential is part of any field.

#include "careers/MyFranchisePlayer.h"
#include "careers/ProdigyCharacter.h"
#include "franchise/EpicTiersProgression.h"
#include "franchise/PlayerGoal.h"
#include "franchise/WillTrait.h"
#include "model/DraftScouts.h"
#include "model/GlobalPlayerProfile.h"
#include "model/PlayerProfile.h"
#include "model/RetiredPlayer.h"
#include "model/Scout.h"
#include "model/ScoutingReport.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/Expedition.h"
#include "stadium/ExpeditionCrew.h"
#include "stadium/Souvenir.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumSouvenir.h"
#include "text/PostmanMessage.h"

#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class GameSave {
public:
    static constexpr std::size_t MAX_LETTERS = 50;
    // Game days this close to today are sent as they are stored.
    static constexpr int DAYS_KEPT_AS_STORED = 5;
    static constexpr int LAST_PREPARED_DAY = 79;

    // Gathers the career from the state hub and the engines of the current slot.
    GameSave(std::shared_ptr<::xb::PlayerProfile> playerProfile, std::shared_ptr<BaseballSeason> season);
    // An empty graph, for reading one back.
    GameSave() = default;

    std::shared_ptr<::xb::PlayerProfile> PlayerProfile;
    std::shared_ptr<::xb::GlobalPlayerProfile> GlobalPlayerProfile;
    std::shared_ptr<BaseballSeason> Season;
    std::vector<std::shared_ptr<BaseballGameDay>> listGameDays;
    std::shared_ptr<BaseballMinorTeam> minorTeam;
    std::shared_ptr<BaseballDraftClass> draftClass;
    std::shared_ptr<std::vector<std::shared_ptr<Stadium>>> listStadiums;
    std::vector<StadiumSouvenir> ListStadiumSouvenirs;
    std::vector<Souvenir> ListSouvenirs;
    std::shared_ptr<StadiumChefChallenge> ChefChallenge;
    std::shared_ptr<::xb::ExpeditionCrew> ExpeditionCrew;
    std::shared_ptr<Expedition> CurrentExpedition;
    std::shared_ptr<std::vector<std::shared_ptr<UniversityData>>> listUniversities;
    std::shared_ptr<BaseballGame> currentGame;
    std::vector<std::shared_ptr<PostmanMessage>> ListPersonaMessages;
    std::map<std::string, std::vector<std::shared_ptr<BaseballBatter>>> mapHallOfFameBatters;
    std::map<std::string, std::vector<std::shared_ptr<BaseballPitcher>>> mapHallOfFamePitchers;
    std::vector<std::shared_ptr<Scout>> ListScouts;
    std::vector<ScoutingReport> ListScoutingReports;
    std::shared_ptr<std::vector<std::shared_ptr<BaseballBatter>>> ListScoutedBatters;
    std::shared_ptr<std::vector<std::shared_ptr<BaseballPitcher>>> ListScoutedPitchers;
    std::shared_ptr<::xb::ProdigyCharacter> ProdigyCharacter;
    std::vector<std::shared_ptr<RetiredPlayer>> ListRetiredPlayers;
    std::shared_ptr<::xb::BaseballCoaches> BaseballCoaches;
    std::shared_ptr<DraftScouts> ListDraftScouts;
    // Only in the franchise-player mode.
    std::shared_ptr<::xb::MyFranchisePlayer> MyFranchisePlayer;
    std::shared_ptr<::xb::EpicTiersProgression> EpicTiersProgression;
    std::map<std::string, std::vector<WillTrait>> MapPlayerIdAndTraits;
    ::xb::PlayerGoalData PlayerGoalData;

    // Whether a stored game day at index `index` is prepared for saving
    // before it joins the graph.
    static bool ShouldPrepareDay(int index, int currentDay);

    template <class Archive> void serialize(Archive& ar) {
        ar(PlayerProfile, GlobalPlayerProfile, Season, listGameDays, minorTeam, draftClass, listStadiums,
           ListStadiumSouvenirs, ListSouvenirs, ChefChallenge, ExpeditionCrew, CurrentExpedition,
           listUniversities, currentGame, ListPersonaMessages, mapHallOfFameBatters, mapHallOfFamePitchers,
           ListScouts, ListScoutingReports, ListScoutedBatters, ListScoutedPitchers, ProdigyCharacter,
           ListRetiredPlayers, BaseballCoaches, ListDraftScouts, MyFranchisePlayer, EpicTiersProgression,
           MapPlayerIdAndTraits, PlayerGoalData);
    }

private:
    void GatherGameDays();
    void GatherLetters();
    void GatherHallOfFame();
};

} // namespace xb

#pragma once
// The baseball draft class of a season: about a hundred generated rookies, a
// few high-school graduates and now and then the son of a hall-of-famer,
// ranked by the league's own staff. It answers the draft's baseball questions:
// the reveal chance of the user's draft scouts, which prospects automatic
// scouting marks, how good a pick was for its round, and the sort keys of the
// teams' draft strategies.

#include "model/DraftClass.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballPlayer;
class BaseballSeason;
class IPostmanEngine;

class BaseballDraftClass : public DraftClass {
public:
    static constexpr int BATTERS_COUNT = 70;
    static constexpr int PITCHERS_COUNT = 30;
    static constexpr int MIN_HIGH_SCHOOL_GRADUATES = 2;
    static constexpr int MAX_HIGH_SCHOOL_GRADUATES = 4;
    // A hall-of-famer's son joins the class on a d100 roll of at most this.
    static constexpr int HALL_OF_FAME_SON_MAX_ROLL = 19;
    // The reveal chance when the scout of the rolled kind is not hired.
    static constexpr int NO_SCOUT_CHANCE_TO_REVEAL = 40;
    // Rolls below this ask the pitching scout, the others the batting scout.
    static constexpr int PITCHING_SCOUT_ROLL_BOUND = 50;
    static constexpr int PICK_QUALITY_PER_ROUND = 20;

    BaseballDraftClass() = default;

    // 70 batters and 30 pitchers of level 0, then the high-school graduates,
    // ranked by draft rating with a little noise. Returns them all.
    PlayerList GeneratePlayers() override;
    // Two to four graduates of the running high-school season, who leave it.
    std::vector<std::shared_ptr<BaseballPlayer>> AddPlayersFromHighSchool();
    // May add the son of a hall-of-famer, ranked last, and announce him.
    void AddProspectsFromHallOfFame(BaseballSeason& season, IPostmanEngine* postmanEngine);

    // Read from the user's draft scouts, with a d100 roll choosing the kind.
    int ChanceToRevealProspect() const override;
    // `draftRound` counts from 0; only batters and pitchers are rated (0 otherwise).
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    static int GetDraftPickQuality(const BaseballBatter& player, int draftRound);
    static int GetDraftPickQuality(const BaseballPitcher& player, int draftRound);
    // The batter's base points for career OPS plus potential / 100.
    static int GetBatterPickBasePoints(double value);
    int GetPlayersCount() const override;
    // The first batter with the id, else the first pitcher; none otherwise.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // A drafted batter leaves the batters, any other player the pitchers.
    void RemovePlayerFromList(const BaseballPlayer& player);
    // The 0-based place in the staff's ranking; -1 for a player not in it.
    int getDraftRankingByXbStaff(const SportsPlayer& player) const;
    // Marks the prospects the scouts like best as favourites; false, changing
    // nothing, without a full draft-scout staff. Saving is the caller's.
    bool AutoScoutDraft();

    static int GetDraftRating(const BaseballPlayer& player);
    // The sort keys of the teams' draft strategies 0 to 5.
    static int GetBattersStrategySorter(const BaseballBatter& player, int strategy);
    static int GetPitchersStrategySorter(const BaseballPitcher& player, int strategy);

    std::vector<std::shared_ptr<BaseballBatter>> listBatters;
    std::vector<std::shared_ptr<BaseballPitcher>> listPitchers;
    // Best first; drafted players stay in it.
    std::vector<std::string> listRankedPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<DraftClass>(this), listBatters, listPitchers, listRankedPlayers);
        if constexpr (Archive::is_loading::value) {
            std::erase(listBatters, nullptr);
            std::erase(listPitchers, nullptr);
        }
    }
};

} // namespace xb

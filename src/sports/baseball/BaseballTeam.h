#pragma once
// A baseball club. The batting order and the pitching staff are the order of
// its two player lists: the first nine batters bat in that order at the
// positions in their currentPosition, the active starters pitch in turn in
// list order, and every other pitcher is in the bullpen.

#include "model/SportsTeam.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/TeamStrategyLearner.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xb {

class BaseballTeam : public SportsTeam {
public:
    static constexpr int COACHING_FOCUS_BATTERS = 1;
    static constexpr int COACHING_FOCUS_PITCHERS = 2;
    static constexpr int COACHING_FOCUS_DEFENSE = 3;
    static constexpr int COACHING_FOCUS_HR = 4;
    static constexpr int PITCHING_STRATEGY_REGULAR = 0;
    static constexpr int PITCHING_STRATEGY_QUICK_REPLACE = 1;
    static constexpr int PITCHING_STRATEGY_KEEP_LONGER = 2;
    static constexpr int PITCHING_STRATEGY_GO_COMPLETE_GAMES = 3;

    BaseballTeam();
    BaseballTeam(const std::string& city, const std::string& teamName, const std::string& color);

    // Views: new lists each call, so callers may change them freely.
    std::vector<std::shared_ptr<BaseballPitcher>> ListStarters() const;
    std::vector<std::shared_ptr<BaseballPitcher>> ListRelievers() const;
    std::vector<std::shared_ptr<BaseballBatter>> BattingLineup() const;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    // The batting order and the whole staff.
    std::optional<LineupAndStaff> GetLineupAndStaff() const override;
    bool OrdersByPayrollRoom() const override { return true; }
    bool SellsPlayerJerseys() const override { return true; }
    // A batter at a random position.
    std::shared_ptr<SportsPlayer> GenerateRewardPlayer(const std::vector<std::string>& lastNames) const override;

    double currentPayroll() const override;
    double nextYearPayroll() const override;
    std::string teamCompleteName() const override;
    std::string getTeamCompleteName(bool startsWithLowerCase) const override;
    // Average real defense of the lineup's fielders (the designated hitter left out).
    int TeamDefenseRating() const;

    // Lookups: the first match in list order, or null.
    std::shared_ptr<BaseballBatter> getBatterById(const std::string& playerId) const;
    std::shared_ptr<BaseballBatter> getBatterByName(const std::string& playerName) const;
    // Compares positions without regard to case.
    std::shared_ptr<BaseballBatter> getBatterByPosition(std::string_view position) const;
    std::shared_ptr<BaseballPitcher> getPitcherById(const std::string& playerId) const;
    std::shared_ptr<BaseballPitcher> getPitcherByName(const std::string& playerName) const;
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const override;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;

    // Roster moves.
    // A batter joins the batters once; any other player joins the staff. A number
    // outside 2..99 is replaced by a free one, and the player now belongs here.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& player, bool reorganizePitchingStaff) override;
    // A starter joins the end of the rotation, any other pitcher the end of the staff.
    void AddNewPitcher(const std::shared_ptr<BaseballPitcher>& pitcher, bool reorganize);
    void RemovePlayerById(const std::string& playerId) override;
    // Whether the player can join without the batters or the staff on the
    // roster's contracts passing the maximum; a player already here always fits.
    bool HasRoomFor(const SportsPlayer& player) const;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) override;
    // The batter with the best career wOBA; pitchers are not considered.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    // Need by position: the nine lineup positions, then "SP" and "RP"; 2 for an
    // empty or short position, 0 for a full one.
    TeamNeeds listTeamNeeds() const override;
    double
    CalculateTeamNeedsForPlayersAtPosition(const std::vector<std::shared_ptr<BaseballPlayer>>& listPlayers,
                                           double needTotal, const std::string& position) const;

    // Whole-team effects.
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    void applyCoachingTeamBuildingBonus();
    // Ballparks do not change baseball players.
    void ApplyStadiumBonus(int /*bonus*/) {}
    void AddChampionTitleToPlayers();

    // Lineup, rotation and bullpen ordering.
    void RotateLineup(bool optimized, bool forPlayoffs);
    // Moves one pitcher between rotation and bullpen when the rotation is
    // longer than five or shorter than five with a deep bullpen.
    void OrganizeBullpen();
    void RotatePitchersLineup(bool forPlayoffs);
    void ReorganizePitchers();
    void RotateBullpen();
    void rotateStarters();
    void RotateBattersLineup();
    // Gives each of the first nine batters a distinct lineup position, first
    // bringing in from the bench a healthy batter for each fielding position
    // nobody of the nine prefers, in place of one of two batters of the nine
    // who prefer the same position; true when at least one batter was moved.
    bool OrganizePositions();
    void SwapBatters(const std::shared_ptr<BaseballBatter>& playerToReplace,
                     const std::shared_ptr<BaseballBatter>& replacementPlayer);
    // Takes `from` out of its list and puts it at the index `to` had before.
    void InsertAtPlayerPosition(const std::shared_ptr<BaseballPlayer>& from,
                                const std::shared_ptr<BaseballPlayer>& to);

    std::vector<std::shared_ptr<BaseballBatter>> listBatters;
    std::vector<std::shared_ptr<BaseballPitcher>> listPitchers;
    int stealStrategy = 2;
    int pitchingStrategy = PITCHING_STRATEGY_REGULAR;
    int draftBattersStrategy = 0;
    int draftPitchersStrategy = 0;
    TeamStrategyLearner teamStrategyLearner;
    int MvpBattersCount = 0;
    int MvpPitchersCount = 0;
    int CloserYearCount = 0;
    int RookieYearCount = 0;
    int MipBattersCount = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeam>(this), listBatters, listPitchers, stealStrategy, pitchingStrategy,
           draftBattersStrategy, draftPitchersStrategy, teamStrategyLearner, MvpBattersCount,
           MvpPitchersCount, CloserYearCount, RookieYearCount, MipBattersCount);
    }

private:
    struct Draws {
        int draftBattersStrategy;
        int draftPitchersStrategy;
        TeamStrategyLearner learner;
    };
    explicit BaseballTeam(Draws draws);
    int ActiveStartersCount() const;
    bool BringInMissingFielders();
};

} // namespace xb

/*
 * Gives the abstract player, team, score and game day classes simple versions whose public fields
 * a test sets directly. A team shares its players through pointers, finds them by walking its
 * list, and passes morale and energy changes on to each one. Some methods just count or record
 * their calls, so a test can see that they ran. Each class stores its base part before its own
 * fields, and leaves out fields that serve just the running test.
 */
#pragma once
// The smallest sport the league-model tests need: a player whose price and
// rating the test sets, a team that keeps its players in one list, and a game
// day of plain scores.

#include <memory>
#include <string>
#include <vector>

#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>

#include "model/GameDay.h"
#include "model/GameScore.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

namespace xb::test {

class FakePlayer : public SportsPlayer {
public:
    int price = 10;
    int rating = 50;
    int generalTrainingLevel = 0;
    bool hasSixthStar = false;
    // Counts the calls to EvolvePlayerIfNeeded, which changes nothing else.
    int evolutions = 0;
    std::vector<int> lastFranchiseStats;

    int GetPlayerPrice() const override { return price; }
    bool IsReadyForRetirement() const override { return false; }
    bool IsMvp() const override { return false; }
    int GetPlayerRating() const override { return rating; }
    void EvolvePlayerIfNeeded() override { ++evolutions; }
    void CheckForTitles() override {}
    bool IsPlayingAtPosition(const std::string&) const override { return false; }
    void FinishGame(bool, bool, int) override {}
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    bool HasReceivedSixthStarTraining() const override { return hasSixthStar; }
    int GetGeneralTrainingLevel() const override { return generalTrainingLevel; }
    using SportsPlayer::UpdateFromFranchisePlayer;
    // Keeps the five values for the test to compare. The using line above is needed because this
    // override would otherwise hide the base class's other overloads of the name.
    void UpdateFromFranchisePlayer(int s1, int s2, int s3, int s4, int s5) override {
        lastFranchiseStats = {s1, s2, s3, s4, s5};
    }

    template <class Archive> void serialize(Archive& ar) {
        // Price and rating are the only fields of this class that are stored; the training fields,
        // the counter and the recorded stats are back at their defaults after a load.
        ar(cereal::base_class<SportsPlayer>(this), price, rating);
    }
};

// A second concrete class, to tell players of different classes apart.
class OtherFakePlayer : public FakePlayer {
public:
    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<FakePlayer>(this)); }
};

class FakeTeam : public SportsTeam {
public:
    // A new career's club, as a stand-in sport's keeper makes it.
    static std::shared_ptr<FakeTeam> Of(const std::string& city, const std::string& name, const std::string& color) {
        // The id is not set here; a caller that needs a certain one assigns it afterwards.
        auto team = std::make_shared<FakeTeam>();
        team->City = city;
        team->Name = name;
        team->Color = color;
        return team;
    }

    std::vector<std::shared_ptr<SportsPlayer>> players;
    double payroll = 0;

    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    double currentPayroll() const override { return payroll; }
    double nextYearPayroll() const override { return payroll / 2; }
    TeamNeeds listTeamNeeds() const override { return {}; }
    // The flag makes no difference: Denver and Lodestars give "Denver Lodestars" either way.
    std::string getTeamCompleteName(bool) const override { return City + " " + Name; }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const override {
        // The first match wins if two players share an id.
        for (const auto& player : players)
            if (player->Id == playerId) return player;
        return nullptr;
    }
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override {
        for (const auto& player : players)
            if (player->Name == playerName) return player;
        return nullptr;
    }
    // Best means first in the list, whatever the ratings, so a test picks the best player by the
    // order it adds them. An empty team gives null.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override {
        return players.empty() ? nullptr : players[0];
    }
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override { return players; }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& given) override {
        // Matching goes by id, so another object with the same id is removed as well. The argument
        // must not be the players list itself, since each removal erases from that list during the
        // loop.
        for (const auto& player : given)
            RemovePlayerById(player->Id);
    }
    void RemovePlayerById(const std::string& playerId) override {
        // Removes every player with this id; an unknown id leaves the list as it was.
        std::erase_if(players, [&](const auto& player) { return player->Id == playerId; });
    }
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& player, bool) override {
        // There is no check for duplicates, so a player added twice is listed twice.
        players.push_back(player);
    }
    void ApplyMoraleBonus(int bonus) override {
        for (const auto& player : players)
            player->addOrRemoveMorale(bonus);
    }
    void ApplyEnergyBonus(int bonus) override {
        for (const auto& player : players)
            player->addOrRemoveEnergy(bonus);
    }

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeam>(this), players, payroll);
    }
};

class FakeGameScore : public GameScore {
public:
    int homeScore = 0;
    int visitorScore = 0;

    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    std::string GetWinnerTeamId() const override {
        // A tie counts for the visitors: 3-3 fails the comparison and gives visitorTeamId.
        // GetLoserTeamId uses the same comparison, so the two always take opposite sides.
        return homeScore > visitorScore ? homeTeamId : visitorTeamId;
    }
    std::string GetLoserTeamId() const override {
        return homeScore > visitorScore ? visitorTeamId : homeTeamId;
    }
    int GetHomeTeamScore() const override { return homeScore; }
    int GetVisitorTeamScore() const override { return visitorScore; }

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameScore>(this), homeScore, visitorScore);
    }
};

class FakeGameDay : public GameDay {
public:
    std::vector<std::shared_ptr<FakeGameScore>> listGameScores;
    // Counts the PrepareForSave calls, so a test can check that a save prepared the day. It is not
    // stored and starts at 0 after a load.
    int preparedForSave = 0;

    void PrepareForSave() override { ++preparedForSave; }

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<GameDay>(this), listGameScores);
    }
};

} // namespace xb::test

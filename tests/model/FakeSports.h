#pragma once
// The smallest sport the league-model tests need: a player whose price and
// rating the test sets, and a team that keeps its players in one list.

#include <memory>
#include <string>
#include <vector>

#include "model/SportsPlayer.h"

namespace xb::test {

class FakePlayer : public SportsPlayer {
public:
    int price = 10;
    int rating = 50;
    int generalTrainingLevel = 0;
    bool hasSixthStar = false;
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
    void UpdateFromFranchisePlayer(int s1, int s2, int s3, int s4, int s5) override {
        lastFranchiseStats = {s1, s2, s3, s4, s5};
    }

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsPlayer>(this), price, rating);
    }
};

// A second concrete class, to tell players of different classes apart.
class OtherFakePlayer : public FakePlayer {
public:
    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<FakePlayer>(this)); }
};

} // namespace xb::test

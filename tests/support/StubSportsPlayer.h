#pragma once
// A player of another sport with the operations the tests never reach, and a
// rating of the test's choosing.

#include <string>

namespace xb::test {

template <class Sport> class StubSportsPlayer : public Sport {
public:
    int GetPlayerPrice() const override { return 0; }
    bool IsReadyForRetirement() const override { return false; }
    bool IsMvp() const override { return false; }
    int GetPlayerRating() const override { return rating; }
    void EvolvePlayerIfNeeded() override {}
    void CheckForTitles() override {}
    bool IsPlayingAtPosition(const std::string&) const override { return false; }
    void FinishGame(bool, bool, int) override {}
    bool IsHot() const override { return false; }
    bool IsCold() const override { return false; }
    bool HasReceivedSixthStarTraining() const override { return false; }
    int GetGeneralTrainingLevel() const override { return 0; }

    int rating = 50;
};

} // namespace xb::test

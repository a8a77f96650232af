// The basketball storyline: its packaged letters, the named rival's arrival
// with his star, and the season end's chapter moves.

#include "model/PlayerProfile.h"
#include "model/Resources.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketNeverendingEngine.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <optional>

namespace xb {
namespace {

// Checks the packaged storyline letters, the arrival of the named rival and the chapter reached at
// a season's end. The fixture sets the asset root before it builds the engine and hands it a
// postman that only notes who signed each generic letter. Tests call the engine with a profile,
// the user's team and a rival, then read the outcome from those same objects, which the engine
// changes in place.
class RivalLetters : public BaseballPostmanEngine {
public:
    // The base gets null for both of its arguments; the two overrides below do their work without
    // touching either.
    RivalLetters() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendGenericMessage(const std::string& sender, const std::string&, const std::string&,
                            const std::optional<std::string>&, bool) override {
        senders.push_back(sender);
    }
    std::vector<std::string> senders;
};

class BasketballStorylineTest : public ::testing::Test {
protected:
    BasketballStorylineTest() {
        Resources::SetRoot(test::AssetsDir());
        // This container is a singleton shared by the whole process, so it is cleared here and
        // again in the destructor to keep players of one test out of the next.
        BasketballDataContainer::Instance()->ResetExistingPlayers();
        user.Id = "user";
        user.CoachName = "Ada";
        rival.Id = "rival";
        rival.CoachName = "Brant";
        engine.emplace();
    }
    ~BasketballStorylineTest() override { BasketballDataContainer::Instance()->ResetExistingPlayers(); }

    // Made once the packaged assets are reachable.
    std::optional<BasketNeverendingEngine> engine;
    BasketballTeam user{"Gullhaven", "Comets", "#224466"};
    BasketballTeam rival{"Marrow Bay", "Hawks", "#880000"};
    PlayerProfile profile{"user"};
    RivalLetters letters;
};

TEST_F(BasketballStorylineTest, ThePackagedStorylineHoldsEveryListTheEngineReads) {
    const auto& data = engine->Content();
    // The size checks are fatal on purpose: the code below calls front() on the arrival list,
    // which is undefined on an empty one.
    ASSERT_GE(data.listHiddenPlotMessages.size(), 7u);
    ASSERT_FALSE(data.listRivalMessages.empty());
    ASSERT_FALSE(data.listMorvathArrivalMessages.empty());
    ASSERT_FALSE(data.listMorvathFirstYearMessages.empty());
    ASSERT_GE(data.listMorvathTauntMessages.size(), 5u);
    int lastId = 0;
    for (const auto& letter : data.listHiddenPlotMessages) {
        // Starting from 0, this demands a first id of at least 1 and rejects duplicates as well as
        // falling ids.
        EXPECT_GT(letter.id, lastId) << "plot ids rise";
        lastId = letter.id;
        EXPECT_LT(letter.day, BasketGameConsts::SEASON_LENGTH);
        EXPECT_FALSE(letter.sender.empty() || letter.subject.empty() || letter.message.empty());
    }
    // Each taunt has to contain the literal word RIVAL in capitals.
    for (const auto& taunt : data.listMorvathTauntMessages)
        EXPECT_NE(taunt.message.find("RIVAL"), std::string::npos) << taunt.id;
    EXPECT_EQ(data.listMorvathArrivalMessages.front().sender, BasketNeverendingEngine::MORVATH_NAME);
}

TEST_F(BasketballStorylineTest, TheNamedRivalArrivesWithHisStarEvenOnAFullRoster) {
    // Fills the roster to its limit, with the players spread over positions 0 to 4.
    for (int index = 0; index < BasketGameConsts::MAX_PLAYERS_COUNT; ++index)
        rival.AddNewPlayer(test::RatedBasketballPlayerAt(index % 5, 60, "p" + std::to_string(index)), false);
    profile.CurrentChapter = 5;
    // A null rival is a valid argument: the chapter stays at 5. The next call differs only in
    // passing a rival, so the change comes from him.
    engine->OnSeasonDayPassed(profile, user, nullptr, 13, false, letters);
    EXPECT_EQ(profile.CurrentChapter, 5) << "no rival, no arrival";

    engine->OnSeasonDayPassed(profile, user, &rival, 13, false, letters);
    EXPECT_EQ(profile.CurrentChapter, BasketNeverendingEngine::MORVATH_CHAPTER);
    EXPECT_EQ(rival.CoachName, BasketNeverendingEngine::MORVATH_NAME);
    // The star is added beyond the roster limit and nobody is dropped for him. He is appended,
    // which is why the last entry is read below.
    ASSERT_EQ(rival.ListPlayers.size(), static_cast<std::size_t>(BasketGameConsts::MAX_PLAYERS_COUNT) + 1);
    const auto star = rival.getBasketballPlayerById(rival.ListPlayers.back()->Id);
    EXPECT_EQ(star->Name, BasketNeverendingEngine::MORVATH_STAR_NAME);
    EXPECT_TRUE(star->IsLegendary());
    EXPECT_EQ(star->Age, 38);
    EXPECT_EQ(letters.senders.back(), BasketNeverendingEngine::MORVATH_NAME);
}

TEST_F(BasketballStorylineTest, AFirstSeasonCupWithTheThirdTitleInARowEndsInChapterFive) {
    // The award must be on the team before the season is finished. The profile keeps the chapter
    // it was constructed with, so this single call is what brings it to 5.
    user.AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
    engine->OnSeasonFinished(profile, user, &rival, true, letters);
    EXPECT_EQ(profile.CurrentChapter, 5);
}

} // namespace
} // namespace xb

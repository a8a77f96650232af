// The basketball news calendar: which day brings the rankings, the
// expiring-contract letters and the locker-room draws, the nicknames, and
// the weekly trade proposals kept for the user.

#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "model/TradeOffer.h"
#include "sports/BasketballSlot.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketballDayEngines.h"
#include "sports/basketball/BasketballPersonaEngine.h"
#include "sports/basketball/BasketballQuilloEngine.h"
#include "support/ControllerFakes.h"
#include "text/BaseProceduralTextEngine.h"

#include <gtest/gtest.h>
#include <string>

namespace xb {
namespace {

// Checks on which days a basketball season sends its news and how many random draws that takes. A
// recording postman writes a short label to a call log for each letter, in place of real mail. The
// fixture builds a two-team league on a fresh save slot and packs the engines for one day, with or
// without feed and magazine. A test sets the season's current day, calls one of the season's
// methods, then counts log entries, random draws or stored offers.
class NewsLetters : public test::RecordingPostman {
public:
    explicit NewsLetters(test::CallLog& log) : RecordingPostman(log, nullptr, nullptr) {}
    void SendPowerRankingsMessage(const TeamList&, const std::string&,
                                  const QuilloSamplePicker::Facts&) override {
        log.Add("rankings");
    }
    void SendContractExpiringMessage(const SportsTeam&, const SportsPlayer&) override { log.Add("expiring"); }
    void SendHappyPlayerMessage(const SportsTeam&) override { log.Add("happy"); }
    void SendAngryPlayerMessage(const SportsTeam&) override { log.Add("angry"); }
    void SendPlayoffsMessage() override { log.Add("playoffs"); }
    // Generic letters are logged under this label whatever their sender or text, so a count of
    // "trade offers" is really a count of all generic letters.
    void SendGenericMessage(const std::string&, const std::string&, const std::string&,
                            const std::optional<std::string>&, bool) override {
        log.Add("trade offers");
    }
};

class BasketballSeasonNewsTest : public test::BasketballSlot {
protected:
    static constexpr std::uint64_t SEED = 99;

    BasketballSeasonNewsTest() : BasketballSlot(SEED) {
        AddTeams({"user", "other"});
        feed.Init();
        magazine.Init(nullptr);
    }
    // The result holds raw pointers into the fixture, so it must not outlive the test. Mail is set
    // in both forms; feed and magazine are null unless articles are asked for.
    BasketballDayEngines Day(bool withArticles = false) {
        return {.userTeamId = "user",
                .feed = withArticles ? &feed : nullptr,
                .magazine = withArticles ? &magazine : nullptr,
                .mail = &mail};
    }
    // How many draws of the shared generator the news of `day` took.
    int DrawsTakenOnDay(int day) {
        // Records the first four values from SEED, replays the same seed through the news, then
        // looks up the value that comes next. If the news drew once, the next value equals
        // sequence[1] and the result is 1. No match gives 4, so counts above 3 can't be told
        // apart.
        RandomExtension::Seed(SEED);
        std::vector<double> sequence;
        for (int draw = 0; draw < 4; ++draw)
            sequence.push_back(RandomExtension::NextDouble());
        RandomExtension::Seed(SEED);
        season.CurrentDay = day;
        season.SendNewsMessages(Day(), Team("user"));
        const double next = RandomExtension::NextDouble();
        return static_cast<int>(std::find(sequence.begin(), sequence.end(), next) - sequence.begin());
    }

    // Members are built in this order: the log must come before the postman that refers to it, and
    // the text engine before the magazine that takes it.
    test::CallLog log;
    NewsLetters mail{log};
    std::shared_ptr<const BaseProceduralTextEngine> text = std::make_shared<BaseProceduralTextEngine>();
    BasketballPersonaEngine feed{saver};
    BasketballQuilloEngine magazine{saver, text, nullptr};
};

TEST_F(BasketballSeasonNewsTest, TheLateSeasonDrawsComeOnTheirOwnDaysOnly) {
    auto expiring = test::RatedBasketballPlayerAt(1, 70, "expiring");
    expiring->CurrentContract = std::make_shared<SportsContract>(1, 2.0, false, false);
    expiring->Age = 25;
    expiring->SeasonGames = 40;
    Team("user").AddNewPlayer(expiring, false);
    const struct {
        int day;
        bool inPlayoffs;
        int draws;
    } cases[] = {
        {40, false, 0},
        {42, false, 1}, // the expiring contract's letter draw
        {45, false, 1}, // the happy player's draw
        {84, true, 0},
    };
    for (const auto& c : cases) {
        // The same season serves all the cases, so its type is set anew each time.
        season.seasonType = c.inPlayoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        EXPECT_EQ(DrawsTakenOnDay(c.day), c.draws) << "day " << c.day;
    }
    Team("user").RemovePlayerById("expiring");
    EXPECT_EQ(DrawsTakenOnDay(42), 0) << "no player with an expiring contract";
}

TEST_F(BasketballSeasonNewsTest, PowerRankingsComeWeeklyUntilDaySeventySeven) {
    // 7, 77 and 84 are multiples of seven and 78 is not; 77 is the last day that still brings
    // rankings, and 84 shows that the weekly rhythm stops after it.
    for (const int day : {7, 77, 78, 84}) {
        log.Clear();
        season.CurrentDay = day;
        season.SendNewsMessages(Day(true), Team("user"));
        EXPECT_EQ(log.Count("rankings"), day <= 77 ? 1 : 0) << "day " << day;
    }
    log.Clear();
    // The playoffs letter goes out with feed and magazine null, so it depends on neither.
    season.CurrentDay = 81;
    season.SendNewsMessages(Day(), Team("user"));
    EXPECT_EQ(log.Count("playoffs"), 1);
}

TEST_F(BasketballSeasonNewsTest, AnAllStarKeepsTheNicknameHeHas) {
    auto named = test::RatedBasketballPlayerAt(1, 90, "named");
    named->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    named->Nickname = "The Lamp";
    Team("other").AddNewPlayer(named, false);
    // Many rounds give a replacement that depends on chance room to show itself.
    for (int round = 0; round < 200; ++round)
        season.GiveNicknameToAllStars(&feed, &mail, Team("user"));
    EXPECT_EQ(named->Nickname, "The Lamp");
}

TEST_F(BasketballSeasonNewsTest, AProposalDayWithoutAnOfferForTheUserStoresAnEmptyList) {
    // An offer is stored first, so the empty list below proves that day 14 replaced the old list
    // and did not merely leave an empty one alone.
    hub.saveTradeOffers({std::make_shared<TradeOffer>("other", "user", std::vector<std::string>{"a"},
                                                      std::vector<std::string>{"b"}, false, false)});
    season.CurrentDay = 14;
    season.GenerateTradeOffers(Day());
    EXPECT_TRUE(hub.getListTradeOffers().empty());
    EXPECT_EQ(log.Count("trade offers"), 0);
}

} // namespace
} // namespace xb

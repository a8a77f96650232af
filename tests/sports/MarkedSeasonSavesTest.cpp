// A year of every sport's new career, played headless with every day saved,
// checked where the season can change: after the user's turns and before the
// day, after each day and after each off-season step. While the season holds
// no change mark, the bytes of its last commit, which the day's rollback
// snapshot takes in place of an encode, are its record as it stands; and
// after a saved day or step, the slot's season, read back through the journal
// with its patches, is that record too. A write path that changes the season
// without marking it fails here.

#include "model/Season.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/football/FootballSeason.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/SportRegistry.h"
#include "store/RecordCodec.h"
#include "support/JournaledRecord.h"
#include "support/KeptRegistration.h"
#include "support/SportCareerSlot.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace xb {
namespace {

struct MarkedSportCase {
    const char* name;
    GameType type;
    // The season's record file as its keeper encodes it, under the sport's own type.
    std::function<std::string(const std::shared_ptr<Season>&)> encode;
    friend void PrintTo(const MarkedSportCase& sport, std::ostream* out) { *out << sport.name; }
};

template <class SeasonType> std::string EncodeAs(const std::shared_ptr<Season>& season) {
    return RecordCodec::Encode(std::dynamic_pointer_cast<SeasonType>(season));
}

const MarkedSportCase MARKED_SPORTS[] = {
    {"baseball", GameType::Baseball, EncodeAs<BaseballSeason>},
    {"football", GameType::Football, EncodeAs<FootballSeason>},
    {"basketball", GameType::Basketball, EncodeAs<BasketballSeason>},
    {"hockey", GameType::Hockey, EncodeAs<HockeySeason>},
    {"soccer", GameType::Soccer, EncodeAs<SoccerSeason>},
};

class MarkedSeasonSaves : public ::testing::TestWithParam<MarkedSportCase> {
protected:
    // The kept bytes stand for the season wherever nothing is marked.
    void ExpectUnmarkedIsCommitted(const std::string& where) {
        const auto kept = slot->season->ChangeMark().UnchangedRecordFile();
        if (!kept) return;
        ++unmarkedChecks;
        EXPECT_TRUE(*kept == GetParam().encode(slot->season)) << where << ": changed without a mark";
    }
    void ExpectSavedAndUnmarkedIsCommitted(const std::string& where) {
        ExpectUnmarkedIsCommitted(where);
        EXPECT_TRUE(test::JournaledRecordFile(slot->WrittenSlotFolder(), "PREFS_SEASON") == GetParam().encode(slot->season))
            << where << ": the slot's season is not the season";
    }

    test::KeptRegistration kept{GetParam().type};
    std::unique_ptr<test::SportCareerSlot> slot;
    int unmarkedChecks = 0;
};

TEST_P(MarkedSeasonSaves, EveryChangeOfAYearIsMarkedOrCommitted) {
    // The user's turns and the off-season steps checked as the year reaches them.
    auto sport = *SportRegistry::Instance().Find(GetParam().type);
    if (const auto turns = sport.takeUserTurns)
        sport.takeUserTurns = [this, turns](const std::shared_ptr<Season>& season) {
            turns(season);
            ExpectUnmarkedIsCommitted("after the user's turns of day " + std::to_string(season->CurrentDay));
        };
    if (const auto turns = sport.takeUserOffseasonTurns)
        sport.takeUserOffseasonTurns = [this, turns](Season& season) {
            turns(season);
            ExpectUnmarkedIsCommitted("after the user's off-season turns");
        };
    const auto advance = sport.advanceOffseason;
    sport.advanceOffseason = [this, advance](Season& season) {
        advance(season);
        ExpectSavedAndUnmarkedIsCommitted("after off-season step " + std::to_string(season.OffseasonDay));
    };
    SportRegistry::Instance().Register(GetParam().type, sport);
    slot = std::make_unique<test::SportCareerSlot>(GetParam().type, test::AssetsDir(),
                                                  std::string("xb21-marks-") + GetParam().name, 146);
    auto& years = slot->Years();
    const auto& season = slot->season;

    ExpectSavedAndUnmarkedIsCommitted("the new career");
    int days = 0;
    while (!season->IsSeasonComplete()) {
        ASSERT_LT(++days, CareerYears::MAX_DAYS);
        years.PlayDay();
        ExpectSavedAndUnmarkedIsCommitted("after day " + std::to_string(season->CurrentDay));
        if (HasFailure()) return;
    }
    years.ChangeSeason();
    ExpectSavedAndUnmarkedIsCommitted("after the change of season");
    years.PlayOffseasonAndPreseason();
    ExpectSavedAndUnmarkedIsCommitted("after the preseason");
    // Reuse is what the marks are for: a saved day leaves nothing marked.
    EXPECT_GT(unmarkedChecks, days);
}

INSTANTIATE_TEST_SUITE_P(EverySport, MarkedSeasonSaves, ::testing::ValuesIn(MARKED_SPORTS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace xb

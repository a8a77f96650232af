#include "sports/baseball/GameHit.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace xb {
namespace {

using InningsMap = std::map<int, std::vector<GameHit>>;

template <class T> std::string Bytes(const T& value) {
    std::ostringstream buffer;
    {
        cereal::PortableBinaryOutputArchive out(buffer);
        out(value);
    }
    return buffer.str();
}

// The same innings, written out of order, in the record and in the map whose
// saved form older saves hold.
struct Sides {
    GameHitsByInning record;
    InningsMap map;
};

Sides OutOfOrderInnings() {
    Sides sides;
    for (int inning : {2, 10, 1, 5}) {
        std::vector<GameHit> list = {GameHit("p" + std::to_string(inning), GameHit::PITCHING),
                                     GameHit("b", inning % 2 ? GameHit::SINGLE : GameHit::STRIKEOUT)};
        sides.record[inning].assign(list.begin(), list.end());
        sides.map[inning] = list;
    }
    return sides;
}

std::vector<int> Innings(const GameHitsByInning& record) {
    std::vector<int> innings;
    for (const auto& [inning, list] : record)
        innings.push_back(inning);
    return innings;
}

TEST(GameHitsByInning, KeepsInningsInOrderWhateverTheOrderTheyCameIn) {
    const Sides sides = OutOfOrderInnings();
    EXPECT_EQ(Innings(sides.record), (std::vector<int>{1, 2, 5, 10}));
    EXPECT_EQ(sides.record.rbegin()->first, 10);
    EXPECT_EQ(sides.record.at(5).front().hitterId(), "p5");
    EXPECT_EQ(sides.record.find(3), sides.record.end());
    EXPECT_THROW(sides.record.at(3), std::out_of_range);
}

TEST(GameHitsByInning, SavesTheBytesOfTheMapOfInningsAndReadsThemBack) {
    const Sides sides = OutOfOrderInnings();
    const std::string saved = Bytes(sides.map);
    EXPECT_EQ(Bytes(sides.record), saved);

    GameHitsByInning loaded;
    loaded[7].emplace_back("stale", GameHit::RUN);
    std::istringstream buffer(saved);
    {
        cereal::PortableBinaryInputArchive in(buffer);
        in(loaded);
    }
    EXPECT_EQ(Innings(loaded), (std::vector<int>{1, 2, 5, 10}));
    EXPECT_EQ(loaded.at(10)[1].result, GameHit::STRIKEOUT);
    EXPECT_EQ(Bytes(loaded), saved);
}

// The entries a record writes live in memory it owns: whatever way a record
// is handed on, the one that received it keeps its entries after the giver is gone.
TEST(GameHitsByInning, EntriesOutliveTheRecordTheyWereWrittenIn) {
    using HandOn = void (*)(GameHitsByInning&&, GameHitsByInning&);
    struct Case {
        const char* name;
        HandOn handOn;
    };
    const Case cases[] = {
        {"copied", [](GameHitsByInning&& from, GameHitsByInning& to) { to = GameHitsByInning(from); }},
        {"copy-assigned", [](GameHitsByInning&& from, GameHitsByInning& to) { to = from; }},
        {"moved",
         [](GameHitsByInning&& from, GameHitsByInning& to) { to = GameHitsByInning(std::move(from)); }},
        {"move-assigned", [](GameHitsByInning&& from, GameHitsByInning& to) { to = std::move(from); }},
    };
    const std::string saved = Bytes(OutOfOrderInnings().map);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHitsByInning received;
        received[3].emplace_back("old", GameHit::OUT);
        {
            // Written inning by inning, as a game writes them.
            auto giver = std::make_unique<GameHitsByInning>(std::move(OutOfOrderInnings().record));
            c.handOn(std::move(*giver), received);
        }
        received[10].emplace_back("next", GameHit::WALK);
        received[10].pop_back();
        EXPECT_EQ(Bytes(received), saved);
    }
}

// A record longer than the block of memory it starts in, as a game deep into
// extra innings writes, goes on in memory of its own: every entry stays as written.
TEST(GameHitsByInning, KeepsEveryEntryOfARecordLongerThanItsFirstBlock) {
    constexpr int INNINGS = 30;
    // More than the room a half-inning is given at first, so that lists also grow.
    constexpr int ENTRIES = 40;
    GameHitsByInning record;
    InningsMap map;
    for (int inning = 1; inning <= INNINGS; ++inning) {
        for (int entry = 0; entry < ENTRIES; ++entry) {
            const std::string id = std::to_string(inning * 100 + entry);
            record[inning].emplace_back(id, entry % GameHit::RBI);
            map[inning].emplace_back(id, entry % GameHit::RBI);
        }
    }
    const GameHitsByInning moved(std::move(record));
    EXPECT_EQ(Bytes(moved), Bytes(map));
}

} // namespace
} // namespace xb

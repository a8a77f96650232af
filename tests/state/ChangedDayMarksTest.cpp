// A kept game day loses its mark of change only once a write of it is stored:
// a write held in the slot's changes counts when their commit stores it, so a
// dropped commit leaves the day to the next save.

#include "store/SaveStoreFixture.h"
#include "state/ChangedDayMarks.h"
#include "store/SlotChanges.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace xb::test {
namespace {

struct Day {
    std::string id;
};

class ChangedDayMarksTest : public SaveStoreTest {
protected:
    void Store(const std::string& id) {
        marks.Store(std::vector{std::make_shared<Day>(Day{id})}, saver, [this](const std::shared_ptr<Day>& day) {
            saver.Save("PREFS_GAMEDAY" + day->id, Make<std::string>("games of " + day->id));
        });
    }

    ChangedDayMarks marks;
};

TEST_F(ChangedDayMarksTest, AMarkGoesOnlyOnceTheWriteAfterItIsStored) {
    enum class Held { No, Committed, Dropped };
    struct Case {
        const char* what;
        std::string id;
        Held held;
        bool markedAgainAfterTheWrite;
        bool markedAfter;
    };
    const Case cases[] = {
        {"stored at once outside the slot's changes", GAME_DAY_ID, Held::No, false, false},
        {"held, then committed", "4a5b6c7d-8e9f-4a0b-9c1d-2e3f40516273", Held::Committed, false, false},
        {"held, then dropped: the next save writes it", "5b6c7d8e-9fa0-4b1c-8d2e-3f4051627384", Held::Dropped,
         false, true},
        {"handed out again after its write", "6c7d8e9f-a0b1-4c2d-9e3f-405162738495", Held::Committed, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        marks.Mark(c.id);
        std::optional<SlotChanges> changes;
        if (c.held != Held::No) changes.emplace(saver);
        Store(c.id);
        if (c.markedAgainAfterTheWrite) marks.Mark(c.id);
        if (changes) {
            EXPECT_TRUE(marks.IsMarked(c.id)) << "only held so far";
        }
        if (c.held == Held::Committed) changes->Commit();
        changes.reset();
        EXPECT_EQ(marks.IsMarked(c.id), c.markedAfter);
    }
}

TEST_F(ChangedDayMarksTest, AFailedWriteKeepsItsMarkAndTheOthersAreStillWritten) {
    const std::string failing = GAME_DAY_ID;
    const std::string written = "4a5b6c7d-8e9f-4a0b-9c1d-2e3f40516273";
    marks.Mark(failing);
    marks.Mark(written);
    const auto write = [this, &failing](const std::shared_ptr<Day>& day) {
        if (day->id == failing) throw std::runtime_error("disk full");
        saver.Save("PREFS_GAMEDAY" + day->id, Make<std::string>("games"));
    };
    const std::vector days{std::make_shared<Day>(Day{failing}), std::make_shared<Day>(Day{written})};
    EXPECT_THROW(marks.Store(days, saver, write), std::runtime_error);
    EXPECT_TRUE(marks.IsMarked(failing));
    EXPECT_FALSE(marks.IsMarked(written));
}

// A copy keeps its own marks: the original's stored writes do not clear them,
// and a landing after the original is gone changes nothing.
TEST_F(ChangedDayMarksTest, ACopysMarksAreItsOwn) {
    marks.Mark(GAME_DAY_ID);
    const ChangedDayMarks copy = marks;
    {
        SlotChanges changes(saver);
        Store(GAME_DAY_ID);
        marks = ChangedDayMarks();
        changes.Commit();
    }
    EXPECT_TRUE(copy.IsMarked(GAME_DAY_ID));
    EXPECT_FALSE(marks.IsMarked(GAME_DAY_ID));
}

} // namespace
} // namespace xb::test

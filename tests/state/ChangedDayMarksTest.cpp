// A kept game day loses its mark of change only once a write of it is stored:
// a write held in the slot's changes counts when their commit stores it, so a
// dropped commit leaves the day to the next save.

#include "SaveStoreFixture.h"
#include "state/ChangedDayMarks.h"
#include "state/SlotChanges.h"

#include <gtest/gtest.h>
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
    const std::string alone = GAME_DAY_ID;
    marks.Mark(alone);
    Store(alone);
    EXPECT_FALSE(marks.IsMarked(alone)) << "stored at once outside the slot's changes";

    const std::string committed = "4a5b6c7d-8e9f-4a0b-9c1d-2e3f40516273";
    marks.Mark(committed);
    {
        SlotChanges changes(saver);
        Store(committed);
        EXPECT_TRUE(marks.IsMarked(committed)) << "only held so far";
        changes.Commit();
    }
    EXPECT_FALSE(marks.IsMarked(committed));

    const std::string dropped = "5b6c7d8e-9fa0-4b1c-8d2e-3f4051627384";
    marks.Mark(dropped);
    {
        SlotChanges changes(saver);
        Store(dropped);
    }
    EXPECT_TRUE(marks.IsMarked(dropped)) << "its commit was dropped, so the next save writes it";

    const std::string handedOutAgain = "6c7d8e9f-a0b1-4c2d-9e3f-405162738495";
    marks.Mark(handedOutAgain);
    {
        SlotChanges changes(saver);
        Store(handedOutAgain);
        marks.Mark(handedOutAgain);
        changes.Commit();
    }
    EXPECT_TRUE(marks.IsMarked(handedOutAgain)) << "marked again after its write";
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

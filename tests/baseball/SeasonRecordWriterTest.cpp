// A played league's records are written by the store exactly as cereal's
// portable writer writes them, so saves of every earlier build keep loading and
// the two can never drift apart on a field of the real records.

#include "baseball/CalendarFixtures.h"
#include "store/RecordCodec.h"
#include "support/CerealRoundTrip.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

template <class T> std::string FileWrittenByCereal(const std::shared_ptr<T>& record) {
    return RecordFile::Wrap(WrittenByCereal(record));
}

class SeasonRecordWriterTest : public CalendarTest {};

TEST_F(SeasonRecordWriterTest, APlayedSeasonAndItsDaysAreWrittenAsCerealWritesThem) {
    season = MakeGeneratedLeague(6, 12);
    for (int day = 0; day < 3; ++day)
        FinishDay();
    EXPECT_EQ(RecordCodec::Encode(season), FileWrittenByCereal(season));
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        const auto played = season->GetGameDay(day);
        ASSERT_TRUE(played);
        EXPECT_EQ(RecordCodec::Encode(played), FileWrittenByCereal(played));
    }
}

} // namespace
} // namespace xb::test

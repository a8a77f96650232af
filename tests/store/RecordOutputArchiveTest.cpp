// The store's writer must write exactly the bytes of cereal's portable binary
// writer: saves written by either load through the same reader, and a record
// saved again unchanged is recognised by its bytes.

#include "store/RecordOutputArchive.h"

#include "TestRecords.h"
#include "store/RecordCodec.h"
#include "support/CerealRoundTrip.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace xb::test {
namespace {

// cereal writes an enum as its underlying type, so Left takes a single byte, 0xFF.
enum class Hand : std::int8_t { Left = -1, Right = 1 };

// Every width of number, and a class version, which the writers store once per type.
struct ScoutReport {
    std::int8_t grade = -3;
    std::uint16_t pitches = 65000;
    std::int32_t salary = -2'000'000;
    // All eight bytes differ, so a wrong byte order or a cut value shows in the output.
    std::uint64_t seenAt = 0xFEDCBA9876543210ULL;
    float velocity = 96.4f;
    double spin = 2411.25;
    bool signable = true;
    Hand hand = Hand::Left;
    // std::vector<bool> has no contiguous array of bools to copy, so its flags need a path of
    // their own in a writer.
    std::vector<bool> weeksSeen{true, false, true};
    // Covers a string with no bytes after its length and one made only of zero bytes, which a
    // writer relying on terminators would lose.
    std::vector<std::string> notes{"", "keeps the ball down", std::string(3, '\0')};
    std::vector<std::uint8_t> noBytes;

    template <class Archive> void serialize(Archive& archive, std::uint32_t) {
        archive(grade, pitches, salary, seenAt, velocity, spin, signable, hand, weeksSeen, notes, noBytes);
    }
};

struct ScoutingFile {
    // Two reports, because the class version goes before the first one only; a writer that
    // repeated it would differ from the second report on.
    std::vector<ScoutReport> reports{ScoutReport{}, ScoutReport{}};
    std::string longNotes = std::string(300'000, 'k');

    template <class Archive> void serialize(Archive& archive) { archive(reports, longNotes); }
};

} // namespace
} // namespace xb::test

// The macro specialises a template in cereal's own namespace, so it has to stand at global scope,
// which is why the namespaces are closed and opened again around it. It must also come before
// ScoutReport is first serialized.
CEREAL_CLASS_VERSION(xb::test::ScoutReport, 3)

namespace xb::test {
namespace {

template <class T> std::string WrittenByStore(const std::shared_ptr<T>& record) {
    RecordOutputArchive archive;
    // Passes the pointer, not the object, so the bytes start the way a stored record does and a
    // null record can be written too.
    archive(record);
    return archive.TakeBytes();
}

// More shared members than the writer's first table of addresses holds, each
// written twice, and both polymorphic types many times over.
std::shared_ptr<Clubhouse> MakeCrowdedClubhouse() {
    auto club = std::make_shared<Clubhouse>();
    club->city = "Harbor Falls";
    for (int i = 0; i < 3000; ++i)
        club->roster.push_back(
            std::make_shared<Prospect>(MakeProspect("Prospect " + std::to_string(i), i % 7)));
    club->captain = club->roster.back();
    club->scoutPick = club->roster.front();
    for (int i = 0; i < 600; ++i) {
        std::shared_ptr<Trophy> trophy;
        if (i % 2 == 0)
            trophy = std::make_shared<Ring>();
        else
            trophy = std::make_shared<Pennant>();
        // The same pointer goes in twice in a row: the ring of i = 0 fills entries 0 and 1, the
        // pennant of i = 1 entries 2 and 3. The second of each pair must come out as a reference
        // to the first.
        club->trophies.push_back(trophy);
        club->trophies.push_back(trophy);
    }
    return club;
}

struct WriterCase {
    const char* name;
    std::function<std::string(bool byStore)> write;
};

// T cannot be deduced from a lambda, so callers name it. `make` runs anew for each writer, so the
// two get equal records at different addresses, and bytes that depended on an address would not
// match.
template <class T> WriterCase Case(const char* name, std::function<std::shared_ptr<T>()> make) {
    return {name,
            [make](bool byStore) { return byStore ? WrittenByStore(make()) : WrittenByCereal(make()); }};
}

TEST(RecordOutputArchiveTest, WritesTheBytesOfCerealsPortableWriter) {
    const WriterCase cases[] = {
        Case<Clubhouse>("shared, polymorphic, optional and mapped members", MakeClubhouse),
        Case<ScoutReport>("every width of number, a class version and flags",
                          [] { return std::make_shared<ScoutReport>(); }),
        Case<ScoutingFile>("a record larger than the first buffer",
                           [] { return std::make_shared<ScoutingFile>(); }),
        Case<Clubhouse>("thousands of shared and polymorphic members, each written twice",
                        MakeCrowdedClubhouse),
        Case<Clubhouse>("no record", [] { return std::shared_ptr<Clubhouse>(); }),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.write(true), c.write(false));
    }
}

TEST(RecordOutputArchiveTest, EncodedFileIsTheWrappedPayloadAndLoadsBack) {
    const auto club = MakeClubhouse();
    const std::string file = RecordCodec::Encode(club);
    EXPECT_EQ(file, RecordFile::Wrap(WrittenByCereal(club)));

    const auto unwrapped = RecordFile::Unwrap(file);
    ASSERT_TRUE(unwrapped.valid) << unwrapped.error;
    const auto loaded = RecordCodec::Decode<Clubhouse>(unwrapped.payload);
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    // Compares pointers: the captain has to be the very object in the roster, not an equal copy.
    EXPECT_EQ(loaded.record->captain, loaded.record->roster[1]);
    EXPECT_EQ(loaded.record->trophies[1]->Kind(), "Pennant");
}

} // namespace
} // namespace xb::test

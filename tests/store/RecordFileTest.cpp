/*
 * Checks what the store makes of record files that differ from what it wrote. Tests that go
 * through the disk put altered content at the path of the PREFS_PLAYER key and load that key,
 * while the shared member test hands payloads straight to RecordCodec::Decode. Bytes altered in a
 * finished file exercise the header and its checksum. A payload altered first and then given a
 * fresh header by RecordFile::Wrap gets past those and exercises the decoder. The offsets are
 * written out as numbers, so a change to the header or payload layout must be carried over here.
 */
#include "store/RecordFile.h"

#include "SaveStoreFixture.h"
#include "TestRecords.h"
#include "store/RecordCodec.h"

#include <functional>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace xb::test {
namespace {

// The payload of a record file that is known to be whole.
std::string PayloadOf(const std::string& file) {
    const auto unwrapped = RecordFile::Unwrap(file);
    // An expectation, because gtest's ASSERT macros need a function that returns void. After a
    // failure the caller still gets whatever payload came back.
    EXPECT_TRUE(unwrapped.valid) << unwrapped.error;
    return std::string(unwrapped.payload);
}

// XOR with 0x20 turns over one bit, so the byte is sure to change whatever it held. `at` must be
// below the size.
std::string Flipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
}

// Overwrites in place: the length stays the same as long as `with` ends within `bytes`. An `at`
// beyond the end throws std::out_of_range.
std::string Patched(std::string bytes, std::size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

struct Contract {
    int years = 0;
    template <class Archive> void serialize(Archive& archive) { archive(years); }
};

// The member order matters to the crafted payload below: the signing is object 1, the player 2 and
// the contract 3, and the contract is written last.
struct Signing {
    std::shared_ptr<Prospect> player;
    std::shared_ptr<Contract> contract;
    template <class Archive> void serialize(Archive& archive) { archive(player, contract); }
};

// Counts the links alive, so that a refused record shows whether it freed them.
struct Chain {
    static inline int alive = 0;
    Chain() { ++alive; }
    ~Chain() { --alive; }
    int link = 0;
    std::shared_ptr<Chain> next;
    template <class Archive> void serialize(Archive& archive) { archive(link, next); }
};

class DamagedFileTest : public SaveStoreTest {
protected:
    std::filesystem::path PlayerFile() const { return SlotFolder() / "PREFS_PLAYER.binary"; }
};

TEST_F(DamagedFileTest, DamagedFilesLoadAsUnreadable) {
    saver.Save("PREFS_PLAYER", Make(MakeProspect("Whole Record", 200)));
    // The test reads the file itself next, so the save has to have reached its real name first.
    saver.WaitForPendingSaves();
    const std::string whole = ReadBytes(PlayerFile());
    // Keeps the cuts and flips below inside the data: with more than 100 payload bytes, the middle
    // lies at least 50 bytes into the payload.
    ASSERT_GT(whole.size(), RecordFile::HEADER_SIZE + 100);
    const std::size_t payloadMiddle = RecordFile::HEADER_SIZE + (whole.size() - RecordFile::HEADER_SIZE) / 2;

    // The offsets follow the header: magic at 0 to 7, version at 8 to 11, payload length at 12 to
    // 19, checksum from 20. Numbers are little-endian, so a 1 in byte 5 of the length means 2^40,
    // or 1099511627776. Eight FF bytes mean 2^64 - 1, where adding even a small header size in 64
    // bits would wrap around. Strings with zero bytes are built with an explicit size, since a
    // plain literal would end at its first zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"cut in the magic", whole.substr(0, 5)},
        {"cut in the header", whole.substr(0, 30)},
        {"header only", whole.substr(0, RecordFile::HEADER_SIZE)},
        {"cut in the payload", whole.substr(0, payloadMiddle)},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"one byte too many", whole + '\0'},
        {"flipped byte in the magic", Flipped(whole, 2)},
        {"flipped byte in the version", Flipped(whole, 8)},
        {"flipped byte in the length", Flipped(whole, 13)},
        {"flipped byte in the checksum", Flipped(whole, 40)},
        {"flipped byte in the payload", Flipped(whole, payloadMiddle)},
        {"flipped last byte", Flipped(whole, whole.size() - 1)},
        {"wrong magic", Patched(whole, 0, "NOTASAVE")},
        {"future version", Patched(whole, 8, std::string(1, RecordFile::FORMAT_VERSION + 1) + std::string(3, '\0'))},
        {"version zero", Patched(whole, 8, std::string(4, '\0'))},
        {"huge length", Patched(whole, 12, std::string(8, '\xFF'))},
        {"length of a terabyte", Patched(whole, 12, std::string("\0\0\0\0\0\x01\0\0", 8))},
        {"foreign file",
         std::string("These lines are a scorecard, not a saved career at all.\n") + std::string(100, 'x')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteBytes(PlayerFile(), bytes);
        // A new capture for each case, so a line logged for an earlier case cannot satisfy the
        // check on the key's name.
        LogCapture log;
        const LoadResult<Prospect> result = saver.TryLoad<Prospect>("PREFS_PLAYER");
        EXPECT_EQ(result.status, LoadStatus::Unreadable);
        EXPECT_EQ(result.record, nullptr);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(log.Contains("PREFS_PLAYER"));
        EXPECT_EQ(saver.Load<Prospect>("PREFS_PLAYER"), nullptr);
    }
}

// The same file as an earlier version wrote it: version 1, with the payload's SHA-256.
std::string AsFirstVersion(std::string file) {
    // This view points into `file`, so the digest has to be taken before `file` is moved from
    // below.
    const std::string_view payload = std::string_view(file).substr(RecordFile::HEADER_SIZE);
    unsigned char digest[32];
    unsigned int size = 0;
    EXPECT_EQ(EVP_Digest(payload.data(), payload.size(), digest, &size, EVP_sha256(), nullptr), 1);
    file = Patched(std::move(file), 8, std::string(1, RecordFile::SHA256_VERSION) + std::string(3, '\0'));
    // The SHA-256 digest is 32 bytes and fills offsets 20 to 51. The payload is left as it was, so
    // the digest still matches it.
    return Patched(std::move(file), 20, std::string(reinterpret_cast<const char*>(digest), size));
}

TEST_F(DamagedFileTest, FilesOfTheEarlierChecksumStillOpen) {
    saver.Save("PREFS_PLAYER", Make(MakeProspect("First Version", 120)));
    saver.WaitForPendingSaves();
    const std::string earlier = AsFirstVersion(ReadBytes(PlayerFile()));
    WriteBytes(PlayerFile(), earlier);
    const auto whole = saver.TryLoad<Prospect>("PREFS_PLAYER");
    ASSERT_EQ(whole.status, LoadStatus::Ok) << whole.error;
    EXPECT_EQ(whole.record->name, "First Version");

    const std::size_t payloadMiddle = RecordFile::HEADER_SIZE + (earlier.size() - RecordFile::HEADER_SIZE) / 2;
    // Offset 40 falls inside the stored digest, the other offset inside the payload. Either way
    // the two no longer agree, which shows that the older checksum is really verified and not just
    // skipped.
    for (const std::size_t at : {std::size_t{40}, payloadMiddle}) {
        SCOPED_TRACE(at);
        WriteBytes(PlayerFile(), Flipped(earlier, at));
        LogCapture log;
        EXPECT_EQ(saver.TryLoad<Prospect>("PREFS_PLAYER").status, LoadStatus::Unreadable);
    }
}

TEST_F(DamagedFileTest, FolderInPlaceOfTheFileIsUnreadable) {
    // The path exists but cannot be read as a file, which must count as unreadable and not as a
    // missing record.
    std::filesystem::create_directories(PlayerFile());
    EXPECT_EQ(saver.TryLoad<Prospect>("PREFS_PLAYER").status, LoadStatus::Unreadable);
}

// Payloads whose envelope is whole but whose content is not what the reader expects.
TEST_F(DamagedFileTest, WholeFilesWithBadContentLoadAsUnreadable) {
    const std::string flag = PayloadOf(RecordCodec::Encode(Make(true)));
    const std::string text = PayloadOf(RecordCodec::Encode(Make<std::string>("a bare text")));

    // The loaded type differs from case to case, so each case brings its own load as a function
    // that returns only the status.
    const std::vector<std::tuple<std::string, std::string, std::function<LoadStatus()>>> cases = {
        {"flag that is neither 0 nor 1", Patched(flag, flag.size() - 1, "\x02"),
         [&] { return saver.TryLoad<bool>("PREFS_PLAYER").status; }},
        {"bytes after the record", text + "extra",
         [&] { return saver.TryLoad<std::string>("PREFS_PLAYER").status; }},
        {"null record", PayloadOf(RecordCodec::Encode(std::shared_ptr<Prospect>())),
         [&] { return saver.TryLoad<Prospect>("PREFS_PLAYER").status; }},
        {"record of another type", text, [&] { return saver.TryLoad<Prospect>("PREFS_PLAYER").status; }},
        {"no payload at all", "", [&] { return saver.TryLoad<Prospect>("PREFS_PLAYER").status; }},
    };
    for (const auto& [name, payload, load] : cases) {
        SCOPED_TRACE(name);
        // Wrap makes a header that fits the altered payload, so only the decoder is left to refuse
        // it.
        WriteBytes(PlayerFile(), RecordFile::Wrap(payload));
        EXPECT_EQ(load(), LoadStatus::Unreadable);
    }
}

// A count is checked against the bytes left before anything is allocated for it.
TEST_F(DamagedFileTest, CountLargerThanTheDataIsRefusedBeforeAllocating) {
    // Endianness flag, pointer id, then the list's count.
    const std::string numbers = PayloadOf(RecordCodec::Encode(Make(std::vector<int>{1, 2, 3})));
    // The flag takes 1 byte and the pointer id 4, so the 8-byte count starts at offset 5. It
    // becomes 2^40 while only the three ints, 12 bytes, follow it.
    WriteBytes(PlayerFile(), RecordFile::Wrap(Patched(numbers, 5, std::string("\0\0\0\0\0\x01\0\0", 8))));
    const auto result = saver.TryLoad<std::vector<int>>("PREFS_PLAYER");
    EXPECT_EQ(result.status, LoadStatus::Unreadable);
    EXPECT_NE(result.error.find("count of 1099511627776"), std::string::npos) << result.error;
}

// A file can only name polymorphic types that were registered; any other name
// is refused rather than constructed.
TEST_F(DamagedFileTest, FileNamingAnUnregisteredTypeIsUnreadable) {
    std::string club = PayloadOf(RecordCodec::Encode(MakeClubhouse()));
    const std::size_t ringName = club.find("Ring");
    ASSERT_NE(ringName, std::string::npos);
    // The new name has four letters like the old one, so the length stored before it still holds
    // and the name itself is what gets refused.
    WriteBytes(PlayerFile(), RecordFile::Wrap(club.replace(ringName, 4, "Rung")));
    const auto result = saver.TryLoad<Clubhouse>("PREFS_PLAYER");
    EXPECT_EQ(result.status, LoadStatus::Unreadable);
    EXPECT_NE(result.error.find("Rung"), std::string::npos) << result.error;
}

// A shared member names an earlier object by number; a file must not be able to
// make it name an object of another type, nor the object that holds it.
TEST_F(DamagedFileTest, SharedMembersNamingTheWrongObjectAreRefused) {
    auto signing = std::make_shared<Signing>();
    signing->player = std::make_shared<Prospect>(MakeProspect("Teo Marsh", 3));
    signing->contract = std::make_shared<Contract>(Contract{4});
    // The contract's id and its years close the payload; naming object 2 (the
    // player) instead makes the contract a player.
    std::string crafted = PayloadOf(RecordCodec::Encode(signing));
    // The last 8 bytes are a 4-byte id and a 4-byte int. A new object's id has its top bit set and
    // its data after it; a plain 2 refers back to object 2 and has no data, so 4 bytes replace 8.
    crafted.replace(crafted.size() - 8, 8, std::string("\x02\0\0\0", 4));
    const auto confused = RecordCodec::Decode<Signing>(crafted);
    EXPECT_EQ(confused.status, LoadStatus::Unreadable);
    EXPECT_NE(confused.error.find("another type"), std::string::npos) << confused.error;

    // A link whose next is itself would never be freed.
    std::string loop = PayloadOf(RecordCodec::Encode(std::make_shared<Chain>()));
    ASSERT_EQ(Chain::alive, 0);
    // The payload ends with the id of the null `next`, which is 0. Writing 1 there names the chain
    // itself, the first object; a shared_ptr that owns its own holder never lets the count in
    // `alive` return to 0.
    loop.replace(loop.size() - 4, 4, std::string("\x01\0\0\0", 4));
    const auto looped = RecordCodec::Decode<Chain>(loop);
    EXPECT_EQ(looped.status, LoadStatus::Unreadable);
    EXPECT_EQ(Chain::alive, 0) << "a refused record kept what it had read";

    // The same objects shared as written still load shared.
    signing->contract.reset();
    auto twice = std::make_shared<std::vector<std::shared_ptr<Prospect>>>(2, signing->player);
    const auto shared = RecordCodec::Decode<std::vector<std::shared_ptr<Prospect>>>(PayloadOf(RecordCodec::Encode(twice)));
    ASSERT_TRUE(shared.IsOk()) << shared.error;
    // Compares pointers, not contents: both entries must be one object.
    EXPECT_EQ((*shared.record)[0], (*shared.record)[1]);
}

} // namespace
} // namespace xb::test

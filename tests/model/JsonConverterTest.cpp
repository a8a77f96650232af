/*
 * Checks JSON conversion on two local records, Coach and Club, whose to_json and from_json hooks
 * nlohmann finds by argument-dependent lookup. The reading hooks go member by member through
 * JsonRead, so the tests can show what a present, null, absent or ill-typed member does to an
 * object that is already constructed. The fixture further down points the Resources root at a
 * temporary directory, writes files there and loads them by relative path. That root is shared
 * state, so TearDown puts the assets directory back for later tests.
 */
#include "model/JsonConverter.h"

#include "model/Pair.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {
namespace {

struct Coach {
    std::string name = "Unnamed";
    int wins = 0;
};

void to_json(nlohmann::json& json, const Coach& coach) {
    json = {{"name", coach.name}, {"wins", coach.wins}};
}
// Members missing from the text keep what the default constructor gave them: {"wins": 3} yields
// the name "Unnamed" and 3 wins.
void from_json(const nlohmann::json& json, Coach& coach) {
    JsonRead(json, "name", coach.name);
    JsonRead(json, "wins", coach.wins);
}

// A record whose constructor fills members, one of them private.
class Club {
public:
    Club() : titles{"Founders Cup"} {}
    std::string city = "Nowhere";
    int money = 100;
    float rating = 1.5f;
    std::vector<std::string> titles;
    // Starts with a value so that a null which clears it can be told from a member that was left
    // alone.
    std::optional<int> rivalSeed = 7;
    std::shared_ptr<Coach> coach;
    std::vector<Pair<std::string, int>> records;
    const std::string& Secret() const { return secret_; }
    void SetSecret(std::string secret) { secret_ = std::move(secret); }

private:
    std::string secret_ = "none";
    // The hooks stay free functions in Club's namespace, where nlohmann looks for them, and need
    // friendship to reach secret_.
    friend void to_json(nlohmann::json& json, const Club& club);
    friend void from_json(const nlohmann::json& json, Club& club);
};

void to_json(nlohmann::json& json, const Club& club) {
    json = {{"city", club.city},       {"money", club.money},         {"rating", club.rating},
            {"titles", club.titles},   {"rivalSeed", club.rivalSeed}, {"coach", club.coach},
            {"records", club.records}, {"secret", club.secret_}};
}
void from_json(const nlohmann::json& json, Club& club) {
    JsonRead(json, "city", club.city);
    JsonRead(json, "money", club.money);
    JsonRead(json, "rating", club.rating);
    JsonRead(json, "titles", club.titles);
    JsonRead(json, "rivalSeed", club.rivalSeed);
    JsonRead(json, "coach", club.coach);
    JsonRead(json, "records", club.records);
    JsonRead(json, "secret", club.secret_);
}

// Both texts hold the same data and differ in spaces and line ends, including a "\r\n". The
// members "mascot" and "extra" have no place in Club and must be skipped, nested content included.
TEST(JsonConverter, LineBreaksAndUnknownMembers) {
    const std::string oneLine = R"({"city":"Tacoma","money":250,"mascot":{"kind":"heron"},"extra":[1,2]})";
    const std::string split =
        "{\n  \"city\": \"Tacoma\",\r\n  \"money\": 250,\n  \"mascot\": {\"kind\": \"heron\"},\n"
        "  \"extra\": [1,\n 2]\n}\n";
    const Club a = JsonConverter::FromJson<Club>(oneLine);
    const Club b = JsonConverter::FromJson<Club>(split);
    // Club has no equality operator, so the written forms are compared, which covers the private
    // member as well.
    EXPECT_EQ(JsonConverter::ToJson(a), JsonConverter::ToJson(b));
    EXPECT_EQ(a.city, "Tacoma");
    EXPECT_EQ(a.money, 250);
}

// Null means two things here: for the plain string it counts as absent and "Nowhere" stays, while
// for the optional it is a value and turns 7 into nullopt.
TEST(JsonConverter, AbsentMembersKeepConstructorValues) {
    const Club club = JsonConverter::FromJson<Club>(R"({"money": 5, "rivalSeed": null, "city": null})");
    EXPECT_EQ(club.money, 5);
    EXPECT_EQ(club.city, "Nowhere");
    EXPECT_FLOAT_EQ(club.rating, 1.5f);
    EXPECT_EQ(club.rivalSeed, std::nullopt);
    EXPECT_EQ(club.titles, std::vector<std::string>{"Founders Cup"});
    EXPECT_EQ(club.Secret(), "none");
    const Coach coach = JsonConverter::FromJson<Coach>(R"({"wins": 3})");
    EXPECT_EQ(coach.name, "Unnamed");
}

TEST(JsonConverter, CopyRestoresEverythingAndSharesNothing) {
    Club club;
    club.city = "Spokane";
    club.titles.push_back("River Pennant");
    club.coach = std::make_shared<Coach>(Coach{"Ada Marsh", 412});
    club.records = {{"Most hits", 214}};
    // Written as null, which on reading has to clear the 7 that the constructor of the copy puts
    // there.
    club.rivalSeed.reset();
    club.SetSecret("moved in 1998");

    const Club copy = JsonConverter::FromJson<Club>(JsonConverter::ToJson(club));
    EXPECT_EQ(copy.city, "Spokane");
    EXPECT_EQ(copy.Secret(), "moved in 1998");
    EXPECT_EQ(copy.rivalSeed, std::nullopt);
    ASSERT_TRUE(copy.coach);
    // The pointer is written as the coach it points to and read into a new object, so the
    // addresses differ while the contents agree.
    EXPECT_NE(copy.coach, club.coach);
    EXPECT_EQ(copy.coach->name, "Ada Marsh");
    EXPECT_EQ(copy.coach->wins, 412);
    ASSERT_EQ(copy.records.size(), 1u);
    EXPECT_EQ(copy.records[0].Item1, "Most hits");
    EXPECT_EQ(copy.records[0].Item2, 214);
    // The constructor's list keeps its item and the copied ones follow it.
    EXPECT_EQ(copy.titles, (std::vector<std::string>{"Founders Cup", "Founders Cup", "River Pennant"}));
}

TEST(JsonConverter, BadDocumentsThrow) {
    // Text that is cut off or empty fails in the parser. The cases after these two parse well but
    // have the wrong shape, so they raise type_error instead.
    EXPECT_THROW(JsonConverter::FromJson<Club>(R"({"city": "Tacoma",)"), nlohmann::json::parse_error);
    EXPECT_THROW(JsonConverter::FromJson<Club>(""), nlohmann::json::parse_error);
    EXPECT_THROW(JsonConverter::FromJson<Club>("[1, 2]"), nlohmann::json::type_error);
    EXPECT_THROW(JsonConverter::FromJson<Club>(R"({"titles": "one"})"), nlohmann::json::type_error);
    EXPECT_THROW(JsonConverter::FromJson<Club>(R"({"city": 12})"), nlohmann::json::type_error);
    EXPECT_THROW(JsonConverter::FromJson<Club>(R"({"money": "12"})"), nlohmann::json::type_error);
    // An int must take the number exactly: 1e300 and the two values of three thousand million are
    // out of range, 2.5 and 1e-9 have a fraction. A plain cast would turn 2.5 into 2 and 1e-9 into
    // 0 without notice.
    for (const char* number : {"1e300", "2.5", "3000000000", "-3000000000", "1e-9"})
        EXPECT_THROW(JsonConverter::FromJson<Club>(std::string(R"({"money": )") + number + "}"),
                     std::out_of_range)
            << number;
    // 1e300 fits a double but not a float, so the check has to use the range of the target type.
    EXPECT_THROW(JsonConverter::FromJson<Club>(R"({"rating": 1e300})"), std::out_of_range);
    EXPECT_THROW(JsonConverter::FromJson<std::vector<unsigned>>("[-1]"), std::out_of_range);
    enum class Side : std::int8_t { Home, Away };
    EXPECT_EQ(JsonConverter::FromJson<std::vector<Side>>("[1, 0]"),
              (std::vector<Side>{Side::Away, Side::Home}));
    // 300 does not fit the enum's int8_t, whose range is -128 to 127; narrowing it would give 44.
    EXPECT_THROW(JsonConverter::FromJson<std::vector<Side>>("[300]"), std::out_of_range);
    // A number written with a decimal point is accepted as long as its value is whole.
    EXPECT_EQ(JsonConverter::FromJson<Club>(R"({"money": 3.0})").money, 3);
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(dir_.Path()); }
    void TearDown() override { Resources::SetRoot(test::AssetsDir()); }
    void Write(const std::string& relative, const std::string& text) {
        const auto path = dir_.Path() / relative;
        // An ofstream does not create directories, so "Data" has to exist before the file is
        // opened.
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps "\n" as one byte on each platform, which the exact text comparisons
        // rely on.
        std::ofstream(path, std::ios::binary) << text;
    }
    test::TempDir dir_;
};

TEST_F(ResourcesTest, ResolvesPathsWithoutExtension) {
    Write("Data/names.json", "[\"Ada\",\n\"Bo\"]");
    // The first three bytes are the UTF-8 byte order mark, which the loaded text must no longer
    // contain.
    Write("Data/letters.txt", "\xEF\xBB\xBFHello {0}");
    Write("Data/plain.csv", "a,b");
    EXPECT_EQ(JsonConverter::FromResFile<std::vector<std::string>>("Data/names"),
              (std::vector<std::string>{"Ada", "Bo"}));
    EXPECT_EQ(JsonConverter::LoadResourceTextfile("Data/letters"), "Hello {0}");
    EXPECT_EQ(JsonConverter::LoadResourceTextfile("Data/plain.csv"), "a,b");
    EXPECT_EQ(JsonConverter::LoadResourceTextfile("Data/names.json"), "[\"Ada\",\n\"Bo\"]");
}

TEST_F(ResourcesTest, RefusesMissingAndEscapingPaths) {
    EXPECT_THROW(JsonConverter::LoadResourceTextfile("Data/absent"), std::runtime_error);
    EXPECT_THROW(JsonConverter::FromResFile<Club>("Data/absent"), std::runtime_error);
    // Paths that climb out of the root, absolute paths and the empty path are refused as invalid
    // arguments, apart from the runtime_error of a file that is merely absent. "Data/../../secret"
    // shows that a ".." after a valid folder counts too.
    for (const char* path : {"../secret", "Data/../../secret", "/etc/hostname", ""})
        EXPECT_THROW(JsonConverter::LoadResourceTextfile(path), std::invalid_argument) << path;
    // Without a root even a well-formed path fails, and as a runtime_error. TearDown sets a usable
    // root again.
    Resources::SetRoot({});
    EXPECT_THROW(JsonConverter::LoadResourceTextfile("Data/names"), std::runtime_error);
}

} // namespace
} // namespace xb

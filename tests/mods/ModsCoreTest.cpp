/*
 * Checks how text and files from outside the game are cleaned, validated and installed. Names and
 * promo codes are parsed from inline JSON, where a bad names document is refused as a whole but a
 * bad remote promo code is merely skipped. The mod service works on a temporary copy of a fixture
 * catalogue, so tests can rewrite manifests and swap files freely. Its install tests run in
 * sequence on one folder, each step relying on the state left by the one before.
 */
#include "model/Resources.h"
#include "mods/ModsService.h"
#include "mods/NamesDocument.h"
#include "mods/OutsideInput.h"
#include "mods/PromoCodes.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

namespace fs = std::filesystem;

TEST(OutsideInput, CleansCapsAndChecksNames) {
    // Angle brackets, the ampersand and the line break are dropped, but the slash stays. Removing
    // "&" leaves the two spaces around it.
    EXPECT_EQ(OutsideInput::Clean("  <b>Ray</b> & Co\n", 40), "bRay/b  Co");
    EXPECT_EQ(OutsideInput::Clean("Zoë Åkerlund", 3), "Zoë") << "cut by characters, never inside one";
    // The explicit length of 4 is needed: without it the string would end at the embedded NUL.
    // Both NUL and 0x7F are removed.
    EXPECT_EQ(OutsideInput::Clean(std::string("A\0B\x7F", 4), 10), "AB");

    struct Case {
        const char* name;
        bool file;
        bool resource;
    };
    // The two checks differ on the slash: resource names may contain folders, file names may not.
    // Parent steps, absolute paths, a leading dot, spaces and backslashes fail both.
    for (const Case& c : {Case{"logo_12.png", true, true}, Case{"default/npc_portrait_male_3", false, true},
                          Case{"../secrets", false, false}, Case{"/etc/passwd", false, false},
                          Case{".hidden", false, false}, Case{"a b", false, false}, Case{"", false, false},
                          Case{"x/../y", false, false}, Case{"C:\\logo", false, false}}) {
        EXPECT_EQ(OutsideInput::IsSafeFileName(c.name), c.file) << c.name;
        EXPECT_EQ(OutsideInput::IsSafeResourceName(c.name), c.resource) << c.name;
    }
    EXPECT_TRUE(OutsideInput::IsColorCode("#1A2b3C"));
    EXPECT_FALSE(OutsideInput::IsColorCode("red"));
}

TEST(NamesDocument, ReadsAGoodDocumentCleaned) {
    const ImportData data = NamesDocument::Read(R"({"Version": 1.5,
        "ListPlayers": [{"Id": "Sam Ortiz", "Name": "<i>Samuel</i> Ortiz-Vega the Third of Harbor Bay and Beyond", "Avatar": "default/npc_portrait_male_3", "Jersey": 7},
                        {"Id": "Lee Park", "Name": "Lee Park"}],
        "ListTeams": [{"City": "Portland", "Name": "Gulls", "Color": "#225588", "CustomLogo": "gulls.png"}]})");
    EXPECT_DOUBLE_EQ(data.Version, 1.5);
    ASSERT_EQ(data.ListPlayers.size(), 2u);
    // The brackets go first and the cut to 40 characters comes after, so removed characters don't
    // use up the limit.
    EXPECT_EQ(data.ListPlayers[0].Name, "iSamuel/i Ortiz-Vega the Third of Harbor");
    EXPECT_EQ(data.ListPlayers[0].Jersey, 7);
    // -1 stands for a jersey number that the document doesn't give.
    EXPECT_EQ(data.ListPlayers[1].Jersey, -1);
    EXPECT_EQ(data.ListTeams.at(0).CustomLogo, "gulls.png");
}

TEST(NamesDocument, RefusesBadDocumentsWithTheirReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const std::string manyTeams = [] {
        nlohmann::json teams = nlohmann::json::array();
        // The "<=" makes one team more than the limit. Each has a City, so the count is the reason
        // for refusal.
        for (std::size_t i = 0; i <= NamesDocument::MAX_TEAMS; ++i)
            teams.push_back({{"City", "C" + std::to_string(i)}});
        return nlohmann::json{{"ListTeams", teams}}.dump();
    }();
    // Each reason is a fragment of the expected message. Entries are numbered from one, and a Name
    // of "<>" counts as missing because cleaning leaves it empty.
    const std::vector<Case> cases = {
        {"not json", "not JSON"},
        {"[1, 2]", "not an object"},
        {R"({"Version": "2"})", "Version is not a number"},
        {R"({"Version": 1})", "no players and no teams"},
        {R"({"ListPlayers": {"Id": "A"}})", "ListPlayers is not a list"},
        {R"({"ListPlayers": ["Sam"]})", "player 1 is not an object"},
        {R"({"ListPlayers": [{"Id": 5, "Name": "Sam"}]})", "player 1: Id is not a text"},
        {R"({"ListPlayers": [{"Id": "A", "Name": "<>"}]})", "player 1 needs an Id and a Name"},
        {R"({"ListPlayers": [{"Id": "A", "Name": "B", "Jersey": 2.5}]})", "Jersey is not a whole number"},
        {R"({"ListPlayers": [{"Id": "A", "Name": "B", "Jersey": 1000}]})", "Jersey is not between"},
        {R"({"ListPlayers": [{"Id": "A", "Name": "B", "Avatar": "../../save"}]})",
         "Avatar is not an allowed name"},
        {R"({"ListPlayers": [{"Id": "A", "Name": "B", "Avatar": "http://pics.example/a.png"}]})",
         "Avatar is not an allowed name"},
        {R"({"ListTeams": [{"Name": "Gulls"}]})", "team 1 needs a City"},
        {R"({"ListTeams": [{"City": "P", "CustomLogo": "../x.png"}]})", "CustomLogo is not an allowed name"},
        {R"({"ListTeams": [{"City": "P", "Color": "javascript:"}]})", "Color is not an allowed name"},
        {manyTeams, "more than 200 entries"},
        {std::string(NamesDocument::MAX_BYTES + 1, ' '), "larger than 2 MB"},
    };
    for (const Case& c : cases) {
        try {
            NamesDocument::Read(c.text);
            // Records the failure and goes on with the next case. The text is cut to 80 characters
            // because one case is over 2 MB.
            ADD_FAILURE() << "accepted " << c.text.substr(0, 80);
        } catch (const NamesDocumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(PromoCodes, FindsTypedCodesPackagedFirst) {
    // Typed codes are trimmed and put in capitals; blank input becomes empty.
    EXPECT_EQ(PromoCodes::Normalize("  openingday \t"), "OPENINGDAY");
    EXPECT_EQ(PromoCodes::Normalize("   "), "");

    const PromoCodes packaged = PromoCodes::FromJson(nlohmann::json::parse(
        R"({"ListPromoCodes": [{"Code": "SPRING", "Type": 0, "TrainingPoints": 20}]})"));
    // The remote list is a bare array, unlike the packaged object, and mixes good entries with bad
    // ones to show that a bad entry doesn't spoil the rest.
    const auto remote = nlohmann::json::parse(R"([
        {"Code": "SPRING", "Type": 0, "TrainingPoints": 999},
        {"Code": "bad code", "Type": 0, "TrainingPoints": 5},
        {"Code": "ROOKIE", "Type": 1, "EventPlayer": {"Name": "<script>"}},
        {"Code": "ROOKIE", "Type": 1, "EventPlayer": {"Name": "Jo Rook", "Position": "SS", "Age": 21}},
        {"Code": "HUGE", "Type": 0, "TrainingPoints": 1000000}])");
    // Both lists have SPRING, and the packaged 20 points win over the remote 999.
    EXPECT_EQ(PromoCodes::Find(packaged, &remote, "SPRING")->TrainingPoints, 20);
    const auto rookie = PromoCodes::Find(packaged, &remote, "ROOKIE");
    ASSERT_TRUE(rookie) << "the first remote entry that reads counts";
    EXPECT_EQ(rookie->EventPlayer.Name, "Jo Rook");
    // A million training points is refused, so the code counts as not found.
    EXPECT_FALSE(PromoCodes::Find(packaged, &remote, "HUGE"));
    EXPECT_FALSE(PromoCodes::Find(packaged, nullptr, "ROOKIE")) << "no live-ops document loaded";
}

TEST(PromoCodes, ThePackagedListReads) {
    // Packaged() reads from the resource root, so this has to come first.
    Resources::SetRoot(test::AssetsDir());
    const auto codes = PromoCodes::Packaged();
    ASSERT_FALSE(codes->ListPromoCodes.empty());
    // A shipped code must already be in the form that Normalize gives typed input.
    for (const auto& code : codes->ListPromoCodes)
        EXPECT_EQ(PromoCodes::Normalize(code.Code), code.Code);
}

// Gives each test its own catalogue copy and an install folder inside one temporary directory. The
// service is constructed before SetUp copies the catalogue, so its constructor must not depend on
// the files being there.
class ModsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(XB_TEST_SOURCE_DIR) / "mods/Fixtures/catalogue", catalogue(),
                 fs::copy_options::recursive);
    }
    fs::path catalogue() const { return folder.Path() / "catalogue"; }
    fs::path installs() const { return folder.Path() / "installed"; }
    // Must be declared before the service: members are initialized in this order, and the
    // service's paths are built from this folder.
    test::TempDir folder;
    ModsService service{catalogue(), installs()};
};

TEST_F(ModsServiceTest, ListsPublishedModsByTagAndLeavesOutBadManifests) {
    std::vector<int> all;
    for (const auto& mod : service.QueryMods(std::nullopt, 50))
        all.push_back(mod.Id);
    // The result is in ascending Id order, which the index checks below rely on.
    EXPECT_EQ(all, (std::vector<int>{7, 12, 30, 40, 55}));
    const auto names = service.QueryMods(std::string("Names"), 50);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].Name, "Harbor League Names");
    // Mods are listed whether or not they are accepted; the flag tells them apart.
    EXPECT_TRUE(names[0].IsAccepted);
    EXPECT_FALSE(names[1].IsAccepted);
    EXPECT_EQ(service.QueryMods(std::nullopt, 2).size(), 2u);
}

TEST_F(ModsServiceTest, InstallsUpdatesAndUninstalls) {
    EXPECT_TRUE(service.GetInstalledMods().empty());
    service.DownloadAndUpdate(12);
    auto installed = service.GetInstalledMods();
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].ModFileId, 3);
    // The install folder is derived from both the mod id and the file id, so a new version gets a
    // different folder.
    EXPECT_EQ(installed[0].InstallPath, service.GetInstallFolder(12, 3));
    EXPECT_EQ(ModsService::FirstDocument(installed[0].InstallPath)->filename(), "names.json");

    // A new version of the mod replaces the old install.
    std::ofstream(catalogue() / "classic_names/mod.json")
        << R"({"Id": 12, "FileId": 4, "Name": "Harbor League Names", "Status": "accepted"})";
    // The temporary stream above closes at the end of its statement, so the new manifest is on
    // disk by now. Afterwards just one install may remain, with file id 4.
    service.DownloadAndUpdate(12);
    installed = service.GetInstalledMods();
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].ModFileId, 4);

    // The result tells whether something was removed, so a second call gives false and doesn't
    // throw.
    EXPECT_TRUE(service.Uninstall(12));
    EXPECT_TRUE(service.GetInstalledMods().empty());
    EXPECT_FALSE(service.Uninstall(12)) << "nothing left to remove";
}

TEST_F(ModsServiceTest, RefusesUnknownEmptyAndSymlinkedModsAndKeepsTheOldInstall) {
    EXPECT_THROW(service.DownloadAndUpdate(99), ModsError);
    // Mod 55 does appear in the listing, yet it can't be installed.
    EXPECT_THROW(service.DownloadAndUpdate(55), ModsError);

    service.DownloadAndUpdate(12);
    fs::remove(catalogue() / "classic_names/names.json");
    // The link may be created before its target exists. The target is written next, so the update
    // meets a link to a readable file and not a dangling one.
    fs::create_symlink(folder.Path() / "outside.json", catalogue() / "classic_names/names.json");
    std::ofstream(folder.Path() / "outside.json") << "{}";
    EXPECT_THROW(service.DownloadAndUpdate(12), ModsError);
    ASSERT_EQ(service.GetInstalledMods().size(), 1u) << "the failed update left the install as it was";
    // The old install still has its document, so a failed update must not clear the folder before
    // the new files are accepted.
    EXPECT_TRUE(ModsService::FirstDocument(service.GetInstallFolder(12, 3)));

    // Folders the service did not name are not installs.
    fs::create_directories(installs() / "12_x");
    fs::create_directories(installs() / "..");
    EXPECT_EQ(service.GetInstalledMods().size(), 1u);
}

} // namespace
} // namespace xb

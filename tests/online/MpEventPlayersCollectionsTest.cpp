// Looking up live-event players over the packaged collections and those the
// live-operations content sends, and refusing a remote list that breaks the rules.

#include "online/MpEventPlayersCollections.h"

#include "model/Resources.h"
#include "online/LiveOpsManager.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

using nlohmann::json;

// Valid in every field, so a test that spoils one of them knows which field caused the refusal.
json Player(const std::string& id, const std::string& name) {
    return {{"EventId", id},     {"Name", name},    {"Nickname", "Ace"}, {"Age", 27},
            {"JerseyNumber", 8}, {"Position", "P"}, {"IsSecret", false}};
}

// The players are taken as any json value, which lets a test pass text where a list belongs.
json Collection(const std::string& id, const std::string& name, json players) {
    return {{"Id", id}, {"Name", name}, {"Icon", "icon"}, {"ListPlayers", std::move(players)}};
}

class MpEventPlayersCollectionsTest : public ::testing::Test {
protected:
    // The reset makes sure no remote content of another test is mixed in, and the root must be set
    // before the refresh, which reads the packaged files below it.
    MpEventPlayersCollectionsTest() {
        LiveOpsManager::ResetInstance();
        Resources::SetRoot(test::AssetsDir());
        collections.RefreshPlayersCollections();
    }
    ~MpEventPlayersCollectionsTest() override { LiveOpsManager::ResetInstance(); }

    static LiveOpsManager& manager() { return LiveOpsManager::GetInstance(); }
    // Goes through the manager's normal entry for content, so the checks on remote lists apply.
    static void Serve(const json& eventPlayers) {
        manager().OnContentReceived(json{{"ListEventPlayers", eventPlayers}}.dump());
    }
    // Lists packaged and remote collections together. Its size compared with that of
    // ListCollections tells how many remote ones were accepted.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& collection : collections.GetListAllCollections(manager()))
            ids.push_back(collection.Id);
        return ids;
    }

    MpEventPlayersCollections collections;
};

TEST_F(MpEventPlayersCollectionsTest, ThePackagedCollectionsAreReadInFullAndAloneWithoutRemoteContent) {
    ASSERT_GE(collections.ListCollections.size(), 2u);
    for (const auto& collection : collections.ListCollections) {
        EXPECT_FALSE(collection.Name.empty()) << collection.Id;
        EXPECT_GE(collection.ListPlayers.size(), 5u) << collection.Id;
    }
    EXPECT_EQ(Ids().size(), collections.ListCollections.size());
    // An empty remote list counts the same as no remote content.
    Serve(json::array());
    EXPECT_EQ(Ids().size(), collections.ListCollections.size());
    EXPECT_FALSE(collections.GetPlayerById(manager(), "EVP_NOBODY"));
}

TEST_F(MpEventPlayersCollectionsTest, APackagedCollectionOrPlayerWinsOverARemoteOneOfTheSameId) {
    // References into the packaged list; they stay valid because Serve changes the manager and not
    // `collections`.
    const auto& packaged = collections.ListCollections.front();
    const auto& packagedPlayer = packaged.ListPlayers.front();
    Serve(json::array(
        {Collection(packaged.Id, "Impostor", json::array({Player(packagedPlayer.EventId, "Other")})),
         Collection("EVT_REMOTE", "Remote", json::array({Player("EVP_REMOTE", "Wren Hollis")}))}));
    // Both remote collections are listed, even the one whose id is taken: with 3 packaged ones
    // there would be 5 entries. The packaged one wins only when looking up by id, as the next
    // checks show.
    ASSERT_EQ(Ids().size(), collections.ListCollections.size() + 2);
    EXPECT_EQ(collections.GetCollectionById(manager(), packaged.Id)->Name, packaged.Name);
    EXPECT_EQ(collections.GetPlayerById(manager(), packagedPlayer.EventId)->Name, packagedPlayer.Name);
    EXPECT_EQ(collections.GetCollectionById(manager(), "EVT_REMOTE")->Name, "Remote");
    EXPECT_EQ(collections.GetPlayerById(manager(), "EVP_REMOTE")->Name, "Wren Hollis");
}

TEST_F(MpEventPlayersCollectionsTest, ARemoteListWithOneBadRecordIsRefusedWhole) {
    // Served beside each bad collection, and alone at the end.
    const auto good = Collection("EVT_REMOTE", "Remote", json::array({Player("EVP_REMOTE", "Wren Hollis")}));
    // Puts one wrong value into an otherwise valid player, inside an otherwise valid collection.
    auto withPlayer = [&](const char* key, json value) {
        json player = Player("EVP_BAD", "Bad");
        player[key] = std::move(value);
        return Collection("EVT_BAD", "Bad", json::array({player}));
    };
    // The faults cover shape, type and range: 2.5 is a number but no whole age, -3 is whole but
    // negative, and json() is a null where text is due.
    const json badCollections[] = {
        json("not an object"),
        Collection("", "No id", json::array()),
        json{{"Id", "EVT_BAD"}, {"Name", "No players"}},
        Collection("EVT_BAD", "Players are text", "many"),
        Collection("EVT_BAD", std::string(300, 'x'), json::array()),
        withPlayer("EventId", 12),
        withPlayer("Age", -3),
        withPlayer("Age", 2.5),
        withPlayer("JerseyNumber", 1000),
        withPlayer("IsSecret", "yes"),
        withPlayer("Position", json()),
    };
    // The good collection stands first, so a reader that kept what it had read before the fault
    // would still find EVT_REMOTE. An unchanged count shows that nothing of the list was taken.
    for (const auto& bad : badCollections) {
        Serve(json::array({good, bad}));
        EXPECT_EQ(Ids().size(), collections.ListCollections.size()) << bad.dump();
        EXPECT_FALSE(collections.GetCollectionById(manager(), "EVT_REMOTE")) << bad.dump();
    }
    // The same collection passes alone, so the refusals were due to its neighbour, and they don't
    // keep a later list from being accepted.
    Serve(json::array({good}));
    EXPECT_TRUE(collections.GetCollectionById(manager(), "EVT_REMOTE"));
}

TEST_F(MpEventPlayersCollectionsTest, FilesOfAnotherKindInTheFolderAreSkipped) {
    const test::TempDir temp;
    const auto folder = temp.Path() / MpEventPlayersCollections::RESOURCE_FOLDER;
    std::filesystem::create_directories(folder);
    json collection = Collection("EVT_LOCAL", "Local", json::array({Player("EVP_LOCAL", "Ansel Ford")}));
    // The helper leaves this member out, but files in the folder are told apart by it.
    collection["Kind"] = "EventPlayers";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the refresh reads it. By name the trait file comes first, so it has to be skipped
    // without ending the search.
    std::ofstream(folder / "b_collection.json") << collection.dump();
    std::ofstream(folder / "a_trait.json") << json{{"Kind", "Trait"}, {"Id", "night_owl"}}.dump();
    // The root stays on this folder after the test; the fixture's constructor sets it again for
    // the next one.
    Resources::SetRoot(temp.Path());
    collections.RefreshPlayersCollections();
    ASSERT_EQ(collections.ListCollections.size(), 1u);
    EXPECT_EQ(collections.ListCollections.front().ListPlayers.front().Name, "Ansel Ford");
}

} // namespace
} // namespace xb

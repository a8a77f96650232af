// The game's backend client against the real local services: the login of a
// new and of a known device, the e-mail account, the statistics and the
// backend's other services, the online state kept on the device, and a run
// without any server. Each device is a data folder of its own, and a restart
// is a new client over the same folder.

#include "MakerFixture.h"
#include "model/GlobalPlayerProfile.h"
#include "online/GameBackendHttp.h"
#include "online/LiveOpsManager.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace xb::server::test {
namespace {

using namespace std::chrono_literals;

// Adds an app to the MakerTest fixture, which already runs the backend, the maker and the worker
// pool. The services, the saver and the backend's address are process-wide, so the constructor
// sets them and the destructor puts them back for the next test.
class GameBackendClientTest : public MakerTest {
protected:
    GameBackendClientTest() {
        // The base installed the pool without a main thread. With this queue in place, answers
        // wait until a test pumps it, so a test can look at the state before an answer lands.
        VornEngine::SetTaskThreads(pool, mainThread);
        GameBackendHttp::SetBaseUrl("http://127.0.0.1:" + std::to_string(backend.Port()));
        // Taken before StartApp puts the test's own saver in its place; the destructor gives it
        // back.
        previousSaver = DataContainer::Instance().DataSaver;
        StartApp(firstDevice.Path());
    }
    ~GameBackendClientTest() override {
        // Runs before any member is destroyed, so the services go while the queue, the saver and
        // the base's pool still exist.
        PlayfabService::ResetInstance();
        LiveOpsManager::ResetInstance();
        DataContainer::Instance().DataSaver = previousSaver;
        GameBackendHttp::SetBaseUrl("");
    }

    // A start of the app over `folder`: a new client, nothing in memory.
    void StartApp(const std::filesystem::path& folder) {
        // The saver over the new folder is in place before the services are made anew, so they
        // start against that folder and not the previous one.
        appSaver = std::make_shared<DataSaver>(folder, pool);
        appSaver->Init();
        DataContainer::Instance().DataSaver = appSaver;
        PlayfabService::ResetInstance();
        LiveOpsManager::ResetInstance();
        GameBackendHttp::Install(Service());
        VelkornApiHelper::InstallLiveOpsFetcher();
    }

    static PlayfabService& Service() { return PlayfabService::GetInstance(); }

    // Runs the main thread's answers until `done` holds, at most five seconds.
    bool PumpUntil(const std::function<bool()>& done) const {
        // A steady clock keeps the limit at five seconds even when the system time is changed.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // The condition is tested ahead of the deadline, so one that already holds returns at once
        // and one met by the last answer still counts. Each wait is cut at 20 ms because some
        // conditions ask a server over HTTP and can turn true with nothing queued here.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (mainThread->WaitForPending(20ms)) mainThread->RunPending();
        }
        return true;
    }

    // Logs in and waits for the whole start-up sequence, the online account included.
    void LogInNewDevice() {
        // Login answers later and starts several requests. Waiting for the account, the live
        // content and the title data leaves none of these three to arrive in the middle of a test.
        // A failed ASSERT here leaves this helper, not the test that called it.
        Service().Login();
        ASSERT_TRUE(PumpUntil(
            [] { return PellumService::HasAccount() && LiveOpsManager::GetInstance().HasContent(); }));
        ASSERT_TRUE(PumpUntil(
            [] { return PlayfabService::GetInstance().GetTitleDataValue("mp_ranks").has_value(); }));
    }

    // Turns a callback call into a return value: `ask` gets a callback that fills the optional,
    // and the queue is pumped until it is filled. A callback run before `ask` returns works too,
    // as the first check then passes. On a timeout the test fails and the result is empty. T must
    // be named by the caller, since it can't be deduced from a lambda.
    template <class T> std::optional<T> Answer(const std::function<void(std::function<void(T)>)>& ask) const {
        std::optional<T> answer;
        ask([&answer](T value) { answer = std::move(value); });
        EXPECT_TRUE(PumpUntil([&answer] { return answer.has_value(); }));
        return answer;
    }

    // Asks the backend directly, past the client under test, with the client's own ticket. It
    // dereferences the session id, so a login must come first.
    Reply Board(const std::string& statistic) const {
        return backendClient.Get("/boards/" + statistic + "/around-me", *Service().GetSessionId());
    }

    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::shared_ptr<IDataSaver> previousSaver;
    xb::test::TempDir firstDevice;
    // After the folder, so the app's saver is gone before its folder is.
    std::shared_ptr<DataSaver> appSaver;
};

// Finds the first file whose name starts with the key; rfind from position 0 is a prefix test, so
// a suffix after the key does no harm. The path is empty when no file matches.
std::filesystem::path FileOfKey(const std::filesystem::path& folder, const std::string& key) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename().string().rfind(key, 0) == 0) return entry.path();
    return {};
}

TEST_F(GameBackendClientTest, ANewDeviceGetsItsAccountsAndAKnownOneKeepsThem) {
    LogInNewDevice();
    const auto profile = Service().GetPlayfabProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->CustomId.size(), 36u);
    EXPECT_EQ(profile->Gamertag.size(), 7u);
    // npos means that no character lies outside the set, so the tag is upper-case hexadecimal
    // throughout.
    EXPECT_EQ(profile->Gamertag.find_first_not_of("0123456789ABCDEF"), std::string::npos)
        << profile->Gamertag;
    EXPECT_EQ(PellumService::GetUserAccount()->gamerTag, profile->Gamertag);
    // Another device's e-mail login reads this record.
    const auto data = backendClient.Get("/player/data", *Service().GetSessionId());
    EXPECT_EQ(data.body["data"]["gamerTag"], profile->Gamertag);

    // The saver works on the pool, so the file may not be on the disk yet when the login is done.
    appSaver->WaitForPendingSaves();
    const auto file = FileOfKey(firstDevice.Path(), PlayfabProfile::PREFS_KEY);
    ASSERT_FALSE(file.empty());
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // st_mode also holds the file type; the mask leaves the permission bits, which must be read
    // and write for the owner and nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the custom id logs in whoever reads it";

    const std::string firstTicket = *Service().GetSessionId();
    StartApp(firstDevice.Path());
    // Checked before Login is called, so the account can't come from an answer of this run.
    EXPECT_TRUE(PellumService::HasAccount()) << "the online account survives a restart";
    Service().Login();
    ASSERT_TRUE(PumpUntil([] { return PlayfabService::GetInstance().IsLoggedIn(); }));
    EXPECT_EQ(Service().GetPlayfabProfile()->CustomId, profile->CustomId);
    EXPECT_EQ(Service().GetGamerTag(), profile->Gamertag);
    // The test logs in with the same custom id on its own. Equal entity ids show that the app is
    // in the same backend account and not in a new one under an old tag.
    EXPECT_EQ(Service().GetPlayerEntity()->id, backendClient.Login(profile->CustomId).entityId);
}

TEST_F(GameBackendClientTest, AnEmailLoginSwitchesTheDeviceToThatAccount) {
    LogInNewDevice();
    // A copy, because the service that holds the profile is reset when the second device starts.
    const auto first = *Service().GetPlayfabProfile();
    EXPECT_EQ(
        Answer<bool>([](auto done) { Service().SignUpWithEmail("coach@harbor.test", "line-drive", done); }),
        true);
    EXPECT_TRUE(Service().HasEmailInAccount());
    Service().SignOut();
    EXPECT_FALSE(Service().HasEmailInAccount());
    EXPECT_TRUE(Service().GetSessionId()) << "signing out keeps the session";

    xb::test::TempDir secondDevice;
    // The backend keeps running while the folder changes: the account signed up above is still
    // there, but this device knows nothing of it.
    StartApp(secondDevice.Path());
    LogInNewDevice();
    const auto secondTag = Service().GetGamerTag();
    // Two tags are already on this device, so the login is refused although the address and
    // password are right.
    GlobalPlayerProfile full;
    full.AddGamerTagToLoggedInIfNeeded("AAAAAAA");
    full.AddGamerTagToLoggedInIfNeeded("BBBBBBB");
    EXPECT_EQ(Answer<bool>([&](auto done) {
                  Service().LoginWithEmail(full, "coach@harbor.test", "line-drive", done);
              }),
              false)
        << "a third tag on this device";
    // An empty profile has room for a tag, which leaves the wrong password as the reason for the
    // refusal.
    GlobalPlayerProfile global;
    EXPECT_EQ(Answer<bool>([&](auto done) {
                  Service().LoginWithEmail(global, "coach@harbor.test", "wrong-pitch", done);
              }),
              false);
    // Neither refused login may have moved the device away from its own account.
    EXPECT_EQ(Service().GetGamerTag(), secondTag);

    EXPECT_EQ(Answer<bool>([&](auto done) {
                  Service().LoginWithEmail(global, "coach@harbor.test", "line-drive", done);
              }),
              true);
    // The switch brings the first device's custom id along, so later logins from this folder reach
    // that account too.
    const auto switched = Service().GetPlayfabProfile();
    EXPECT_EQ(switched->CustomId, first.CustomId);
    EXPECT_EQ(switched->Gamertag, first.Gamertag);
    EXPECT_TRUE(switched->IsLoggedWithEmail);
    // LogInNewDevice waited until an account was held, so its absence here is the work of the
    // switch.
    EXPECT_FALSE(PellumService::HasAccount()) << "the second account's online state is gone";
    // The profile alone could be right while the session still belongs to the second player; the
    // entity id and the display name are therefore compared with the backend's.
    EXPECT_EQ(Service().GetPlayerEntity()->id, backendClient.Login(first.CustomId).entityId);
    EXPECT_EQ(backendClient.Get("/account/info", *Service().GetSessionId()).body["displayName"],
              first.Gamertag);
}

TEST_F(GameBackendClientTest, StatisticsKeepTheBestAndTheTeamDataGoesOutOnALowRoll) {
    LogInNewDevice();
    BaseballTeam team;
    team.Id = "T07";
    team.City = "Harrowgate";
    team.Name = "Lanterns";
    team.Color = "#2E6B9F";
    team.Logo = "logo_lantern";
    // The second game has more home runs but a lower pitcher score, 4 against 3 and 10 against 70.
    // A board that kept the last or the first post could not show both 4 and 70.
    Service().PostGameStatsOnLeaderboard(team, 30, 3, 70, 50);
    Service().PostGameStatsOnLeaderboard(team, 20, 4, 10, 49);
    Service().PostSeasonScoreOnLeaderboard(2000, "_hard");
    // Reads the player's value from the board. An empty board gives -1, which matches none of the
    // expected values, so polling goes on until the posts have landed.
    const auto value = [this](const std::string& statistic) {
        const auto board = Board(statistic);
        return board.body["entries"].empty() ? -1 : board.body["entries"][0]["value"].get<int>();
    };
    // The three posts may land in any order.
    ASSERT_TRUE(PumpUntil([&] { return value("season_score_hard") == 1500 && value("most_hr_game") == 4; }));
    // The numbers posted are not always the numbers stored: 30 points read back as 26 and a season
    // score of 2000 as 1500, while the 4 home runs and the 70 pass unchanged.
    EXPECT_EQ(value("most_points_game"), 26);
    EXPECT_EQ(value("pitcher_gamescore"), 70);
    // Posting a game takes no callback, so the player's record on the backend is asked again in
    // each round until the team shows up.
    ASSERT_TRUE(PumpUntil([&] {
        return backendClient.Get("/player/data", *Service().GetSessionId()).body["data"].contains("teamName");
    }));

    // The optional tells an empty list from no answer yet, and the flag ends the wait early when
    // loading fails.
    struct Listener : PlayfabService::ILeaderboardListener {
        void OnLeaderboardLoaded(int, const std::vector<PlayfabService::LeaderboardEntry>& list) override {
            entries = list;
        }
        void OnLeaderboardLoadingError(int) override { failed = true; }
        std::optional<std::vector<PlayfabService::LeaderboardEntry>> entries;
        bool failed = false;
    };
    const auto listener = std::make_shared<Listener>();
    Service().LoadLeaderboard(3, listener);
    ASSERT_TRUE(PumpUntil([&] { return listener->entries || listener->failed; }));
    ASSERT_EQ(listener->entries->size(), 1u);
    EXPECT_EQ(listener->entries->front().displayName, Service().GetGamerTag());
    // The avatar field carries the team: city, name, colour and logo in this order, joined by
    // ":/:". A change of order or separator breaks this check.
    EXPECT_EQ(listener->entries->front().avatarUrl, "Harrowgate:/:Lanterns:/:#2E6B9F:/:logo_lantern");
}

TEST_F(GameBackendClientTest, FriendsNewsUploadItemsAndPushReachTheBackend) {
    LogInNewDevice();
    // The friend has to exist on the backend with the tag bound before it can be added; the
    // lower-case tag below must still find it.
    backendClient.Player("friend-device", "FACADE1");
    EXPECT_EQ(Answer<bool>([](auto done) { Service().AddFriend("facade1", done); }), true);
    EXPECT_EQ(Answer<bool>([](auto done) { Service().AddFriend(Service().GetGamerTag(), done); }), false);
    using Friends = std::shared_ptr<std::vector<PlayfabService::FriendInfo>>;
    // Two levels to check: the optional says whether an answer came, the pointer inside whether it
    // holds a list.
    const auto friends = Answer<Friends>([](auto done) { Service().GetFriends(done); });
    ASSERT_TRUE(friends && *friends);
    ASSERT_EQ((*friends)->size(), 1u);
    EXPECT_EQ((*friends)->front().displayName, "FACADE1");
    EXPECT_EQ(Answer<bool>([&](auto done) { Service().RemoveFriend((*friends)->front(), done); }), true);

    using News = std::vector<PlayfabService::NewsItem>;
    // The failure callback does nothing, so a failed load shows up as Answer's timeout.
    const auto news = Answer<News>([](auto done) { Service().LoadNews(done, [] {}); });
    ASSERT_TRUE(news);
    ASSERT_FALSE(news->empty());
    EXPECT_FALSE(news->front().title.empty());

    std::optional<bool> first;
    std::optional<bool> second;
    Service().UploadFile("c2F2ZWQgY2FyZWVy", [&](bool uploaded) { first = uploaded; });
    // Nothing pumps the queue between the two calls, so the first upload can't have reported its
    // end. The second is refused inside the call itself, which is why its result is checked
    // without waiting.
    Service().UploadFile("ZHJvcHBlZA==", [&](bool uploaded) { second = uploaded; });
    EXPECT_EQ(second, false) << "asked for while one runs";
    ASSERT_TRUE(PumpUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first, true);
    EXPECT_FALSE(Service().IsUploading());

    using Catalog = std::vector<PlayfabService::CatalogItem>;
    const auto catalog = Answer<Catalog>([](auto done) { Service().LoadItemDefinitions(done); });
    ASSERT_TRUE(catalog);
    // The lookup by id works on the definitions just loaded, so loading the catalog comes first.
    ASSERT_TRUE(Service().GetItemById("training_pack_small"));
    EXPECT_EQ(Service().GetItemById("training_pack_small")->itemClass, "training");
    // The grant wants the backend's player id, which the test gets by logging in once more with
    // the device's custom id.
    backendClient.Admin("/admin/grant", {{"playerId", backendClient.Login(*Service().GetCustomId()).playerId},
                                         {"catalog", "Reward Items"},
                                         {"itemId", "training_pack_small"}});
    const auto inventory =
        Answer<PlayfabService::InventoryResult>([](auto done) { Service().LoadPlayerItems(done); });
    ASSERT_TRUE(inventory);
    ASSERT_EQ(inventory->items.size(), 1u);
    EXPECT_EQ(Answer<int>([&](auto done) { Service().ConsumeItem(inventory->items[0], done, [] {}); }), 0);

    EXPECT_EQ(Answer<bool>([](auto done) { Service().RegisterForPush("device-token-1", done); }), true);
}

TEST_F(GameBackendClientTest, TheHistoriesKeepTheirOrderAndSurviveARestart) {
    // Needs no login, as the histories are kept on the device. Seven guilds go into a list that
    // holds six: G7 ends up in front and G1 falls out, which leaves G2 last.
    for (int i = 1; i <= 7; ++i) {
        MpGuild guild;
        guild.GuildId = "G" + std::to_string(i);
        PellumService::SaveGuildAttackInHistory(guild, guild.GuildId);
    }
    auto attacked = PellumService::GetGuildsAttackHistory();
    ASSERT_EQ(attacked.size(), 6u);
    EXPECT_EQ(attacked.front().GuildId, "G7");
    EXPECT_EQ(attacked.back().GuildId, "G2") << "the oldest is dropped";
    // G3 is already in the list. It must move to the front without a second entry, even under a
    // tag in another case, so the size stays six.
    MpGuild again;
    again.GuildId = "G3";
    PellumService::SaveGuildAttackInHistory(again, "g3");
    attacked = PellumService::GetGuildsAttackHistory();
    ASSERT_EQ(attacked.size(), 6u) << "a tag typed in lower case moves its entry";
    EXPECT_EQ(attacked.front().GuildId, "G3");

    PellumUser viewed;
    viewed.TeamCity = "Harrowgate";
    viewed.TeamName = "Lanterns";
    // The same tag comes three ways: first in lower case from a user, then in upper case from a
    // game with another city and a coach's name. With the new FEED123 that makes two entries, not
    // three.
    PellumService::SaveFriendInHistory(viewed, "abc1234");
    MpGameScore game;
    game.visitorTeamCity = "Port Alder";
    game.visitorTeam = std::make_shared<MpPellumTeam>();
    game.visitorTeam->CoachName = "Dell Ruiz";
    PellumService::SaveFriendInHistory(game, "ABC1234");
    PellumService::SaveFriendInHistory(game, "FEED123");

    StartApp(firstDevice.Path());
    const auto friends = PellumService::GetFriendsHistory();
    ASSERT_EQ(friends.size(), 2u);
    // Picked by its tag, so the test does not depend on which of the two entries comes first.
    const auto& known = friends[0].GamerTag == "ABC1234" ? friends[0] : friends[1];
    // The name is built from the city and name saved first; the game's "Port Alder" must not
    // replace them, nor may its coach's name fill the empty field.
    EXPECT_EQ(known.GetTeamName(), "The Harrowgate Lanterns") << "a known tag only moves its time";
    EXPECT_TRUE(known.CoachName.empty());
    EXPECT_EQ(PellumService::GetGuildsAttackHistory().size(), 6u);
}

TEST_F(GameBackendClientTest, TheNewsAreAskedForOnceAndTheCacheAnswersAtOnce) {
    LogInNewDevice();
    std::optional<bool> loaded;
    // LoadNews answers in one of two ways: it returns the news it holds, or it returns nothing and
    // calls back once they have arrived.
    EXPECT_FALSE(PellumService::LoadNews([&](bool success) { loaded = success; }))
        << "the first answers later";
    ASSERT_TRUE(PumpUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(loaded, true);
    bool calledAgain = false;
    const auto news = PellumService::LoadNews([&](bool) { calledAgain = true; });
    ASSERT_TRUE(news);
    EXPECT_FALSE(news->empty());
    EXPECT_FALSE(calledAgain);

    // Reading is kept as a point in time, not per item: the item with the time 1000 counts as read
    // after ReadNews although it was never passed to it, and one dated far ahead stays unread.
    const PlayfabService::NewsItem old{"1", "Old", "", 1000};
    EXPECT_FALSE(PellumService::HasReadNews(old));
    PellumService::ReadNews();
    EXPECT_TRUE(PellumService::HasReadNews(old));
    EXPECT_FALSE(PellumService::HasReadNews({"2", "Later", "", 4'000'000'000'000}));

    // What is stored is answered at once; the maker server's answer that the
    // player has no ballpark leaves it as it was.
    const std::string ticket = *Service().GetSessionId();
    MpBallpark stored;
    stored.success = true;
    stored.Name = "Lantern Yard";
    PellumService::SaveBallpark(std::make_shared<MpBallpark>(stored));
    ASSERT_TRUE(PumpUntil([] { return PellumService::GetBallparkFromCache() != nullptr; }));
    std::optional<PellumService::Task<MpBallpark>> ballpark;
    // With true the stored ballpark is handed over before the call returns, so the task is there
    // without any pumping.
    PellumService::GetBallpark(ticket, true, [&](const auto& task) { ballpark = task; });
    ASSERT_TRUE(ballpark) << "no request is made";
    EXPECT_EQ(ballpark->get()->Name, "Lantern Yard");
    // Emptied so that the wait below can't be satisfied by the cached answer.
    ballpark.reset();
    PellumService::GetBallpark(ticket, false, [&](const auto& task) { ballpark = task; });
    ASSERT_TRUE(PumpUntil([&] { return ballpark.has_value(); }));
    // The request went through and the record itself says that there is none. A caller must check
    // both the task and its success field.
    ASSERT_FALSE(Fails(*ballpark));
    EXPECT_FALSE(ballpark->get()->success);
    EXPECT_EQ(PellumService::GetBallparkFromCache()->Name, "Lantern Yard");

    MpTower tower;
    PellumService::SaveTower(std::make_shared<MpTower>(tower));
    // After this the tower, the ballpark and the news are all gone from the device's state, so an
    // account that follows can't be shown them.
    PellumService::ClearOnlineState();
    EXPECT_FALSE(PellumService::GetTowerInfo());
    EXPECT_FALSE(PellumService::GetBallparkFromCache());
    EXPECT_FALSE(PellumService::LoadNews({})) << "the news held belong to the account left";
}

TEST_F(GameBackendClientTest, WithoutAServerTheRunStaysOffline) {
    // The test expects no server on this port, so connecting fails. The app is started again after
    // the change, with a client that has never reached the real backend.
    GameBackendHttp::SetBaseUrl("http://127.0.0.1:9");
    StartApp(firstDevice.Path());
    Service().Login();
    // PumpUntil has no condition to wait for, since the login never succeeds. The failure itself
    // is queued for the main thread, and that entry is what is awaited.
    ASSERT_TRUE(mainThread->WaitForPending(5s));
    mainThread->RunPending();
    EXPECT_FALSE(Service().IsLoggedIn());
    EXPECT_FALSE(Service().GetSessionId());
    EXPECT_FALSE(Service().GetPlayfabProfile()) << "no profile before the backend made the account";

    // Without a session both calls fail before they return: the flags are checked with no pumping
    // in between.
    bool newsFailed = false;
    Service().LoadNews([](const auto&) {}, [&] { newsFailed = true; });
    EXPECT_TRUE(newsFailed);
    std::optional<bool> uploaded;
    Service().UploadFile("text", [&](bool done) { uploaded = done; });
    EXPECT_EQ(uploaded, false);
}

} // namespace
} // namespace xb::server::test

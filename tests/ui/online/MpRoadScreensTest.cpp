// The road trip and its guilds against the local services, with several
// coaches: a guild is found in the directory, joined and left; another is
// founded through the form, given members and roles, funded by its members'
// road games, upgraded and shopped in, a member is kicked, the history read
// in full and the admin leaves; a trip is started against a rival guild,
// travelled on the maker's clock and played on arrival.

#include "franchise/GuildRoles.h"
#include "model/TimeUtils.h"
#include "online/PellumService.h"
#include "state/DataContainer.h"
#include "state/ILocalNotifications.h"
#include "state/NotificationHelper.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/OnlineScreensFixture.h"
#include "ui/online/road/MpGuildCell.h"
#include "ui/online/road/MpGuildGiveMoneyDialog.h"
#include "ui/online/road/MpGuildUserCell.h"
#include "ui/online/road/MpGuildsLeaderboardsScreen.h"
#include "ui/online/road/MpRoadCreateGuildScreen.h"
#include "ui/online/road/MpRoadGuildHistoryScreen.h"
#include "ui/online/road/MpRoadGuildScreen.h"
#include "ui/online/road/MpRoadTripScreen.h"
#include "ui/season/GameScoreScreen.h"

namespace xb::test {
namespace {

constexpr long long MINUTE_MS = 60'000;

// Stands in for the device's notifications and writes each schedule and cancel as a line into one
// list, so a test can look for the exact key and delay.
class RecordingNotifications : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification& notification) override {
        // The delay is written as its bare count, in milliseconds: ninety minutes for the key
        // road_trip becomes "road_trip in 5400000".
        calls.push_back(notification.Key + " in " + std::to_string(notification.Delay.count()));
    }
    void Cancel(const std::string& key) override { calls.push_back("cancel " + key); }
    std::vector<std::string> calls;
};

// Other coaches act straight on the server through their session tickets, while the device's own
// account plays through the screens. Helpers that post without a ticket act for the device's
// account.
class MpRoadScreensTest : public OnlineScreensFixture {
protected:
    // The clock and the notification service are global. A clock left in place would go on giving
    // this test's time to the next one, so both are put back whatever way the test ended.
    ~MpRoadScreensTest() override {
        TimeUtils::SetClock({});
        NotificationHelper::SetService(nullptr);
    }

    // A coach of the franchise, with his team saved; his session ticket.
    std::string Coach(const std::string& customId, int franchiseId, std::string* tag = nullptr) {
        const std::string coachTag = AnotherCoach(customId);
        if (tag) *tag = coachTag;
        const std::string ticket = CoachTicket(customId);
        // Posting with the ticket makes this coach join, and leaves the franchise of the device's
        // account as it is.
        MakerPostAs(ticket, "tournament/joinFranchise", {{"franchiseId", std::to_string(franchiseId)}});
        return ticket;
    }
    static std::string CatalogueLogo(std::size_t index) {
        // Takes a logo from the game's own team list; at() throws if the index lies beyond it.
        return DataContainer::Instance().GetTeamData()->listTeamNames.at(index).logo;
    }
    std::string CreateGuildAs(const std::string& ticket, const std::string& name) {
        // The guild is open, so its row in the directory can be tapped to join. at() throws when
        // the answer has no guildId, which ends the test here and not at a later, less clear step.
        return MakerPostAs(
                   ticket, "road/guild/create",
                   {{"name", name}, {"logo", CatalogueLogo(1)}, {"isOpen", "true"}, {"division", "0"}})
            .at("guildId");
    }
    void SaveDeviceLineup() {
        MakerPost("game/lineup", {{"team", nlohmann::json(career.UserTeam()).dump()},
                                  {"trainingPoints", "0"},
                                  {"achievementLevel", "1"},
                                  {"platform", "android"},
                                  {"meta", "23"}});
    }
    // Road games of `ticket` against `rival` until the caller's guild bank holds `amount`.
    void FundTheBank(const std::string& ticket, const std::string& rival, int amount) {
        // The bank is read through the device's account while the games are played with the
        // ticket, so both must belong to the same guild. The limit of 40 games keeps a bank that
        // never fills from looping forever.
        for (int game = 0; game < 40 && MakerGet("road/guild").at("moneyNotUsed").get<int>() < amount;
             ++game) {
            // Games 4, 9, 14 and so on start a day later, so no more than five games fall between
            // two such jumps.
            if (game % 5 == 4) AdvanceMakerClock(24 * 60 * MINUTE_MS);
            MakerPostAs(ticket, "road/startGame", {{"targetGuildId", rival}, {"isPinging", "false"}});
            // The journey takes ninety minutes; one more makes sure that the team has arrived
            // before the game is asked for.
            AdvanceMakerClock(91 * MINUTE_MS);
            MakerPostAs(ticket, "road/game", {});
        }
        // The loop also ends at its limit, so the amount is checked again. A failure here leaves
        // only this helper, not the test.
        ASSERT_GE(MakerGet("road/guild").at("moneyNotUsed").get<int>(), amount);
    }
    // The hub, then its road-trip card.
    MpRoadTripScreen* OpenRoadTrip() {
        Open("MP/MpDashboard");
        Settle();
        scene.WaitInRealTime([&] {
            // The trip, and the account that carries the franchise the road trip asks for.
            auto* hub = Top<MpDashboardScreen>();
            // Both arrive with the services' answers. The hub is looked up anew each time, and the
            // test is false while another screen is on top.
            return hub && hub->currentRoadTrip != nullptr && hub->currentMpFranchise.has_value();
        });
        scene.Advance(300);
        Click("RoadCard");
        scene.Advance(400);
        Settle();
        return Top<MpRoadTripScreen>();
    }
    QString PlayLabel() const {
        // The label is read from the card's playText property, not from the button inside it.
        QObject* card = Find("StatusCard");
        return card ? card->property("playText").toString() : QString();
    }
    bool Shown(const char* name) const {
        QObject* item = Find(name);
        return item && item->property("visible").toBool();
    }
    QString TextIn(const char* cell, const char* widget) const {
        QObject* row = Find(cell);
        QObject* item = row ? ObjectTreeUtils::FindDeepChild(row, QString::fromLatin1(widget)) : nullptr;
        return item ? item->property("text").toString() : QString();
    }
    void Tap(const char* cell) {
        QObject* row = Find(cell);
        ASSERT_TRUE(row) << cell;
        // Guild rows answer to a signal called tapped.
        QMetaObject::invokeMethod(row, "tapped");
        scene.Advance(400);
    }
    void Pick(int item) {
        // Chooses by index on the popup itself, found under the top screen's root. The index means
        // a role or a kick candidate, depending on which list was opened.
        auto* picker = scene.Top()->Root()->findChild<GenericStringPickerPopup*>();
        ASSERT_TRUE(picker);
        picker->OnItemSelected(item);
        scene.Advance(400);
    }
    // Until the guild screen shows a guild for which `done` holds.
    void WaitForGuild(const std::function<bool(const MpGuild&)>& done) {
        // Takes the screen and its guild afresh on each pass, since a reload may replace the guild
        // and the screen may not be open yet.
        scene.RunUntil([&] {
            auto* screen = Top<MpRoadGuildScreen>();
            return screen && screen->Guild() && done(*screen->Guild());
        });
        scene.Advance(300);
    }
    // The position in ListUsers is also the number in the member's cell name and the argument of
    // AddRoleToUser. It is -1 for a tag that is not in the guild, and it should be looked up again
    // after a reload.
    int MemberIndex(const MpGuild& guild, const std::string& tag) const {
        for (std::size_t i = 0; i < guild.ListUsers.size(); ++i)
            if (guild.ListUsers[i].gamerTag == tag) return static_cast<int>(i);
        return -1;
    }
};

// Needs neither server nor login: the rules are static functions fed with made-up guilds and
// times.
TEST(MpRoadRules, TagsTimesAndTheCellsLines) {
    // Spaces around the tag are dropped and its letters raised to capitals.
    EXPECT_EQ(MpRoadTripScreen::NormalizedJoinTag("  c0ffee7 "), "C0FFEE7");
    // Only whole minutes count: 90 minutes and 50 seconds give 90, and 59,999 ms give 0.
    EXPECT_EQ(MpRoadTripScreen::ArrivalNotificationMinutes(1'000'000 + 90 * MINUTE_MS + 50'000, 1'000'000),
              90);
    EXPECT_EQ(MpRoadTripScreen::ArrivalNotificationMinutes(1'000'000 + 59'999, 1'000'000), 0);
    // This format has no place for hours, so 65 minutes read as five minutes.
    EXPECT_EQ(TimeUtils::GetRemainingDuration(65 * MINUTE_MS, 0, MpRoadTripScreen::NEXT_GAME_FORMATTER),
              "05:00");
    using State = MpRoadTripScreen::TravelState;
    // The arguments are the time of the next game and the present. Zero is kept for no trip and is
    // tested first, as it would otherwise count as long arrived; a time equal to the present has
    // arrived.
    EXPECT_EQ(MpRoadTripScreen::GetTravelState(0, 5000), State::NoTrip);
    EXPECT_EQ(MpRoadTripScreen::GetTravelState(6000, 5000), State::Travelling);
    EXPECT_EQ(MpRoadTripScreen::GetTravelState(5000, 5000), State::Arrived);

    MpGuild guild;
    guild.Name = "Night Owls";
    guild.FranchiseId = 2;
    guild.IsOpenToCandidates = true;
    const MpFranchises franchises{{MpFranchise{2, "Stars", "", "", "", "#3366CC"}}};
    // Returns the key itself, so the titles can be checked without the language files.
    const auto translate = [](const std::string& key) { return key; };
    struct Case {
        int users;
        bool hasGuild;
        int franchise;
        bool joinable;
    };
    // Only the first case meets all conditions: fewer than five members, no guild of one's own and
    // the same franchise. Each of the others breaks exactly one of them.
    for (const Case& c : {Case{4, false, 2, true}, Case{5, false, 2, false}, Case{4, true, 2, false},
                          Case{4, false, 1, false}}) {
        // The count is set on its own, with no users listed, so the rule has to go by UsersCount.
        guild.UsersCount = c.users;
        EXPECT_EQ(MpGuildCell::IsJoinable(guild, c.hasGuild, c.franchise), c.joinable) << c.users;
        const QString title =
            MpGuildCell::SetGuild(franchises, guild, 1, false, c.hasGuild, c.franchise, translate)["title"]
                .toString();
        // The invitation to tap must show in just the cases where the tap would be accepted.
        EXPECT_EQ(title.endsWith("mp_road_guild_open_tap_to_join"), c.joinable) << title.toStdString();
    }
    // A rank of 10 goes before the name, while -1 leaves the name bare.
    EXPECT_EQ(MpGuildCell::SetGuild(franchises, guild, 10, false, false, 2, translate)["name"],
              "10. Night Owls");
    EXPECT_EQ(MpGuildCell::SetGuild(franchises, guild, -1, false, false, 2, translate)["name"], "Night Owls");

    // Roles: the first that matches, admin first; the kick list never holds the admin.
    PellumUser admin;
    admin.gamerTag = "A000001";
    PellumUser member;
    member.gamerTag = "B000002";
    // Roles are matched by gamer tag. The admin also holds the finance role and still shows as
    // admin; the member holds park and away games and shows as park manager, the earlier of the
    // two.
    guild.AdminId = admin.gamerTag;
    guild.FinancialUserId = admin.gamerTag;
    guild.ParkManagerUserId = member.gamerTag;
    guild.AwayGamesManagerId = member.gamerTag;
    guild.ListUsers = {admin, member};
    EXPECT_STREQ(MpGuildUserCell::RoleFormatter(admin, guild), "mp_road_guild_admin_formatter");
    EXPECT_STREQ(MpGuildUserCell::RoleFormatter(member, guild), "mp_road_guild_park_home_formatter");
    const auto candidates = MpRoadGuildScreen::KickCandidates(guild);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].gamerTag, member.gamerTag);
    guild.ListUsers = {admin};
    EXPECT_TRUE(MpRoadGuildScreen::KickCandidates(guild).empty());
}

TEST_F(MpRoadScreensTest, AGuildIsFoundInTheDirectoryJoinedAndLeft) {
    LogIn();
    // The user and the guild's owner join the same franchise, 0, or the guild could not be joined.
    // This happens before the hub opens, so the account it loads already has the franchise.
    MakerPost("tournament/joinFranchise", {{"franchiseId", "0"}});
    const std::string owner = Coach("guild-owner-1", 0);
    CreateGuildAs(owner, "Night Owls");
    ASSERT_TRUE(OpenRoadTrip());
    EXPECT_TRUE(Shown("NoGuildButton"));
    scene.ScreenshotsInPlace("mp_road_trip_no_guild");

    Click("NoGuildButton");
    scene.Advance(400);
    EXPECT_TRUE(Shown("GuildOptionsPanel"));
    Click("BrowseGuildsButton");
    Settle();
    ASSERT_TRUE(Top<MpGuildsLeaderboardsScreen>());
    // Cells count from 0, ranks from 1.
    EXPECT_EQ(TextIn("MpGuildCell_0", "GuildRowName"), "1. Night Owls");
    EXPECT_TRUE(TextIn("MpGuildCell_0", "GuildRowTitle").endsWith(Tr("mp_road_guild_open_tap_to_join")));
    scene.ScreenshotsInPlace("mp_road_guild_directory");

    Tap("MpGuildCell_0");
    EXPECT_TRUE(Shown("JoinButton"));
    EXPECT_FALSE(Shown("AttackButton"));
    // Only the owner is in the guild so far, out of five places.
    EXPECT_EQ(Text("GuildMembers"), "1/5");
    scene.ScreenshotsInPlace("mp_road_guild_popup");

    // The join goes back to the road trip, which joins and opens the guild.
    Click("JoinButton");
    scene.RunUntil([&] { return Top<MpRoadGuildScreen>() != nullptr; });
    Settle();
    auto* guildScreen = Top<MpRoadGuildScreen>();
    ASSERT_TRUE(guildScreen);
    // The owner and the user who has just joined.
    ASSERT_EQ(guildScreen->Guild()->ListUsers.size(), 2u);
    EXPECT_EQ(Text("GuildName"), "Night Owls");
    EXPECT_FALSE(Shown("EditButton")) << "a member is no admin";
    EXPECT_FALSE(Shown("KickButton"));
    EXPECT_FALSE(Shown("SubmissionsButton"));

    Click("LeaveButton");
    scene.Advance(400);
    EXPECT_EQ(Text("LeaveHint"), Tr("mp_road_guild_leave_hint"));
    Click("ValidateLeaveButton");
    scene.RunUntil([&] { return Top<MpRoadTripScreen>() != nullptr; });
    Settle();
    EXPECT_FALSE(PellumService::GetPlayerGuild());
    // The button depends on the reloaded account, which comes with a real answer from the server,
    // so the wait runs in real time.
    scene.WaitInRealTime([&] { return Shown("NoGuildButton"); });
    EXPECT_TRUE(Shown("NoGuildButton")) << "the road trip reloads the account on return";
}

TEST_F(MpRoadScreensTest, TheAdminFundsUpgradesShopsKicksAndLeaves) {
    LogIn();
    MakerPost("tournament/joinFranchise", {{"franchiseId", "0"}});
    ASSERT_TRUE(OpenRoadTrip());
    Click("NoGuildButton");
    scene.Advance(400);
    Click("CreateGuildButton");
    scene.Advance(400);
    auto* form = Top<MpRoadCreateGuildScreen>();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->IsEditing());
    const std::string firstLogo = form->CurrentLogo();
    // As many steps as there are logos make one full round, whatever the size of the list.
    const auto logos = DataContainer::Instance().GetTeamData()->listTeamNames.size();
    for (std::size_t i = 0; i < logos; ++i)
        form->OnNextLogoClick();
    EXPECT_EQ(form->CurrentLogo(), firstLogo) << "the logos wrap around";
    // Without its spaces this name is a single letter, which is refused. The next one has spaces
    // too and is stored without them.
    Type("NameField", " Q ");
    Click("ValidateButton");
    EXPECT_EQ(Toast(), Tr("player_rename_invalid"));
    // Lets the toast go by, so the next check cannot read the old one.
    scene.Advance(3500);
    Type("NameField", "  Harbor Lights ");
    scene.ScreenshotsInPlace("mp_road_guild_form");
    Click("ValidateButton");
    scene.RunUntil([&] { return Top<MpRoadTripScreen>() != nullptr; });
    Settle();
    ASSERT_TRUE(PellumService::GetPlayerGuild());
    EXPECT_EQ(PellumService::GetPlayerGuild()->Name, "Harbor Lights");
    // The guild's id is also the tag by which others join it.
    const std::string tag = PellumService::GetPlayerGuild()->GuildId;

    // Two members join by tag; a rival guild gets a team to play.
    std::string financeTag, leaverTag, rivalTag;
    const std::string finance = Coach("guild-member-1", 0, &financeTag);
    const std::string leaver = Coach("guild-member-2", 0, &leaverTag);
    MakerPostAs(finance, "road/guild/join", {{"tag", tag}});
    MakerPostAs(leaver, "road/guild/join", {{"tag", tag}});
    // The rival sits in franchise 1, the user's guild in franchise 0.
    const std::string rival = CreateGuildAs(Coach("rival-coach-3", 1), "Dune Riders");
    // Enough for the transfers below, which take 1000 for the park and 300 for the home games.
    FundTheBank(finance, rival, 1600);

    // The guild screen reloads itself after a minute.
    Click("GuildArea");
    scene.Advance(400);
    ASSERT_TRUE(Top<MpRoadGuildScreen>());
    const double now = TimeUtils::GetCurrentTimestamp();
    // The members joined behind the device's back, so its cached guild is out of date. The clock
    // is set 61 seconds ahead, past the reload minute, and then stands still: later waits rely on
    // the answers to taps, not on another timed reload.
    TimeUtils::SetClock([now] { return now + 61'000; });
    WaitForGuild([](const MpGuild& guild) { return guild.ListUsers.size() == 3; });
    auto* screen = Top<MpRoadGuildScreen>();
    EXPECT_TRUE(Shown("KickButton"));
    EXPECT_EQ(Text("SubmissionsButton"), Tr("mp_road_guild_close_submissions"));
    EXPECT_TRUE(Find("MpGuildUserCell_2"));
    scene.ScreenshotsInPlace("mp_road_guild_members");

    // The finance role for the first member.
    screen->AddRoleToUser(MemberIndex(*screen->Guild(), financeTag));
    // The role's constant serves as the index of its line in the picker.
    Pick(GuildRoles::FINANCE_MANAGER);
    Settle();
    WaitForGuild([&](const MpGuild& guild) { return guild.FinancialUserId == financeTag; });
    // Looked up again, because the reloaded list need not have kept its order.
    const int financeCell = MemberIndex(*screen->Guild(), financeTag);
    EXPECT_TRUE(TextIn(("MpGuildUserCell_" + std::to_string(financeCell)).c_str(), "PlayerLevelLabel")
                    .endsWith("Finance manager"));
    scene.Advance(3500);

    // The bank funds the park and the home games.
    Click("MenuItem1");
    EXPECT_EQ(screen->SelectedPageIndex(), 1);
    EXPECT_TRUE(Shown("GiveMoneyButtons"));
    EXPECT_EQ(Text("BankMoneyLabel").toInt(), screen->Guild()->MoneyNotUsed);
    scene.ScreenshotsInPlace("mp_road_guild_finance");
    // One gift of money: the account's button, the step button with how often it is tapped, and
    // the sum the dialog must then show.
    struct Transfer {
        const char* button;
        const char* step;
        int times;
        int amount;
    };
    // The first button funds the park with one step of 1000, the second the home games with three
    // steps of 100.
    for (const Transfer& transfer : {Transfer{"GiveMoneyButton0", "GiveMoneyStep4", 1, 1000},
                                     Transfer{"GiveMoneyButton1", "GiveMoneyStep3", 3, 300}}) {
        Click(transfer.button);
        scene.Advance(300);
        for (int i = 0; i < transfer.times; ++i)
            Click(transfer.step);
        EXPECT_EQ(screen->GiveMoneyDialog()->MoneyToGive(), transfer.amount);
        Click("GiveMoneyValidateButton");
        Settle();
        EXPECT_EQ(Toast(), Tr("mp_road_guild_finance_give_money_success"));
        scene.Advance(3500);
    }
    // Waits for both accounts to hold the money, since the upgrade and the shield below are paid
    // from them.
    WaitForGuild([](const MpGuild& guild) { return guild.MoneyPark == 1000 && guild.MoneyHome == 300; });

    // The park's first upgrade.
    Click("MenuItem2");
    // Levels are stored from 0 and shown from 1, so the upgrade to Level 1 reads as 2.
    EXPECT_EQ(Text("ParkLevelLabel"), "1");
    Click("ParkLevelButton");
    scene.Advance(300);
    EXPECT_TRUE(Find("LevelSheetNextButton")->property("enabled").toBool());
    Click("LevelSheetNextButton");
    Settle();
    WaitForGuild([](const MpGuild& guild) { return guild.Level == 1; });
    EXPECT_EQ(Text("ParkLevelLabel"), "2");
    scene.ScreenshotsInPlace("mp_road_guild_park");

    // A shield from the home-games money.
    Click("MenuItem3");
    Click("BuyItemButton0");
    scene.Advance(300);
    EXPECT_TRUE(Find("ConfirmButton")->property("enabled").toBool());
    Click("ConfirmButton");
    Settle();
    WaitForGuild([](const MpGuild& guild) { return guild.ItemShields == 1; });
    EXPECT_EQ(Text("ShieldsLabel"), "1/4");
    scene.Advance(3500);
    // This item is paid from the away-games account, which received nothing above, so the purchase
    // cannot be confirmed.
    Click("BuyItemButton2");
    scene.Advance(300);
    EXPECT_FALSE(Find("ConfirmButton")->property("enabled").toBool()) << "no away-games money";
    Click("CancelButton");
    scene.Advance(300);

    // The second member is asked to leave.
    Click("KickButton");
    scene.Advance(300);
    // The popup lists the candidates in this same order, so an index found here can be picked
    // there. The admin is left out, which leaves two of the three members.
    const auto candidates = MpRoadGuildScreen::KickCandidates(*screen->Guild());
    ASSERT_EQ(candidates.size(), 2u);
    const int kicked = candidates[0].gamerTag == leaverTag ? 0 : 1;
    Pick(kicked);
    EXPECT_TRUE(Text("KickHint").contains(QString::fromStdString(candidates[kicked].GetTeamName())));
    Click("ValidateKickButton");
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_road_guild_kick_success"));
    EXPECT_EQ(screen->Guild()->ListUsers.size(), 2u);

    // The history: five lines and the way to all of them.
    Click("MenuItem5");
    // Cells count from 0, so the fifth line exists and a sixth does not.
    EXPECT_TRUE(Find("MpGuildHistoryCell_4"));
    EXPECT_FALSE(Find("MpGuildHistoryCell_5"));
    const std::size_t lines = PellumService::GetPlayerGuild()->ListHistories.size();
    // With five lines or fewer the full history could not be told from the short page.
    ASSERT_GT(lines, 5u);
    scene.ScreenshotsInPlace("mp_road_guild_history_page");
    Click("LoadMoreHistoryButton");
    scene.Advance(400);
    ASSERT_TRUE(Top<MpRoadGuildHistoryScreen>());
    EXPECT_EQ(Find("Content")->property("count").toInt(), static_cast<int>(lines));
    scene.ScreenshotsInPlace("mp_road_guild_history");
    scene.stack.screens->GoBack(true, nullptr);
    Settle();

    // The admin leaves; the member with the most points takes over.
    ASSERT_TRUE(Top<MpRoadGuildScreen>());
    Click("LeaveButton");
    scene.Advance(400);
    EXPECT_EQ(Text("LeaveHint"), Tr("mp_road_guild_leave_hint_admin"));
    Click("ValidateLeaveButton");
    scene.RunUntil([&] { return Top<MpRoadTripScreen>() != nullptr; });
    Settle();
    EXPECT_FALSE(PellumService::GetPlayerGuild());
}

TEST_F(MpRoadScreensTest, ATripIsStartedTravelledAndPlayedOnArrival) {
    LogIn();
    // Installed before the trip starts, because starting it is what schedules the arrival notice.
    auto notifications = std::make_shared<RecordingNotifications>();
    NotificationHelper::SetService(notifications);
    MakerPost("tournament/joinFranchise", {{"franchiseId", "0"}});
    // The game on arrival is played with the lineup stored on the server.
    SaveDeviceLineup();
    MakerPost(
        "road/guild/create",
        {{"name", "Harbor Lights"}, {"logo", CatalogueLogo(2)}, {"isOpen", "false"}, {"division", "0"}});
    const std::string rival = CreateGuildAs(Coach("rival-coach-4", 1), "Dune Riders");
    // A step of 0 only asks for the maker's time. The clock below reads the variable by reference,
    // so each later assignment to it moves the screens' time as well.
    long long now = AdvanceMakerClock(0);
    TimeUtils::SetClock([&now] { return static_cast<double>(now); });

    auto* road = OpenRoadTrip();
    ASSERT_TRUE(road);
    scene.RunUntil([&] { return road->Guild() != nullptr && road->RoadTrip() != nullptr; });
    scene.Advance(300);
    EXPECT_EQ(Text("GuildName"), "Harbor Lights");
    EXPECT_EQ(PlayLabel(), Tr("mp_road_start_game"));
    EXPECT_EQ(Text("EnergyLabel"), Tr("mp_road_energy_label", {road->currentMpProfile->RoadTripEnergy}));
    // The device's clock moves only when the variable is assigned, so the countdown can be
    // compared exactly.
    EXPECT_EQ(Text("ContestEndLabel"),
              Tr("tournament_end_label_formatter",
                 {MpModeScreen::CountdownText(static_cast<std::int64_t>(road->RoadTrip()->endDate) - now)}));
    EXPECT_FALSE(Find("FranchiseCell_4")) << "four other franchises";
    EXPECT_TRUE(Find("FranchiseCell_3"));
    scene.ScreenshotsInPlace("mp_road_trip");

    Click("PlayButton");
    scene.Advance(400);
    EXPECT_TRUE(Shown("PingRow")) << "the admin may ping";
    // One tag has six characters and the other eight; a guild's tag has seven, so both are refused
    // for their format.
    for (const char* typed : {"ABC123", "ABC12345"}) {
        Type("PickTagField", typed);
        Click("PickValidateButton");
        EXPECT_EQ(Toast(), Tr("mp_road_guild_join_error_format")) << typed;
        scene.Advance(3500);
    }
    // The spaces around the tag must be ignored, as the rule for typed tags says.
    Type("PickTagField", QString::fromStdString(" " + rival + " "));
    scene.ScreenshotsInPlace("mp_road_pick_guild");
    // Brings the device level with the maker's clock right before the start, so that the label and
    // the notice both count the full ninety minutes.
    now = AdvanceMakerClock(0);
    Click("PickValidateButton");
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_road_start_game_success"));
    scene.Advance(3500);
    // The newest attack stands first.
    EXPECT_EQ(PellumService::GetGuildsAttackHistory().front().GuildId, rival);
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("NextGameLayout"));
    // Ninety minutes to go, shown without the hours.
    const QString travel = Tr("mp_road_guild_game_travel").replace("{0}", "30:0");
    EXPECT_TRUE(Text("NextGameLabel").startsWith(travel)) << Text("NextGameLabel").toStdString();
    EXPECT_NE(std::find(notifications->calls.begin(), notifications->calls.end(),
                        "road_trip in " + std::to_string(90 * MINUTE_MS)),
              notifications->calls.end());
    scene.ScreenshotsInPlace("mp_road_trip_travelling");

    // The gems sheet opens while travelling.
    Click("GemsButton");
    scene.Advance(300);
    EXPECT_TRUE(Find("GemsHint")->property("text").toString().contains("50"));
    Click("ValidateGemsButton");
    Settle();
    EXPECT_EQ(Toast(), Tr("mp_road_gems_success"));
    scene.Advance(3500);

    // Arrived: the button comes back by itself; without energy it only says so.
    now = AdvanceMakerClock(MINUTE_MS);
    scene.Advance(100);
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_EQ(PlayLabel(), Tr("mp_road_start_game_ready"));
    // Empties the energy only in the screen's copy of the profile, and puts it back afterwards so
    // that the next tap can start the game.
    const int energy = road->currentMpProfile->RoadTripEnergy;
    road->currentMpProfile->RoadTripEnergy = 0;
    Click("PlayButton");
    EXPECT_EQ(Toast(), Tr("mp_energy_error"));
    EXPECT_FALSE(Shown("LoadingLayout"));
    scene.Advance(3500);
    road->currentMpProfile->RoadTripEnergy = energy;

    Click("PlayButton");
    scene.RunUntil([&] {
        scene.Advance(50);
        // A failed game ends the wait too, and its toast is then printed by the assertion.
        return Top<GameScoreScreen>() != nullptr || Toast() == Tr("mp_play_game_error");
    });
    ASSERT_TRUE(Top<GameScoreScreen>()) << Toast().toStdString();
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    Settle();
    ASSERT_TRUE(Top<MpRoadTripScreen>());
    EXPECT_TRUE(Shown("ResultLayout"));
    // The outcome of the game is not fixed, so either number of points is accepted.
    EXPECT_TRUE(Text("ResultPointsLabel") == "30" || Text("ResultPointsLabel") == "10");
    scene.ScreenshotsInPlace("mp_road_trip_result");
    Click("ResultLayout");
    scene.Advance(400);
    EXPECT_FALSE(Shown("ResultLayout"));
    // Zero is the state without a trip, in which the button offers a new start.
    scene.RunUntil([&] { return road->currentMpProfile->RoadNextGameTime == 0; });
    scene.Advance(100);
    EXPECT_EQ(PlayLabel(), Tr("mp_road_start_game"));
}

TEST_F(MpRoadScreensTest, WithoutACachedTripTheScreenStaysOpenOnTheFirstTrip) {
    LogIn();
    MakerPost("tournament/joinFranchise", {{"franchiseId", "0"}});
    // The hub caches the account with its franchise, then the trip is forgotten.
    Open("MP/MpDashboard");
    scene.WaitInRealTime([&] {
        auto* hub = Top<MpDashboardScreen>();
        return hub && hub->currentRoadTrip != nullptr && hub->currentMpFranchise.has_value();
    });
    Settle();
    // Saving null clears the cached trip, while the account with its franchise stays cached.
    PellumService::SaveRoadTripInfo(nullptr);
    ASSERT_FALSE(PellumService::GetRoadTripInfo());
    // The pointer turns null by itself if the screen is destroyed, so a screen that closed can be
    // noticed without touching freed memory. The screen is loaded directly and the scene is not
    // advanced before the first checks, so no answer has been handled yet.
    const QPointer<MpRoadTripScreen> road =
        qobject_cast<MpRoadTripScreen*>(scene.stack.screens->LoadScreen("MP/Road/MpRoadTrip", nullptr, true));
    ASSERT_TRUE(road);
    ASSERT_FALSE(road->RoadTrip()) << "the server has not answered yet";
    // Until the server's trip arrives, the title comes from the first trip packaged with the game.
    const auto& first = AbstractMpScreen::PackagedAsset<MpRoadTripMetadatas>().ListMetadatas.front();
    EXPECT_EQ(Text("TripTitle").toStdString(), first.Name);
    EXPECT_EQ(Text("ContestEndLabel"), "");
    EXPECT_EQ(Text("TownOwnerLabel"), "");
    // Ends on a closed screen as well as on a loaded trip, so a closing screen fails at the
    // assertion and not in the wait.
    scene.RunUntil([&] { return !road || road->RoadTrip() != nullptr; });
    scene.Advance(100);
    ASSERT_TRUE(road) << "a screen without a trip waits for the server's";
    EXPECT_EQ(Top<MpRoadTripScreen>(), road.data());
    EXPECT_FALSE(Text("ContestEndLabel").isEmpty());
    EXPECT_FALSE(Text("TownOwnerLabel").isEmpty());
}

TEST_F(MpRoadScreensTest, TheBankStepsAndTheShopCountsFollowTheGuild) {
    LogIn();
    // The guild and the trip are made up and saved in the service's cache before the screen opens,
    // so the numbers below are known exactly.
    auto guild = std::make_shared<MpGuild>();
    guild->GuildId = "F00D123";
    guild->Name = "Night Owls";
    guild->Level = 1;
    guild->ItemShields = 2;
    guild->MoneyNotUsed = 3200;
    PellumService::SavePlayerGuild(guild);
    auto trip = std::make_shared<MpRoadTrip>();
    trip->GuildMetadatas.AllowedShieldsPerLevel = 3;
    PellumService::SaveRoadTripInfo(trip);
    Open("MP/Road/MpRoadGuild");
    auto* screen = Top<MpRoadGuildScreen>();
    ASSERT_TRUE(screen);
    Click("MenuItem3");
    // Three shields are allowed per level and Level 1 counts as the second, so the limit is 3 * 2
    // = 6, of which the guild owns two.
    EXPECT_EQ(Text("ShieldsLabel"), "2/6");

    auto* dialog = screen->GiveMoneyDialog();
    ASSERT_TRUE(dialog);
    struct Step {
        int bank;
        int bonus;
        int expected;
    };
    // With 3200 in the bank the sum grows to 3000, stops at 3200 instead of 4000, and falls to 0
    // instead of below it. With 9000 it stops at 5000, the most one gift may hold.
    const Step steps[] = {{3200, 1000, 1000}, {3200, 1000, 2000}, {3200, 1000, 3000}, {3200, 1000, 3200},
                          {3200, 1000, 3200}, {3200, -5000, 0},   {9000, 5000, 5000}, {9000, 1000, 5000}};
    // Matches no bank in the table, so the first step opens the dialog.
    int bank = -1;
    for (const Step& step : steps) {
        // The dialog is shown anew only when the bank changes; within one bank each step adds to
        // the sum left by the one before.
        if (step.bank != bank) {
            guild->MoneyNotUsed = bank = step.bank;
            dialog->Show(*guild, 0);
        }
        dialog->OnChangeMoneyToGive(step.bonus);
        EXPECT_EQ(dialog->MoneyToGive(), step.expected) << step.bank << " " << step.bonus;
    }
    dialog->Hide(false);
    // The made-up guild was given no admin, so the account cannot match one.
    EXPECT_FALSE(Shown("KickButton")) << "the account is no admin of this guild";
}

} // namespace
} // namespace xb::test

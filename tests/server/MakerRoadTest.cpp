// The road trip, its guilds and the ballparks over HTTP with the admin clock:
// a guild from its founding to its last member's leaving, with its roles and
// its money; trips from their start to the arrival and a fast travel; a
// ballpark through its builds, an attack and its game; with the refusals; a
// guild's money moved by many requests at once; and the guild's and the
// trip's writes run again after PostgreSQL failed their commit.

#include "MakerFixture.h"
#include "franchise/GuildRoles.h"
#include "online/PercentEncoding.h"
#include "store/PostgresStore.h"
#include "support/ShippedStrings.h"

#include <algorithm>
#include <thread>

namespace xb::server::test {
namespace {

using Api = VelkornApiHelper;
constexpr std::int64_t kMinuteMs = 60 * 1000;
// The service's clock runs on between two requests; never this much in a test.
constexpr std::int64_t kSlackMs = kMinuteMs;
// A logo the service accepts, so when a founding with it is refused the cause lies elsewhere;
// "logo_nowhere" below is the counterpart that is refused for the logo itself.
constexpr const char* kLogo = "logo_fogcutters";
// Paid into the bank by every road game, won or lost.
constexpr int kGameGold = 3000;

// A win and a loss pay the same gold, so the bank after a trip is known although the game's result
// is simulated. Two road energies allow each coach two trips a day, and the fixed shield price of
// 100 lets the guild test work out its home money exactly.
nlohmann::json RoadRules() {
    return {{"energy", {{"roadTrip", 2}}},
            {"road", {{"winGold", kGameGold}, {"lossGold", kGameGold}, {"guild", {{"ShieldPrice", 100}}}}}};
}

class RoadTest : public MakerOnStores<RoadRules> {
protected:
    // The base set-up may skip the test, and then there is no clock to set. Noon leaves room for
    // what follows: two trips of 90 minutes, one after the other, end about 15:00, well before the
    // refill.
    void SetUp() override {
        MakerOnStores::SetUp();
        // The trips below end before midnight, when the energies refill.
        if (!IsSkipped()) SetClock(kTuesdayNoon);
    }
    // With no reply this records a failure and hands back a default user, so the caller's
    // comparisons fail in the ordinary way and no empty optional is read.
    PellumUser Account(const Coach& coach) {
        const auto account = Await(Api::GetUserAccount(coach.ticket));
        EXPECT_TRUE(account);
        return account.value_or(PellumUser{});
    }
    // The franchise number matters to the tests: founding a guild needs a franchise, and joining
    // one needs the same franchise as the guild's. Coaches meant to share a guild therefore get
    // the same number, and their opponents a different one.
    Coach InFranchise(const std::string& customId, const std::string& tag, int franchise) {
        const Coach coach = Joined(customId, tag);
        EXPECT_TRUE(Await(Api::JoinFranchise(coach.ticket, franchise))->success) << tag;
        return coach;
    }
    // The id returned is also the tag that JoinGuild, GetGuildById and StartRoadTripGame take. The
    // check is EXPECT and not ASSERT because GoogleTest's fatal assertions work only in functions
    // returning void; a failed founding gives an empty tag, and the steps that use it fail in
    // turn.
    std::string Founded(const Coach& coach, const std::string& name) {
        const auto guild = Await(Api::CreateGuild(coach.ticket, name, kLogo, true, 1));
        EXPECT_TRUE(guild && guild->success) << name;
        return guild ? guild->GuildId : "";
    }
    // A coach without a guild still gets an answer, with "success" false, so callers read that
    // flag to tell whether the coach belongs to one.
    MpGuild GuildOf(const Coach& coach) { return Await(Api::GetGuildInfo(coach.ticket)).value_or(MpGuild{}); }
    // A trip against `target` played at its arrival, moving the clock there.
    std::optional<MpRoadGameScore> TripPlayed(const Coach& coach, const std::string& target) {
        // A refused start ends here with nullopt, before the clock is touched, so a failed trip
        // does not shift the time for later steps.
        const auto started = Await(Api::StartRoadTripGame(coach.ticket, target, false));
        if (!started || !started->success) return std::nullopt;
        // "Points" in the start's answer is the arrival as a clock time in milliseconds, not a
        // score. AdvanceClock(0) moves nothing and returns the present time, so the difference is
        // what is left of the journey and the clock lands on the arrival.
        AdvanceClock(started->Points - AdvanceClock(0));
        return Await(Api::PlayRoadTripGame(coach.ticket));
    }
    bool Succeeds(const Api::Task<MpApiResponse>& task) {
        const auto reply = Await(task);
        return reply && reply->success;
    }
    // A refusal the player reads: "success" false with a message.
    bool Refuses(const Api::Task<MpApiResponse>& task) {
        // All three conditions are needed: a request that got no answer must not pass for a
        // refusal, and a refusal without a message would leave the player with no reason.
        const auto reply = Await(task);
        return reply && !reply->success && !reply->message.empty();
    }
    // Goes round the typed helper so that a test can see the HTTP status and the raw body. The
    // ticket is percent-encoded here, but `fields` is appended as it stands: it must begin with
    // "&" and hold values already fit for a form body.
    Reply Posted(const std::string& path, const Coach& coach, const std::string& fields = {}) {
        return Raw("POST", "/xb21/api/" + path,
                   "sessionId=" + PercentEncoding::Encode(coach.ticket) + fields);
    }
};

// The cast to unsigned char is required, since std::tolower is undefined for a negative char
// value.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Ties the role constants to the shipped texts: a role added in one place and not in the other
// changes one of the two sizes and fails here. The size is asserted first because the loop alone
// would pass on an empty array.
TEST(GuildRolesStrings, EveryRoleHasItsEntryInTheShippedArray) {
    const xb::test::ShippedStrings strings;
    const auto roles = strings.GetStringArray(GuildRoles::STRING_ARRAY);
    ASSERT_EQ(roles.size(), static_cast<std::size_t>(GuildRoles::COUNT));
    for (const auto& role : roles)
        EXPECT_FALSE(role.empty());
}

// One long story in which each step rests on the state the steps before it left: the members who
// joined receive the roles, the roles decide who may spend, and the amounts spent add up to the
// totals checked near the end. Inserting or moving a step changes the numbers after it.
TEST_P(RoadTest, AGuildKeepsItsRulesFromItsFoundingToItsLastMembersLeaving) {
    const Coach admin = Joined("guild-admin", "A0A0A01");
    // The week's end takes road points back to 0, and the succession at the end of this test is
    // decided by those points.
    ASSERT_GT(WeekEndAhead(admin), AdvanceClock(0) + kDayMs) << "the guild's points below stand all week";
    const auto unaffiliated = Await(Api::CreateGuild(admin.ticket, "Night Owls", kLogo, true, 0));
    ASSERT_TRUE(unaffiliated);
    EXPECT_FALSE(unaffiliated->success) << "a guild needs a franchise";
    ASSERT_TRUE(Await(Api::JoinFranchise(admin.ticket, 1))->success);
    // Each pair breaks one rule: a name too short, a logo that does not exist, a name too long.
    // The admin has joined a franchise by now, so that can no longer be the cause of the refusal.
    for (const auto& [name, logo] : {std::pair{"X", kLogo},
                                     {"Night Owls", "logo_nowhere"},
                                     {"A name far longer than any guild's", kLogo}}) {
        const auto refused = Await(Api::CreateGuild(admin.ticket, name, logo, true, 0));
        ASSERT_TRUE(refused);
        EXPECT_FALSE(refused->success) << name << " " << logo;
    }
    const std::string tag = Founded(admin, "Night Owls");
    ASSERT_EQ(tag.size(), 7u);
    // The balance also shows that the four refused foundings above cost nothing: 1000 less one
    // price of 500.
    EXPECT_EQ(Account(admin).RoadHardCurrency, 1000 - 500) << "the title data's creation price";
    // The 500 gems left would pay for another guild, so this refusal comes from already having
    // one.
    EXPECT_FALSE(Await(Api::CreateGuild(admin.ticket, "Second Nest", kLogo, true, 0))->success);

    // The admin and the first four coaches here fill the guild's five places. The fifth, of the
    // same franchise, is there to be turned away when it is full, and the rival's franchise 2
    // keeps that coach out at any time.
    const Coach finance = InFranchise("guild-finance", "B0B0B02", 1);
    const Coach home = InFranchise("guild-home", "C0C0C03", 1);
    const Coach away = InFranchise("guild-away", "D0D0D04", 1);
    const Coach park = InFranchise("guild-park", "E0E0E05", 1);
    const Coach late = InFranchise("guild-late", "F0F0F06", 1);
    const Coach rival = InFranchise("guild-rival", "A1A1A17", 2);
    EXPECT_FALSE(Await(Api::GetGuildInfo(late.ticket))->success) << "no guild answers false, not nothing";
    ASSERT_TRUE(Await(Api::JoinGuild(finance.ticket, Lower(tag)))->success) << "tags are read in any case";
    EXPECT_FALSE(Await(Api::JoinGuild(rival.ticket, tag))->success) << "another franchise";
    EXPECT_TRUE(Refuses(Api::OpenOrCloseSubmissions(false, finance.ticket))) << "not the admin";
    ASSERT_TRUE(Succeeds(Api::OpenOrCloseSubmissions(false, admin.ticket)));
    EXPECT_FALSE(Await(Api::JoinGuild(home.ticket, tag))->success) << "closed";
    ASSERT_TRUE(Succeeds(Api::OpenOrCloseSubmissions(true, admin.ticket)));
    for (const Coach* member : {&home, &away, &park})
        ASSERT_TRUE(Await(Api::JoinGuild(member->ticket, tag))->success) << member->tag;
    EXPECT_EQ(GuildOf(admin).UsersCount, 5);
    EXPECT_FALSE(Await(Api::JoinGuild(late.ticket, tag))->success) << "five is full";

    // Three separate refusals: a member who is not the admin hands out a role, the admin gives a
    // role one past the last valid number, and the admin names a coach outside the guild.
    EXPECT_TRUE(Refuses(Api::GiveRoleToUser(finance.ticket, finance.tag, GuildRoles::FINANCE_MANAGER)));
    EXPECT_TRUE(Refuses(Api::GiveRoleToUser(admin.ticket, finance.tag, GuildRoles::COUNT)));
    EXPECT_TRUE(Refuses(Api::GiveRoleToUser(admin.ticket, late.tag, GuildRoles::PARK_MANAGER)))
        << "not a member";
    for (const auto& [coach, role] : {std::pair{&finance, GuildRoles::FINANCE_MANAGER},
                                      {&home, GuildRoles::HOME_GAMES_MANAGER},
                                      {&away, GuildRoles::AWAY_GAMES_MANAGER},
                                      {&park, GuildRoles::PARK_MANAGER}})
        ASSERT_TRUE(Succeeds(Api::GiveRoleToUser(admin.ticket, coach->tag, role))) << coach->tag;
    const MpGuild roles = GuildOf(finance);
    EXPECT_EQ(roles.FinancialUserId, finance.tag);
    EXPECT_EQ(roles.HomeGamesManagerId, home.tag);
    EXPECT_EQ(roles.AwayGamesManagerId, away.tag);
    EXPECT_EQ(roles.ParkManagerUserId, park.tag);

    // A road game fills the bank.
    const std::string rivalTag = Founded(rival, "Red Foxes");
    // The rival's guild has to exist first, since a trip is made against a guild's tag. The
    // admin's game puts 3000 into the bank, and all the money below comes out of it.
    const auto game = TripPlayed(admin, rivalTag);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GoldReward, kGameGold);
    EXPECT_EQ(GuildOf(admin).MoneyNotUsed, kGameGold);

    EXPECT_TRUE(Refuses(Api::GiveMoneyToGuildDepartment(100, 0, home.ticket))) << "not the finance manager";
    // An amount of zero, an amount above the 3000 in the bank, and a department past the last, as
    // 0 is the park, 1 the home games and 2 the away games.
    for (const auto& [amount, department] : {std::pair{0, 0}, {5001, 0}, {100, 3}})
        EXPECT_TRUE(Refuses(Api::GiveMoneyToGuildDepartment(amount, department, finance.ticket))) << amount;
    // The three transfers take 1000 + 1500 + 400 = 2900 from 3000 and leave 100, so the 101 asked
    // for next is one too many. The admin may distribute money as well as the finance manager.
    ASSERT_TRUE(Succeeds(Api::GiveMoneyToGuildDepartment(1000, 0, finance.ticket)));
    ASSERT_TRUE(Succeeds(Api::GiveMoneyToGuildDepartment(1500, 1, admin.ticket)));
    ASSERT_TRUE(Succeeds(Api::GiveMoneyToGuildDepartment(400, 2, finance.ticket)));
    EXPECT_TRUE(Refuses(Api::GiveMoneyToGuildDepartment(101, 1, finance.ticket))) << "above the bank's 100";

    EXPECT_TRUE(Refuses(Api::UpgradeGuildPark(away.ticket))) << "not the park manager";
    ASSERT_TRUE(Succeeds(Api::UpgradeGuildPark(park.ticket))) << "1000 covers level 1";
    EXPECT_TRUE(Refuses(Api::UpgradeGuildPark(park.ticket))) << "the park's money is spent";

    // Item 0 is the shield, 1 the home protection, 2 the win bonus and 3 the karma bomb. The first
    // two are paid from the home department's money, the last two from the away department's.
    EXPECT_TRUE(Refuses(Api::BuyGuildItem(0, away.ticket))) << "shields are the home-games manager's";
    EXPECT_TRUE(Refuses(Api::BuyGuildItem(2, home.ticket))) << "win bonuses are the away-games manager's";
    for (int shield = 0; shield < 4; ++shield)
        ASSERT_TRUE(Succeeds(Api::BuyGuildItem(0, home.ticket))) << shield;
    // The limit refuses this one, not the price: the home department still has 1500 - 400 = 1100,
    // and a shield costs 100. With the park built once the guild may hold 2 x 2 = 4 shields.
    EXPECT_TRUE(Refuses(Api::BuyGuildItem(0, admin.ticket))) << "2 shields a level, at level 2";
    ASSERT_TRUE(Succeeds(Api::BuyGuildItem(1, home.ticket)));
    ASSERT_TRUE(Succeeds(Api::BuyGuildItem(2, away.ticket)));
    EXPECT_TRUE(Refuses(Api::BuyGuildItem(3, away.ticket))) << "150 left for a bomb of 500";
    const MpGuild spent = GuildOf(park);
    EXPECT_EQ(spent.Level, 1);
    EXPECT_EQ(spent.MoneyNotUsed, 100);
    EXPECT_EQ(spent.MoneyPark, 0);
    EXPECT_EQ(spent.MoneyHome, 1500 - 4 * 100 - 400);
    EXPECT_EQ(spent.MoneyAway, 400 - 250);
    EXPECT_EQ(spent.ItemShields, 4);
    EXPECT_EQ(spent.ItemHomeProtections, 1);
    EXPECT_EQ(spent.ItemWinBonus, 1);
    EXPECT_FALSE(spent.ListHistories.empty());

    EXPECT_TRUE(Refuses(Api::KickUser(finance.ticket, home.tag))) << "not the admin";
    ASSERT_TRUE(Succeeds(Api::KickUser(admin.ticket, home.tag)));
    // The kicked coach's own view is checked as well as the guild's, because both sides have to
    // forget the membership.
    EXPECT_FALSE(GuildOf(home).success);
    const MpGuild afterKick = GuildOf(admin);
    EXPECT_EQ(afterKick.UsersCount, 4);
    EXPECT_TRUE(afterKick.HomeGamesManagerId.empty()) << "a kicked member's role goes";

    // The park manager earns the most road points after the admin, and takes the guild.
    ASSERT_TRUE(TripPlayed(park, rivalTag));
    ASSERT_TRUE(Succeeds(Api::LeaveGuild(admin.ticket)));
    EXPECT_EQ(GuildOf(finance).AdminId, park.tag);
    // The new admin leaves last, so the guild goes through its members one by one before the tag
    // stops resolving.
    for (const Coach* member : {&finance, &away, &park})
        ASSERT_TRUE(Succeeds(Api::LeaveGuild(member->ticket)));
    EXPECT_FALSE(Await(Api::GetGuildById(rival.ticket, tag))->success) << "the last one out dissolves it";
    EXPECT_TRUE(Refuses(Api::LeaveGuild(park.ticket)));
}

// The coach has two road energies and 500 gems after founding, and the test uses up both exactly.
// The host's trip in between runs on the host's own energy and gems and does not disturb the
// coach's count.
TEST_P(RoadTest, ATripArrivesOnTheClockAndGemsCutItShort) {
    const Coach coach = InFranchise("road-coach", "A2A2A21", 0);
    const Coach host = InFranchise("road-host", "B2B2B22", 3);
    const Coach loner = InFranchise("road-loner", "C2C2C23", 0);
    ASSERT_GT(WeekEndAhead(coach), AdvanceClock(0) + kDayMs) << "the trips' points below stand all week";
    const std::string own = Founded(coach, "Wandering Owls");
    const std::string target = Founded(host, "Harbor Hosts");

    const auto trip = Await(Api::GetRoadTripInfo(coach.ticket));
    ASSERT_TRUE(trip);
    EXPECT_TRUE(trip->IsEnabled);
    EXPECT_FALSE(trip->City.empty());
    EXPECT_EQ(trip->GuildMetadatas.FastTravelHardCurrencyPrice, 50);
    // The list is in order of franchise id with no gaps, which lets the check after the game read
    // the coach's franchise by index 0.
    ASSERT_EQ(trip->ListFranchisePoints.size(), 5u);
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(trip->ListFranchisePoints[static_cast<std::size_t>(id)].id, id);

    EXPECT_TRUE(Refuses(Api::StartRoadTripGame(loner.ticket, target, false))) << "no guild";
    EXPECT_TRUE(Refuses(Api::StartRoadTripGame(coach.ticket, Lower(own), false))) << "own guild, lower case";
    EXPECT_TRUE(Refuses(Api::StartRoadTripGame(coach.ticket, "FFFFFFF", false)));
    // Read before the request, so it can't be later than the service's own start time. The arrival
    // then lies at 90 minutes from here or slightly more, and the slack of a minute covers the
    // time the request takes.
    const std::int64_t startMs = AdvanceClock(0);
    const auto started = Await(Api::StartRoadTripGame(coach.ticket, target, true));
    ASSERT_TRUE(started && started->success);
    // 90 minutes, and 30 more for each division between the guilds.
    EXPECT_GE(started->Points, startMs + 90 * kMinuteMs);
    EXPECT_LT(started->Points, startMs + 90 * kMinuteMs + kSlackMs);
    const PellumUser travelling = Account(coach);
    EXPECT_EQ(travelling.RoadNextGameTime, started->Points);
    // The energy is spent when the trip starts, not when the game is played, and the three refused
    // starts above took none: 2 becomes 1.
    EXPECT_EQ(travelling.RoadTripEnergy, 1);
    EXPECT_TRUE(Refuses(Api::StartRoadTripGame(coach.ticket, target, false))) << "one trip at a time";
    const auto inbox = Await(Api::GetInboxMessages(host.ticket));
    ASSERT_TRUE(inbox);
    EXPECT_TRUE(std::any_of(inbox->begin(), inbox->end(), [](const MpInboxMessage& message) {
        return message.Text.find("Wandering Owls") != std::string::npos;
    })) << "the admin's ping";

    EXPECT_TRUE(Fails(Api::PlayRoadTripGame(coach.ticket))) << "before the arrival";
    // The clock is taken to about 89 minutes after the start, where the game must still be
    // refused, and the next advance of one minute completes the 90. The clock also runs on by
    // itself, so a margin much smaller than the slack could arrive early on a slow machine.
    AdvanceClock(90 * kMinuteMs - kSlackMs);
    EXPECT_TRUE(Fails(Api::PlayRoadTripGame(coach.ticket))) << "a minute early";
    AdvanceClock(kSlackMs);
    const auto score = Await(Api::PlayRoadTripGame(coach.ticket));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->GoldReward, kGameGold);
    EXPECT_TRUE(Fails(Api::PlayRoadTripGame(coach.ticket))) << "played once";
    const PellumUser arrived = Account(coach);
    // Zero means that no trip is under way; any other value is the arrival time, kept until the
    // game is played.
    EXPECT_EQ(arrived.RoadNextGameTime, 0);
    EXPECT_EQ(arrived.RoadTripPoints, score->EarnedPoints);
    const auto after = Await(Api::GetRoadTripInfo(coach.ticket));
    ASSERT_TRUE(after && after->ListFranchisePoints.size() == 5u);
    EXPECT_EQ(after->ListFranchisePoints[0].points, score->EarnedPoints);
    // The result is simulated, so the check holds either way: the city is listed as owned exactly
    // when the coach won.
    EXPECT_EQ(after->ownedByFire.find(after->City) != std::string::npos, score->IsPlayerWin());

    // The host fast-travels back; gems pay for it.
    const auto back = Await(Api::StartRoadTripGame(host.ticket, own, false));
    ASSERT_TRUE(back && back->success);
    const std::int64_t gems = Account(host).RoadHardCurrency;
    const auto fast = Await(Api::UseGemsForFastTravel(host.ticket));
    ASSERT_TRUE(fast && fast->success);
    // The fast travel's answer carries the new arrival, which must already have passed when the
    // clock is read afterwards.
    EXPECT_LE(fast->Points, AdvanceClock(0));
    EXPECT_LT(fast->Points, back->Points);
    EXPECT_EQ(Account(host).RoadHardCurrency, gems - 50);
    EXPECT_TRUE(Refuses(Api::UseGemsForFastTravel(host.ticket))) << "arrived already";
    EXPECT_TRUE(Await(Api::PlayRoadTripGame(host.ticket)));
    EXPECT_TRUE(Refuses(Api::UseGemsForFastTravel(host.ticket))) << "no trip";

    // Five edits at 100 gems spend what the coach has left; a fast travel is then refused.
    for (int edit = 0; edit < 5; ++edit)
        ASSERT_TRUE(
            Await(Api::EditGuild(coach.ticket, "Owls " + std::to_string(edit), kLogo, true))->success);
    // Founding left 500 of the 1000 gems and five edits at 100 bring that to 0. The sixth is
    // refused, and the name stays that of the last paid edit.
    EXPECT_FALSE(Await(Api::EditGuild(coach.ticket, "Owls Again", kLogo, true))->success);
    EXPECT_EQ(GuildOf(coach).Name, "Owls 4");
    ASSERT_TRUE(Succeeds(Api::StartRoadTripGame(coach.ticket, target, false)));
    EXPECT_TRUE(Refuses(Api::UseGemsForFastTravel(coach.ticket))) << "gems short";
    // The refused fast travel must leave the trip as it was, so it still arrives after its
    // ordinary 90 minutes.
    AdvanceClock(90 * kMinuteMs);
    ASSERT_TRUE(Await(Api::PlayRoadTripGame(coach.ticket)));
    EXPECT_TRUE(Refuses(Api::StartRoadTripGame(coach.ticket, target, false))) << "the day's energy is 2";
}

// Gold is followed to the last piece: 500 at the start, 300 for the first build leaves 200, the
// second build takes those 200, and the game's prize is then the whole balance.
TEST_P(RoadTest, ABallparkIsBuiltAttacksAndPlaysItsOwnGame) {
    const Coach coach = Joined("ballpark-coach", "A3A3A31");
    const Coach rival = Joined("ballpark-rival", "B3B3B32");
    const auto none = Await(Api::GetBallpark(coach.ticket));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->success);
    EXPECT_TRUE(none->Name.empty()) << "the one answer on which the screen creates one";
    ASSERT_TRUE(Succeeds(Api::CreateBallpark(coach.ticket, "Harbor Field")));
    ASSERT_TRUE(Succeeds(Api::CreateBallpark(coach.ticket, "Another Field"))) << "again changes nothing";
    ASSERT_TRUE(Succeeds(Api::CreateBallpark(rival.ticket, "Ridge Park")));
    const auto created = Await(Api::GetBallpark(coach.ticket));
    ASSERT_TRUE(created && created->success);
    EXPECT_EQ(created->Name, "Harbor Field");
    EXPECT_EQ(created->Gold, 500);
    EXPECT_EQ(created->BuildingLevels, (std::vector<int>{0, 0, 0}));

    // Buildings are numbered 0 to 2, matching the three levels listed above, so 3 is the first
    // number out of range.
    EXPECT_FALSE(Await(Api::BuildBuilding(coach.ticket, 3))->success);
    const auto building = Await(Api::BuildBuilding(coach.ticket, 0));
    ASSERT_TRUE(building && building->success);
    EXPECT_EQ(building->Gold, 200);
    EXPECT_TRUE(building->IsBuilding);
    // The 200 gold left is enough for this building, as the same request succeeds once the first
    // build is done; what refuses it here is the build in progress.
    EXPECT_FALSE(Await(Api::BuildBuilding(coach.ticket, 1))->success) << "one build at a time";
    AdvanceClock(60 * kMinuteMs);
    const auto built = Await(Api::GetBallpark(coach.ticket));
    ASSERT_TRUE(built);
    EXPECT_FALSE(built->IsBuilding);
    EXPECT_EQ(built->BallparkLevel, 1);
    EXPECT_EQ(built->BallparkMetadatas.UpgradeCost, 600);
    EXPECT_FALSE(Await(Api::BuildBuilding(coach.ticket, 0))->success) << "200 gold is short of 600";
    ASSERT_TRUE(Await(Api::BuildBuilding(coach.ticket, 1))->success);

    const auto opponents = Await(Api::GetOpponents(coach.ticket));
    ASSERT_TRUE(opponents);
    // Two coaches have ballparks, so a single opponent shows that the coach's own is left out.
    ASSERT_EQ(opponents->size(), 1u);
    EXPECT_EQ(opponents->front().GamerTag, rival.tag);
    EXPECT_FALSE(opponents->front().DistanceLabel.empty());

    EXPECT_FALSE(Await(Api::StartAttack(coach.ticket, coach.tag))->success);
    EXPECT_FALSE(Await(Api::StartAttack(coach.ticket, "FFFFFFF"))->success);
    // Taken before the attack starts, so advancing later by the attack's time less this value
    // reaches the ready time or passes it, never falls short.
    const std::int64_t nowMs = AdvanceClock(0);
    const auto attack = Await(Api::StartAttack(coach.ticket, rival.tag));
    ASSERT_TRUE(attack && attack->success);
    EXPECT_EQ(attack->AttackTag, rival.tag);
    EXPECT_GT(attack->AttackTime, nowMs);
    EXPECT_FALSE(Await(Api::StartAttack(coach.ticket, rival.tag))->success) << "one attack at a time";
    EXPECT_EQ(Posted("ballparks/play", coach).status, 409) << "not ready";

    AdvanceClock(attack->AttackTime - nowMs);
    // Read after the clock has moved, so that only the game itself lies between this value and the
    // one compared with it.
    const int eventEnergy = Account(coach).LiveEventEnergy;
    const Reply game = Posted("ballparks/play", coach);
    ASSERT_EQ(game.status, 200) << game.body;
    EXPECT_TRUE(game.body.contains("homeTeamScore"));
    // The scores decide which prize to expect. A win pays 200 + 20 = 220, which needs the second
    // building finished by the time the attack is ready; anything else pays 25.
    const bool won = game.body.at("homeTeamScore") > game.body.at("visitorTeamScore");
    // The ballpark at level 1 makes 200, and the fan club's level 1 adds a tenth.
    EXPECT_EQ(game.body.at("gold"), won ? 220 : 25);
    EXPECT_EQ(Account(coach).LiveEventEnergy, eventEnergy) << "the daily event's energy is its own";
    const auto after = Await(Api::GetBallpark(coach.ticket));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->AttackTag.empty());
    EXPECT_EQ(after->Gold, 0 + game.body.at("gold").get<int>());
    EXPECT_EQ(Posted("ballparks/play", coach).status, 409) << "the attack is spent";
}

TEST_P(RoadTest, AKarmaBombCutsTheRivalsNextWinAndTheWeekCrownsTheGuildWithMostPoints) {
    const Coach owls = InFranchise("karma-owls", "A2A2A21", 1);
    const Coach rats = InFranchise("karma-rats", "B2B2B22", 2);
    // Kept from the start because the clock is later set from it directly, however many days the
    // trips below have used.
    const std::int64_t endMs = WeekEndAhead(owls);
    ASSERT_GT(endMs, AdvanceClock(0) + 5 * kDayMs) << "the trips below fit in the week";
    const std::string owlsTag = Founded(owls, "Night Owls");
    const std::string ratsTag = Founded(rats, "River Rats");
    // The first trip fills the bank; its gold buys a bomb the second trip drops.
    ASSERT_TRUE(TripPlayed(owls, ratsTag));
    // The bomb costs 500 and is paid from department 2, so exactly its price is moved there.
    ASSERT_TRUE(Succeeds(Api::GiveMoneyToGuildDepartment(500, 2, owls.ticket)));
    ASSERT_TRUE(Succeeds(Api::BuyGuildItem(3, owls.ticket)));
    EXPECT_EQ(GuildOf(owls).RemainingKarmaBombs, 1);
    ASSERT_TRUE(TripPlayed(owls, ratsTag));
    const MpGuild bomber = GuildOf(owls);
    EXPECT_EQ(bomber.RemainingKarmaBombs, 0);
    EXPECT_EQ(bomber.KarmaBombsUsed, 1);
    // History entries of type 4 are the karma bomb's. Both guilds record the drop: the bomber has
    // one entry for buying and one for dropping, while the target has one for being hit and gets
    // another when its halved win uses the bomb up.
    const auto bombed = [](const MpGuild& guild) {
        return std::count_if(guild.ListHistories.begin(), guild.ListHistories.end(),
                             [](const MpGuildHistory& entry) { return entry.Type == 4; });
    };
    EXPECT_EQ(bombed(bomber), 2) << "bought and dropped";
    EXPECT_EQ(bombed(GuildOf(rats)), 1);

    // The rats' first win earns their guild half its points, the next wins all of theirs.
    // The games are the simulation's; the week's energy gives ten, which nearly always
    // hold two wins and, short of a run of ten losses, one. The clock moves a day only
    // between days: after the fifth it would pass the week's end, which takes every
    // point back to 0.
    int wins = 0;
    for (int day = 0; day < 5 && wins < 2; ++day) {
        if (day > 0) AdvanceClock(kDayMs);
        for (int trip = 0; trip < 2 && wins < 2; ++trip) {
            // Read anew before each trip, so the difference is one game's points whatever earlier
            // games added. The counter goes up inside the comparison: the first win expects 15,
            // the second 30.
            const std::int64_t before = GuildOf(rats).Points;
            const auto game = TripPlayed(rats, owlsTag);
            ASSERT_TRUE(game);
            if (!game->IsPlayerWin()) continue;
            EXPECT_EQ(GuildOf(rats).Points - before, ++wins == 1 ? 15 : 30) << "win " << wins;
        }
    }
    ASSERT_GE(wins, 1);
    EXPECT_EQ(bombed(GuildOf(rats)), 2) << "the bomb dropped and the bomb spent";

    // Both guilds are read before the clock passes the week's end, since afterwards the points
    // that decide the champion are gone.
    const MpGuild owlsBefore = GuildOf(owls);
    const MpGuild ratsBefore = GuildOf(rats);
    ASSERT_GT(owlsBefore.Points + ratsBefore.Points, 0);
    // Ties go to the guild made first.
    const bool owlsWin = owlsBefore.Points >= ratsBefore.Points;
    SetClock(endMs + kMinuteMs);
    // The title may appear some time after the clock jumps, so this asks up to 100 times with 50
    // ms between, about five seconds, and stops once either guild has it. Which guild should have
    // it is left to the checks below.
    for (int i = 0; i < 100 && !GuildOf(owls).IsChampion && !GuildOf(rats).IsChampion; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const MpGuild owlsAfter = GuildOf(owls);
    const MpGuild ratsAfter = GuildOf(rats);
    EXPECT_EQ(owlsAfter.IsChampion, owlsWin);
    EXPECT_EQ(ratsAfter.IsChampion, !owlsWin);
    EXPECT_EQ(owlsAfter.TitlesCount, owlsWin ? 1 : 0);
    EXPECT_EQ(ratsAfter.TitlesCount, owlsWin ? 0 : 1);
    EXPECT_EQ(owlsAfter.Points, 0) << "the next trip starts from nothing";
    EXPECT_EQ(ratsAfter.Points, 0);
    EXPECT_EQ(Account(rats).RoadTripPoints, 0);
    const auto directory = Await(Api::GetGuildById(rats.ticket, owlsTag));
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->IsChampion, owlsWin) << "others see the title too";
}

TEST_P(RoadTest, MoneyMovedByManyRequestsAtOnceIsAllAnsweredAndAddsUp) {
    const Coach owls = InFranchise("crowd-owls", "C3C3C31", 1);
    const Coach rats = InFranchise("crowd-rats", "D3D3D32", 2);
    Founded(owls, "Night Owls");
    ASSERT_TRUE(TripPlayed(owls, Founded(rats, "River Rats")));
    const auto trip = Await(Api::GetRoadTripInfo(owls.ticket));
    ASSERT_TRUE(trip);
    // The index is the "side" used by the senders: 0 goes with item 1 and department 1, 1 with
    // item 2 and department 2. The prices come from the service, so the sums follow its rules.
    const std::int64_t prices[] = {trip->GuildMetadatas.HomeProtectionPrice,
                                   trip->GuildMetadatas.WinBonusItemPrice};
    ASSERT_EQ(GuildOf(owls).MoneyNotUsed, kGameGold);

    // Half the senders share the bank out to the home and away games, half buy
    // from those departments: every request races the others for the guild's row.
    constexpr int kSenders = 16;
    constexpr int kEach = 20;
    // Eight senders with 20 transfers of 20 ask for 3200 in all, more than the 3000 in the bank,
    // so some transfers have to be refused for lack of money even if none is lost.
    constexpr int kTransfer = 20;
    struct Sent {
        std::string wrong;
        std::int64_t spent = 0;
        int bought[2] = {0, 0};
    };
    // Sized before any thread starts and never resized, so each thread can write its own element
    // without a lock. The totals are read only after all threads are joined.
    std::vector<Sent> sent(kSenders);
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s)
        senders.emplace_back([&, s] {
            for (int n = 0; n < kEach && sent[s].wrong.empty(); ++n) {
                // Each sender alternates between the home and the away side, so both departments
                // are filled and spent from during the same run.
                const int side = n % 2;
                const bool buying = s % 2 == 1;
                const Reply reply =
                    buying ? Posted("road/guild/buyItem", owls, "&itemIndex=" + std::to_string(1 + side))
                           : Posted("road/guild/distributeMoney", owls,
                                    "&moneyToSend=" + std::to_string(kTransfer) +
                                        "&department=" + std::to_string(1 + side));
                const bool answered = reply.status == 200 && reply.body.contains("success");
                // A refusal with a message is a proper answer here, as money often runs short.
                // Anything else is kept as text, ends this sender's loop and is reported by the
                // main thread after the join.
                if (!answered ||
                    (!reply.body.at("success").get<bool>() && reply.body.value("message", "").empty())) {
                    sent[s].wrong = std::to_string(reply.status) + " " + reply.body.dump();
                } else if (buying && reply.body.at("success").get<bool>()) {
                    sent[s].spent += prices[side];
                    ++sent[s].bought[side];
                }
            }
        });
    for (auto& sender : senders)
        sender.join();

    std::int64_t spent = 0;
    int bought[2] = {0, 0};
    for (const Sent& one : sent) {
        EXPECT_EQ(one.wrong, "") << "each answer is a success or a refusal with its reason";
        spent += one.spent;
        bought[0] += one.bought[0];
        bought[1] += one.bought[1];
    }
    const MpGuild after = GuildOf(owls);
    // Transfers only move money between pots, so the four together must equal 3000 less the
    // purchases the senders saw succeed. With 3 home protections at 400 and 4 win bonuses at 250
    // that is 3000 - 2200 = 800. An overwritten update or a purchase charged twice would break the
    // sum.
    EXPECT_EQ(after.MoneyNotUsed + after.MoneyPark + after.MoneyHome + after.MoneyAway, kGameGold - spent);
    for (const int pot : {after.MoneyNotUsed, after.MoneyPark, after.MoneyHome, after.MoneyAway})
        EXPECT_GE(pot, 0);
    EXPECT_EQ(after.ItemHomeProtections, bought[0]);
    EXPECT_EQ(after.ItemWinBonus, bought[1]);
    EXPECT_GT(bought[0] + bought[1], 0) << "the departments were filled and spent";
}

// The maker's PostgreSQL database made to fail, once each time it is asked,
// the next commit that changes an account, as a serialisation failure found
// at COMMIT does; the service then runs the write again.
class FailingCommits {
public:
    // Needs the accounts table to exist already. The sequence starts at 2, so the trigger draws 3
    // and upwards and lets commits through until a failure is asked for. The trigger is a deferred
    // constraint, which PostgreSQL runs at COMMIT, after the transaction's statements have all
    // succeeded.
    explicit FailingCommits(const std::string& connection) : store_(connection, 1) {
        store_.Write([](ITransaction& transaction) {
            transaction.ExecuteScript(R"(
CREATE SEQUENCE commit_failure;
SELECT setval('commit_failure', 2);
CREATE FUNCTION fail_commit_once() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF nextval('commit_failure') = 1 THEN
        RAISE EXCEPTION 'could not serialize access' USING ERRCODE = 'serialization_failure';
    END IF;
    RETURN NULL;
END $$;
CREATE CONSTRAINT TRIGGER fail_commit_once AFTER INSERT OR UPDATE ON maker_accounts
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION fail_commit_once();)");
        });
    }
    // A sequence moves outside transactions, so the failed commit cannot take its mark back.
    void FailNext() {
        // With "false" the next nextval returns 1 itself, which raises the failure; the rerun
        // draws 2 or more and passes.
        store_.Write([](ITransaction& transaction) {
            transaction.Execute("SELECT setval('commit_failure', 1, false)");
        });
    }
    bool Failed() {
        // FailNext clears is_called and the trigger's nextval sets it again, so this tells whether
        // the failure was used. It has meaning only after FailNext, as the constructor's setval
        // leaves the flag set.
        return store_.ReadStatement("SELECT is_called FROM commit_failure", {}).rows.at(0).Text(0) == "t";
    }

private:
    PostgresStore store_;
};

TEST_P(RoadTest, AWriteRunAgainAfterItsCommitFailedStoresWhatItAnswers) {
    if (!OnPostgres()) GTEST_SKIP() << "SQLite never fails a commit for a collision";
    const Coach founder = InFranchise("again-founder", "A6A6A61", 1);
    const Coach joiner = InFranchise("again-joiner", "B6B6B62", 1);
    const Coach host = InFranchise("again-host", "C6C6C63", 2);
    // The week's end, due at the clock SetUp set, writes every account once.
    WeekEndAhead(founder);
    const std::string target = Founded(host, "Harbor Hosts");
    FailingCommits commits(postgres);

    // The failure goes to the first commit that writes an account, so it is armed right before the
    // request it is meant for. Failed() is then asserted first: without it a write that succeeded
    // at once would pass as one that was repeated.
    commits.FailNext();
    const auto guild = Await(Api::CreateGuild(founder.ticket, "Second Tries", kLogo, true, 1));
    ASSERT_TRUE(commits.Failed());
    ASSERT_TRUE(guild && guild->success);
    // The answer must come from the run that was stored: an id made in the run rolled back would
    // not match what the database holds.
    EXPECT_EQ(GuildOf(founder).GuildId, guild->GuildId) << "founded";

    commits.FailNext();
    const auto joined = Await(Api::JoinGuild(joiner.ticket, guild->GuildId));
    ASSERT_TRUE(commits.Failed());
    ASSERT_TRUE(joined && joined->success);
    EXPECT_EQ(GuildOf(joiner).GuildId, guild->GuildId) << "joined";

    commits.FailNext();
    const auto started = Await(Api::StartRoadTripGame(joiner.ticket, target, false));
    ASSERT_TRUE(commits.Failed());
    ASSERT_TRUE(started && started->success);
    EXPECT_EQ(Account(joiner).RoadNextGameTime, started->Points) << "on the road";

    // Read before the failure is armed. A repeated write must charge once, so the balance falls by
    // 50 and not by 100.
    const std::int64_t gems = Account(joiner).RoadHardCurrency;
    commits.FailNext();
    EXPECT_TRUE(Succeeds(Api::UseGemsForFastTravel(joiner.ticket)));
    ASSERT_TRUE(commits.Failed());
    const PellumUser arrived = Account(joiner);
    EXPECT_EQ(arrived.RoadHardCurrency, gems - 50) << "paid";
    EXPECT_LE(arrived.RoadNextGameTime, AdvanceClock(0)) << "arrived";
}

// Runs each TEST_P above once for every store; the check of the role texts is a plain TEST and
// runs once.
INSTANTIATE_TEST_SUITE_P(Stores, RoadTest, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test

// The football contract decisions of a day and the contracts that run out.

#include "sports/FootballTestPlayers.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/football/FootballContracts.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonConfig.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Writes down the contract letters instead of storing them.
class ContractLetters : public BaseballPostmanEngine {
public:
    // The base class gets two null pointers, which the overrides below can live with because they
    // only append to a vector and use nothing from the base.
    ContractLetters() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendContractOfferAcceptation(const SportsPlayer& player, const std::string&, const SportsTeam& team,
                                      const SportsContract&) override {
        // The tests compare the whole vector of letters, so the wording, the spaces and the order
        // of writing all count. An acceptance names the player and then the club he joins.
        letters.push_back("accepted " + player.Id + " " + team.Id);
    }
    void SendContractOfferRefusal(const SportsPlayer& player, const std::string&, const SportsTeam&,
                                  const SportsContract&, const SportsContract* bestOffer, const SportsTeam*,
                                  bool isNegociating) override {
        // The two suffixes come in a fixed order, so a refusal with a better offer during a
        // negotiation reads "refused agent for another negotiating". The better offer is only
        // tested for null, its contents are not read.
        letters.push_back("refused " + player.Id + (bestOffer ? " for another" : "") +
                          (isNegociating ? " negotiating" : ""));
    }
    std::vector<std::string> letters;
};

// Each test gets a fresh league: the clubs "user" and "cpu" with equal money and a separate pool
// for the free agents. Tests place players and offers straight into the lists, run one contract
// step on the day and then look at rosters, offers and letters.
class FootballContractsTest : public ::testing::Test {
protected:
    FootballContractsTest() {
        season.SetConfig(std::make_shared<FootballSeasonConfig>());
        for (const std::string id : {"user", "cpu"}) {
            auto team = std::make_shared<FootballTeam>(id, id, "#123456");
            // The id is set by hand, because Team() and the teamId inside the offers find a club
            // by it. Without this line the names "user" and "cpu" would lead nowhere.
            team->Id = id;
            team->SetTeamMoney(CLUB_MONEY);
            season.AddNewTeam(team);
        }
        // The pool sits in a member of its own and is not added with the clubs, so tests reach it
        // through Pool() and not through Team().
        season.FreeAgentsTeam = std::make_shared<FootballTeam>(SportsTeam::FREE_AGENTS_NAME,
                                                               SportsTeam::FREE_AGENTS_NAME, "#b0120a");
    }

    // The result of the lookup is dereferenced unchecked, so only the ids given in the constructor
    // may be asked for.
    FootballTeam& Team(const std::string& id) { return *season.getTeamById(id); }
    FootballTeam& Pool() { return *season.FreeAgentsTeam; }
    // Puts the player on the roster without giving him a contract. A test that needs one sets
    // CurrentContract itself, and the returned pointer stays usable after he moves to another
    // roster.
    std::shared_ptr<test::RatedFootballPlayer> Player(FootballTeam& team, const std::string& id, int rating = 70) {
        auto player = test::RatedAt(FootballPlayer::POSITION_SAFETY, rating, id);
        team.ListPlayers.push_back(player);
        return player;
    }
    // The offer lasts three years and goes directly onto the player's list. Nothing here compares
    // it with the club's money, which lets a test promise more than the club owns.
    static void Offer(SportsPlayer& player, const std::string& teamId, double money, bool isExtension = false) {
        player.ListOfferedContract.push_back(std::make_shared<SportsContract>(3, money, isExtension, false, teamId, 0));
    }
    static bool Holds(const FootballTeam& team, const std::string& playerId) {
        return team.getFootballPlayerById(playerId) != nullptr;
    }

    static constexpr double CLUB_MONEY = 1000;

    FootballSeason season;
    ContractLetters mail;
    // The day works on the season and the mail of this fixture, so it has to be declared after
    // them: members are built in the order of declaration and destroyed in reverse. The clubs are
    // added later, in the constructor's body, and the day still sees them.
    FootballDay day{.season = season, .userTeamId = "user", .mail = &mail};
};

TEST_F(FootballContractsTest, AFreeAgentSignsTheUsersOfferTheSameDay) {
    const auto player = Player(Pool(), "agent");
    // Ten times his price is far above the doubled price below which the next test sees a player
    // negotiate, so a single call is enough for him to sign.
    Offer(*player, "user", 10 * player->GetPlayerPriceForTrade());
    FootballContracts::ManageContractOffers(day);
    EXPECT_TRUE(Holds(Team("user"), "agent"));
    EXPECT_FALSE(Holds(Pool(), "agent"));
    ASSERT_TRUE(player->CurrentContract);
    EXPECT_TRUE(player->ListOfferedContract.empty());
    EXPECT_EQ(mail.letters, std::vector<std::string>{"accepted agent user"});
}

TEST_F(FootballContractsTest, TwoOffersBelowTwiceHisPriceMakeHimNegotiateThenSign) {
    // A quarterback rated 99 is used instead of the helper's safety of 70 so that his price is
    // above 10. The assertion below stops the test if that premise no longer holds.
    const auto player = test::RatedAt(FootballPlayer::POSITION_QUATERBACK, 99, "agent");
    Pool().ListPlayers.push_back(player);
    const double price = player->GetPlayerPriceForTrade();
    ASSERT_GT(price, 10);
    Offer(*player, "user", 1.2 * price);
    Offer(*player, "cpu", 1.5 * price);
    // Both offers are under twice his price, so he does not sign yet. With a price of 20 they are
    // worth 24 and 30: the 24 is refused by letter, the 30 stays on his list and he now asks for
    // 31.
    FootballContracts::ManageContractOffers(day);
    ASSERT_EQ(player->ListOfferedContract.size(), 1u);
    EXPECT_EQ(player->ListOfferedContract.front()->teamId, "cpu");
    EXPECT_DOUBLE_EQ(player->MinAskedPriceForContract, 1.5 * price + 1);
    EXPECT_TRUE(Holds(Pool(), "agent"));
    EXPECT_EQ(mail.letters, std::vector<std::string>{"refused agent for another negotiating"});

    // On the second call the kept offer is the only one left and he takes it, although it is 1
    // below what he asks for. The number of letters stays at one, so the signing with "cpu" wrote
    // none.
    FootballContracts::ManageContractOffers(day);
    EXPECT_TRUE(Holds(Team("cpu"), "agent"));
    EXPECT_FALSE(Holds(Pool(), "agent"));
    EXPECT_EQ(mail.letters.size(), 1u);
}

TEST_F(FootballContractsTest, NoPlayerEndsOnTwoRostersOrWithAClubThatLeft) {
    const auto signedPlayer = Player(Team("cpu"), "signed");
    // He is under contract with "cpu" for two years, and the offer that follows is a plain one
    // from the other club, not an extension. However high it is, it must not move him.
    signedPlayer->CurrentContract = std::make_shared<SportsContract>(2, 5, false, false, "cpu", 0);
    Offer(*signedPlayer, "user", 10 * signedPlayer->GetPlayerPriceForTrade());
    const auto agent = Player(Pool(), "agent");
    // No club of the season has the id "gone", so the offer points to a team that cannot be found.
    // It has to leave the list without a signing.
    Offer(*agent, "gone", 10 * agent->GetPlayerPriceForTrade());
    FootballContracts::ManageContractOffers(day);

    EXPECT_TRUE(Holds(Team("cpu"), "signed"));
    EXPECT_FALSE(Holds(Team("user"), "signed"));
    EXPECT_EQ(signedPlayer->CurrentContract->teamId, "cpu");
    EXPECT_TRUE(Holds(Pool(), "agent"));
    EXPECT_FALSE(agent->CurrentContract);
    EXPECT_TRUE(signedPlayer->ListOfferedContract.empty());
    EXPECT_TRUE(agent->ListOfferedContract.empty());
    // Only the player under contract answers. The offer of the club that left is dropped without
    // any letter.
    EXPECT_EQ(mail.letters, std::vector<std::string>{"refused signed"});
}

// Offers made on different days are each within the club's money, but not together.
TEST_F(FootballContractsTest, AClubSignsNoFreeAgentItCanNoLongerPay) {
    const auto first = Player(Pool(), "first");
    const auto second = Player(Pool(), "second");
    // Each offer is 800 of the club's 1000. One fits, but both together would come to 1600, so the
    // payroll after the first signing has to count against the second.
    Offer(*first, "cpu", 0.8 * CLUB_MONEY);
    Offer(*second, "cpu", 0.8 * CLUB_MONEY);
    // The second moves into the first one's place in the pool and decides the next day.
    FootballContracts::ManageContractOffers(day);
    FootballContracts::ManageContractOffers(day);

    EXPECT_TRUE(Holds(Team("cpu"), "first"));
    EXPECT_TRUE(Holds(Pool(), "second"));
    EXPECT_FALSE(second->CurrentContract);
    // The offer that can no longer be paid is removed and does not wait for better days, so the
    // player stays in the pool with a clean list.
    EXPECT_TRUE(second->ListOfferedContract.empty());
    EXPECT_LE(Team("cpu").currentPayroll(), Team("cpu").TeamMoney());
}

TEST_F(FootballContractsTest, ARefusedExtensionCostsMorale) {
    // The same poor offer is tried twice, once as an extension and once as a plain offer, with a
    // new player each time so that morale and offers do not carry over.
    for (const bool isExtension : {true, false}) {
        const auto player = Player(Team("cpu"), isExtension ? "extended" : "offered");
        player->changeMorale(50);
        // An offer of 0.01 is low enough to be refused in both rounds.
        Offer(*player, "cpu", 0.01, isExtension);
        FootballContracts::ConsiderContract(day, player, Team("cpu"), false);
        EXPECT_TRUE(player->ListOfferedContract.empty());
        // The refused extension costs 16 points of morale, from 50 to 34. The refused plain offer
        // leaves the 50 as it was.
        EXPECT_EQ(player->Morale(), isExtension ? 34 : 50) << isExtension;
    }
}

TEST_F(FootballContractsTest, AnEndingContractSendsTheBetterPlayersToThePoolAndTheOthersOut) {
    auto& team = Team("cpu");
    // The ratings 50 and 51 stand on both sides of the limit: 50 leaves the game and 51 still
    // reaches the pool. The fourth player has a year to spare and must not be touched.
    for (const auto& [id, rating] : std::vector<std::pair<std::string, int>>{{"fifty", 50}, {"fiftyone", 51},
                                                                              {"ninety", 90}, {"staying", 60}}) {
        const auto player = Player(team, id, rating);
        player->CurrentContract = std::make_shared<SportsContract>(id == "staying" ? 2 : 1, 5, false, false, "cpu", 0);
        // The remaining duration decides who goes: 1 means the contract ends now, 2 keeps the
        // player with his club.
        player->CurrentContract->remainingDuration = id == "staying" ? 2 : 1;
    }
    const auto newFreeAgents = FootballContracts::ExpiredPlayersGoToFreeAgency(season, team);

    ASSERT_EQ(team.ListPlayers.size(), 1u);
    EXPECT_EQ(team.ListPlayers.front()->Id, "staying");
    ASSERT_EQ(newFreeAgents.size(), 2u);
    ASSERT_EQ(Pool().ListPlayers.size(), 2u);
    // The pool receives the better player first, although "fiftyone" stands before "ninety" on the
    // club's roster.
    EXPECT_EQ(Pool().ListPlayers.front()->Id, "ninety");
    EXPECT_EQ(Pool().ListPlayers.back()->Id, "fiftyone");
    // He is on no roster and not in the pool either, so the season as a whole no longer finds him.
    EXPECT_FALSE(season.GetPlayerById("fifty"));
}

} // namespace
} // namespace xb

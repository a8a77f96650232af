/*
 * Sends letters from small hand-written templates and checks what the postman stores: body,
 * sender, subject, tag and re-offer fields. A test first fills the template lists through the
 * fixture, then calls a send method, then reads the newest stored letter. Templates hold
 * upper-case tokens that the send methods replace with names, numbers or lists. Where the postman
 * draws at random, tests check a range or repeat the send many times. A second fixture adds a real
 * baseball club for letters that need batters and pitchers.
 */
#include "baseball/BaseballFixtures.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballTeam.h"
#include "model/UniversityMetadatas.h"
#include "model/GenericNpc.h"
#include "model/DraftScout.h"
#include "model/MinorCoach.h"
#include "model/Resources.h"
#include "text/BasePersonaEngine.h"
#include "text/QuilloSample.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "text/TextStoreFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using PlayerList = IPostmanEngine::PlayerList;

using test::Letter;
using test::TemplatePostman;

// The two flags describe the situation a refusal fits, and the postman picks by them. The sender
// given here never shows, since a refusal is signed with the player's name.
PostmanRefusalMessage Refusal(const std::string& body, bool prefersAnother, bool negotiating) {
    PostmanRefusalMessage refusal;
    refusal.sender = "ignored";
    refusal.subject = "No deal";
    refusal.body = body;
    refusal.isPreferringAnotherOffer = prefersAnother;
    refusal.isNegociating = negotiating;
    return refusal;
}

// Gives each test its own postman, template data, two teams and a player who is on neither roster.
class PostmanLettersTest : public test::TextStoreTest {
protected:
    // Member initializers run before this body, so the postman and the data both exist here.
    PostmanLettersTest() { postman->Use(data); }

    // Every engine made here shares the fixture's saver, so a second one can read back the letters
    // that the first one stored.
    std::shared_ptr<TemplatePostman> NewEngine() {
        return std::make_shared<TemplatePostman>(saver, std::make_shared<BaseProceduralTextEngine>());
    }

    // Replaces the templates; the letters stored so far stay.
    void Templates(const std::function<void(PostmanData&)>& edit) {
        // The edit works on the fixture's own data, so lists filled by an earlier call stay filled
        // unless the edit replaces them.
        edit(data);
        postman->Use(data);
    }

    // Needs at least one stored letter, as back() on an empty list is undefined. Call it again
    // after each send to get the new letter.
    const PostmanMessage& Last() { return *postman->GetListAllMessages().back(); }

    PostmanData data;
    // Built by a member function that uses the saver; this works because the base class is
    // complete before the members are initialized.
    std::shared_ptr<TemplatePostman> postman = NewEngine();
    std::shared_ptr<test::FakeTeam> coachTeam = Team("t1", "Tacoma", "Tides");
    std::shared_ptr<test::FakeTeam> otherTeam = Team("t2", "Reno", "Rattlers");
    std::shared_ptr<test::FakePlayer> player = Player("p1", "Okafor", 1);
};

TEST_F(PostmanLettersTest, RefusalPriceBumpRunsFromFiveToTwentyPercentTruncated) {
    // The factor grows with r from 1.05 towards 1.20, and the result is cut, not rounded: 12 gives
    // 12.6 and so "12" at the low end, and just under 14.4 and so "14" at the high end. For 10 and
    // 0.5 it is 11.25, so "11".
    const struct {
        double base;
        double r;
        std::string expected;
    } cases[] = {{12.0, 0.0, "12"}, {12.0, 0.999999, "14"}, {10.0, 0.5, "11"}, {0.0, 0.7, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(BasePostmanEngine::GetRefusalPriceBump(c.base, c.r), c.expected) << c.base << " " << c.r;
    // A base that is not a number must give a plain "0", not an undefined conversion to an
    // integer.
    EXPECT_EQ(BasePostmanEngine::GetRefusalPriceBump(std::numeric_limits<double>::quiet_NaN(), 0.0), "0");
}

TEST_F(PostmanLettersTest, AFreeAgentRefusalAsksAboveHisPrice) {
    Templates([](PostmanData& d) {
        d.listRefusalMessagesForFreeAgent = {Refusal("PLAYER wants PRICE_BUMP from COACH", false, false)};
    });
    // The arguments are years, then money: three years at 9.0.
    const SportsContract offer(3, 9.0, false, false);
    player->MinAskedPriceForContract = 12.0;
    postman->SendContractOfferRefusal(*player, coachTeam->Id, *coachTeam, offer, nullptr, nullptr, false);
    // Skips the six characters of "wants " and lets stoi stop at the space after the number. The
    // bump is random, so only its range can be checked.
    const int asked = std::stoi(Last().body.substr(Last().body.find("wants ") + 6));
    EXPECT_GE(asked, 12);
    EXPECT_LE(asked, 14);

    // Below 1.0 the asking price is no base: the trade price is.
    player->MinAskedPriceForContract = 0.5;
    player->price = 20;
    postman->SendContractOfferRefusal(*player, coachTeam->Id, *coachTeam, offer, nullptr, nullptr, false);
    const int fromTrade = std::stoi(Last().body.substr(Last().body.find("wants ") + 6));
    // From a base of 20 the bump runs from 21 to just under 24, which is cut to 23. A result from
    // the asking price of 0.5 would be 0.
    EXPECT_GE(fromTrade, 21);
    EXPECT_LE(fromTrade, 23);
    EXPECT_EQ(Last().sender, "Okafor");
    EXPECT_EQ(Last().tag, BasePostmanEngine::FREE_AGENCY_TAG);
    EXPECT_EQ(Last().tagId, "p1");
    // A free agent is on nobody's roster, so no avatar: no sender team.
    EXPECT_FALSE(Last().senderTeamId.has_value());
    EXPECT_FALSE(Last().CanReofferContract);
}

TEST_F(PostmanLettersTest, AFreeAgentRefusalMatchesHowHeStands) {
    // One template for each combination of the two flags, so the body alone tells which one was
    // matched.
    Templates([](PostmanData& d) {
        d.listRefusalMessagesForFreeAgent = {Refusal("plain", false, false), Refusal("talking", false, true),
                                             Refusal("elsewhere", true, false), Refusal("both", true, true)};
    });
    const SportsContract offer(3, 9.0, false, false);
    const SportsContract best(3, 11.0, false, false);
    const struct {
        bool hasBestOffer;
        bool negotiating;
        std::string body;
    } cases[] = {
        {false, false, "plain"}, {false, true, "talking"}, {true, false, "elsewhere"}, {true, true, "both"}};
    for (const auto& c : cases) {
        // A null best offer means that no other team has bid. The offer and its team are given
        // together or are both null.
        postman->SendContractOfferRefusal(*player, coachTeam->Id, *coachTeam, offer,
                                          c.hasBestOffer ? &best : nullptr,
                                          c.hasBestOffer ? otherTeam.get() : nullptr, c.negotiating);
        EXPECT_EQ(Last().body, c.body);
    }
}

TEST_F(PostmanLettersTest, AnExtensionRefusalNamesTheBestOfferAndCanBeMadeAgain) {
    Templates([](PostmanData& d) {
        d.listRefusalMessagesForContractExtension = {
            Refusal("BEST_OFFER_CITY pays PRICE, so CITY can keep its TEAM", false, false)};
    });
    // Puts the player on the roster, unlike the free agent tests, so the letter gets a sender
    // team. The offer's third argument is also true here.
    coachTeam->players.push_back(player);
    const SportsContract offer(4, 8.5, true, false);
    const SportsContract best(4, 14.2, false, false);
    postman->SendContractOfferRefusal(*player, coachTeam->Id, *coachTeam, offer, &best, otherTeam.get(),
                                      false);

    // Read back by a new engine: the re-offer fields were saved with the letter.
    const auto stored = NewEngine()->GetListAllMessages().back();
    // BEST_OFFER_CITY contains CITY, so it must be replaced as a whole or the letter would read
    // "BEST_OFFER_Tacoma". PRICE is the rival's 14.2, not the coach's 8.5.
    EXPECT_EQ(stored->body, "<b>Reno</b> pays 14.2, so Tacoma can keep its Tides");
    EXPECT_EQ(stored->tag, BasePostmanEngine::CONTRACT_EXTENSION_TAG);
    EXPECT_EQ(stored->senderTeamId, "t1");
    EXPECT_TRUE(stored->CanReofferContract);
    // The saved terms are those of the refused offer, four years at 8.5, not those of the best
    // offer.
    EXPECT_EQ(stored->ContractMoney, 8.5);
    EXPECT_EQ(stored->ContractYears, 4);
}

TEST_F(PostmanLettersTest, AnEmptyListStoresNothingAndSaysWhichListIsMissing) {
    // A plain try block, because the text of the error is checked as well as its type. FAIL ends
    // the test if nothing is thrown.
    try {
        postman->SendPlayoffsMessage();
        FAIL() << "no template, no letter";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("listPlayoffsMessages"), std::string::npos);
    }
    // The failed send must not leave a half-made letter in the store.
    EXPECT_TRUE(postman->GetListAllMessages().empty());
}

TEST_F(PostmanLettersTest, NamesShowAsWrittenWhateverTheyHold) {
    Templates([](PostmanData& d) {
        d.ListCupChampionMessages = {Letter("TEAM won behind PLAYER for COACH")};
        d.listHofMessages = {Letter("PLAYER of CITY, thanks to COACH")};
    });
    // The names hold tokens, markup, a choice in braces and a synonym tag. Each would change the
    // letter if a later pass read it as part of the template.
    auto star = Player("p9", "<i>COACH</i> {a|b} RNAME", 0);
    // The city is "HEA &" and the club name is "CITY", so both parts of the team's name look like
    // tokens.
    auto team = Team("t9", "HEA &", "CITY");
    team->CoachName = "[syn:great] TEAM";
    team->players = {star};

    postman->SendCupChampionMessage(*team);
    EXPECT_EQ(Last().body,
              "<b>HEA &amp; CITY</b> won behind <b><link=player/p9>&lt;i&gt;COACH&lt;/i&gt; {a|b} "
              "RNAME</link></b> for <b>[syn:great] TEAM</b>");
    EXPECT_TRUE(Last().IsNews);
    // This letter shows names without bold or links, yet they must still be escaped.
    postman->SendHofMessage(*team, *star);
    EXPECT_EQ(Last().body, "&lt;i&gt;COACH&lt;/i&gt; {a|b} RNAME of HEA &amp;, thanks to [syn:great] TEAM");
    // The sender line is the plain name.
    EXPECT_EQ(Last().sender, "<i>COACH</i> {a|b} RNAME");
}

TEST_F(PostmanLettersTest, APowerRankingsLetterThatOpensOnTheLeaderOpensOnACapital) {
    // A real BaseballTeam is needed, because its full name carries an article, "the Tacoma Tides".
    // The fixture's fake teams give the name without one, and there would be no letter to
    // capitalize.
    const auto leader = std::make_shared<BaseballTeam>("Tacoma", "Tides", "#225577");
    const struct {
        std::string body;
        std::string letter;
    } cases[] = {{"TEAM lead the league.", "The Tacoma Tides lead the league."},
                 {"Spoiler: TEAM lead the league.", "Spoiler: the Tacoma Tides lead the league."}};
    for (const auto& c : cases) {
        // Capturing by reference is fine, since Templates runs the edit before it returns.
        Templates([&c](PostmanData& d) { d.listPowerRankingsMessages = {Letter(c.body)}; });
        postman->SendPowerRankingsMessage({leader, otherTeam}, "article");
        EXPECT_EQ(Last().body, c.letter);
    }
}

TEST_F(PostmanLettersTest, TokensAndTagsOfSingleLetters) {
    Templates([](PostmanData& d) {
        d.ListHighSchoolSeasonEndMessages = {Letter("COACH: RECORD, COUNT to college")};
        d.listStadiumAfterEventMessages = {
            Letter("EVENT drew ATTENDANCE to PARK, says DIRECTOR", "template")};
        d.listNicknameMessages = {Letter("PLAYER is NICKNAME now: TEXT, HEA says")};
        d.ListInjuryReportMessages = {Letter("PLAYER is out DAYS days, COACH")};
        d.ListStadiumChefRetiringMessages = {Letter("FNAME NAME closes CRESTAURANT")};
    });
    // The arguments after the team are wins, losses and the number of players going to college. A
    // count of zero is written as "None".
    postman->SendHighSchoolSeasonEndMessage(*coachTeam, 7, 3, 0);
    EXPECT_EQ(Last().body, "Coach Tides: 7-3, None to college");
    EXPECT_EQ(Last().tag, BasePostmanEngine::HIGH_SCHOOL_TAG);
    postman->SendHighSchoolSeasonEndMessage(*coachTeam, 9, 1, 4);
    EXPECT_EQ(Last().body, "Coach Tides: 9-1, 4 to college");

    // The event is passed twice: its title replaces the template's subject, while the wording with
    // an article fills EVENT in the body.
    postman->SendStadiumAfterEventMessage("Tide Park", "Ada Brill", "Fireworks Night", "the fireworks",
                                          31000);
    EXPECT_EQ(Last().subject, "Fireworks Night");
    EXPECT_EQ(Last().sender, "Ada Brill");
    EXPECT_EQ(Last().body, "the fireworks drew 31000 to Tide Park, says Ada Brill");
    EXPECT_EQ(Last().tag, BasePostmanEngine::BALLPARK_TAG);

    // The nickname category brings a sentence with a PLAYER token of its own. It fills TEXT and is
    // resolved too, in bold but without the link that the letter's own PLAYER gets.
    player->Nickname = "The Wall";
    postman->SendNicknameMessage(
        *player, {PersonaNickname{"The Wall", ""}, PersonaNicknameCategory{1, "PLAYER never moves", {}}});
    EXPECT_EQ(Last().body,
              "<b><link=player/p1>Okafor</link></b> is <b>The Wall</b> now: <b>Okafor</b> never moves, "
              "he says");

    player->InjuryDays = 12;
    postman->SendInjuryReport(*coachTeam, *player);
    // Tokens are matched by case: DAYS becomes 12 and the word "days" stays.
    EXPECT_EQ(Last().body, "<b><link=player/p1>Okafor</link></b> is out 12 days, Coach Tides");

    GenericNpc chef;
    chef.FirstName = "Mina";
    chef.Name = "Sole";
    postman->SendChefRetiringMessage(chef, "The Salt Shed");
    EXPECT_EQ(Last().sender, "Mina Sole");
    // NAME is also the tail of FNAME, so the first name must be replaced as a whole, or the letter
    // would open with "FSole".
    EXPECT_EQ(Last().body, "Mina Sole closes The Salt Shed");
}

TEST_F(PostmanLettersTest, FreeAgentsOfTheCoach) {
    Templates([](PostmanData& d) {
        d.listFreeAgencyTeam = {Letter("COACH, CITY lost:", "CITY news", "CITY desk")};
    });
    // No players means no letter and no error, even though a template is there.
    postman->SendNewFreeAgentsMessage(*coachTeam, {});
    EXPECT_TRUE(postman->GetListAllMessages().empty());

    // Tokens are replaced in the sender and subject as well as in the body, and the player lines
    // follow the body after a blank line.
    postman->SendNewFreeAgentsMessage(*coachTeam, {player, Player("p2", "Lund", 1)});
    EXPECT_EQ(Last().sender, "Tacoma desk");
    EXPECT_EQ(Last().subject, "Tacoma news");
    EXPECT_EQ(Last().body, "Coach Tides, Tacoma lost:<br/><br/><b><link=player/p1>Okafor</link></b><br/>"
                           "<b><link=player/p2>Lund</link></b><br/>");
}

TEST_F(PostmanLettersTest, BiggestSigningsGoByMoney) {
    Templates([](PostmanData& d) { d.ListBiggestFaSignedMessages = {Letter("Signings")}; });
    IPostmanEngine::TeamAndPlayerList signings;
    // The money is deliberately out of order, 3.5, 12.0 and 7.2, so the expected order of b, c, a
    // shows a sort by money, not by position or name.
    for (const auto& [id, money] : {std::pair{"a", 3.5}, {"b", 12.0}, {"c", 7.2}}) {
        // The trailing underscore is needed because "signed" is a keyword.
        auto signed_ = Player(id, id, 1);
        signed_->CurrentContract = std::make_shared<SportsContract>(2, money, false, false);
        signings.emplace_back(coachTeam, signed_);
    }
    const std::string link = "<b><link=player/";
    postman->SendBiggestFaSignedMessage(signings, false);
    EXPECT_EQ(Last().body, "Signings<br/><br/>" + link + "b>b</link></b> - Tacoma (12.0M)<br/>" + link +
                               "c>c</link></b> - Tacoma (7.2M)<br/>" + link +
                               "a>a</link></b> - Tacoma (3.5M)<br/>");
    // The flag changes only the unit: 12.0M becomes 12.0K with the same number.
    postman->SendBiggestFaSignedMessage(signings, true);
    EXPECT_NE(Last().body.find("(12.0K)"), std::string::npos);
    EXPECT_EQ(Last().body.find("M)"), std::string::npos);
}

TEST_F(PostmanLettersTest, AllStarPreviewNamesFiveBattersAndThreePitchers) {
    Templates([](PostmanData& d) { d.ListAllStarPreviewMessages = {Letter("Preview")}; });
    IPostmanEngine::TeamAndPlayerList batters, pitchers;
    // Fewer batters than the letter has room for, and more pitchers: all three batters and three
    // of the ten pitchers make the six lines counted below.
    for (int i = 0; i < 3; ++i)
        batters.emplace_back(coachTeam, test::MakeBatter("B" + std::to_string(i), "SS"));
    for (int i = 0; i < 10; ++i)
        pitchers.emplace_back(otherTeam, test::MakePitcher("P" + std::to_string(i)));
    postman->SendAllStarPreview(batters, pitchers);

    const std::string& body = Last().body;
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    // This letter breaks its lines with newlines, not with markup.
    EXPECT_EQ(body.rfind("Preview\n\n", 0), 0u);
    std::size_t lines = 0;
    // Each player line holds this phrase once, so counting it counts the lines.
    for (std::size_t at = body.find(" from <b>"); at != std::string::npos;
         at = body.find(" from <b>", at + 1))
        ++lines;
    EXPECT_EQ(lines, 6u);
    EXPECT_NE(body.find("(SS) from <b>Tacoma</b>\n"), std::string::npos);
    EXPECT_NE(body.find("(SP) from <b>Reno</b>\n"), std::string::npos);
}

TEST_F(PostmanLettersTest, ProjectionsPutTheCoachTeamInBold) {
    Templates([](PostmanData& d) { d.ListYearProjectionMessages = {Letter("Projections")}; });
    IPostmanEngine::TeamList teams;
    for (int i = 0; i < 30; ++i)
        teams.push_back(Team("t" + std::to_string(i), "City" + std::to_string(i), "Club"));
    // This call prints the teams in the order given. Team t3 is at index 3, so it takes place 4.
    postman->SendYearProjectionsMessage(teams, "t3");
    const std::string& body = Last().body;
    // The line break of the coach's line sits inside the bold tag, and the next line starts right
    // after it.
    EXPECT_NE(body.find("<br/>3.City2 Club<br/><b>4.City3 Club<br/></b>5.City4 Club"), std::string::npos);
    EXPECT_EQ(body.rfind("Projections<br/><br/>1.City0 Club<br/>", 0), 0u);
}

TEST_F(PostmanLettersTest, NamesJoinedAndNumberedLists) {
    Templates([](PostmanData& d) {
        d.ListHighSchoolGraduatingMessages = {Letter("Graduates: PLAYERS.")};
        d.ListCollegeCoachDraftedPlayersMessages = {Letter("COACH of CITY", "CITY picks")};
        d.listMvpBatterRaceMessages = {
            Letter("PLAYER0 (TEAM0) leads PLAYER1 (TEAM1); PLAYER10 TEAM10 PLAYER")};
    });
    // Names are joined by commas with "and" before the last, and a single name stands alone. They
    // are shown without bold or links.
    postman->SendHighSchoolGraduatingMessage({Player("a", "A", 1), Player("b", "B", 1), Player("c", "C", 1)});
    EXPECT_EQ(Last().body, "Graduates: A, B and C.");
    EXPECT_TRUE(Last().IsNews);
    postman->SendHighSchoolGraduatingMessage({Player("a", "A", 1)});
    EXPECT_EQ(Last().body, "Graduates: A.");

    // Okafor is second in the drafted list, hence "(2nd pick)". Zed plays for the coach but is not
    // in that list, so his line has no pick.
    const PlayerList drafted = {Player("x", "X", 1), player};
    postman->SendCollegeCoachTeamDraftedPlayersMessage(*coachTeam, drafted, {player, Player("z", "Zed", 1)});
    EXPECT_EQ(Last().subject, "Tacoma picks");
    EXPECT_EQ(Last().body,
              "Coach Tides of Tacoma<br/><br/>1. <b><link=player/p1>Okafor</link></b> (2nd pick)<br/>"
              "2. <b><link=player/z>Zed</link></b><br/>");

    BaseballPostmanEngine::BatterCandidates candidates;
    // Eleven candidates are the fewest that need a two-digit token, as numbering starts at 0 here.
    // TEAM with a number gives only the city, such as C0.
    for (int i = 0; i < 11; ++i) {
        auto team = std::make_shared<BaseballTeam>("C" + std::to_string(i), "Club", "#000000");
        candidates.push_back({team, test::MakeBatter("N" + std::to_string(i))});
    }
    postman->AddMvpRaceBatterMessage(candidates);
    const std::string& body = Last().body;
    EXPECT_NE(body.find(">N0</link></b> (C0) leads "), std::string::npos);
    // "PLAYER1" does not eat into "PLAYER10"; a token without a number stays.
    EXPECT_NE(body.find(">N10</link></b> C10 PLAYER"), std::string::npos) << body;
}

// A power-ranking letter tells of the leader's place and form only what the table handed with it bears out.
TEST_F(PostmanLettersTest, APowerRankingsLetterClaimsOnlyTheFactsItIsHanded) {
    // Claims lists what a template asserts, and the postman may use it only when the facts passed
    // with the send hold that claim.
    auto first = Letter("TEAM in first place");
    first.Claims = {QuilloClaim::LeadsDivision};
    auto hottest = Letter("TEAM are the hottest");
    hottest.Claims = {QuilloClaim::BestForm};
    // The third template claims nothing, so there is something to send even when the facts are
    // empty.
    Templates([&](PostmanData& d) { d.listPowerRankingsMessages = {first, hottest, Letter("TEAM on top")}; });
    // Covers neither fact, each fact alone and both, so one claim cannot unlock the other's
    // template.
    const struct {
        QuilloSamplePicker::Facts facts;
        bool first;
        bool hottest;
    } cases[] = {{{}, false, false},
                 {{QuilloClaim::LeadsDivision}, true, false},
                 {{QuilloClaim::BestForm}, false, true},
                 {{QuilloClaim::LeadsDivision, QuilloClaim::BestForm}, true, true}};
    for (const auto& c : cases) {
        std::set<std::string> bodies;
        // The template is drawn at random, so one letter proves little. With three templates drawn
        // evenly, the chance that a given one never appears in 60 draws is (2/3)^60, far below one
        // in a billion.
        for (int draw = 0; draw < 60; ++draw) {
            postman->SendPowerRankingsMessage({coachTeam, otherTeam}, "article", c.facts);
            bodies.insert(Last().body);
        }
        // A set keeps each body once, so the count is 1 if the template was ever used and 0 if
        // not.
        EXPECT_EQ(bodies.count("Tacoma Tides in first place"), c.first ? 1u : 0u) << c.facts.size();
        EXPECT_EQ(bodies.count("Tacoma Tides are the hottest"), c.hottest ? 1u : 0u) << c.facts.size();
        EXPECT_EQ(bodies.count("Tacoma Tides on top"), 1u) << c.facts.size();
    }
}

// A farm letter says its club is winning only while the record shows it.
TEST_F(PostmanLettersTest, FarmLettersClaimAWinningRecordOnlyWhileItHoldsOne) {
    auto winning = Letter("MINORTEAM are winning");
    winning.Claims = {QuilloClaim::WinningRecord};
    // Each list pairs the claiming template with one that claims nothing, so a losing club still
    // gets its letter.
    Templates([&](PostmanData& d) {
        d.listMinorTeamReportMessages = {winning, Letter("MINORTEAM went WINS-LOSSES")};
        d.ListMinorTeamLevelUpMessages = {winning, Letter("MINORTEAMCOACH asks to level up")};
    });
    // An even record of 8-8 is not a winning one; wins must exceed losses.
    const struct {
        int wins;
        int losses;
        bool mayClaim;
    } cases[] = {{12, 8, true}, {8, 8, false}, {2, 10, false}};
    for (const auto& c : cases) {
        BaseballMinorTeam farm;
        farm.Name = "Gulls";
        farm.Wins = c.wins;
        farm.Losses = c.losses;
        int claimed = 0;
        // Two letters per draw give 80 chances per record. Each comparison adds 1 when the claim
        // appears, so a single wrong letter breaks the zero expected below, while a winning club
        // needs just one.
        for (int draw = 0; draw < 40; ++draw) {
            postman->SendMinorTeamReportMessage(*coachTeam, farm);
            claimed += Last().body.find("winning") != std::string::npos;
            postman->SendMinorCoachLevelUpMessage(*coachTeam, farm);
            claimed += Last().body.find("winning") != std::string::npos;
        }
        if (c.mayClaim) {
            EXPECT_GT(claimed, 0) << c.wins << "-" << c.losses;
        } else {
            EXPECT_EQ(claimed, 0) << c.wins << "-" << c.losses;
        }
    }
}

TEST_F(PostmanLettersTest, FarmScoutAndUniversityLetters) {
    Templates([](PostmanData& d) {
        d.listMinorTeamReportMessages = {
            Letter("MINORTEAMCOACH runs MINORTEAM for COACH of TEAM: WINS-LOSSES")};
        d.ListScoutLevelUpMessages = {Letter("SCOUT is better")};
        d.listDraftBeginningMessages = {Letter("COACH, SCOUT is ready", "Draft", "TEAM scouting")};
        d.listUniversitiesRankingMessages = {Letter(
            "WINNERCOACH and WINNER win; DEMOTE1, DEMOTE2 down, PROMOTE1, PROMOTE2 up\nRANKINGS1|RANKINGS2")};
        d.ListMyUniversityReminderMessages = {Letter("COACH, UNIVERSITY waits")};
    });
    // The farm holds only its club name; the letters take the city from the parent team, giving
    // "The Tacoma Gulls".
    BaseballMinorTeam farm;
    farm.Name = "Gulls";
    farm.Wins = 12;
    farm.Losses = 8;
    // Until the farm has a coach of its own, its default coach is named.
    postman->SendMinorTeamReportMessage(*coachTeam, farm);
    EXPECT_EQ(Last().sender, "Pelbro of The Tacoma Gulls");
    farm.MinorCoach = std::make_shared<MinorCoach>();
    farm.MinorCoach->Name = "Duvall";
    postman->SendMinorTeamReportMessage(*coachTeam, farm);
    EXPECT_EQ(Last().body, "Duvall runs The Tacoma Gulls for Coach Tides of Tacoma Tides: 12-8");
    EXPECT_EQ(Last().tag, BasePostmanEngine::MINOR_TEAM_TAG);

    DraftScout draftScout("Ferro", 0, 40, "Lima");
    draftScout.FirstName = "Ana";
    Scout scout("Pike", 1, "Oslo");
    // The sender shows first and last name, but SCOUT in the body is the last name in bold. The
    // two scout types are told apart by their tags.
    postman->SendScoutLevelUpMessage(draftScout);
    EXPECT_EQ(Last().sender, "Ana Ferro");
    EXPECT_EQ(Last().body, "<b>Ferro</b> is better");
    EXPECT_EQ(Last().tag, BasePostmanEngine::SCOUT_TAG);
    EXPECT_EQ(Last().tagId, draftScout.Id);
    postman->SendScoutLevelUpMessage(scout);
    EXPECT_EQ(Last().tag, BasePostmanEngine::SCOUT_INT_TAG);

    // Without a scout the token becomes empty text, which leaves the two spaces in the expected
    // body.
    postman->SendDraftBeginningMessage(*coachTeam, nullptr);
    EXPECT_EQ(Last().sender, "Tides scouting");
    EXPECT_EQ(Last().body, "Coach Tides,  is ready");
    EXPECT_EQ(Last().tagId, "t1");

    std::vector<UniversityMetadata> catalogue;
    IPostmanEngine::UniversityList first, second;
    // A university here has only an id and a coach; its name is looked up in the catalogue under
    // the same id. Ids 0 to 2 form the first division and 3 to 5 the second.
    for (int id = 0; id < 6; ++id) {
        catalogue.push_back(UniversityMetadata{id, "U" + std::to_string(id), "City", "", "", "#000000", -1});
        auto university = std::make_shared<UniversityData>();
        university->Id = id;
        university->CoachName = "Dean" + std::to_string(id);
        (id < 3 ? first : second).push_back(university);
    }
    // A name of its own wins over the catalogue's "U1", in the rankings and in the reminder below.
    first[1]->OverrideName = "Own U";
    postman->SendUniversityRankingMessages(catalogue, first, second);
    // The lists are taken as already ranked. The last two of the first division go down, last one
    // first, so U2 and then Own U; the top two of the second, U3 and U4, go up.
    EXPECT_EQ(Last().body,
              "Dean0 and U0 win; U2, Own U down, U3, U4 up\n1. U0\n2. Own U\n3. U2\n|1. U3\n2. U4\n3. U5\n");
    EXPECT_EQ(Last().tag, BasePostmanEngine::UNIVERSITY_TAG);
    // Leaves one university in the second division, too few to fill both PROMOTE1 and PROMOTE2, so
    // the send must throw.
    second.pop_back();
    second.pop_back();
    EXPECT_THROW(postman->SendUniversityRankingMessages(catalogue, first, second), std::invalid_argument);

    // The letter's tagId is the university's id as text.
    postman->SendMyUniversityReminderMessage(*coachTeam, *first[1], catalogue[1]);
    EXPECT_EQ(Last().sender, "Own U");
    EXPECT_EQ(Last().body, "Coach Tides, Own U waits");
    EXPECT_EQ(Last().tagId, "1");
}

TEST_F(PostmanLettersTest, ThePostDraftRankingWritesItsArticleAndOpensIt) {
    Templates([](PostmanData& d) {
        d.listPostDraftRankingArticles = {
            Letter("PLAYER of UNIVERSITY went to TEAM.\nRANKING", "Draft grades", "Grading desk")};
        d.listPostDraftRankingMessages = {Letter("The grades are in: PLAYER")};
    });
    test::TempDir content;
    std::filesystem::create_directories(content.Path() / "Data");
    // With a single journalist in the file, the article's author is certain.
    std::ofstream(content.Path() / "Data" / "persona.json")
        << R"({"listJournalists": [{"id": "3", "name": "Lee Park", "bio": ""}]})";
    // The root is shared by the whole program, so it points at the temporary folder only while the
    // feed loads, and goes back to the test assets before the next engine is built.
    Resources::SetRoot(content.Path());
    BasePersonaEngine feed(saver);
    feed.Init();
    Resources::SetRoot(test::AssetsDir());
    BaseballQuilloEngine quillo(saver, std::make_shared<BaseProceduralTextEngine>(), nullptr, nullptr);
    auto catalogue = std::make_shared<UniversityMetadatas>();
    catalogue->ListMetadatas = {UniversityMetadata{0, "North", "", "", "", "", -1},
                                UniversityMetadata{1, "South", "", "", "", "", -1}};

    player->UniversityId = 1;
    // Drafted players are keyed by team id, and the scores match the teams by position: 61 for
    // Tacoma and 48 for Reno. "t1" is the team whose ranking line is in bold.
    postman->SendPostDraftRankingMessage(feed, quillo, {{"t2", {player}}}, {coachTeam, otherTeam}, {61, 48},
                                         "t1", catalogue.get());

    EXPECT_EQ(Last().sender, "Grading desk");
    EXPECT_EQ(Last().subject, "Draft grades");
    // The letter's body is its own template, tokens and all: the ranking is in the article.
    EXPECT_EQ(Last().body, "The grades are in: PLAYER");
    EXPECT_EQ(Last().tag, BasePostmanEngine::DRAFT_RANKINGS_TAG);
    // The letter's tagId is what links it to the stored article. value() throws if the letter has
    // none.
    const auto article = quillo.GetArticleById(Last().tagId.value());
    // ASSERT, not EXPECT, because the lines below read through the pointer.
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->Author, "Lee Park");
    // South comes from the player's UniversityId of 1, looked up in the catalogue passed with the
    // call.
    EXPECT_EQ(article->Content, "<b>Okafor</b> of <b>South</b> went to <b>Reno Rattlers</b>.\n"
                                "<b>1. Tacoma Tides (61/80)<br/></b>2. Reno Rattlers (48/80)<br/>");
}

// Adds a real club with nine batters and three pitchers to the postman fixture, whose constructor
// runs first.
class BaseballLettersTest : public PostmanLettersTest {
protected:
    BaseballLettersTest() {
        Templates([](PostmanData& d) {
            d.listAngryPlayerMessages = {Letter("Not happy in CITY, COACH", "About TEAM")};
            d.listHappyPlayerMessages = {Letter("Loving TEAM")};
            d.ListBestBattersWorldRankingMessages = {Letter("The best:<br/>PLAYERS")};
            d.ListPowerContestMessages = {Letter("PLAYER1 PLAYER5 PLAYER6: WINNER for WTEAM")};
            d.listFreeAgencyOpening = {Letter("Open")};
        });
        for (int i = 0; i < 9; ++i)
            team->listBatters.push_back(test::MakeBatter("Bat" + std::to_string(i)));
        for (int i = 0; i < 3; ++i)
            team->listPitchers.push_back(test::MakePitcher("Arm" + std::to_string(i)));
        // Sets the morale to the given value instead of adding to it. At 50 nobody is angry or
        // happy, so a test gets a letter only from the player it changes.
        for (const auto& batter : team->listBatters)
            batter->changeMorale(50);
        for (const auto& pitcher : team->listPitchers)
            pitcher->changeMorale(50);
        team->CoachName = "Ruth Vale";
    }

    std::shared_ptr<BaseballTeam> team = std::make_shared<BaseballTeam>("Boise", "Bison", "#223344");
};

TEST_F(BaseballLettersTest, TheAngryLetterComesFromTheFirstUnhappyPlayer) {
    team->listPitchers[1]->changeMorale(10);
    postman->SendAngryPlayerMessage(*team);
    EXPECT_EQ(Last().sender, "Arm1");
    EXPECT_EQ(Last().subject, "About The Boise Bison");
    EXPECT_EQ(Last().body, "Not happy in Boise, Ruth Vale");
    EXPECT_EQ(Last().tagId, team->listPitchers[1]->Id);
    EXPECT_EQ(Last().senderTeamId, team->Id);

    // Batters are looked at before pitchers: Bat4 at 19 writes the letter although Arm1, at 10, is
    // unhappier.
    team->listBatters[4]->changeMorale(19);
    postman->SendAngryPlayerMessage(*team);
    EXPECT_EQ(Last().sender, "Bat4");

    // 19 was unhappy and 20 is not, so the limit is below 20. With nobody under it the call
    // returns without storing a letter.
    team->listPitchers[1]->changeMorale(20);
    team->listBatters[4]->changeMorale(20);
    const auto count = postman->GetListAllMessages().size();
    postman->SendAngryPlayerMessage(*team);
    EXPECT_EQ(postman->GetListAllMessages().size(), count);
}

TEST_F(BaseballLettersTest, TheHappyLetterComesFromABatterOnly) {
    // Even a morale of 95 gives no letter when it belongs to a pitcher.
    team->listPitchers[0]->changeMorale(95);
    postman->SendHappyPlayerMessage(*team);
    EXPECT_TRUE(postman->GetListAllMessages().empty());
    team->listBatters[8]->changeMorale(81);
    postman->SendHappyPlayerMessage(*team);
    EXPECT_EQ(Last().sender, "Bat8");
    EXPECT_EQ(Last().body, "Loving The Boise Bison");

    // A team that is not a BaseballTeam has no batter list to search, so the call throws instead
    // of staying silent.
    auto fake = Team("f", "Fake", "Town");
    EXPECT_THROW(postman->SendHappyPlayerMessage(*fake), std::invalid_argument);
}

TEST_F(BaseballLettersTest, AWorldRankingNeedsSixPlayers) {
    BaseballSeason season;
    season.ListTeams = {team};
    season.freeAgentsTeam = std::make_shared<BaseballTeam>();
    // Five players, one short of what the ranking needs, so nothing is stored and nothing is
    // thrown.
    std::vector<std::shared_ptr<BaseballBatter>> eligible(team->listBatters.begin(),
                                                          team->listBatters.begin() + 5);
    postman->SendBestBattersWorldRankingMessage(season, eligible);
    EXPECT_TRUE(postman->GetListAllMessages().empty());

    eligible.push_back(team->listBatters[5]);
    postman->SendBestBattersWorldRankingMessage(season, eligible);
    std::string expected = "The best:<br/>";
    for (int i = 0; i < 6; ++i) {
        // The cast keeps the signed loop counter from being converted silently to the unsigned
        // index.
        const auto& batter = *team->listBatters[static_cast<std::size_t>(i)];
        expected += "<b>" + std::to_string(i + 1) + ". </b><b><link=player/" + batter.Id + ">" + batter.Name +
                    "</link></b> (Boise)<br/>";
    }
    EXPECT_EQ(Last().body, expected);
    EXPECT_FALSE(Last().tag.has_value());

    // This batter is on no team of the season and not among its free agents, so there is no city
    // to print for him.
    eligible.push_back(test::MakeBatter("Nowhere"));
    EXPECT_THROW(postman->SendBestBattersWorldRankingMessage(season, eligible), std::invalid_argument);
}

TEST_F(BaseballLettersTest, ProjectionsRankTheSeasonByProjectedWins) {
    Templates([](PostmanData& d) { d.ListYearProjectionMessages = {Letter("Outlook")}; });
    BaseballSeason season;
    // Without any past season a player projects his level plus one.
    const auto club = [](const std::string& city, int batters) {
        auto made = std::make_shared<BaseballTeam>(city, "Club", "#000000");
        for (int i = 0; i < batters; ++i)
            made->listBatters.push_back(test::MakeBatter(city + std::to_string(i)));
        return made;
    };
    // The batters are presumed equal, so the clubs rank by how many they have: Bend 4, Dover 3,
    // then Ames and Cody with 2 each, who keep their season order.
    season.ListTeams = {club("Ames", 2), club("Bend", 4), club("Cody", 2), club("Dover", 3)};
    // Unlike the call that takes a plain team list, this one works out the order itself from the
    // season.
    postman->SendYearProjectionsMessage(season, season.ListTeams[2]->Id);
    EXPECT_EQ(Last().body, "Outlook<br/><br/>1.The Bend Club<br/>2.The Dover Club<br/>3.The Ames Club<br/>"
                           "<b>4.The Cody Club<br/></b>");
}

TEST_F(BaseballLettersTest, ContestsAndTheFreeAgencyOpening) {
    const std::vector<std::shared_ptr<BaseballBatter>> candidates(team->listBatters.begin(),
                                                                  team->listBatters.begin() + 5);
    postman->AddPowerContestMessage(candidates, *candidates[2], *team);
    const std::string link = "<b><link=player/";
    // Numbering starts at 1 here, so PLAYER5 is the candidate at index 4. Only five were passed,
    // so PLAYER6 stays in the text as it is.
    EXPECT_EQ(Last().body, link + candidates[0]->Id + ">Bat0</link></b> " + link + candidates[4]->Id +
                               ">Bat4</link></b> PLAYER6: " + link + candidates[2]->Id +
                               ">Bat2</link></b> for <b>the Boise Bison</b>");

    PlayerList agents;
    for (int i = 0; i < 10; ++i) {
        auto agent = test::MakeBatter("FA" + std::to_string(i));
        // Ages run from 30 to 39, so the 39 expected next to FA9 shows that each line carries its
        // own player's age.
        agent->Age = 30 + i;
        agents.push_back(agent);
    }
    // Eleven agents go in and ten lines come out: the one left out is this fake player, who is not
    // a baseball player.
    agents.push_back(player);
    postman->SendFreeAgencyOpeningMessage(agents);
    const std::string& body = Last().body;
    std::size_t lines = 0;
    for (std::size_t at = body.find(" years old<br/>"); at != std::string::npos;
         at = body.find(" years old<br/>", at + 1))
        ++lines;
    EXPECT_EQ(lines, 10u);
    EXPECT_NE(body.find(">FA9</link></b> - 39 years old<br/>"), std::string::npos);
    EXPECT_EQ(body.find("Okafor"), std::string::npos);
    EXPECT_EQ(Last().tag, BasePostmanEngine::FREE_AGENCY_TAG);
}

} // namespace
} // namespace xb

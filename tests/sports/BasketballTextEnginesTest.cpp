// Basketball's packaged feed, letter and article texts, and what its feed,
// inbox and article writer make of them.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketballPostmanEngine.h"
#include "sports/basketball/BasketballQuilloEngine.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTextPaths.h"
#include "support/ShippedStrings.h"
#include "text/PersonaData.h"
#include "text/QuilloArticle.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

// Checks that the shipped basketball texts hold enough variants, then has the engines write
// articles and a letter and searches the finished text for exact fragments. The fixture points the
// resource root at the shipped assets and hands one shared text engine to both the mail and the
// magazine. Each article test follows the same path: a Create call returns an id, GetArticleById
// turns it into the article, and the content is searched. Clubs built here carry "Club" as their
// name, so an article can print either the city alone or "City0 Club".
std::shared_ptr<BasketballTeam> BasketballClub(const std::string& id, const std::string& city) {
    auto team = std::make_shared<BasketballTeam>(city, "Club", "#202020");
    team->Id = id;
    return team;
}

class BasketballTextEnginesTest : public test::TextStoreTest {
protected:
    // The root is set before the two Init calls so that any resource they read is looked up under
    // the shipped assets.
    BasketballTextEnginesTest() {
        Resources::SetRoot(test::AssetsDir());
        mail.Init();
        magazine.Init(nullptr);
    }

    // Must stay declared above the two engines: members are initialised in declaration order, and
    // both take this pointer in their initialisers.
    std::shared_ptr<const BaseProceduralTextEngine> text = std::make_shared<BaseProceduralTextEngine>();
    BasketballPostmanEngine mail{saver, text};
    BasketballQuilloEngine magazine{saver, text, nullptr};
};

TEST_F(BasketballTextEnginesTest, EveryPackagedListHoldsFiveVariantsOrMore) {
    for (const char* path : {BasketballTextPaths::PERSONA, BasketballTextPaths::POSTMAN, BasketballTextPaths::QUILLO}) {
        const auto document = JsonConverter::Parse(JsonConverter::LoadResourceTextfile(path));
        // Stops the test here, since an empty document would let the loop below pass without
        // checking a single list.
        ASSERT_FALSE(document.empty()) << path;
        for (const auto& [key, list] : document.items())
            EXPECT_GE(list.size(), 5u) << path << " " << key;
    }
    PersonaData persona;
    JsonConverter::Populate(JsonConverter::Parse(JsonConverter::LoadResourceTextfile(BasketballTextPaths::PERSONA)),
                            persona);
    // A fan list of five could still hold nothing for one side, so winners and losers are counted
    // apart. A message with both flags set counts for both.
    const auto count = [&persona](bool winners) {
        return std::count_if(persona.listMessagesFan.begin(), persona.listMessagesFan.end(),
                             [winners](const auto& s) { return winners ? s.fromWinner : s.fromLoser; });
    };
    EXPECT_GE(count(true), 2);
    EXPECT_GE(count(false), 2);
    EXPECT_GE(persona.listDpoyMessages.size(), 5u);

    const test::ShippedStrings strings;
    EXPECT_EQ(strings.GetStringArray(BasketballSeason::POSITIONS_KEY).size(), 5u);
    // Vector equality also fixes the order: "PG" has to sit at index 0 and "C" at index 4.
    EXPECT_EQ(strings.GetStringArray(BasketballSeason::POSITIONS_ACRONYMS_KEY),
              (std::vector<std::string>{"PG", "SG", "SF", "PF", "C"}));
}

TEST_F(BasketballTextEnginesTest, AnAllStarTieGoesToTheWestByOneAndNamesStayAsWritten) {
    // The first score is the west's. A 120 to 120 tie becomes 121 to 120, while 100 to 140 has a
    // winner and passes through unchanged.
    EXPECT_EQ(BasketballQuilloEngine::AllStarScore(120, 120), std::make_pair(121, 120));
    EXPECT_EQ(BasketballQuilloEngine::AllStarScore(100, 140), std::make_pair(100, 140));

    const auto west = BasketballClub("w", "Harlow");
    const auto east = BasketballClub("e", "Quarry Bay");
    // This name reads like a placeholder of the text. It must come out verbatim, which would fail
    // if text already filled in were searched for placeholders again.
    const auto tokenName = test::RatedBasketballPlayerAt(BasketballPlayer::POSITION_PG, 80, "EAST WINNER");
    const auto eastern = test::RatedBasketballPlayerAt(BasketballPlayer::POSITION_CENTER, 80, "Bo Reed");
    eastern->Nickname = "The Wall";
    const auto article = magazine.GetArticleById(magazine.CreateArticleAboutAllStarGame(
        PersonaCommentator{}, {{west, tokenName}}, {{east, eastern}}, "Ann", "Bea"));
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find("EAST WINNER from Harlow<br/>"), std::string::npos) << article->Content;
    // The nickname follows the name without a space in this article, and a player without one, as
    // in the line checked before, gets no quotes.
    EXPECT_NE(article->Content.find("Bo Reed\"The Wall\" from Quarry Bay<br/>"), std::string::npos)
        << article->Content;
    // An empty list for one side is refused with an exception instead of giving an article with
    // half its players.
    EXPECT_THROW(magazine.CreateArticleAboutAllStarGame(PersonaCommentator{}, {{west, tokenName}}, {}, "Ann", "Bea"),
                 std::invalid_argument);
}

TEST_F(BasketballTextEnginesTest, OnlyTheUsersTeamIsBoldInThePowerRankings) {
    IQuilloEngine::TeamList teams;
    // Ids and cities count from 0 but the printed ranks from 1, so the user's team "t3" is City3
    // at rank 4.
    for (int index = 0; index < 30; ++index)
        teams.push_back(BasketballClub("t" + std::to_string(index), "City" + std::to_string(index)));
    const auto article =
        magazine.GetArticleById(magazine.CreateArticleAboutPowerRankings(PersonaCommentator{}, teams, "t3"));
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find("1. City0 Club\n"), std::string::npos);
    EXPECT_NE(article->Content.find("<b>4. City3 Club</b>\n"), std::string::npos);
    EXPECT_NE(article->Content.find("30. City29 Club\n"), std::string::npos);
    EXPECT_EQ(article->Content.find("<b>1."), std::string::npos);
}

TEST_F(BasketballTextEnginesTest, ThePositionPlayersNameTheirPositionAndTheFreeAgentsTheirAge) {
    const auto team = BasketballClub("h", "Harlow");
    const auto center = test::RatedBasketballPlayerAt(BasketballPlayer::POSITION_CENTER, 80, "Ada Stone");
    center->Nickname = "Skyhook";
    // The position names come from the caller, and the center's line must open with the last of
    // the five.
    const auto article = magazine.GetArticleById(magazine.CreateArticleAboutPositionPlayersOfYear(
        PersonaCommentator{}, {{team, center}}, {}, {"Point guard", "Shooting guard", "Small forward",
                                                      "Power forward", "Center"}));
    ASSERT_TRUE(article);
    EXPECT_NE(article->Content.find("<b>Center:</b> Ada Stone from Harlow \"Skyhook\"\n"), std::string::npos)
        << article->Content;

    center->Age = 27;
    const auto plain = test::RatedBasketballPlayerAt(BasketballPlayer::POSITION_PG, 70, "Bo Reed");
    plain->Age = 31;
    mail.SendFreeAgencyOpeningMessage({center, plain});
    const auto letters = mail.GetListAllMessages();
    // One letter covers both free agents. The assertion also keeps front() from being called on an
    // empty list.
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_NE(letters.front()->body.find("Ada Stone \"Skyhook\" - 27 years old<br/>Bo Reed - 31 years old<br/>"),
              std::string::npos)
        << letters.front()->body;
}

} // namespace
} // namespace xb

// The press line under a logged trade: the line a transaction draws, the
// club its bare tokens name, and names that no template pass may touch.
#include "franchise/TransactionPressText.h"

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/TestEnvironment.h"
#include "text/BaseProceduralTextEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// The gender decides the possessive that OWN becomes in a press line, such as "her" for a female
// player.
GenericNpc Player(const std::string& name, int gender = Npc::GENDER_MALE) {
    GenericNpc npc(name);
    npc.Name = name;
    npc.Gender = gender;
    return npc;
}

// What the first club receives is stored as what the second club gives. The leading characters of
// id and firstTeamId matter: together they draw the line, and the id's alone decides which club is
// featured.
TransactionHistory Logged(const std::string& id, const std::string& firstTeamId,
                          std::vector<GenericNpc> given, std::vector<GenericNpc> received) {
    TransactionHistory transaction;
    transaction.Id = id;
    transaction.FirstTeamId = firstTeamId;
    transaction.SecondTeamId = "second";
    transaction.ListFirstTeamGivenPlayers = std::move(given);
    transaction.ListSecondTeamGivenPlayers = std::move(received);
    return transaction;
}

TEST(TransactionPressText, TheSameTransactionAlwaysDrawsTheSameLine) {
    // The sum adds the character codes that lead the two ids, 65 for A and 55 for 7, and is
    // multiplied by the count minus one. With a single line that factor is 0, so the last row gets
    // index 0. Fractions are cut off: 4.8 becomes 4.
    const struct {
        const char* firstTeamId;
        const char* id;
        std::size_t count;
        std::size_t index;
    } cases[] = {
        {"A", "7abcdef", 4, 2},  // (65 + 55) x 3 / 180 = 2
        {"0", "0abcdef", 10, 4}, // 96 x 9 / 180 = 4.8
        {"z", "zabcdef", 2, 1},  // 244 / 180, kept below the count
        {"A", "7abcdef", 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransactionPressText::MessageIndex(Logged(c.id, c.firstTeamId, {}, {}), c.count), c.index)
            << c.firstTeamId << c.id;

    // Each list holds one line, so the result depends only on the list chosen: one player each way
    // takes the two-player list, a gift from one side the generic one.
    PersonaFlavorData flavor;
    flavor.ListTransactionTwoPlayersMessages = {"two"};
    flavor.ListTransactionGenericMessages = {"one way"};
    EXPECT_EQ(TransactionPressText::PickMessage(Logged("7abcdef", "A", {Player("X")}, {Player("Y")}), flavor),
              "two");
    EXPECT_EQ(TransactionPressText::PickMessage(Logged("7abcdef", "A", {}, {Player("Y")}), flavor),
              "one way");
}

class TransactionPressTextTeams : public ::testing::Test {
protected:
    TransactionPressTextTeams() : first("Reno", "Owls", "#336699"), second("Tulsa", "Comets", "#993333") {}
    BaseballTeam first;
    BaseballTeam second;
};

TEST_F(TransactionPressTextTeams, ADigitLeadingTheIdFeaturesTheSecondClub) {
    // The numbered tokens contain the bare ones, so replacing PLAYER before PLAYER1 would leave a
    // stray 1 behind the name. A leading U capitalises the article, as in "The Reno Owls".
    const std::string text = "CITY1/CITY2 UTEAM1 TEAM2 PLAYER1/PLAYER2 PLAYER UTEAM TEAM CITY";
    const auto digit = Logged("7abcdef", "first", {Player("Ann Lowe")}, {Player("Bo Vance")});
    EXPECT_EQ(
        TransactionPressText::ReplaceMediaText(text, digit, first, second, nullptr),
        "\"Reno/Tulsa The Reno Owls the Tulsa Comets Ann Lowe/Bo Vance Ann Lowe The Tulsa Comets the Tulsa "
        "Comets Tulsa\"");
    // With nothing given by the first club, the lead is the second club's first player.
    const auto letter = Logged("kabcdef", "first", {}, {Player("Bo Vance")});
    // The letter k features the first club, so CITY is Reno. PLAYER1 becomes empty because that
    // club gave nobody.
    EXPECT_EQ(TransactionPressText::ReplaceMediaText("PLAYER1|PLAYER|CITY", letter, first, second, nullptr),
              "\"|Bo Vance|Reno\"");
}

TEST_F(TransactionPressTextTeams, NamesGoInAfterTheTemplatePassesEscaped) {
    Resources::SetRoot(test::AssetsDir());
    BaseProceduralTextEngine engine;
    // The engine gets its catalogue from the test assets, so the real template passes run over the
    // line.
    engine.InitMetadata(std::make_shared<const ProceduralTextMetadata>(
        JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH)));
    // The name carries what the passes look for: a choice in braces, a city token and a synonym
    // mark. Had it gone in before them, {Lee|Kim} would shrink to one name and CITY2 would become
    // Tulsa.
    const auto transaction =
        Logged("kabcdef", "first", {Player("Jo {Lee|Kim} <b>CITY2</b> [syn:great]", Npc::GENDER_FEMALE)}, {});
    // {A|A} gives A whichever branch is drawn, so the expected text is fixed and still shows that
    // the choice pass ran.
    const std::string reaction = TransactionPressText::ReplaceMediaText(
        "PLAYER packs OWN bags for CITY2. {A|A} deal.", transaction, first, second, &engine);
    EXPECT_EQ(reaction,
              "\"Jo {Lee|Kim} &lt;b&gt;CITY2&lt;/b&gt; [syn:great] packs her bags for Tulsa. A deal.\"");
}

} // namespace
} // namespace xb

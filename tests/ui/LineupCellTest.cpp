// The roster row filled for each kind of host: the lineup mark and its text,
// the contract or asking price in roster mode, the injured and legendary
// looks, and the rows of a trade.
#include "model/SportsContract.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "ui/GameFixtures.h"
#include "ui/UiTestSupport.h"
#include "ui/player/LineupCell.h"

#include <QFont>
#include <QQmlProperty>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;

using test::Tr;

// The cell works on an item looked up in the scene, so the scene is declared before it and is
// destroyed after it. The world comes first of all, so it is in place before a cell is built or
// filled.
class LineupCellTest : public ::testing::Test {
protected:
    QString Name() const { return cell.PlayerName->property("text").toString(); }

    test::GameWorld world;
    Scene scene{"Item { LineupCellLayout { objectName: \"Cell\" } }"};
    LineupCell cell{scene.Item("Cell"), nullptr};
};

TEST_F(LineupCellTest, TheLineupMarkAndItsTextFollowTheHostsFlags) {
    // The translation carries an HTML line break where the cell shows a newline, so the expected
    // text is converted first. The checks below also trim it, which leaves the whitespace around
    // it out of the comparison.
    const QString startsNext = Tr("start_next_game").replace("<br/>", "\n");
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = "Okafor";
    batter->preferedPosition = "SS";
    batter->CurrentContract = std::make_shared<SportsContract>(3, 4.25, false, false);
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = "Lindqvist";
    // The dotted line follows isInLineup alone. The text also needs roster mode to be off, and for
    // a batter the free agent flag to be off as well: the third row loses the text through that
    // flag, while the pitcher in the fifth row keeps it.
    const struct {
        std::shared_ptr<BaseballPlayer> player;
        bool isInLineup, isRosterMode, isFreeAgent;
        bool dotted, startsText;
    } cases[] = {
        {batter, true, false, false, true, true},
        {batter, true, true, false, true, false},
        {batter, true, false, true, true, false},
        {batter, false, false, false, false, false},
        {pitcher, true, false, true, true, true},
        {pitcher, true, true, false, true, false},
    };
    // One cell is refilled for all the rows, so each fill must also undo the one before: the
    // fourth row expects the dotted line gone after three rows that showed it.
    for (const auto& c : cases) {
        cell.SetPlayer(c.player, QColor("#1F4E9A"), c.isInLineup, c.isRosterMode, c.isFreeAgent, 0, std::nullopt, false);
        const std::string where = c.player->Name + " lineup " + std::to_string(c.isInLineup) + " roster " +
                                  std::to_string(c.isRosterMode) + " free " + std::to_string(c.isFreeAgent);
        EXPECT_EQ(cell.LineupDottedLine->isVisible(), c.dotted) << where;
        EXPECT_EQ(cell.CellBackground->property("inLineup").toBool(), c.isInLineup) << where;
        EXPECT_EQ(Name().contains(startsNext.trimmed()), c.startsText) << where;
        EXPECT_EQ(Name().startsWith("Okafor (SS)"), c.player == batter) << where;
    }
    // Reads the state left by the last case, so a pitcher has to stay at the end of the table.
    EXPECT_FALSE(cell.Stat1->isVisible()) << "a pitcher row leaves its first column empty";
}

TEST_F(LineupCellTest, RosterModeAddsTheContractOrTheAskingPriceOnASecondLine) {
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = "Brandt";
    batter->preferedPosition = "C";
    batter->CurrentContract = std::make_shared<SportsContract>(2, 7.5, false, false);
    // The years shown come from remainingDuration, which is set here apart from the contract's
    // constructor arguments.
    batter->CurrentContract->remainingDuration = 2;
    cell.SetPlayer(batter, QColor("#1F4E9A"), false, true, false, 0, std::nullopt, false);
    EXPECT_EQ(Name(), "Brandt (C)\n" + Tr("roster_batter_name_formatter", {"7.5", "2 yrs"}));

    batter->CurrentContract.reset();
    // Without a contract and with the free agent flag on, the second line turns from salary and
    // years to the asking price. The expected price is read from the batter, so a change to the
    // price formula does not break this check.
    cell.SetPlayer(batter, QColor("#1F4E9A"), false, true, true, 0, std::nullopt, false);
    EXPECT_EQ(Name(), "Brandt (C)\n" + Tr("roster_asks_for", {std::to_string(batter->GetPlayerPrice())}));

    // One year left and nothing signed after it: the name turns bold.
    batter->CurrentContract = std::make_shared<SportsContract>(1, 2.0, false, false);
    batter->CurrentContract->remainingDuration = 1;
    ASSERT_TRUE(batter->IsContractSoonExpiring());
    // Shows that the two earlier fills left the name lighter than bold, so the bold found after
    // the next fill comes from the expiring contract.
    EXPECT_LT(QQmlProperty::read(cell.PlayerName, "font.weight").toInt(), QFont::Bold);
    cell.SetPlayer(batter, QColor("#1F4E9A"), false, true, false, 0, std::nullopt, false);
    EXPECT_EQ(QQmlProperty::read(cell.PlayerName, "font.weight").toInt(), QFont::Bold);
    // The leading space and the missing s both count: neither "11 yr" nor "1 yrs" would pass.
    EXPECT_TRUE(Name().endsWith(" 1 yr")) << Name().toStdString();
}

TEST_F(LineupCellTest, InjuredAndLegendaryLooksStayOnRefill) {
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = "Ferreira";
    // Days left to sit out switch on the injured look, and a UniqueId that is filled in switches
    // on the legendary one. The two are independent and can show together.
    batter->InjuryDays = 4;
    batter->UniqueId = "legend-ferreira";
    cell.SetPlayer(batter, QColor("#1F4E9A"), true, false, false, 0, std::nullopt, false);
    EXPECT_TRUE(cell.PlayerName->property("injured").toBool());
    EXPECT_TRUE(cell.LevelImage->property("isLegendary").toBool());
    batter->InjuryDays = 0;
    cell.SetPlayer(batter, QColor("#1F4E9A"), false, false, false, 0, std::nullopt, false);
    EXPECT_TRUE(cell.PlayerName->property("injured").toBool()) << "an earlier fill's colour stays";
}

// Stands in for the trade screen and records each player handed back, in order and with repeats,
// so a button that reports twice would show up in the list.
struct TradeDesk : ITradeRowsHost {
    void OnRemovePlayer(const std::shared_ptr<BaseballPlayer>& player) override { removed.push_back(player); }
    std::vector<std::shared_ptr<BaseballPlayer>> removed;
};

TEST_F(LineupCellTest, ATradeRowShowsPositionAndMoneyAndHandsItsPlayerBack) {
    TradeDesk desk;
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = "Achebe";
    batter->preferedPosition = "2B";
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = "Vold";
    pitcher->CurrentContract = std::make_shared<SportsContract>(2, 6.5, false, false);
    // The batter's bracket holds his position and then the money. He was given no contract here,
    // so no number stands before the M. The pitcher's bracket holds the money alone.
    const struct {
        std::shared_ptr<BaseballPlayer> player;
        const char* name;
    } cases[] = {{batter, "Achebe (2B - M)"}, {pitcher, "Vold (6.5M)"}};
    for (const auto& c : cases) {
        cell.SetPlayer(c.player, QColor("#1F4E9A"), false, false, false, 0, std::nullopt, false);
        // Trade mode comes after SetPlayer because it rewrites the name and hides the columns that
        // the fill has just set.
        cell.SetTradeMode(&desk);
        EXPECT_EQ(Name().toStdString(), c.name);
        for (QQuickItem* stat : {cell.Stat1.data(), cell.Stat2.data(), cell.Stat3.data(), cell.Stat4.data()})
            EXPECT_FALSE(stat->isVisible()) << c.name;
        EXPECT_TRUE(cell.ClearButton->isVisible());
        Scene::Click(cell.ClearButton);
    }
    // The same cell served both players and had its trade mode set twice, yet each click reports
    // once and names the player shown at that moment.
    EXPECT_EQ(desk.removed, (std::vector<std::shared_ptr<BaseballPlayer>>{batter, pitcher}));

    // The remove button alone keeps the row's columns.
    Scene other{"Item { LineupCellLayout { objectName: \"Cell\" } }"};
    // A new scene and cell are needed, since trade mode has already hidden the columns of the
    // fixture's cell.
    LineupCell plain(other.Item("Cell"), nullptr);
    plain.SetPlayer(batter, QColor("#1F4E9A"), false, false, false, 0, std::nullopt, false);
    plain.EnableClearButton(&desk);
    EXPECT_TRUE(plain.ClearButton->isVisible());
    EXPECT_TRUE(plain.Stat4->isVisible());
    EXPECT_EQ(plain.PlayerName->property("text").toString(), "Achebe (2B)");
}

} // namespace
} // namespace xb

// The football play-by-play: its packaged templates, the lines it keeps and
// how it writes names, plays and yards into them.

#include "sports/FootballLeagueFixture.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballFieldPersonaEngine.h"
#include "sports/football/FootballGameStrategy.h"
#include "model/JsonConverter.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// One template per list: "<key> TOKEN..." with the list's tokens.
OnFieldData OneTemplateEach() {
    // Every list first gets its own key as its message. A test can then tell from the displayed
    // text which list a line was taken from, and with one template in each list the choice has a
    // single outcome.
    OnFieldData data;
    OnFieldData::ForEachList(data, [](std::string_view key, OnFieldData::Templates& list) {
        PersonaSample sample;
        sample.message = std::string(key);
        list.push_back(sample);
    });
    // Overwrites the front template, so it may only run after the loop above has filled the lists.
    // In the pass text YARDS is also the end of RUSHYARDS, so replacing the short token carelessly
    // would damage the long one.
    const auto set = [](OnFieldData::Templates& list, const std::string& text) { list.front().message = text; };
    set(data.listPassAndRushMessages, "YARDS in the air and RUSHYARDS after, OFFENSE against DEFENSE");
    set(data.listSackMessages, "QUARTERBACK sacked by SACKERS");
    set(data.listFieldGoalMessages, "PLAYER from YARDS:");
    set(data.listFieldGoalSuccessMessages, "good");
    set(data.listFieldGoalFailMessages, "wide");
    set(data.listTouchdownMessages, "Touchdown TEAM");
    set(data.listPuntMessages, "Punt from YARDS");
    return data;
}

FootballGameStrategy Named(const std::string& name) {
    FootballGameStrategy play;
    play.name = name;
    return play;
}

class FootballFieldPersonaTest : public ::testing::Test {
protected:
    FootballFieldPersonaTest() { engine.Init(OneTemplateEach()); }

    // Takes off the newline that ends the displayed text. With no lines kept the engine still
    // returns that newline, so the result is an empty string and pop_back() has something to
    // remove.
    std::string Display() {
        auto text = engine.GetMessageToDisplay();
        EXPECT_EQ(text.back(), '\n');
        text.pop_back();
        return text;
    }

    FootballFieldPersonaEngine engine;
    std::shared_ptr<test::RatedFootballPlayer> quarterback = test::RatedAt(FootballPlayer::POSITION_QUATERBACK, 70, "qb");
    std::shared_ptr<test::RatedFootballPlayer> receiver = test::RatedAt(FootballPlayer::POSITION_WIDE_RECEIVER, 70, "wr");
    FootballGameStrategy offence = Named("Deep Post");
    FootballGameStrategy defence = Named("Cover Two");
};

TEST(FootballFieldPersonaDataTest, EveryPackagedListHoldsFiveTemplatesOrMore) {
    test::UsePackagedFootballData();
    FootballFieldPersonaEngine engine;
    ASSERT_NO_THROW(engine.Init());
    // The same resource is read a second time straight into its data, because the test inspects
    // the lists themselves and the engine is only asked to load them without throwing.
    const auto data = JsonConverter::FromResFile<OnFieldData>(OnFieldData::RESOURCE_PATH);
    int lists = 0;
    OnFieldData::ForEachList(data, [&lists](std::string_view key, const OnFieldData::Templates& list) {
        ++lists;
        EXPECT_GE(list.size(), 5u) << key;
        for (const auto& sample : list) {
            EXPECT_FALSE(sample.message.empty()) << key;
            // The lines are joined by ". ": a template brings no full stop of its own.
            EXPECT_NE(sample.message.back(), '.') << key;
        }
    });
    // The count pins the number of lists that are visited. A list left out of the visit would
    // otherwise escape the checks inside the loop without notice.
    EXPECT_EQ(lists, 20);
    // A completed pass with a run after it has two lengths, so each of its templates must have a
    // place for the second.
    for (const auto& sample : data.listPassAndRushMessages)
        EXPECT_NE(sample.message.find("RUSHYARDS"), std::string::npos) << sample.message;
}

TEST_F(FootballFieldPersonaTest, SevenEventsLeaveTheLastFiveLinesInOrder) {
    const FootballTeam team("Gullhaven", "Comets", "#224466");
    // Seven punts with different lengths show which lines were dropped: only five are kept, so 1
    // and 2 are gone. The touchdown that follows pushes out the 3.
    for (int yards = 1; yards <= 7; ++yards)
        engine.onPunt(yards);
    EXPECT_EQ(Display(), "Punt from 3. Punt from 4. Punt from 5. Punt from 6. Punt from 7");
    engine.onTouchdown(team);
    EXPECT_EQ(Display(), "Punt from 4. Punt from 5. Punt from 6. Punt from 7. Touchdown Gullhaven");
    engine.Clear();
    EXPECT_EQ(Display(), "");
}

TEST_F(FootballFieldPersonaTest, EachNumberAndNameGoesToItsOwnTokenAndStaysAsTyped) {
    // The two lengths differ, 12 in the air and 30 on the ground, so swapped tokens would show in
    // the text.
    engine.onPassAndRush(*quarterback, *receiver, 12, 30, offence, defence);
    EXPECT_EQ(Display(), "12 in the air and 30 after, Deep Post against Cover Two");
    engine.Clear();

    // A play the user named with tokens and markup is shown as typed.
    offence.name = "YARDS <i>RUSHYARDS</i> DEFENSE";
    // The play's name itself contains YARDS, RUSHYARDS and DEFENSE. They must stay as they are, so
    // inserted text may not be searched for tokens again, and its angle brackets come out escaped.
    engine.onPassAndRush(*quarterback, *receiver, 12, 30, offence, defence);
    EXPECT_EQ(Display(), "12 in the air and 30 after, YARDS &lt;i&gt;RUSHYARDS&lt;/i&gt; DEFENSE against Cover Two");
    engine.Clear();

    const auto other = test::RatedAt(FootballPlayer::POSITION_LINEBACKER, 70, "lb");
    quarterback->Name = "Orrin Vale";
    receiver->Name = "Tomas Reyes";
    other->Name = "Juno Park";
    // Several sackers share one line, their names joined by "and" at the place of the single
    // token.
    engine.onSack(*quarterback, {receiver, other});
    EXPECT_EQ(Display(), "Orrin Vale sacked by Tomas Reyes and Juno Park");
    engine.Clear();

    // The kick's template ends in a colon and its outcome follows in the same sentence, so only
    // the next kick begins after a full stop.
    engine.onFieldGoal(*quarterback, true, 41);
    engine.onFieldGoal(*quarterback, false, 52);
    EXPECT_EQ(Display(), "Orrin Vale from 41: good. Orrin Vale from 52: wide");
}

TEST_F(FootballFieldPersonaTest, TheQuarterbacksOwnRunHasItsOwnTemplates) {
    // When the passer and the runner are the same player the line comes from the quarterback's own
    // list. The second call, with another runner, uses the general one.
    engine.onRunningPlay(*quarterback, *quarterback, 5, offence, defence);
    engine.onRunningPlay(*quarterback, *receiver, 5, offence, defence);
    EXPECT_EQ(Display(), "listRunningQbPlaysMessages. listRunningPlaysMessages");
}

TEST_F(FootballFieldPersonaTest, OnlyABigGameMayEarnALineOfPraise) {
    // A score of 70 is the highest that earns no praise, and 71 below is the first that can.
    receiver->lastGameScore = 70;
    for (int pass = 0; pass < 200; ++pass)
        engine.onPassSuccessful(*quarterback, *receiver, 8, offence, defence);
    EXPECT_EQ(Display().find("listSuccessMessages"), std::string::npos);
    receiver->lastGameScore = 71;
    int praised = 0;
    for (int pass = 0; pass < 400; ++pass) {
        // The display is emptied before each pass, so a line of praise is counted once and not
        // again while it would still be among the last five.
        engine.Clear();
        engine.onPassSuccessful(*quarterback, *receiver, 8, offence, defence);
        praised += Display().find("listSuccessMessages") != std::string::npos;
    }
    // Praise is random, so the bounds are wide: between 10 and 80 times in 400 passes, which is
    // 2.5 to 20 percent.
    EXPECT_GT(praised, 10);
    EXPECT_LT(praised, 80);
}

} // namespace
} // namespace xb

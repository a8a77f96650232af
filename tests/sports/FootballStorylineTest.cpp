// The football storyline: its packaged letters, the plot and rival letters of
// a day, the storyline rival's arrival, the rivalry days and the season ends.

#include "model/PlayerProfile.h"
#include "sports/FootballLeagueFixture.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballNeverendingEngine.h"
#include "text/OutsideText.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Writes down the storyline's letters instead of storing them.
class StoryLetters : public BaseballPostmanEngine {
public:
    // The base gets two null pointers, so Init and SendGenericMessage are overridden here to keep
    // the tests away from whatever those pointers would have supplied.
    StoryLetters() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::optional<std::string>& tag, bool) override {
        // The body is unsealed before it is kept, so the tests can compare plain text. A letter
        // without a tag is kept with an empty one, which makes the two cases look alike here.
        letters.push_back({sender, subject, OutsideText::Unseal(message), tag.value_or("")});
    }
    struct Letter {
        std::string sender, subject, body, tag;
    };
    std::vector<Letter> letters;
};

// The subject is built from the id, so id 2 gives "subject 2" and a test can tell from the subject
// which letter went out.
NeverendingPlotMessage Letter(int id, int chapter, int day, const std::string& message, bool reward = false) {
    NeverendingPlotMessage letter;
    letter.id = id;
    letter.chapter = chapter;
    letter.day = day;
    letter.message = message;
    letter.subject = "subject " + std::to_string(id);
    letter.sender = "sender";
    letter.offersReward = reward;
    return letter;
}

class FootballStorylineTest : public ::testing::Test {
protected:
    // The packaged data is set up first because the arrival test reads the packaged free agents.
    // The letters come from the small content built here, which a test hands to its engine. The
    // packaged storyline is read only by the test that builds an engine without content.
    FootballStorylineTest() {
        test::UsePackagedFootballData();
        auto data = std::make_shared<NeverendingData>();
        data->listHiddenPlotMessages = {Letter(1, 1, 3, "Plot for COACH of TEAM", true), Letter(2, 1, 5, "Later")};
        // Rival letter 1 belongs to chapter 0 and day 0, so it must stay out of the two letters
        // expected on day 3, where letter 2 is due.
        data->listRivalMessages = {Letter(1, 0, 0, "RIVAL of TEAM greets COACH"),
                                   Letter(2, 1, 3, "PLAYER leads the TEAM of CITY")};
        data->listMorvathArrivalMessages = {Letter(1, 5, 13, "RIVAL arrives")};
        data->listMorvathFirstYearMessages = {Letter(1, 6, 0, "A year, COACH")};
        content = data;
        user.CoachName = "Ada";
        user.Id = "user";
        rival.CoachName = "Brant";
        rival.Id = "rival";
    }
    std::vector<std::string> Subjects() const {
        std::vector<std::string> subjects;
        for (const auto& letter : letters.letters)
            subjects.push_back(letter.subject);
        return subjects;
    }

    std::shared_ptr<NeverendingData> content;
    FootballTeam user{"Gullhaven", "Comets", "#224466"};
    // The nickname holds both a token word and markup. A filled-in name must not be searched for
    // tokens again, and its markup must come out as text.
    FootballTeam rival{"Marrow Bay", "Hawks PLAYER <b>", "#880000"};
    PlayerProfile profile{"user"};
    StoryLetters letters;
};

TEST_F(FootballStorylineTest, ThePackagedStorylineHasEveryListAndOnlyItsOwnTokens) {
    const FootballNeverendingEngine engine;
    const auto& data = engine.Content();
    ASSERT_GE(data.listHiddenPlotMessages.size(), 7u);
    ASSERT_GE(data.listRivalMessages.size(), 3u);
    ASSERT_EQ(data.listMorvathArrivalMessages.size(), 1u);
    ASSERT_EQ(data.listMorvathFirstYearMessages.size(), 1u);
    ASSERT_GE(data.listMorvathTauntMessages.size(), 5u);
    // Starting from 0 makes the first id at least 1, and the strict comparison also refuses
    // duplicates: 1, 2, 2 fails at the third letter. The order matters because the engine skips
    // any plot id not above the last one sent.
    int lastId = 0;
    for (const auto& letter : data.listHiddenPlotMessages) {
        EXPECT_GT(letter.id, lastId) << "plot ids rise";
        lastId = letter.id;
        EXPECT_GE(letter.chapter, 1);
        EXPECT_LE(letter.chapter, 7);
        EXPECT_GE(letter.day, 0);
        EXPECT_LT(letter.day, 17) << "a football season has 17 days";
        EXPECT_FALSE(letter.sender.empty() || letter.subject.empty() || letter.message.empty());
        // Plot letters also go out when the rival pointer is null, and then there would be no name
        // to put in place of RIVAL.
        EXPECT_EQ(letter.message.find("RIVAL"), std::string::npos) << "plot letters know no rival";
    }
    bool hasLevelZeroTaunt = false;
    for (const auto& taunt : data.listMorvathTauntMessages) {
        hasLevelZeroTaunt = hasLevelZeroTaunt || taunt.level == 0;
        EXPECT_NE(taunt.message.find("RIVAL"), std::string::npos) << taunt.id;
    }
    EXPECT_TRUE(hasLevelZeroTaunt);
    EXPECT_NE(data.listMorvathArrivalMessages.front().sender.find("Morvath"), std::string::npos);
}

// Follows one day through the engine: the plot letter comes first, then the rival's, and the
// profile remembers the plot letter so that a repeat of the same day sends nothing.
TEST_F(FootballStorylineTest, ADaySendsItsPlotAndRivalLettersOnceWithTheNamesAsTyped) {
    FootballNeverendingEngine engine(content);
    auto star = test::GeneratedFootballTeam("Marrow Bay", "star")->GetBestPlayer();
    star->Name = "Juno YARDS";
    // The star is the only player this test gives the rival, so PLAYER in the rival letter has to
    // become his name. His own name ends in a capitalised word that must survive untouched.
    rival.AddNewPlayer(star, false);

    EXPECT_TRUE(engine.OnSeasonDayPassed(profile, user, &rival, 3, false, letters));
    ASSERT_EQ(letters.letters.size(), 2u);
    // TEAM is the user's complete team name in a plot letter, while in the rival letter below it
    // is the rival's nickname alone, with CITY given separately.
    EXPECT_EQ(letters.letters[0].body, "Plot for Ada of " + user.teamCompleteName());
    EXPECT_EQ(letters.letters[0].tag, "The Long Game");
    // Markup typed into a name shows as text.
    EXPECT_EQ(letters.letters[1].body, "Juno YARDS leads the Hawks PLAYER &lt;b&gt; of Marrow Bay");
    // The rival letter is signed with the rival coach's name, not with the "sender" stored in the
    // message.
    EXPECT_EQ(letters.letters[1].sender, "Brant");
    EXPECT_EQ(letters.letters[1].tag, "The Rivalry");
    // Rival letter 2 went out on the same day, yet the mark stands at 1: only plot ids move it.
    EXPECT_EQ(profile.LastSentPlotMessageId, 1);

    // Sent already: ids not above the last sent never go again.
    EXPECT_FALSE(engine.OnSeasonDayPassed(profile, user, &rival, 3, false, letters));
    EXPECT_EQ(letters.letters.size(), 2u);
    // Without a rival only the plot writes, and the chapter stays.
    profile.CurrentChapter = 1;
    // Day 5 of chapter 1 is the day of plot letter 2, whose id is above the stored 1, so it goes
    // out even with a null rival.
    engine.OnSeasonDayPassed(profile, user, nullptr, 5, false, letters);
    EXPECT_EQ(Subjects().back(), "subject 2");
    EXPECT_EQ(profile.CurrentChapter, 1);
}

// Tries the days and chapters around the arrival, then checks what the arrival does to the rival
// club: a new coach name, one legendary star, and the user's money.
TEST_F(FootballStorylineTest, TheStorylineRivalArrivesOnDayThirteenOfChapterFiveOnly) {
    FootballNeverendingEngine engine(content);
    struct Case {
        int chapter;
        int day;
        bool arrives;
    };
    // Day 14 of chapter 5 shows that a missed day 13 is not made up for later. The arriving case
    // stands last, so the final letter belongs to it.
    for (const auto& test : std::vector<Case>{{5, 12, false}, {4, 13, false}, {5, 14, false}, {5, 13, true}}) {
        profile.CurrentChapter = test.chapter;
        rival.CoachName = "Brant";
        // An emptied roster lets the size check below prove that the arrival adds exactly one
        // player.
        rival.ListPlayers.clear();
        rival.SetTeamMoney(50);
        user.SetTeamMoney(120);
        engine.OnSeasonDayPassed(profile, user, &rival, test.day, false, letters);
        const std::string label = "chapter " + std::to_string(test.chapter) + " day " + std::to_string(test.day);
        // Comparing two booleans lets the same line demand the change in the arriving case and its
        // absence in the others.
        EXPECT_EQ(profile.CurrentChapter == FootballNeverendingEngine::MORVATH_CHAPTER, test.arrives) << label;
        EXPECT_EQ(rival.CoachName == FootballNeverendingEngine::MORVATH_NAME, test.arrives) << label;
        if (!test.arrives) continue;
        ASSERT_EQ(rival.ListPlayers.size(), 1u);
        EXPECT_EQ(rival.ListPlayers[0]->Name, FootballNeverendingEngine::MORVATH_STAR_NAME);
        EXPECT_TRUE(rival.ListPlayers[0]->IsLegendary());
        EXPECT_EQ(rival.ListPlayers[0]->Age, 38);
        // The rival club started this case at 50 and now holds the user's 120.
        EXPECT_DOUBLE_EQ(rival.TeamMoney(), 120);
        // The coach must be renamed before the letter is filled in, otherwise this body would read
        // "Brant arrives".
        EXPECT_EQ(letters.letters.back().body, std::string(FootballNeverendingEngine::MORVATH_NAME) + " arrives");
    }
    // The packaged free agents stay as they were: the star was a copy.
    for (const auto& player : FootballDataContainer::Instance()->getExistingPlayers().at("Free Agents"))
        EXPECT_NE(player->Name, FootballNeverendingEngine::MORVATH_STAR_NAME);
}

TEST_F(FootballStorylineTest, SeasonEndsMoveTheChapters) {
    FootballNeverendingEngine engine(content);
    // The last field is the change in the rival's money, not its total. Winning the cup in chapter
    // 1 skips to chapter 3 and adds 10, while chapter 4 needs both awards before it moves to 5. A
    // season end never leaves chapter 5 in these cases; the arrival day does that.
    struct Case {
        int chapter;
        bool hasWonCup;
        std::vector<int> awards;
        int nextChapter;
        double rivalMoney;
    };
    const std::vector<Case> cases = {
        {1, false, {}, 2, 0},
        {1, true, {}, 3, 10},
        {2, true, {}, 3, 0},
        {2, false, {}, 2, 0},
        {3, true, {SportsTeam::AWARD_FOLWEN_AWARD}, 4, 20},
        {4, true, {SportsTeam::AWARD_FOLWEN_AWARD}, 4, 0},
        {4, true, {SportsTeam::AWARD_FOLWEN_AWARD, SportsTeam::AWARD_BREMMIK_AWARD}, 5, 0},
        {5, true, {SportsTeam::AWARD_BREMMIK_AWARD}, 5, 0},
        {6, false, {}, 7, 0},
    };
    for (const auto& test : cases) {
        profile.CurrentChapter = test.chapter;
        user.ListTeamTitles = test.awards;
        rival.SetTeamMoney(100);
        // Both clubs start at 100, so raising the rival to the user's level would show as a change
        // of 0.
        user.SetTeamMoney(100);
        engine.OnSeasonFinished(profile, user, &rival, test.hasWonCup, letters);
        const std::string label = "chapter " + std::to_string(test.chapter);
        EXPECT_EQ(profile.CurrentChapter, test.nextChapter) << label;
        EXPECT_DOUBLE_EQ(rival.TeamMoney() - 100, test.rivalMoney) << label;
    }
    // The last case ended chapter 6, and the first-year letter belongs to that chapter.
    EXPECT_EQ(letters.letters.back().body, "A year, Ada");
    // In the rival's second year his club matches the user's money.
    profile.CurrentChapter = 7;
    user.SetTeamMoney(250);
    // Chapter 7 is the end of the line: the rival's 100 becomes 250 and the chapter stays.
    engine.OnSeasonFinished(profile, user, &rival, false, letters);
    EXPECT_DOUBLE_EQ(rival.TeamMoney(), 250);
    EXPECT_EQ(profile.CurrentChapter, 7);
}

} // namespace
} // namespace xb

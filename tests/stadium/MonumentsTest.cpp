// Monuments: a day of building on the game's clock, their texts, and finding
// and removing them.

#include "StadiumFixture.h"
#include "model/TimeUtils.h"
#include "sports/baseball/BaseballBatter.h"
#include "stadium/Souvenir.h"
#include "stadium/StadiumGuest.h"
#include "support/KeyStrings.h"
#include "text/BaseProceduralTextEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Section = StadiumSouvenir::SouvenirSection;
using MonumentType = StadiumSouvenir::SouvenirMonumentType;
using Type = Souvenir::SouvenirType;

// 2026-05-04 10:00 UTC.
constexpr double TEN_O_CLOCK = 1777888800000.0;
// In milliseconds, the unit of the test clock and of EndBuilding.
constexpr double MINUTE = 60000.0;

// Replaces the game's clock with the `now` field, so a test moves time by assigning to it. The
// catalogue gets a single statue text, which makes the description of a built monument
// predictable.
class Monuments : public test::StadiumSlotTest {
protected:
    Monuments() {
        TimeUtils::SetClock([this] { return now; });
        SouvenirTextMetadata statue;
        statue.Type = MonumentType::Statue;
        statue.Descriptions = {"NAME stands at SECTION"};
        catalogue->ListSouvenirTextMetadatas = {statue};
    }
    // The clock lambda captures this fixture, so it must be uninstalled before the fixture dies; a
    // later clock read would otherwise use a destroyed object.
    ~Monuments() override { TimeUtils::SetClock(nullptr); }

    // Builds through the engine, so the monument is dated by the test clock and stored. Type and
    // section vary; the honoured person and the year stay the same.
    StadiumSouvenir& Build(Type type = Type::HOF, Section section = Section::LeftField) {
        return engine.BuildSouvenir(strings, textEngine, Souvenir(type, "p1", 3), section,
                                    MonumentType::Statue, "p1", "Ray Ortega", nullptr);
    }

    // Generates a text straight from local metadata, bypassing the engine and the catalogue. The
    // three sentence lists hold one entry each, so whichever title sentences are added are known
    // in advance; a null player means no titles and no nickname.
    std::string Describe(const std::string& description, Type type, const SportsPlayer* player = nullptr,
                         Section section = Section::LeftField) {
        SouvenirTextMetadata texts;
        texts.Descriptions = {description};
        texts.ListAllStarSections = {"An all-star AS times."};
        texts.ListMvpSections = {"A league MVP."};
        texts.ListPlayerAndDefenderYearSections = {"POSITIONYEAR and DEFENDER awards."};
        return texts.GenerateDescription(strings, textEngine, Souvenir(type, "p1", 1), "Ray Ortega", section,
                                         player);
    }

    double now = TEN_O_CLOCK;
    test::KeyStrings strings;
    BaseProceduralTextEngine textEngine;
};

TEST_F(Monuments, AMonumentBuiltAtTenIsBuildingAtOneMinuteToTenTheNextDayAndDoneAtTen) {
    const std::string id = Build().Id;
    EXPECT_EQ(engine.GetSouvenirById(id)->Description, "Ray Ortega stands at LeftField");
    // Building takes exactly DAY_MS and the end is exclusive: at 24 hours less one minute the
    // monument is still in progress, at 24 hours it is finished and nothing is being built.
    now = TEN_O_CLOCK + TimeUtils::DAY_MS - MINUTE;
    EXPECT_TRUE(engine.GetSouvenirById(id)->IsBuilding());
    EXPECT_EQ(engine.GetCurrentlyBuildingSouvenir()->Id, id);
    now = TEN_O_CLOCK + TimeUtils::DAY_MS;
    EXPECT_FALSE(engine.GetSouvenirById(id)->IsBuilding());
    EXPECT_EQ(engine.GetCurrentlyBuildingSouvenir(), nullptr);

    // The end is an instant of the slot, read back unchanged.
    SwitchTo(test::SLOT_A);
    // After the slot is loaded again the same end must come back, so it has to be saved as an
    // absolute time and not as a remaining duration.
    EXPECT_EQ(engine.GetSouvenirById(id)->EndBuilding, TEN_O_CLOCK + TimeUtils::DAY_MS);
}

TEST_F(Monuments, TheTwentyFifthMonumentEarnsTheAchievement) {
    for (int i = 0; i < 24; ++i)
        Build();
    // Checked at 24 as well as at 25, so a threshold that is off by one in either direction fails.
    EXPECT_FALSE(engine.HasMonumentsAchievement());
    Build();
    EXPECT_TRUE(engine.HasMonumentsAchievement());
}

TEST_F(Monuments, SectionsKeepStoredOrderAndADeletionRemovesOnlyThatMonument) {
    const std::string first = Build(Type::HOF, Section::CenterField).Id;
    Build(Type::HOF, Section::Outdoor);
    // A different honour in the same section as the first: the section lookup must return both,
    // whatever their type.
    const std::string third = Build(Type::MVP, Section::CenterField).Id;
    auto center = engine.GetListSouvenirsBySection(Section::CenterField);
    ASSERT_EQ(center.size(), 2u);
    EXPECT_EQ(center[0]->Id, first);
    EXPECT_EQ(center[1]->Id, third);
    engine.DeleteSouvenir(first);
    EXPECT_EQ(engine.GetSouvenirById(first), nullptr);
    // One of the two centre field monuments is left here and two in total, which shows the outdoor
    // one was untouched.
    EXPECT_EQ(engine.GetListSouvenirsBySection(Section::CenterField).size(), 1u);
    EXPECT_EQ(engine.StadiumContainer->GetListSouvenirs().size(), 2u);
}

// Text from <p> onward is dropped and the sentence closed with a full stop. POSITION becomes
// "coach" for a COTY; a cup has no position, so the text is cut at that token, leaving "the." at
// the end. Braces pick one of their alternatives at random, and ALL_STAR vanishes when no player
// is given.
TEST_F(Monuments, DescriptionsAreCutAndCompletedForTheHonour) {
    struct Case {
        const char* description;
        Type type;
        const char* expected;
    };
    for (const Case& c : {
             Case{"A cup won at SECTION<p>, for ever.", Type::CUP, "A cup won at LeftField."},
             Case{"NAME, the best POSITION of all<p>.", Type::COTY, "Ray Ortega, the best coach of all."},
             Case{"NAME at SECTION, the POSITION we loved.", Type::CUP, "Ray Ortega at LeftField, the."},
             Case{"NAME {rests|stands} here.ALL_STAR", Type::HOF, nullptr},
         }) {
        const std::string text = Describe(c.description, c.type);
        // A null expectation marks the row with the random choice, where either alternative is
        // right.
        if (c.expected)
            EXPECT_EQ(text, c.expected) << c.description;
        else
            EXPECT_TRUE(text == "Ray Ortega rests here." || text == "Ray Ortega stands here.") << text;
    }
}

TEST_F(Monuments, APlayersTitlesAddTheirSentences) {
    BaseballBatter batter;
    batter.Nickname = "the Rocket";
    // The nickname joins the name with "aka". This batter has no titles yet, so ALL_STAR leaves no
    // trace in the text.
    EXPECT_EQ(Describe("NAME is here.ALL_STAR", Type::HOF, &batter), "Ray Ortega aka the Rocket is here.");
    batter.Nickname.clear();
    // Titles repeat once per award and the sentences count them: two all-star entries give "2
    // times", one position and two defender awards give "1 and 2". With no MVP title, the MVP
    // sentence stays out.
    batter.ListTitles = {BaseballBatter::BATTER_TITLE_ALL_STAR, BaseballBatter::BATTER_TITLE_ALL_STAR,
                         BaseballBatter::BATTER_TITLE_POSITION_YEAR,
                         BaseballBatter::BATTER_TITLE_DEFENDER_YEAR,
                         BaseballBatter::BATTER_TITLE_DEFENDER_YEAR};
    EXPECT_EQ(Describe("NAME is here.ALL_STAR", Type::HOF, &batter),
              "Ray Ortega is here. An all-star 2 times. 1 and 2 awards.");
}

// These names go into texts as they are: the SECTION token above prints "LeftField" without a
// space.
TEST(MonumentSections, TheSectionTokenReadsTheEnumerationName) {
    EXPECT_EQ(StadiumSouvenir::GetSectionName(StadiumSouvenir::SouvenirSection::MainEntrance),
              "MainEntrance");
    EXPECT_EQ(StadiumSouvenir::GetSectionName(StadiumSouvenir::SouvenirSection::RightField), "RightField");
    EXPECT_EQ(StadiumFood::GetIngredientName(StadiumFood::FoodIngredient::Marshmallow), "Marshmallow");
}

} // namespace
} // namespace xb

namespace xb {
namespace {

// BonusValue is a float. Widened to double, 0.08f is about 0.0799999982, so printing it with
// double precision would show stray digits; the shortest text that reads back as the same float is
// "0.08". Whole values carry no decimal point.
TEST(StadiumGuestText, TheBonusIsItsShortestRoundTripText) {
    StadiumGuest guest;
    guest.Bio = "Adds BONUS.";
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {3000.0f, "3000"}, {0.08f, "0.08"}, {0.15f, "0.15"}, {0.3f, "0.3"}}) {
        guest.BonusValue = value;
        EXPECT_EQ(guest.GetBioWithBonus(), "Adds " + text + ".");
    }
}

} // namespace
} // namespace xb

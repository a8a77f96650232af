/*
 * Checks the texts the scouting engine writes for scouts and minor coaches, and the scouts it
 * creates from a continent. The fixture gives each tuning list a single entry, which turns random
 * texts into fixed ones that can be compared word for word. The lists must be filled before
 * UseTuning is called. Names then go into the bio after the catalogue tokens, escaped, and are not
 * read as tokens themselves.
 */
#include "ScoutingFixture.h"
#include "model/MinorCoach.h"

namespace xb::test {
namespace {

class ScoutBiosTest : public ScoutingTest {
protected:
    // One entry per list: every token has one possible text.
    ScoutBiosTest() {
        tuning.ListJobs = {"a ferry pilot"};
        tuning.ListTeamSizes = {"three-person"};
        tuning.ListCompanies = {"a cannery"};
        tuning.ListFirstNewspapers = {"Harbor"};
        tuning.ListSecondNewspapers = {"Ledger"};
        tuning.ListFirstBooks = {"notes on"};
        tuning.ListSecondBooks = {"the changeup"};
        tuning.ListFirstFakeTeams = {"Riverbend"};
        tuning.ListSecondFakeTeams = {"Mudcats"};
        tuning.ListEpithets = {"Old-school grinder"};
        tuning.ListNicknames = {"Radar"};
        UseTuning();
        scout.Name = "Amsel";
        scout.FirstName = "Ines";
        scout.Gender = Scout::GENDER_FEMALE;
        scout.Age = 44;
        scout.OriginCity = "Porto";
    }
    Scout scout;
};

struct BioCase {
    const char* bio;
    const char* expected;
};

TEST_F(ScoutBiosTest, EveryTokenOfAScoutsBioIsFilledInItsOrder) {
    // The passed nickname Scoop is used and not Radar from the tuning. Some values are shaped to
    // fit: the newspaper gets an article, the book a capital, and the epithet an article and a
    // small first letter, so "Old-school grinder" becomes "an old-school grinder".
    const std::vector<BioCase> cases = {
        {"FNAME \"NICKNAME\" NAME, AGE, of OCITY", "Ines \"Scoop\" Amsel, 44, of Porto"},
        {"HEA was JOB at COMPANY with a TEAMSIZE crew.",
         "she was a ferry pilot at a cannery with a three-person crew."},
        {"UHEA read NEWSPAPER and wrote <i>BOOK</i>.",
         "She read The Harbor Ledger and wrote <i>Notes on the changeup</i>."},
        {"NAME caught for FAKETEAM; HEA is EPITHET.",
         "Amsel caught for the Riverbend Mudcats; she is an old-school grinder."},
        {"Everyone knows OWN name.", "Everyone knows her name."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.GenerateScoutBio(scout, c.bio, "Scoop"), c.expected) << c.bio;
}

TEST_F(ScoutBiosTest, NamesGoInAsTheyAreNeverReadAsTokens) {
    // With no first name, FNAME falls back to the last name. That name contains HEA, which must
    // stay as it is while the HEA of the bio turns into "she".
    scout.FirstName = "";
    scout.Name = "HEA & <b>Co</b>";
    EXPECT_EQ(engine.GenerateScoutBio(scout, "FNAME says HEA is here.", "NAME"),
              "HEA &amp; &lt;b&gt;Co&lt;/b&gt; says she is here.");
}

TEST_F(ScoutBiosTest, ACoachsBioGetsTheCatalogueTokensThenHisNames) {
    MinorCoach coach;
    coach.FirstName = "Tomas";
    coach.Name = "Ferro";
    coach.Gender = MinorCoach::GENDER_MALE;
    // No nickname is passed for a coach, so NICKNAME is filled from the tuning list.
    EXPECT_EQ(engine.GenerateCoachBio(coach, "\"NICKNAME\" FNAME NAME, JOB, HEA reads BOOK."),
              "\"Radar\" Tomas Ferro, a ferry pilot, he reads Notes on the changeup.");
}

TEST_F(ScoutBiosTest, ANewScoutGetsANicknameAFirstNameABioAndAPortrait) {
    Continent continent;
    continent.Id = 3;
    continent.ListNames = {"Tane"};
    continent.ListCities = {"Napier"};
    // Gender, age and portrait can differ from scout to scout, so one sample would say little
    // about their ranges.
    for (int i = 0; i < 60; ++i) {
        const auto created = engine.GenerateNewScout(continent);
        EXPECT_EQ(created->Name, "Tane");
        EXPECT_EQ(created->OriginCity, "Napier");
        EXPECT_EQ(created->CurrentContinentId, 3);
        EXPECT_EQ(created->OriginContinent, 3);
        EXPECT_EQ(created->Level, 1);
        EXPECT_GE(created->Age, 32);
        EXPECT_LE(created->Age, 52);
        EXPECT_EQ(created->Nickname, "Radar");
        EXPECT_FALSE(created->FirstName.empty());
        EXPECT_FALSE(created->Bio.empty());
        // Searching for NAME also catches a leftover FNAME or NICKNAME, since both contain it.
        EXPECT_EQ(created->Bio.find("NAME"), std::string::npos) << created->Bio;
        const bool isFemale = created->Gender == Scout::GENDER_FEMALE;
        const std::string prefix = std::string("npc_portrait_") + (isFemale ? "female_" : "male_");
        // Stops the test on a wrong prefix, because the number below is cut out by the prefix's
        // length.
        ASSERT_EQ(created->Avatar.rfind(prefix, 0), 0u) << created->Avatar;
        const int number = std::stoi(created->Avatar.substr(prefix.size()));
        // stoi stops at the first character that is no digit and accepts leading zeros. Building
        // the name again from the number rules out both "07" and a trailing suffix.
        EXPECT_EQ(created->Avatar, prefix + std::to_string(number));
        EXPECT_GE(number, 1);
        // The upper limit depends on gender: female portraits go up to 12 and male ones up to 10.
        EXPECT_LE(number, isFemale ? 12 : 10);
    }
}

} // namespace
} // namespace xb::test

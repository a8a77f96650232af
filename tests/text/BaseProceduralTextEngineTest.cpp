/*
 * Pins down how template text becomes finished text: tokens are swapped for words, {a|b} groups
 * and [syn:word] marks are drawn, gender and sport words are filled in, and names from outside
 * stay as typed. The fixture gives the engine one word per list, so token results are exact. Where
 * a real draw remains, tests collect many results in a set and compare it with the expected
 * outcomes. The fixture seeds RandomExtension, so the draws repeat from run to run.
 */
#include "text/BaseProceduralTextEngine.h"

#include "model/RandomExtension.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace xb {
namespace {

ProceduralTextSample Words(std::vector<std::string> words) {
    ProceduralTextSample sample;
    sample.ListWords = std::move(words);
    return sample;
}

// One word per list, so every draw is known.
std::shared_ptr<ProceduralTextMetadata> SingleWordLists() {
    auto m = std::make_shared<ProceduralTextMetadata>();
    m->ListUniversities = Words({"Pellam College"});
    m->ListSportsTeamNames = Words({"Harbor Gulls"});
    m->ListFirstNames = Words({"Robin"});
    m->ListFirstNamesMale = Words({"Hugo"});
    m->ListFirstNamesFemale = Words({"Iris"});
    m->ListLastNames = Words({"Garrow"});
    m->ListSimpleMovies = Words({"northbound"});
    m->ListComplexMovies = Words({"return of the"});
    m->ListComplexMovies.Type = ProceduralTextSample::TWO_WORDS;
    m->ListComplexMovies.ListSecondWords = {"Owl"};
    m->ListItemEpithets = Words({"lucky"});
    m->ListItemSuffixes = Words({"of the Last Out"});
    m->ListBooks = Words({"salt roads"});
    m->ListBands = Words({"Paper Satellites"});
    m->ListRestaurants = Words({"The Blue Fig"});
    m->ListCities = Words({"Omaha"});
    m->ListGreetings = Words({"Howdy"});
    m->ListNewspapers = Words({"The Prairie Bugle"});
    m->ListCompanies = Words({"Tidewell Foods"});
    m->ListHotels = Words({"The Windermoor"});
    m->ListCountries = Words({"Peru"});
    m->ListPlacesToVisit = Words({"observatory"});
    m->ListFashionBrands = Words({"Halvard"});
    m->ListJobs = Words({"beekeeper"});
    m->ListPlotActivities = {"learning the cello"};
    ProceduralTextSynonym great;
    great.Token = "great";
    great.ListSynonyms = {"superb", "terrific"};
    m->ListSynonyms = {great};
    m->ListPlotNpcGoals = {"FNAME wants a bakery in PLACE"};
    // NEMESIS also sits inside FNEMESIS and NEMESIS_REL, so the longer tokens must not be broken
    // up by the shorter one. OWN belongs to the nemesis here, not to the main character.
    m->ListPlotNemesisGoals = {"FNEMESIS NEMESIS, OWN NEMESIS_REL, wants it more"};
    m->ListPlotNpcRelationship = {"cousin"};
    m->ListPlotPlaces = {"RCITY"};
    m->ListPlotGoalTransitions = {"but"};
    m->ListPlotTimePeriods = {"Last spring"};
    return m;
}

// Has no base class, yet ReplaceGenderTexts takes it, so a type qualifies by its getters alone.
// Gender 0 gives the female words, any other value the male ones.
struct Person {
    int Gender;
    std::string GetGenderArticle() const { return Gender == 0 ? "she" : "he"; }
    std::string GetGenderOwning() const { return Gender == 0 ? "her" : "his"; }
    std::string GetGenderQualifier() const { return Gender == 0 ? "her" : "him"; }
};

class ProceduralTextEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandomExtension::Seed(42);
        engine.InitMetadata(SingleWordLists());
    }
    BaseProceduralTextEngine engine;
};

TEST_F(ProceduralTextEngineTest, NamesPassReplacesEveryToken) {
    // Some tokens contain others, so the order of replacement shows in these rows. If MOVIE went
    // first, MOVIEC would end as "NorthboundC" instead of "Return of the Owl".
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"ACTIVITY", "learning the cello"},
        {"UNIVERSITY", "Pellam College"},
        {"MOVIEC / MOVIE / BOOK", "Return of the Owl / Northbound / Salt roads"},
        {"EPITHET bat ISUFFIX", "lucky bat of the Last Out"},
        {"RFNAME RFFNAME RFMNAME RNAME", "Robin Iris Hugo Garrow"},
        {"RTEAM, BAND, RESTAURANT, RCITY", "Harbor Gulls, Paper Satellites, The Blue Fig, Omaha"},
        {"GREETINGS from NEWSPAPER", "Howdy from The Prairie Bugle"},
        {"COMPANY, HOTEL, COUNTRY, JOB, FASHION", "Tidewell Foods, The Windermoor, Peru, beekeeper, Halvard"},
        {"a trip to VISITPLACE", "a trip to an observatory"},
        {"RNAME and RNAME", "Garrow and Garrow"},
        {"no tokens here", "no tokens here"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.ReplaceProceduralNames(c.text), c.expected) << c.text;
}

TEST_F(ProceduralTextEngineTest, WithoutWordListsNamesStayButOtherPassesRun) {
    // InitMetadata is not called, so RNAME has no list and stays. The other marks still resolve:
    // SPORTS falls back to baseball, and a word without synonyms or a group of one just loses its
    // brackets.
    BaseProceduralTextEngine bare;
    EXPECT_EQ(bare.ReplaceAllProceduralText("RNAME plays SPORTS [syn:Great] {x}"),
              "RNAME plays baseball Great x");
}

TEST_F(ProceduralTextEngineTest, RandomNumbersStayInTheirRanges) {
    const struct {
        std::string token;
        int max;
    } cases[] = {{"RN100", 101}, {"RN10", 11}, {"RN50", 51}};
    for (const auto& c : cases) {
        // Sorted, so the first and last elements are the smallest and largest draw. RN100 starts
        // with RN10: if that were replaced first, a draw of 11 would leave "110", above the limit
        // of 101.
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i)
            seen.insert(std::stoi(engine.ReplaceProceduralNames(c.token)));
        EXPECT_GE(*seen.begin(), 1) << c.token;
        EXPECT_LE(*seen.rbegin(), c.max) << c.token;
        EXPECT_GT(seen.size(), 5u) << c.token;
    }
}

TEST_F(ProceduralTextEngineTest, PlaceArticleFollowsTheFirstLetter) {
    // The letter decides, not the sound, and capitals count too: Ukulele gets "an". An empty place
    // still gets "a" and the blank after it.
    const struct {
        std::string place;
        std::string expected;
    } cases[] = {{"aquarium", "an aquarium"},
                 {"Ukulele shop", "an Ukulele shop"},
                 {"jazz club", "a jazz club"},
                 {"", "a "}};
    for (const auto& c : cases) {
        auto m = SingleWordLists();
        m->ListPlacesToVisit = Words({c.place});
        engine.InitMetadata(m);
        EXPECT_EQ(engine.ReplaceProceduralNames("VISITPLACE"), c.expected);
    }
}

TEST_F(ProceduralTextEngineTest, IdenticalGroupsTakeTheSameChoice) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(engine.ReplaceAlternativeTexts("{a|b} x {a|b}", '|'));
    // Groups with the same text share one draw. Drawn separately, "a x b" would turn up in the
    // set.
    EXPECT_EQ(seen, (std::set<std::string>{"a x a", "b x b"}));
}

TEST_F(ProceduralTextEngineTest, AlternativeGroupsAndWhatIsNotOne) {
    // The characters decide whether braces form a group: '!', '.' or 'ë' leave the text as
    // written, while an apostrophe, hyphen, ampersand, comma or blank is accepted. An alternative
    // may be empty. With nesting, the inner group is drawn and the outer braces stay.
    const struct {
        std::string text;
        std::set<std::string> outcomes;
    } cases[] = {
        {"Go {Bears|Gulls}!", {"Go Bears!", "Go Gulls!"}},
        {"{won|}", {"won", ""}},
        {"{Wow!|Nice}", {"{Wow!|Nice}"}},
        {"{one.two|three}", {"{one.two|three}"}},
        {"{Zoë|Ann}", {"{Zoë|Ann}"}},
        {"{a {b|c}}", {"{a b}", "{a c}"}},
        {"{it's|rock-n-roll & more, ok}", {"it's", "rock-n-roll & more, ok"}},
        {"unclosed {a|b", {"unclosed {a|b"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 100; ++i)
            seen.insert(engine.ReplaceAlternativeTexts(c.text, '|'));
        EXPECT_EQ(seen, c.outcomes) << c.text;
    }
}

TEST_F(ProceduralTextEngineTest, SynonymsKeepTheCaseOfTheirFirstLetter) {
    // The word itself stays a possible result, so two synonyms give three outcomes. An unknown
    // word loses just the mark, whereas SYN in capitals or a hyphen in the word keeps the mark
    // from being recognised.
    const struct {
        std::string text;
        std::set<std::string> outcomes;
    } cases[] = {
        {"a [syn:great] day", {"a superb day", "a terrific day", "a great day"}},
        {"[syn:Great] day", {"Superb day", "Terrific day", "Great day"}},
        {"[syn:unknown] word", {"unknown word"}},
        {"[SYN:great] and [syn:gr-eat]", {"[SYN:great] and [syn:gr-eat]"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 100; ++i)
            seen.insert(engine.ReplaceSynonyms(c.text));
        EXPECT_EQ(seen, c.outcomes) << c.text;
    }
}

TEST_F(ProceduralTextEngineTest, GenderWordsOfThePerson) {
    // UHEA contains HEA, so it must not be hit by the shorter token first, which would leave
    // "Ushe".
    const std::string text = "UHEA tipped OWN cap; the crowd loved HER and HEA knew it.";
    EXPECT_EQ(engine.ReplaceGenderTexts(text, Person{0}),
              "She tipped her cap; the crowd loved her and she knew it.");
    EXPECT_EQ(engine.ReplaceGenderTexts(text, Person{1}),
              "He tipped his cap; the crowd loved him and he knew it.");
}

TEST_F(ProceduralTextEngineTest, SportWordFollowsTheGameType) {
    const struct {
        int type;
        std::string word;
    } cases[] = {{0, "baseball"}, {1, "basketball"}, {2, "football"},
                 {3, "hockey"},   {4, "football"},   {5, "racing"}};
    for (const auto& c : cases) {
        // The lambda refers to this pass's c and is valid until the pass ends. The next pass sets
        // a new source before it uses the engine.
        engine.SetGameTypeSource([&] { return c.type; });
        EXPECT_EQ(engine.ReplaceAllProceduralText("I love SPORTS"), "I love " + c.word);
    }
}

TEST_F(ProceduralTextEngineTest, PlayerLinkShowsTheNameAndKeepsOurMarkup) {
    const std::string link = engine.MakePlayerLink("p7", "Garrow", true);
    EXPECT_EQ(engine.ReplaceAllProceduralText(link), "<b><link=player/p7>Garrow</link></b>");
    EXPECT_EQ(
        engine.ReplaceAllProceduralText(engine.MakePlayerLink("p7", "Garrow", false) + "<br/><i>wow</i>"),
        "<link=player/p7>Garrow</link><br/><i>wow</i>");
}

TEST_F(ProceduralTextEngineTest, OutsideNamesSurviveEveryPassEscaped) {
    const std::string typed = "RNAME <i>HEATHER</i> {a|b} [syn:great] SPORTS & OWN";
    std::string text = "UHEA saw PLAYER<br/>[syn:nope]";
    // The name goes in before the gender and word passes, so it has to withstand both.
    // Unprotected, HEATHER would lose its HEA to "she". The [syn:nope] outside the name shows that
    // the passes do run.
    text = BaseProceduralTextEngine::ReplaceEvery(text, "PLAYER", engine.MakePlayerLink("id", typed, true));
    text = engine.ReplaceGenderTexts(text, Person{0});
    EXPECT_EQ(engine.ReplaceAllProceduralText(text),
              "She saw <b><link=player/id>RNAME &lt;i&gt;HEATHER&lt;/i&gt; {a|b} [syn:great] SPORTS &amp; "
              "OWN</link></b>"
              "<br/>nope");
}

TEST_F(ProceduralTextEngineTest, SealedNameStillCountsAsOneAlternative) {
    // The sealed form has to pass as group content, or the braces would stay in the result.
    const std::string text = "{" + OutsideText::Seal("Gulls") + "|they} won";
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(engine.ReplaceAllProceduralText(text));
    EXPECT_EQ(seen, (std::set<std::string>{"Gulls won", "they won"}));
}

TEST_F(ProceduralTextEngineTest, PlotNamesTheCharacterAndANemesis) {
    RandomExtension::Seed(1);
    std::set<std::string> seen;
    // Enough draws for both nemesis genders to appear. The gender ties the words together: Iris
    // goes with "her", Hugo with "his".
    for (int i = 0; i < 50; ++i)
        seen.insert(engine.GeneratePlot("Yardley <3", "Ada"));
    EXPECT_EQ(seen,
              (std::set<std::string>{
                  "Last spring, Ada wants a bakery in Omaha but Iris Garrow, her cousin, wants it more",
                  "Last spring, Ada wants a bakery in Omaha but Hugo Garrow, his cousin, wants it more"}));
    // An empty second name falls back to the first, which is escaped. The 29 characters end at
    // "wa", before the nemesis, whose name varies.
    EXPECT_EQ(engine.GeneratePlot("Yardley <3", "").substr(0, 29), "Last spring, Yardley &lt;3 wa");
}

} // namespace
} // namespace xb

// Loads the shipped magazine and checks it as the issues will use it: every
// issue the news calendar publishes, templates of every kind with only the
// tokens their kind fills, and every template written out with a full league.

#include "text/ContentChecks.h"
#include "text/MagazineFixture.h"
#include "text/OutsideText.h"
#include "text/QuilloData.h"

#include <gtest/gtest.h>
#include <regex>

namespace xb::test {
namespace {
using Type = QuilloMagazineSample::ArticleType;

// The tokens each kind replaces, in its order, and whether it puts in the
// gender words of its subject.
TokenRules RulesOf(Type type) {
    // TEAM2 stands before TEAM and FNAME before NAME in these lists because the longer token
    // contains the shorter one. Replacing TEAM first as plain text would turn "TEAM2" into a club
    // name followed by a stray 2.
    const std::vector<std::string> playerAndTeam = {"PLAYER", "TEAM"};
    switch (type) {
    case Type::RecentGameScore:
    case Type::MvpRace:
    case Type::AllStar:
    case Type::MvpInterview:
    case Type::RookieOfYearPrediction:
        return {playerAndTeam, true};
    case Type::RecentPitcherGameScore:
        return {{"TEAM2", "PLAYER", "TEAM"}, true};
    case Type::Draft:
        return {{"UNIVERSITY", "PLAYER"}, true};
    case Type::MinorTeam:
        return {{"COACH", "TEAM", "RECORD", "PLAYER"}};
    case Type::InternationalScout:
        return {{"SCOUT", "OCITY", "CONTINENT", "TEAM"}, true};
    case Type::Training:
        return {{"PLAYER"}, true};
    case Type::Trade:
        return {{"TEAM2", "TEAM"}};
    case Type::BigWin:
        return {{"SCORE", "TEAM2", "TEAM"}};
    case Type::FrontOfficeInterview:
        return {{"ASSISTANT", "COACH", "TEAM"}, true};
    case Type::CupPrediction:
    case Type::TeamToWatch:
        return {{"TEAM"}};
    case Type::StadiumChef:
        return {{"CHEF", "FOOD", "PARK", "TEAM"}, true};
    case Type::MirelWedding:
        return {{"PARTNER", "PLAYER", "TEAM"}, true};
    case Type::Expedition:
        return {{"FNAME", "NAME", "CITY", "TEAM"}, true};
    case Type::TouristSpecialty:
        return {{"FOOD", "PARK", "TEAM"}};
    case Type::XbDevelopers:
        // No token is filled for this kind, so a word such as TEAM in its template is printed as
        // it stands. MagazineFillTest expects "Thanks, TEAM." back unchanged.
        return {};
    case Type::StadiumTouristGuest:
        return {{"FNAME", "NAME", "PARK", "TEAM"}};
    }
    // Reached when the value matches none of the cases. Such a kind gets empty rules, the same as
    // XbDevelopers.
    return {};
}

// The gender words are not capitalised by the engine: a sentence starts with
// the upper-case article, and that one starts nothing else.
void CheckGenderCase(const std::string& where, const std::string& text) {
    // Matches a lower-case gender token at the start of the text or after a full stop, exclamation
    // mark or question mark and one space. "He won. OWN bat" is caught, while "UHEA won" is not,
    // since its first letter is U.
    static const std::regex lowerAtStart(R"((^|[.!?] )(HEA|OWN|HER)\b)");
    // Matches UHEA after a small letter, comma or semicolon and a space, so "and UHEA" is caught
    // and "won. UHEA" passes. After another token, as in "PLAYER UHEA", nothing is reported,
    // because the character before the space is a capital.
    static const std::regex upperInside(R"([a-z,;] UHEA\b)");
    EXPECT_FALSE(std::regex_search(text, lowerAtStart))
        << where << ": a sentence starts lower-case in: " << text;
    EXPECT_FALSE(std::regex_search(text, upperInside))
        << where << ": a capital inside a sentence in: " << text;
}

class MagazineContentTest : public TextContentTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one in the base class, and gtest calls just the most
        // derived one, so the base setup has to be called by name.
        TextContentTest::SetUpTestSuite();
        magazine = JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH).QuilloMagazineData;
    }
    // Static because SetUpTestSuite fills it before the first test object exists. The tests of
    // this suite share the one copy, so they must leave it unchanged.
    static inline QuilloMagazineData magazine;
};

TEST_F(MagazineContentTest, EveryIssueOfTheSeasonHasTitlesAndKinds) {
    for (int issue = 1; issue <= 4; ++issue) {
        const auto data = magazine.GetIssueDataByIssueNumber(issue);
        // ASSERT rather than EXPECT, since the optional is dereferenced right below.
        ASSERT_TRUE(data.has_value()) << issue;
        // The issue title is also the subject of its letter, shown as written.
        CheckList("issue " + std::to_string(issue) + " titles", data->ListTitles, {{}, false, true},
                  RARE_VARIANTS);
        // More kinds than an issue prints, so a refused one can be replaced.
        EXPECT_GT(data->ListAllowedTypes.size(), 4u) << issue;
    }
    CheckList("ListPostmanTexts", magazine.ListPostmanTexts, {});
}

TEST_F(MagazineContentTest, EveryKindHasTemplatesWithTheTokensItFills) {
    // Indexing with operator[] inserts a missing kind as 0. A kind without templates is therefore
    // still compared with the minimum in the loop at the end instead of being passed over.
    std::map<Type, std::size_t> counts;
    for (const auto& sample : magazine.ListMagazineSamples) {
        ++counts[sample.Type];
        const std::string where = "kind " + std::to_string(static_cast<int>(sample.Type));
        EXPECT_FALSE(sample.Title.empty() || sample.Text.empty()) << where;
        CheckTemplate(where + " title", sample.Title, RulesOf(sample.Type));
        CheckTemplate(where, sample.Text, RulesOf(sample.Type));
        CheckGenderCase(where, sample.Text);
    }
    // Walks the enum by number, which relies on the kinds running from 0 without gaps up to
    // ARTICLE_TYPE_COUNT.
    for (int kind = 0; kind < QuilloMagazineSample::ARTICLE_TYPE_COUNT; ++kind)
        EXPECT_GE(counts[static_cast<Type>(kind)], RARE_VARIANTS) << "kind " << kind;
    // The first kind stands in for every refused try.
    EXPECT_GE(counts[Type::RecentGameScore], MIN_VARIANTS);
}

class ShippedMagazineTest : public MagazineTest {
protected:
    ShippedMagazineTest() {
        AttachEveryEngine();
        shipped = JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH);
        // One batter serves two kinds: the all-star level makes him a subject for RecentGameScore,
        // and the MVP title makes him one for MvpInterview.
        const auto star = coachTeam->listBatters[0];
        star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        star->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
        rivalTeam->listBatters[0]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
        // The rookie prediction refuses a rookie with 20 games and accepts one with 21, so 30 is
        // well inside.
        rivalTeam->listBatters[0]->SeasonGames = 30;
        personalities->partners[star->Id] = "Rosa Lind";
        AddChronicles();
    }

    // Every published issue empties the chronicle.
    void AddChronicles() {
        const auto& star = coachTeam->listBatters[0];
        auto& chronicles = ChroniclerEngine::GetInstance();
        chronicles.AddChronicle(Chronicle::ChronicleType::AllStar, star->Id, coachTeam->Id);
        chronicles.AddChronicle(Chronicle::ChronicleType::RecentPitcherGameScore,
                                coachTeam->listPitchers[0]->Id, coachTeam->Id, rivalTeam->Id);
        chronicles.AddChronicle(Chronicle::ChronicleType::Training, star->Id, coachTeam->Id);
        chronicles.AddChronicleForTeams(Chronicle::ChronicleType::Trade, coachTeam->Id, rivalTeam->Id);
        // The winner comes first, then the loser, then their scores: here the coach's team wins
        // 14-2.
        chronicles.AddChronicle(Chronicle::ChronicleType::BigWin, coachTeam->Id, rivalTeam->Id, 14, 2);
        chronicles.AddChronicleForMirel(Chronicle::ChronicleType::MirelWedding, star->Id);
    }

    static void ExpectNoTokenLeft(const std::string& where, const std::string& text) {
        for (const auto& word : UpperCaseWords(text))
            EXPECT_TRUE(PLAIN_ACRONYMS.count(word)) << where << ": \"" << word << "\" left in: " << text;
        // The marker has no capital letters, so the word check above would not report it by
        // itself.
        EXPECT_EQ(text.find("0zq"), std::string::npos) << where << ": a sealed name left in: " << text;
    }

    QuilloData shipped;
};

TEST_F(ShippedMagazineTest, EveryTemplateIsWrittenOut) {
    for (const auto& sample : shipped.QuilloMagazineData.ListMagazineSamples) {
        // With a single template loaded, the random choice can fall on nothing else, so the loop
        // covers each shipped template once.
        UseMagazine({}, {sample});
        const auto filled = quillo.GetSubArticleForMagazine(season, sample.Type);
        ASSERT_TRUE(filled.has_value()) << sample.Title;
        ExpectNoTokenLeft(sample.Title, textEngine->ReplaceAllProceduralText(*filled));
    }
}

TEST_F(ShippedMagazineTest, EveryIssueIsPublishedWithFourSubArticles) {
    quillo.Init(std::make_shared<const QuilloData>(shipped));
    for (int issue = 1; issue <= 4; ++issue) {
        // The constructor has already added the chronicles for issue 1. Later issues need them
        // again, or the kinds that read a chronicle would be refused.
        if (issue > 1) AddChronicles();
        const auto id = quillo.CreateArticleForMagazine(season, *feed, *postman, issue);
        ASSERT_TRUE(id.has_value()) << issue;
        const auto article = quillo.GetArticleById(*id);
        ASSERT_NE(article, nullptr);
        // rfind with position 0 looks at the start of the title alone, so a result of 0 means it
        // begins with, for example, "XB Mag #2 - ".
        EXPECT_EQ(article->Title.rfind("XB Mag #" + std::to_string(issue) + " - ", 0), 0u) << article->Title;
        // Four sub-articles with three line breaks each give 12. An extra line break inside a
        // shipped title or text would also change this count.
        EXPECT_EQ(std::count(article->Content.begin(), article->Content.end(), '\n'), 4 * 3)
            << article->Content;
        ExpectNoTokenLeft(article->Title, article->Content);
        ExpectNoTokenLeft("letter", postman->GetListAllMessages().back()->body);
    }
}

} // namespace
} // namespace xb::test

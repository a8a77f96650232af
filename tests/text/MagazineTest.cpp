/*
 * Checks how a magazine issue is put together from the drawn article kinds, apart from how the
 * articles' texts are filled in. A subclass of the engine replaces the text step, logs each kind
 * it is asked for and refuses the scripted ones, so a test can compare the draw with the stored
 * article, the letter, the feed and the chronicles. The samples carry their kind's number, which
 * ties printed text back to a kind. The last two tests publish nothing and check the lookup of
 * issues and the reading of kinds from JSON.
 */
#include "text/MagazineFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using Type = QuilloMagazineSample::ArticleType;
using ChronicleKind = Chronicle::ChronicleType;

// The baseball engine with a scripted answer per kind: the kinds it refuses,
// and the order in which it was asked.
class ScriptedQuillo : public BaseballQuilloEngine {
public:
    using BaseballQuilloEngine::BaseballQuilloEngine;
    std::set<Type> refused;
    std::vector<Type> asked;

protected:
    std::optional<std::string> TransformMagazineArticle(Season&, const std::string& text,
                                                        Type type) override {
        // Logged before the refusal is decided, so failed tries count too and the size of asked is
        // the number of tries.
        asked.push_back(type);
        if (refused.count(type)) return std::nullopt;
        return text;
    }
};

QuilloMagazineSample Sample(Type type, const std::string& text) {
    return {"Title " + std::to_string(static_cast<int>(type)), type, text};
}

class MagazineIssueTest : public test::MagazineTest {
protected:
    MagazineIssueTest() {
        // There is one sample for each value from 0 to ARTICLE_TYPE_COUNT - 1, so no drawn kind
        // lacks a template and a gap in an issue comes from a refusal.
        auto data = std::make_shared<QuilloData>();
        for (int i = 0; i < QuilloMagazineSample::ARTICLE_TYPE_COUNT; ++i)
            data->QuilloMagazineData.ListMagazineSamples.push_back(
                Sample(static_cast<Type>(i), "Kind " + std::to_string(i) + "."));
        data->QuilloMagazineData.ListPostmanTexts = {"Out now."};
        content = data;
    }

    std::optional<std::string> Publish(std::vector<Type> allowed) {
        // Rewriting the list and running Init again lets one test publish repeatedly with
        // different kinds, while the samples from the constructor stay.
        content->QuilloMagazineData.ListIssuesData = {{2, {"Halfway"}, std::move(allowed)}};
        scripted.Init(content);
        return scripted.CreateArticleForMagazine(season, *feed, *postman, 2);
    }
    // Sub-articles of the stored issue, as kind numbers in print order.
    std::vector<int> PrintedKinds(const std::string& body) {
        // Titles read "Title 12", so the search matches bodies only. Skipping the 5 characters of
        // "Kind " leaves "12.", and stoi stops at the full stop and gives 12.
        std::vector<int> kinds;
        for (std::size_t pos = body.find("Kind "); pos != std::string::npos;
             pos = body.find("Kind ", pos + 1))
            kinds.push_back(std::stoi(body.substr(pos + 5)));
        return kinds;
    }

    std::shared_ptr<QuilloData> content;
    ScriptedQuillo scripted{saver, textEngine, [this] { return feed; }, {}};
};

TEST_F(MagazineIssueTest, AnIssueOfKindsThatAllSucceedPrintsFourInTheOrderDrawn) {
    // One event to begin with, so that the empty list at the end shows that publishing cleared it.
    ChroniclerEngine::GetInstance().AddChronicle(ChronicleKind::Trade, "", coachTeam->Id);
    const std::vector<Type> allowed = {Type::MvpRace, Type::Draft,  Type::AllStar,
                                       Type::Trade,   Type::BigWin, Type::XbDevelopers};

    const auto id = Publish(allowed);

    ASSERT_TRUE(id.has_value());
    // Six kinds are allowed, but with no refusal the draw stops after the four articles an issue
    // holds.
    ASSERT_EQ(scripted.asked.size(), 4u);
    EXPECT_EQ(std::set<Type>(scripted.asked.begin(), scripted.asked.end()).size(), 4u) << "each drawn once";
    const auto article = scripted.GetArticleById(*id);
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->Title, "XB Mag #2 - Halfway");
    // Built from asked and not from allowed, because only the log knows the order of the draw.
    std::string expected;
    for (const Type type : scripted.asked) {
        const int kind = static_cast<int>(type);
        expected += "<b>Title " + std::to_string(kind) + "</b>\nKind " + std::to_string(kind) + ".\n\n";
    }
    EXPECT_EQ(article->Content, expected);

    const auto& letters = postman->GetListAllMessages();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0]->subject, article->Title);
    EXPECT_EQ(letters[0]->body, "Out now.");
    EXPECT_EQ(letters[0]->tag, BasePostmanEngine::XBMAG_TAG);
    EXPECT_EQ(letters[0]->tagId, *id);
    EXPECT_TRUE(letters[0]->IsNews);
    EXPECT_EQ(feed->GetListMessages().size(), 1u);
    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
}

// In the first case one refusal and four successes make 5 tries, printed as kind 0 four times. In
// the second no try succeeds, so the draw gives up after 9 and returns no id.
TEST_F(MagazineIssueTest, RefusedTriesAreMadeUpWithTheFirstKindUpToNineTries) {
    const struct {
        const char* name;
        std::set<Type> refused;
        std::size_t tries;
        std::vector<int> printed;
    } cases[] = {
        // The only kind refuses once; the empty list then yields the first kind.
        {"first kind succeeds", {Type::StadiumChef}, 5, {0, 0, 0, 0}},
        {"first kind refuses too", {Type::StadiumChef, Type::RecentGameScore}, 9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one engine; without a cleared log the second count would include the
        // first case's tries.
        scripted.refused = c.refused;
        scripted.asked.clear();
        const auto id = Publish({Type::StadiumChef});
        ASSERT_EQ(scripted.asked.size(), c.tries);
        EXPECT_EQ(scripted.asked.front(), Type::StadiumChef);
        for (std::size_t i = 1; i < scripted.asked.size(); ++i)
            EXPECT_EQ(scripted.asked[i], Type::RecentGameScore);
        EXPECT_EQ(id.has_value(), !c.printed.empty());
        if (id) {
            EXPECT_EQ(PrintedKinds(scripted.GetArticleById(*id)->Content), c.printed);
        }
    }
}

TEST_F(MagazineIssueTest, AnIssueThatCannotBePublishedLeavesEverythingAsItWas) {
    ChroniclerEngine::GetInstance().AddChronicle(ChronicleKind::Training, "someone", coachTeam->Id);
    // The fallback kind has to be refused as well, or RecentGameScore articles would fill the
    // issue in place of MvpRace.
    scripted.refused = {Type::MvpRace, Type::RecentGameScore};
    const struct {
        const char* name;
        int issue;
    } cases[] = {{"every try refused", 2}, {"no such issue", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content->QuilloMagazineData.ListIssuesData = {{2, {"Halfway"}, {Type::MvpRace}}};
        scripted.Init(content);
        EXPECT_FALSE(scripted.CreateArticleForMagazine(season, *feed, *postman, c.issue).has_value());
        EXPECT_TRUE(postman->GetListAllMessages().empty());
        EXPECT_TRUE(feed->GetListMessages().empty());
        EXPECT_EQ(ChroniclerEngine::GetInstance().GetChronicles().size(), 1u);
    }
    // With a start of 0, rfind can match only at the beginning of the key, so this tests for a
    // prefix. It runs after the loop and so covers both cases.
    for (const auto& [key, count] : saver->writes)
        EXPECT_EQ(key.rfind("quillo_", 0), std::string::npos) << key;
}

TEST_F(MagazineIssueTest, IssueRecordsAreFoundByNumber) {
    QuilloMagazineData data;
    // Number 3 occurs twice and the first entry wins; number 2 is absent and gives nullopt, not a
    // neighbouring issue.
    data.ListIssuesData = {{1, {"One"}, {}}, {3, {"First three"}, {}}, {3, {"Second three"}, {}}};
    EXPECT_EQ(data.GetIssueDataByIssueNumber(3)->ListTitles.front(), "First three");
    EXPECT_FALSE(data.GetIssueDataByIssueNumber(2).has_value());
}

TEST(MagazineContentReading, KindsAreReadByNameOrNumberAndNothingElse) {
    const auto read = [](const std::string& json) {
        return JsonConverter::FromJson<QuilloMagazineIssueData>(json).ListAllowedTypes;
    };
    // 20 is the highest number accepted, and 21 and -1 below lie just outside the range. The other
    // bad inputs fail on letter case and on a bare string where a list belongs.
    EXPECT_EQ(read(R"({"ListAllowedTypes": ["BigWin", 20, "RecentGameScore"]})"),
              (std::vector<Type>{Type::BigWin, Type::StadiumTouristGuest, Type::RecentGameScore}));
    for (const char* bad : {R"({"ListAllowedTypes": ["Bigwin"]})", R"({"ListAllowedTypes": [21]})",
                            R"({"ListAllowedTypes": [-1]})", R"({"ListAllowedTypes": "BigWin"})"})
        EXPECT_ANY_THROW(read(bad)) << bad;
}

} // namespace
} // namespace xb

// The assembly of a magazine issue, shared by every sport.

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "text/BaseQuilloEngine.h"
#include "text/ChroniclerEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int MAX_SUB_ARTICLES = 4;
// With MAX_SUB_ARTICLES also 4, an issue takes at least four tries; refused ones are made up for
// until four sub-articles stand or nine tries are spent.
constexpr int MIN_TRIES = 4;
constexpr int MAX_TRIES = 9;

} // namespace

// Returns the new article's id, or none when the issue number has no data or no sub-article could
// be written; in both cases nothing is stored or sent.
std::optional<std::string> BaseQuilloEngine::CreateArticleForMagazine(Season& season,
                                                                      IPersonaEngine& personaEngine,
                                                                      IPostmanEngine& postmanEngine,
                                                                      int issue) {
    const QuilloMagazineData& magazine = Content().QuilloMagazineData;
    const auto issueData = magazine.GetIssueDataByIssueNumber(issue);
    const PersonaCommentator reporter = personaEngine.GetRandomReporter();
    if (!issueData) return std::nullopt;

    std::string title = "XB Mag #" + std::to_string(issue);
    if (!issueData->ListTitles.empty()) title += " - " + ListExtensions::Sample(issueData->ListTitles);

    // A copy, because kinds are erased from it as they are drawn and the issue's own data must
    // stay whole.
    std::vector<QuilloMagazineSample::ArticleType> listTypes = issueData->ListAllowedTypes;
    int articlesCount = 0;
    std::string body;
    for (int tries = 0; tries < MAX_TRIES && (tries < MIN_TRIES || articlesCount < MAX_SUB_ARTICLES);
         ++tries) {
        const auto drawn = AddSubArticle(season, listTypes, articlesCount, body);
        // A drawn kind is dropped even when it was refused, so it is not tried again unless listed
        // twice. Once the list is empty the draw is RecentGameScore, which find misses; the test
        // then keeps end() from being erased.
        if (const auto found = std::find(listTypes.begin(), listTypes.end(), drawn); found != listTypes.end())
            listTypes.erase(found);
    }
    if (articlesCount == 0) return std::nullopt;

    const std::string articleId = RandomExtension::GenerateId();
    const auto article = CreateQuilloArticle("j" + reporter.id, reporter.name, title, body, articleId, true);
    // Uses the title of the stored article, so the message shows it as expanded rather than as
    // drawn.
    postmanEngine.SendGenericArticleMessage(article->Title, ListExtensions::Sample(magazine.ListPostmanTexts),
                                            reporter.name, articleId);
    // Emptied only once the issue is out, so a failure keeps the events for the next one.
    ChroniclerEngine::GetInstance().ClearChronicles();
    return articleId;
}

// The kind is returned whether or not it produced text, because the caller needs it to shorten its
// list; success shows just in articlesCount and sb.
QuilloMagazineSample::ArticleType
BaseQuilloEngine::AddSubArticle(Season& season,
                                const std::vector<QuilloMagazineSample::ArticleType>& listTypes,
                                int& articlesCount, std::string& sb) {
    const auto type = ListExtensions::Sample(listTypes);
    if (const auto subArticle = GetSubArticleForMagazine(season, type)) {
        sb += *subArticle + PARAGRAPH_SEPARATOR;
        ++articlesCount;
    }
    return type;
}

std::optional<std::string>
BaseQuilloEngine::GetSubArticleForMagazine(Season& season, QuilloMagazineSample::ArticleType type) {
    const QuilloSamplePicker::Facts facts = MagazineFacts(season, type);
    // Pointers into the content's own list spare copying the samples; they stay valid because the
    // content is const and held by this object.
    std::vector<const QuilloMagazineSample*> samples;
    for (const auto& sample : Content().QuilloMagazineData.ListMagazineSamples) {
        if (sample.Type == type && QuilloSamplePicker::Holds(sample, facts)) samples.push_back(&sample);
    }
    // Must come before the draw, whose result is dereferenced at once.
    if (samples.empty()) return std::nullopt;
    const QuilloMagazineSample& sample = *ListExtensions::Sample(samples);
    // Title and text are joined first, so one transform fills the tokens of both.
    const auto filled =
        TransformMagazineArticle(season, "<b>" + sample.Title + "</b>" + LINE_BREAK + sample.Text, type);
    if (!filled) return std::nullopt;
    // The issue is expanded once more when it is stored; names stay sealed until then.
    return textEngine_->ExpandProceduralText(*filled);
}

// BaseballQuilloEngine overrides this; an override that returns none makes the try count for
// nothing in the issue.
std::optional<std::string>
BaseQuilloEngine::TransformMagazineArticle(Season& /*season*/, const std::string& text,
                                           QuilloMagazineSample::ArticleType /*type*/) {
    return text;
}

QuilloSamplePicker::Facts BaseQuilloEngine::MagazineFacts(Season& /*season*/,
                                                         QuilloMagazineSample::ArticleType /*type*/) {
    return {};
}

} // namespace xb

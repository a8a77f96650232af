#pragma once
// The magazine's packaged content: one record per issue with its titles and
// the sub-article kinds it may print, the sub-article templates of every
// issue, and the bodies of the letter that announces an issue.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {

struct QuilloMagazineSample {
    enum class ArticleType {
        RecentGameScore = 0,
        RecentPitcherGameScore = 1,
        MvpRace = 2,
        Draft = 3,
        MinorTeam = 4,
        AllStar = 5,
        InternationalScout = 6,
        Training = 7,
        Trade = 8,
        BigWin = 9,
        MvpInterview = 10,
        FrontOfficeInterview = 11,
        CupPrediction = 12,
        TeamToWatch = 13,
        StadiumChef = 14,
        RookieOfYearPrediction = 15,
        MirelWedding = 16,
        Expedition = 17,
        TouristSpecialty = 18,
        XbDevelopers = 19,
        StadiumTouristGuest = 20
    };
    static constexpr int ARTICLE_TYPE_COUNT = 21;

    std::string Title;
    ArticleType Type = ArticleType::RecentGameScore;
    std::string Text;
    // The facts beyond its tokens the article states; it is drawn only when they hold.
    std::vector<std::string> Claims{};
};

struct QuilloMagazineIssueData {
    int IssueNumber = 0;
    // One is drawn per publication.
    std::vector<std::string> ListTitles;
    // A kind listed twice can be printed twice in one issue.
    std::vector<QuilloMagazineSample::ArticleType> ListAllowedTypes;
};

class QuilloMagazineData {
public:
    std::vector<QuilloMagazineIssueData> ListIssuesData;
    std::vector<QuilloMagazineSample> ListMagazineSamples;
    std::vector<std::string> ListPostmanTexts;

    // The first record of that issue number, or none.
    std::optional<QuilloMagazineIssueData> GetIssueDataByIssueNumber(int issue) const;
};

// A kind is written by its name or its number; any other value is an error.
void from_json(const nlohmann::json& json, QuilloMagazineSample::ArticleType& type);
void from_json(const nlohmann::json& json, QuilloMagazineSample& sample);
void from_json(const nlohmann::json& json, QuilloMagazineIssueData& issue);
void from_json(const nlohmann::json& json, QuilloMagazineData& data);

} // namespace xb

/*
 * Turns the packaged JSON into the magazine's records and finds the record of one issue. The
 * reader of the whole content passes its three lists to JsonRead, while samples and issues both
 * send their article kinds through the one ArticleType reader, so a bad kind fails in the same way
 * wherever it stands.
 */
#include "text/QuilloMagazineData.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace xb {
namespace {

using Type = QuilloMagazineSample::ArticleType;

// In the order of their numbers.
const std::array<const char*, QuilloMagazineSample::ARTICLE_TYPE_COUNT> TYPE_NAMES = {
    "RecentGameScore",
    "RecentPitcherGameScore",
    "MvpRace",
    "Draft",
    "MinorTeam",
    "AllStar",
    "InternationalScout",
    "Training",
    "Trade",
    "BigWin",
    "MvpInterview",
    "FrontOfficeInterview",
    "CupPrediction",
    "TeamToWatch",
    "StadiumChef",
    "RookieOfYearPrediction",
    "MirelWedding",
    "Expedition",
    "TouristSpecialty",
    "XbDevelopers",
    "StadiumTouristGuest"};

} // namespace

std::optional<QuilloMagazineIssueData> QuilloMagazineData::GetIssueDataByIssueNumber(int issue) const {
    const auto found = std::find_if(ListIssuesData.begin(), ListIssuesData.end(),
                                    [issue](const auto& data) { return data.IssueNumber == issue; });
    if (found == ListIssuesData.end()) return std::nullopt;
    // Hands out a copy, so changing the result leaves ListIssuesData as it was.
    return *found;
}

void from_json(const nlohmann::json& json, QuilloMagazineSample::ArticleType& type) {
    if (json.is_number_integer()) {
        // Read as 64 bits so that the range check sees the full number: cut to 32 bits, 4294967296
        // would become 0 and pass as a valid kind.
        const auto value = json.get<std::int64_t>();
        if (value < 0 || value >= QuilloMagazineSample::ARTICLE_TYPE_COUNT)
            throw std::out_of_range("No magazine article type " + json.dump());
        type = static_cast<Type>(value);
        return;
    }
    // A null, a fraction or a list is no string either, so get throws the JSON library's own type
    // error here, not out_of_range.
    const std::string name = json.get<std::string>();
    const auto found = std::find(TYPE_NAMES.begin(), TYPE_NAMES.end(), name);
    if (found == TYPE_NAMES.end()) throw std::out_of_range("No magazine article type \"" + name + "\"");
    // The position in TYPE_NAMES is the number: "Draft" stands at index 3 and becomes ArticleType
    // 3.
    type = static_cast<Type>(found - TYPE_NAMES.begin());
}

void from_json(const nlohmann::json& json, QuilloMagazineSample& sample) {
    JsonRead(json, "Title", sample.Title);
    // A missing Type keeps the sample's default, but a null one is passed on and throws.
    if (const auto type = json.find("Type"); type != json.end()) from_json(*type, sample.Type);
    JsonRead(json, "Text", sample.Text);
    JsonRead(json, "Claims", sample.Claims);
}

void from_json(const nlohmann::json& json, QuilloMagazineIssueData& issue) {
    JsonRead(json, "IssueNumber", issue.IssueNumber);
    JsonRead(json, "ListTitles", issue.ListTitles);
    if (const auto types = json.find("ListAllowedTypes"); types != json.end() && !types->is_null()) {
        // Needed because the library also lets a loop run over a single value: a bare "Draft"
        // would otherwise pass as a list of one.
        if (!types->is_array()) throw std::invalid_argument("ListAllowedTypes must be a list");
        for (const auto& entry : *types) {
            Type type{};
            from_json(entry, type);
            issue.ListAllowedTypes.push_back(type);
        }
    }
}

void from_json(const nlohmann::json& json, QuilloMagazineData& data) {
    JsonRead(json, "ListIssuesData", data.ListIssuesData);
    JsonRead(json, "ListMagazineSamples", data.ListMagazineSamples);
    JsonRead(json, "ListPostmanTexts", data.ListPostmanTexts);
}

} // namespace xb

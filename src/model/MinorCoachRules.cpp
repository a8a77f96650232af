/*
 * Turns a coach's title numbers into short texts and applies an edit of his name, biography and
 * picture to the coach in place.
 */
#include "model/MinorCoachRules.h"

#include "model/MinorCoach.h"
#include "model/RegexUtilities.h"

#include <algorithm>
#include <string_view>

namespace xb::MinorCoachRules {
namespace {

std::string Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

} // namespace

// Sorting brings equal titles together so that each run becomes one text: titles 2, 0, 2 with
// names A, B, C give "A" and "C*2".
std::vector<std::string> TitleTexts(std::vector<int> titles, const std::vector<std::string>& titleNames) {
    std::ranges::sort(titles);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < titles.size();) {
        std::size_t end = i;
        while (end < titles.size() && titles[end] == titles[i]) ++end;
        const int title = titles[i];
        if (title >= 0 && static_cast<std::size_t>(title) < titleNames.size()) {
            const std::string& name = titleNames[static_cast<std::size_t>(title)];
            texts.push_back(end - i > 1 ? name + "*" + std::to_string(end - i) : name);
        }
        i = end;
    }
    return texts;
}

EditResult Edit(MinorCoach& coach, const std::string& name, const std::string& bio, const std::string& pictureUrl) {
    const std::string trimmedName = Trimmed(name);
    // Checked on the trimmed name and before the first write, so a refusal leaves the coach
    // untouched.
    if (trimmedName.size() < MIN_NAME_LENGTH) return EditResult::NameRefused;
    coach.Name = trimmedName;
    coach.Bio = Trimmed(bio);
    // An empty address brings back the packaged portrait, and one with the packaged mark leaves
    // the picture as it is yet still counts as saved.
    if (pictureUrl.empty()) {
        coach.CustomAvatarUrl.clear();
    } else if (pictureUrl.find(PACKAGED_AVATAR_MARK) == std::string::npos) {
        if (!RegexUtilities::ValidateImageUrl(pictureUrl)) return EditResult::PictureRefused;
        coach.CustomAvatarUrl = pictureUrl;
    }
    return EditResult::Saved;
}

} // namespace xb::MinorCoachRules

/*
 * Works out what a feed card shows from posts, author ids and numbers, in static functions that
 * share no state beyond a constant emoji table. Authors are judged by the first letter of their id
 * and, where one is passed, by the user's team id. Texts go through the table one code at a time
 * and then lose their line break tags.
 */
#include "text/PersonaFeedRules.h"

#include <algorithm>

namespace xb {
namespace {

// A code as it stands in a text and the sprite tag that takes its place. No code in the table is
// the beginning of another and no tag contains a code, so one replacement cannot spoil a later
// one.
struct EmojiSprite {
    const char* code;
    const char* tag;
};

// The feed's emoji codes, replaced in this order.
constexpr EmojiSprite EMOJI_SPRITES[] = {
    {"&#128525", "<sprite name=\"1f60d\">"},     {"&#127775", "<sprite name=\"star\">"},
    {"&#128513", "<sprite index=\"7\">"},        {"&#128563", "<sprite index=\"0\">"},
    {"&#128542", "<sprite index=\"9\">"},        {"&#9786", "<sprite index=\"4\">"},
    {"&#9918", "<sprite name=\"baseball\">"},    {"&#128534", "<sprite name=\"baseball\">"},
    {"&#1F525", "<sprite name=\"fire\">"},       {"&#128293", "<sprite name=\"fire\">"},
    {"&#128077", "<sprite name=\"thumb\">"},     {"&#9989", "<sprite name=\"check\">"},
    {"&#127881", "<sprite name=\"fiesta\">"},    {"&#128081", "<sprite name=\"king\">"},
    {"&#127878", "<sprite name=\"fireworks\">"}, {"&#127925", "<sprite name=\"music\">"},
    {"&#128170", "<sprite name=\"flex\">"},      {"&#129300", "<sprite name=\"think\">"},
    {"&#129488", "<sprite name=\"monocle\">"},   {"&#129534", "<sprite name=\"monocle\">"},
};

// The search resumes behind the inserted text, so a `to` that contains `from` cannot loop. `from`
// must not be empty: an empty string is found at every position and the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::vector<PersonaMessage> PersonaFeedRules::LatestForCard(const std::vector<PersonaMessage>& feed,
                                                            int count) {
    std::vector<PersonaMessage> latest(feed.rbegin(), feed.rend());
    // Cuts before sorting: priorities 5, 1, 2, 1 from oldest to newest with a count of 3 leave 1,
    // 2, 1, which sort to 2, 1, 1, so the old 5 is dropped despite its priority. A negative count
    // keeps the whole feed.
    if (count >= 0 && latest.size() > static_cast<std::size_t>(count)) latest.resize(count);
    // An unstable sort could shuffle equal priorities and lose the order the reversed copy gave
    // them.
    std::stable_sort(latest.begin(), latest.end(), [](const PersonaMessage& a, const PersonaMessage& b) {
        return a.Priority > b.Priority;
    });
    return latest;
}

PersonaFeedRules::AuthorKind PersonaFeedRules::KindOf(const std::string& authorId,
                                                      const std::string& userTeamId) {
    // Tested first, so that a team id starting with "c", "j" or "f" still counts as the user. The
    // empty check keeps an empty author id from matching an empty team id; it falls through to
    // Analyst.
    if (!authorId.empty() && authorId == userTeamId) return AuthorKind::User;
    if (authorId.starts_with('c')) return AuthorKind::Commentator;
    if (authorId.starts_with('j')) return AuthorKind::Journalist;
    if (authorId.starts_with('f')) return AuthorKind::Fan;
    return AuthorKind::Analyst;
}

bool PersonaFeedRules::HasVerifiedMark(const std::string& authorId, const std::string& userTeamId) {
    return !authorId.empty() && !authorId.starts_with('f') && authorId != userTeamId;
}

bool PersonaFeedRules::HasBio(const std::string& authorId) {
    return !authorId.empty() && !authorId.starts_with('f');
}

PersonaFeedRules::LikesBand PersonaFeedRules::BandOf(int likes) {
    // Both limits belong to the middle band: 56 and 84 are popular, 55 is regular and 85 is super
    // popular.
    if (likes > SUPER_POPULAR_LIKES) return LikesBand::SuperPopular;
    if (likes < POPULAR_LIKES) return LikesBand::Regular;
    return LikesBand::Popular;
}

std::pair<int, int> PersonaFeedRules::PollPercentages(int votes1, int votes2) {
    // Negative votes count as zero, and long long keeps the sum and the product by 100 from
    // overflowing. Votes of 1 and 2 give 100 / 3 = 33 and the rest, 67, so the pair adds up to
    // 100.
    const long long total = static_cast<long long>(std::max(votes1, 0)) + std::max(votes2, 0);
    if (total == 0) return {50, 50};
    const int first = static_cast<int>(std::max(votes1, 0) * 100LL / total);
    return {first, 100 - first};
}

std::string PersonaFeedRules::ReplaceEmojis(std::string text) {
    for (const auto& sprite : EMOJI_SPRITES)
        ReplaceAll(text, sprite.code, sprite.tag);
    ReplaceAll(text, "<br/>", "");
    ReplaceAll(text, "<br>", "");
    return text;
}

} // namespace xb

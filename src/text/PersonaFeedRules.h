#pragma once
// How the hub's feed card reads the feed: which posts it shows and in what
// order, the kind of each author, the band of a like count, a poll's two
// percentages and the emoji codes of the feed's texts turned into sprites.

#include "text/PersonaMessage.h"

#include <string>
#include <utility>
#include <vector>

namespace xb {

class PersonaFeedRules {
public:
    static constexpr int DEFAULT_MESSAGES_TO_DISPLAY = 3;
    // Likes (in thousands) above this are super popular, from POPULAR_LIKES popular.
    static constexpr int SUPER_POPULAR_LIKES = 84;
    static constexpr int POPULAR_LIKES = 56;

    enum class AuthorKind { Commentator, Journalist, Fan, User, Analyst };
    enum class LikesBand { Regular, Popular, SuperPopular };

    // `feed` is oldest first, as the engine keeps it: the newest `count`
    // posts, highest priority first, equal priorities newest first.
    static std::vector<PersonaMessage> LatestForCard(const std::vector<PersonaMessage>& feed, int count);
    static AuthorKind KindOf(const std::string& authorId, const std::string& userTeamId);
    // Commentators, journalists and analysts are verified; fans and the user are not.
    static bool HasVerifiedMark(const std::string& authorId, const std::string& userTeamId);
    // Fans have no bio.
    static bool HasBio(const std::string& authorId);
    static LikesBand BandOf(int likes);
    // The first option's share rounded toward zero, and the rest; a poll
    // nobody has voted in is even.
    static std::pair<int, int> PollPercentages(int votes1, int votes2);
    static std::string ReplaceEmojis(std::string text);
};

} // namespace xb

// The hub's feed card: the newest posts by priority, author kinds, like
// bands, poll percentages and the emoji codes of the feed's texts.
#include "text/PersonaFeedRules.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Sets only what the card's choice is tested on; other fields keep their defaults.
PersonaMessage Post(const std::string& id, int priority) {
    PersonaMessage post;
    post.Id = id;
    post.Priority = priority;
    return post;
}

std::vector<std::string> Ids(const std::vector<PersonaMessage>& posts) {
    std::vector<std::string> ids;
    for (const auto& post : posts)
        ids.push_back(post.Id);
    return ids;
}

// Recency picks the posts and priority only orders them: with room for three, p1 and p2 drop out
// despite their priority of 9. Of p3, p4 and p5, p4 leads with 5, and the tie at 1 goes to the
// newer p5.
TEST(PersonaFeedRules, TheCardShowsTheNewestPostsByPriority) {
    // Oldest first, as the engine keeps them.
    const std::vector<PersonaMessage> feed = {Post("p1", 9), Post("p2", 9), Post("p3", 1), Post("p4", 5),
                                              Post("p5", 1)};
    EXPECT_EQ(Ids(PersonaFeedRules::LatestForCard(feed, 3)), (std::vector<std::string>{"p4", "p5", "p3"}));
    EXPECT_EQ(PersonaFeedRules::LatestForCard(feed, 10).size(), 5u);
    EXPECT_TRUE(PersonaFeedRules::LatestForCard({}, 3).empty());
}

TEST(PersonaFeedRules, AuthorsAreToldByTheirIds) {
    using Kind = PersonaFeedRules::AuthorKind;
    // "team-1" is a user only because it equals the team id passed as second argument. An empty id
    // still counts as an analyst, but gets neither mark nor bio.
    const struct {
        const char* id;
        Kind kind;
        bool verified, bio;
    } cases[] = {
        {"c12", Kind::Commentator, true, true}, {"j3", Kind::Journalist, true, true},
        {"f7", Kind::Fan, false, false},        {"team-1", Kind::User, false, true},
        {"a9", Kind::Analyst, true, true},      {"", Kind::Analyst, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PersonaFeedRules::KindOf(c.id, "team-1"), c.kind) << c.id;
        EXPECT_EQ(PersonaFeedRules::HasVerifiedMark(c.id, "team-1"), c.verified) << c.id;
        EXPECT_EQ(PersonaFeedRules::HasBio(c.id), c.bio) << c.id;
    }
}

TEST(PersonaFeedRules, LikesAndPolls) {
    using Band = PersonaFeedRules::LikesBand;
    // 85 and 56 are the lowest values of their bands.
    EXPECT_EQ(PersonaFeedRules::BandOf(85), Band::SuperPopular);
    EXPECT_EQ(PersonaFeedRules::BandOf(84), Band::Popular);
    EXPECT_EQ(PersonaFeedRules::BandOf(56), Band::Popular);
    EXPECT_EQ(PersonaFeedRules::BandOf(55), Band::Regular);

    // The shares add up to 100: 1 of 3 votes gives 33, and the other side gets 67. Without
    // positive votes the poll shows an even split.
    const struct {
        int votes1, votes2, first, second;
    } polls[] = {{3, 1, 75, 25}, {1, 2, 33, 67}, {0, 0, 50, 50}, {0, 4, 0, 100}, {-2, 0, 50, 50}};
    for (const auto& p : polls)
        EXPECT_EQ(PersonaFeedRules::PollPercentages(p.votes1, p.votes2), std::make_pair(p.first, p.second))
            << p.votes1 << ":" << p.votes2;
}

TEST(PersonaFeedRules, EmojiCodesBecomeSpritesAndLineBreaksGo) {
    // Codes carry no closing semicolon, and both spellings of a line break vanish without leaving
    // a space.
    EXPECT_EQ(PersonaFeedRules::ReplaceEmojis("Play ball &#9918 and &#128534<br>Go!<br/>"),
              "Play ball <sprite name=\"baseball\"> and <sprite name=\"baseball\">Go!");
    // 1F525 is hexadecimal for 128293, so both spellings must give the same sprite.
    EXPECT_EQ(PersonaFeedRules::ReplaceEmojis("&#128513 &#1F525&#128293"),
              "<sprite index=\"7\"> <sprite name=\"fire\"><sprite name=\"fire\">");
    EXPECT_EQ(PersonaFeedRules::ReplaceEmojis("No code here"), "No code here");
}

} // namespace
} // namespace xb

/*
 * Creates feed posts with a drawn like count, turns them into polls and prints them as one line.
 */
#include "text/PersonaMessage.h"

#include "model/RandomExtension.h"

namespace xb {

// HasQuilloArticle looks at the member GamescoreId, as the parameter has been moved from by then;
// this works because the class declares GamescoreId before it. Both an absent and an empty id mean
// no article.
PersonaMessage::PersonaMessage(std::string authorId, std::string author, std::string content,
                               std::optional<std::string> gamescoreId, int priority)
    : Id(RandomExtension::GenerateId()), AuthorId(std::move(authorId)), Author(std::move(author)),
      Content(std::move(content)), Priority(priority), GamescoreId(std::move(gamescoreId)),
      HasQuilloArticle(GamescoreId && !GamescoreId->empty()), Likes(RandomExtension::RollGaussianD100()) {}

// Calling this again replaces the options and draws new votes.
void PersonaMessage::SetPollData(std::string choice1, std::string choice2) {
    IsPoll = true;
    PollOption1 = std::move(choice1);
    PollOption2 = std::move(choice2);
    PollOption1Votes = RandomExtension::RollGaussianD100();
    PollOption2Votes = RandomExtension::RollGaussianD100();
    // Compares the members, since the parameters were moved from above. Draws of 40 and 62 for two
    // equal options end as 62 and 62.
    if (PollOption1 == PollOption2) PollOption1Votes = PollOption2Votes;
}

std::string PersonaMessage::ToString() const {
    return Id + " from " + Author + " with article: " + (HasQuilloArticle ? "True" : "False") + "/ " +
           Content;
}

} // namespace xb

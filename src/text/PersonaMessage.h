#pragma once
// One post of the social feed, as stored with the feed.

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <optional>
#include <string>

namespace xb {

class PersonaMessage {
public:
    std::string Id;
    std::string AuthorId;
    std::string Author;
    std::string Content;
    int Priority = 0;
    std::optional<std::string> GamescoreId;
    bool HasQuilloArticle = false;
    int Likes = 0;
    bool IsPoll = false;
    std::string PollOption1;
    int PollOption1Votes = 0;
    std::string PollOption2;
    int PollOption2Votes = 0;

    // For the store, which fills every field.
    PersonaMessage() = default;
    // A new id and a like count drawn now.
    PersonaMessage(std::string authorId, std::string author, std::string content,
                   std::optional<std::string> gamescoreId, int priority);

    // Two options with their own vote counts; equal options show equal votes.
    void SetPollData(std::string choice1, std::string choice2);

    std::string ToString() const;

    template <class Archive> void serialize(Archive& archive) {
        archive(Id, AuthorId, Author, Content, Priority, GamescoreId, HasQuilloArticle, Likes, IsPoll,
                PollOption1, PollOption1Votes, PollOption2, PollOption2Votes);
    }
};

} // namespace xb

#pragma once
// One written article, stored on its own under "quillo_" + GameScoreId.

#include <cereal/types/string.hpp>
#include <string>

namespace xb {

class QuilloArticle {
public:
    std::string Id;
    std::string AuthorId;
    std::string Author;
    std::string Title;
    std::string Content;
    // The storage id: the game's id for a recap, a new id for anything else.
    std::string GameScoreId;

    // For the store, which fills every field.
    QuilloArticle() = default;
    // Draws a new Id, which is not the storage id.
    QuilloArticle(std::string authorId, std::string author, std::string title, std::string content,
                  std::string gameScoreId);

    template <class Archive> void serialize(Archive& archive) {
        archive(Id, AuthorId, Author, Title, Content, GameScoreId);
    }
};

} // namespace xb

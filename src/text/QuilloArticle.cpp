/*
 * Builds an article from strings taken by value and moved into its fields, which spares a copy
 * when the caller passes temporaries.
 */
#include "text/QuilloArticle.h"

#include "model/RandomExtension.h"

namespace xb {

QuilloArticle::QuilloArticle(std::string authorId, std::string author, std::string title, std::string content,
                             std::string gameScoreId)
    : Id(RandomExtension::GenerateId()), AuthorId(std::move(authorId)), Author(std::move(author)),
      Title(std::move(title)), Content(std::move(content)), GameScoreId(std::move(gameScoreId)) {}

} // namespace xb

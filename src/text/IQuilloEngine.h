#pragma once
// The article writer of the game type: every article is stored on its own in
// the current save slot and read back by its storage id.

#include "text/QuilloArticle.h"
#include "text/QuilloData.h"

#include <memory>
#include <string>

namespace xb {

class IQuilloEngine {
public:
    virtual ~IQuilloEngine() = default;

    virtual void Init(std::shared_ptr<const QuilloData> quilloData) = 0;
    // None when the slot holds no article of that id, or the id is not one.
    virtual std::shared_ptr<QuilloArticle> GetArticleById(const std::string& articleId) = 0;
};

} // namespace xb

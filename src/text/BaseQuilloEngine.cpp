#include "text/BaseQuilloEngine.h"

#include "model/Logger.h"
#include "state/IDataSaver.h"
#include "state/StorageKey.h"

#include <stdexcept>

namespace xb {

BaseQuilloEngine::BaseQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                                   std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                                   PersonaEngineSource personaEngine)
    : dataSaver_(std::move(dataSaver)), textEngine_(std::move(textEngine)),
      personaEngine_(std::move(personaEngine)) {}

std::shared_ptr<QuilloArticle> BaseQuilloEngine::GetArticleById(const std::string& articleId) {
    // Ids arrive from letters and posts; one that is no id names no article.
    if (!StorageKey::IsId(articleId)) {
        Logger::LogWarning("No article can have the id \"" + articleId + "\"");
        return nullptr;
    }
    return dataSaver_->Load<QuilloArticle>(ARTICLE_KEY_PREFIX + articleId, true);
}

std::shared_ptr<QuilloArticle>
BaseQuilloEngine::CreateQuilloArticle(const std::string& authorId, const std::string& author,
                                      const std::string& articleTitle, const std::string& content,
                                      const std::string& gameScoreId, bool addPersonaMessage) {
    // The feed expands the title once more: it gets the title with its names
    // still sealed, so that pass cannot rewrite them.
    const std::string sealedTitle = textEngine_->ExpandProceduralText(articleTitle);
    auto article =
        std::make_shared<QuilloArticle>(authorId, author, OutsideText::Unseal(sealedTitle),
                                        textEngine_->ReplaceAllProceduralText(content), gameScoreId);
    dataSaver_->Save(ARTICLE_KEY_PREFIX + gameScoreId, article, true);
    if (addPersonaMessage) {
        if (const auto personaEngine = personaEngine_ ? personaEngine_() : nullptr) {
            personaEngine->AddGenericMessage(personaEngine->GetRandomReporter(), sealedTitle, false, 10,
                                             gameScoreId);
        }
    }
    return article;
}

} // namespace xb

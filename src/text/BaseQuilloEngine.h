#pragma once
// What every sport's article writer shares: the single path by which an
// article is written and stored, and reading it back by id.

#include "model/SportsPlayer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IQuilloEngine.h"

#include <functional>
#include <memory>
#include <string>

namespace xb {

class IDataSaver;

class BaseQuilloEngine : public IQuilloEngine {
public:
    // The feed of the game type as the state hub has it now; it may be a new
    // one after a restart of the game state, while the article writer stays.
    using PersonaEngineSource = std::function<std::shared_ptr<IPersonaEngine>()>;

    static inline const std::string ARTICLE_KEY_PREFIX = "quillo_";
    static inline const std::string PARAGRAPH_SEPARATOR = "\n\n";
    static inline const std::string PLAYER_TOKEN = "PLAYER";
    static inline const std::string CITY_TOKEN = "CITY";
    static inline const std::string TEAM_TOKEN = "TEAM";

    BaseQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                     std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                     PersonaEngineSource personaEngine);

    void Init(std::shared_ptr<const QuilloData> quilloData) override {
        this->quilloData = std::move(quilloData);
    }
    std::shared_ptr<QuilloArticle> GetArticleById(const std::string& articleId) override;

    // Expands title and content, stores the article under "quillo_" + gameScoreId
    // (replacing any article stored there) and, when asked, announces it in the
    // feed with the title, linked to the article, saved with the feed's next save.
    std::shared_ptr<QuilloArticle> CreateQuilloArticle(const std::string& authorId, const std::string& author,
                                                       const std::string& articleTitle,
                                                       const std::string& content,
                                                       const std::string& gameScoreId,
                                                       bool addPersonaMessage);

    static std::string MakePlayerLink(const SportsPlayer& player, bool isBold) {
        return BaseProceduralTextEngine::MakePlayerLink(player, isBold);
    }

protected:
    std::shared_ptr<const QuilloData> quilloData;

private:
    std::shared_ptr<IDataSaver> dataSaver_;
    std::shared_ptr<const BaseProceduralTextEngine> textEngine_;
    PersonaEngineSource personaEngine_;
};

} // namespace xb

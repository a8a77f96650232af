#pragma once
// The storyline of a basketball career (the shared rival storyline) with
// basketball's content, story names and packaged free agents.

#include "model/SportsTeam.h"
#include "text/RivalStorylineEngine.h"

#include <memory>
#include <string_view>

namespace xb {

class BasketNeverendingEngine : public RivalStorylineEngine {
public:
    static constexpr const char* RESOURCE_PATH = "Data/basketball/neverending";
    static constexpr const char* MORVATH_NAME = "Dravik Morvath";
    static constexpr const char* MORVATH_STAR_NAME = "Jaspar Wrenlowe";
    static constexpr const char* FREE_AGENTS_ENTRY = "Free Agents";

    static_assert(std::string_view(MORVATH_NAME).find(SportsTeam::RIVAL_COACH_SURNAME) !=
                      std::string_view::npos,
                  "a coach change keeps a coach who carries the rival's surname");

    // Basketball's own content, read from its folder once.
    BasketNeverendingEngine();
    explicit BasketNeverendingEngine(std::shared_ptr<const NeverendingData> content);

protected:
    std::shared_ptr<SportsPlayer> CopyPackagedFreeAgent(bool isBest) override;
    void DropPackagedPlayers() override;
};

} // namespace xb

#pragma once
// The storyline of a football career (the shared rival storyline) with
// football's content, story names and packaged free agents.

#include "model/SportsTeam.h"
#include "text/RivalStorylineEngine.h"

#include <memory>
#include <string_view>

namespace xb {

class FootballNeverendingEngine : public RivalStorylineEngine {
public:
    static constexpr const char* RESOURCE_PATH = "Data/football/neverending";
    static constexpr const char* MORVATH_NAME = "Lucan Morvath";
    static constexpr const char* MORVATH_STAR_NAME = "Ansel Brightwater";
    static constexpr const char* FREE_AGENTS_ENTRY = "Free Agents";

    static_assert(std::string_view(MORVATH_NAME).find(SportsTeam::RIVAL_COACH_SURNAME) != std::string_view::npos,
                  "a coach change keeps a coach who carries the rival's surname");

    // Football's own content, read from its folder once.
    FootballNeverendingEngine();
    explicit FootballNeverendingEngine(std::shared_ptr<const NeverendingData> content);

protected:
    std::shared_ptr<SportsPlayer> CopyPackagedFreeAgent(bool isBest) override;
    void DropPackagedPlayers() override;
};

} // namespace xb

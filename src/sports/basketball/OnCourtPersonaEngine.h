#pragma once
// The court commentary: a highlight that wins its roll writes one line from
// the packaged samples of its kind, which waits until the host has shown it;
// a later highlight never replaces a line not yet shown.

#include "sports/basketball/IOnCourtPersonaEngine.h"
#include "sports/basketball/PersonaCourtSamples.h"

#include <optional>
#include <string>

namespace xb {

class OnCourtPersonaEngine : public IOnCourtPersonaEngine {
public:
    static constexpr const char* OFFENSIVE_PLAYER_TOKEN = "OPLAYER";
    static constexpr const char* DEFENSIVE_PLAYER_TOKEN = "DPLAYER";

    void Init(const PersonaCourtSamples& samples) override { personaData = samples; }
    void OnDunk(const BasketballPlayer& shooter, const BasketballPlayer& defender) override;
    void OnThreePointer(const BasketballPlayer& shooter) override;
    void OnSteal(const BasketballPlayer& ballHandler, const BasketballPlayer& stealer) override;
    void OnBlock(const BasketballPlayer& shooter, const BasketballPlayer& blocker) override;
    void OnAndOne(const BasketballPlayer& shooter) override;
    void OnHotStreak(const BasketballPlayer& shooter) override;
    const std::optional<std::string>& GetTextToDisplay() const override { return textToDisplay; }
    std::string GetFeaturedPlayerId() const override { return featuredPlayerId; }
    void OnTextDisplayed() override { textToDisplay.reset(); }

    // Free to post and the roll is below the chance.
    bool CanPost(int probability) const;
    // The names go in sealed, so a name that reads like a token stays as written.
    static std::string ReplaceCommonStrings(const std::string& text, const BasketballPlayer& oPlayer,
                                            const BasketballPlayer* dPlayer);

private:
    void OnEvent(PersonaCourtSample::Trigger trigger, int chance, const BasketballPlayer& oPlayer,
                 const BasketballPlayer* dPlayer, const BasketballPlayer& featured);

    PersonaCourtSamples personaData;
    std::optional<std::string> textToDisplay;
    std::string featuredPlayerId;
};

} // namespace xb

/*
 * Fills template tokens one after another and wraps league names in OutsideText's seal before they
 * are used as values.
 */
#include "text/TemplateFill.h"

#include "model/StringExtensions.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

namespace xb {

std::string TemplateFill::Replace(std::string text, Tokens tokens) {
    // Later tokens also search unsealed values already put in: A to B, then B to C, turns "A" into
    // "C".
    for (const auto& [token, value] : tokens)
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), std::string(token), value);
    return text;
}

std::string TemplateFill::Sealed(std::string_view name) {
    return OutsideText::Seal(name);
}

std::string TemplateFill::SealedBold(std::string_view name) {
    // The bold markup goes around the seal, not inside it.
    return StringExtensions::Bold(OutsideText::Seal(name));
}

std::string TemplateFill::FullName(const SportsTeam& team) {
    return OutsideText::Seal(team.teamCompleteName());
}

std::string TemplateFill::FullNameLower(const SportsTeam& team) {
    return OutsideText::Seal(team.getTeamCompleteName(true));
}

} // namespace xb

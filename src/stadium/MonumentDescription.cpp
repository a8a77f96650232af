// The text of a new monument: a template of its kind about the honoured name,
// cut where a team or coach honour has nothing to say, and grown with the
// player's all-star, MVP and award-of-the-year sentences.

#include "model/ListExtensions.h"
#include "model/SportsPlayer.h"
#include "model/StringExtensions.h"
#include "stadium/Souvenir.h"
#include "stadium/SouvenirTextMetadata.h"
#include "text/BaseProceduralTextEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Marks where a template may end early. It must not survive into the finished text, whichever
// branch is taken.
constexpr const char* CUT_MARK = "<p>";

// The first non-empty part before `mark`, closed with a full stop.
std::string CutBefore(const std::string& text, const std::string& mark) {
    // Start of the part under test. With "#" as the mark, " #Two#Three" first yields a blank part,
    // then "Two", and returns "Two."; "One #Two" returns "One." at once.
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(mark, start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const bool blank = part.find_first_not_of(" \t\n") == std::string::npos;
        // The last part is accepted even when blank, because no mark is left to move past; a text
        // of blanks and marks alone therefore comes back as a lone full stop.
        if (!blank || end == std::string::npos) {
            auto last = part.find_last_not_of(" \t\n");
            return (last == std::string::npos ? std::string() : part.substr(0, last + 1)) + ".";
        }
        start = end + mark.size();
    }
}

// An empty list adds nothing, not even the joining space, and Sample is not called on it.
void AppendSentence(std::string& text, const std::vector<std::string>& sentences) {
    if (!sentences.empty()) text += " " + ListExtensions::Sample(sentences);
}

} // namespace

std::string SouvenirTextMetadata::GenerateDescription(const IStringProvider& stringProvider,
                                                      const BaseProceduralTextEngine& textEngine,
                                                      const Souvenir& souvenir, const std::string& entityName,
                                                      StadiumSouvenir::SouvenirSection section,
                                                      const SportsPlayer* player) const {
    // Without templates there is nothing to build on, so the result is empty and even the player's
    // honours are left out.
    if (Descriptions.empty()) return {};
    std::string text = ListExtensions::Sample(Descriptions);
    text = StringExtensions::ReplaceEvery(text, "NAME", entityName);
    text = StringExtensions::ReplaceEvery(text, "SECTION", StadiumSouvenir::GetSectionName(section));
    // For these two types the text ends at the mark. For the others the mark is merely erased
    // further down and the words after it stay.
    const bool isTeamHonour =
        souvenir.Type == Souvenir::SouvenirType::ROY || souvenir.Type == Souvenir::SouvenirType::CUP;
    if (isTeamHonour && text.find(CUT_MARK) != std::string::npos) text = CutBefore(text, CUT_MARK);

    if (player) {
        // Runs after the name has gone into the template, so each mention there gains the
        // nickname. The sentences appended below come too late for it and carry the plain name.
        if (!player->Nickname.empty())
            text = StringExtensions::ReplaceEvery(text, entityName, entityName + " aka " + player->Nickname);
        // A sport without position labels keeps its monuments to the template.
        if (const auto position = player->GetPositionLabel(stringProvider)) {
            using Honour = SportsPlayer::Honour;
            // Has to come before the award sentence is appended, since POSITIONYEAR contains
            // POSITION and would be broken up by this replacement.
            text = StringExtensions::ReplaceEvery(text, "POSITION", *position);
            // The mark only says where a template wants the sentence; it never shows.
            text = StringExtensions::ReplaceEvery(text, "ALL_STAR", "");
            // The count goes into the sampled sentence before it joins the text, so an "AS"
            // elsewhere in the text stays untouched. Three all-star honours turn "AS" into "3".
            const int allStars = player->CountHonours(Honour::AllStar);
            if (allStars > 0 && !ListAllStarSections.empty())
                text += " " + StringExtensions::ReplaceEvery(ListExtensions::Sample(ListAllStarSections),
                                                             "AS", std::to_string(allStars));
            if (player->IsMvp()) AppendSentence(text, ListMvpSections);
            const int positionYears = player->CountHonours(Honour::PositionOfYear);
            const int defenderYears = player->CountHonours(Honour::DefenderOfYear);
            // Both counts must be positive, because the sentence speaks of both awards: two
            // position years with no defender year add nothing.
            if (positionYears > 0 && defenderYears > 0 && !ListPlayerAndDefenderYearSections.empty()) {
                std::string sentence = ListExtensions::Sample(ListPlayerAndDefenderYearSections);
                sentence =
                    StringExtensions::ReplaceEvery(sentence, "DEFENDER", std::to_string(defenderYears));
                text += " " + StringExtensions::ReplaceEvery(sentence, "POSITIONYEAR",
                                                             std::to_string(positionYears));
            }
        }
        // A second pass for the appended sentences, which were not yet there when the template's
        // own names were filled in.
        text = StringExtensions::ReplaceEvery(text, "NAME", entityName);
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *player);
    }
    // Must precede the cut below, which would otherwise end a coach's text at the first POSITION.
    if (souvenir.Type == Souvenir::SouvenirType::COTY)
        text = StringExtensions::ReplaceEvery(text, "POSITION", "coach");
    // The placeholder is still present when there is no player or the sport has no label for the
    // position; the text then stops before it instead of showing it.
    if (text.find("POSITION") != std::string::npos) text = CutBefore(text, "POSITION");
    // Repeated because the earlier removal is reached only for a player with a position label.
    text = StringExtensions::ReplaceEvery(text, "ALL_STAR", "");
    text = StringExtensions::ReplaceEvery(text, CUT_MARK, "");
    // Done last so that alternatives inside the appended sentences are resolved too.
    return textEngine.ReplaceAlternativeTexts(text, '|');
}

} // namespace xb

/*
 * Congratulates the champion and offers the result as text to share. A forward visit writes the
 * season score and stores the number of cups in cupTitles, which ShareText reads later, so the
 * screen has to be entered before the share text is right.
 */
#include "ui/season/VictoryScreen.h"

#include "model/Strings.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/EndOfSeasonRules.h"
#include "ui/framework/OsTaskHelper.h"

namespace xb {

VictoryScreen::VictoryScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(SeasonScoreLabel, "SeasonScoreLabel", WidgetKind::Text);
    BindWidget(VictoryText, "VictoryText", WidgetKind::Text);
    ConnectClick("ShareButton", [this] { OnShareClick(); });
    ConnectClick("ContinueButton", [this] { Finish(true); });
}

void VictoryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    // On the way back the labels and cupTitles still hold the values of the first visit. Without a
    // season or a coach team there is nothing to write.
    if (fromBack || !current || !coachTeam) return;
    if (SeasonScoreLabel)
        SeasonScoreLabel->setProperty("text", QString::number(current->GetSeasonScore(coachTeam->Id)));
    // Counted before the text is chosen, since the count selects the message and is also filled
    // into it.
    cupTitles = EndOfSeasonRules::CupTitles(*coachTeam);
    if (VictoryText)
        VictoryText->setProperty("text",
                                 QString::fromStdString(GetString(EndOfSeasonRules::VictoryKey(cupTitles),
                                                                  {coachTeam->CoachName, cupTitles})));
}

// Empty when the season or the coach's team is missing, which OnShareClick takes as nothing to
// share.
std::string VictoryScreen::ShareText() const {
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!current || !coachTeam) return {};
    return GetString("end_season_share", {Strings::getOrdinalFor(cupTitles), coachTeam->City, coachTeam->Name,
                                          current->GetSeasonScore(coachTeam->Id)});
}

void VictoryScreen::OnShareClick() {
    const std::string text = ShareText();
    if (text.empty()) return;
    OsTaskHelper::ShareText(GetString("share"), text);
    ToastWithTranslation("end_season_share_copied");
}

} // namespace xb

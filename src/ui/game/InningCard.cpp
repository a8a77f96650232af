/*
 * Fills a card with both halves of one inning, each from its own team's hits. The constructor
 * binds the text items and loads the sentence templates once. SetInningData then sets the title
 * and runs GenerateInningText twice, with team and opponent changing places. LiveGameTexts
 * supplies the wording and the run count, and the code here places them in the items.
 */
#include "ui/game/InningCard.h"

#include "ui/framework/LinkableText.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

InningCard::InningCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(InningTitle, "InningTitle", WidgetKind::Text);
    BindWidget(VisitorTeamName, "VisitorTeamName", WidgetKind::Text);
    BindWidget(VisitorScore, "VisitorScore", WidgetKind::Text);
    BindWidget(VisitorHits, "VisitorHits", WidgetKind::Text);
    BindWidget(HomeTeamName, "HomeTeamName", WidgetKind::Text);
    BindWidget(HomeScore, "HomeScore", WidgetKind::Text);
    BindWidget(HomeHits, "HomeHits", WidgetKind::Text);
    BindWidget(TopHeader, "TopHeader");
    BindWidget(BottomHeader, "BottomHeader");
    // A tapped player opens his card through the screen.
    for (QQuickItem* lines : {HomeHits.data(), VisitorHits.data()})
        if (lines) (new LinkableText(lines, this))->ParentScreen = parent;
    sentences.hitResults = GetStringArray("hit_results");
    sentences.out = GetString("hit_result_out");
    sentences.outSteal = GetString("hit_result_out_steal");
    sentences.strikeout = GetString("hit_result_strikeout");
}

void InningCard::SetInningData(int inning, const GameHitsByInning* homeResults, const GameHitsByInning* awayResults,
                               const BaseballTeam& homeTeam, const BaseballTeam& awayTeam) {
    // Without a title item or hit texts the call stops here, and the card keeps what it showed
    // before.
    if (!InningTitle || sentences.hitResults.empty()) return;
    InningTitle->setProperty("text", QString::fromStdString(GetString("inning_label", std::to_string(inning))));
    // The home team bats second, so its half goes with the bottom header and the visitors' half
    // with the top one.
    GenerateInningText(homeTeam, awayTeam, LiveGameTexts::InningOf(homeResults, inning), HomeTeamName, HomeHits,
                       HomeScore, BottomHeader);
    GenerateInningText(awayTeam, homeTeam, LiveGameTexts::InningOf(awayResults, inning), VisitorTeamName,
                       VisitorHits, VisitorScore, TopHeader);
}

void InningCard::GenerateInningText(const BaseballTeam& team, const BaseballTeam& opponent,
                                    std::span<const GameHit> hits, QQuickItem* teamLabel, QQuickItem* hitDetails,
                                    QQuickItem* teamScore, QQuickItem* header) {
    const LiveGameTexts::HalfInning half = LiveGameTexts::DescribeHalfInning(team, opponent, hits, sentences);
    std::string text;
    // The lines are joined without a separator, so a break between two of them has to come from
    // the lines themselves.
    for (const std::string& line : half.lines)
        text += line;
    if (hitDetails) {
        hitDetails->setProperty("text", QString::fromStdString(LiveGameTexts::ToRichText(text)));
        // With no hits the details are hidden, while score, name and colour are still set.
        hitDetails->setVisible(!hits.empty());
    }
    if (teamScore) teamScore->setProperty("text", QString::number(half.runs));
    if (teamLabel) teamLabel->setProperty("text", QString::fromStdString(team.teamCompleteName()));
    if (header) header->setProperty("teamColor", TeamUiUtils::GetTeamColor(team.Color, false));
}

} // namespace xb

/*
 * Lists one set of help articles under section headings and opens a chosen one in a panel above
 * the list. OnNavigateTo picks the set, has UpdateUi build the rows, and may then open an article
 * at once. Rows, related links and arriving arguments all go through OnMessageClick. The selected
 * set and article are raw pointers into the shared sets, which this screen holds for as long as it
 * uses them.
 */
#include "ui/shell/HelpScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/shell/HelpCell.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

HelpScreen::HelpScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(DetailsLayout, "DetailsLayout");
    BindWidget(DetailsTitle, "DetailsTitle", WidgetKind::Text);
    BindWidget(DetailsText, "DetailsText", WidgetKind::Text);
    BindWidget(RelatedArticleButton, "RelatedArticleButton");
    BindWidget(RelatedArticleButtonText, "RelatedArticleButtonText", WidgetKind::Text);
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    if (root) {
        HelpMessageCell = root->property("helpMessageCell").value<QQmlComponent*>();
        HelpSectionCell = root->property("helpSectionCell").value<QQmlComponent*>();
    }
    ConnectClick("RelatedArticleButton", [this] { OnRelatedArticleClick(); });
    ConnectClick("CloseDetailsButton", [this] { OnCloseDetailsClick(); });
}

void HelpScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    // Coming back keeps the list, and any open article, as they were left.
    if (fromBack) return;
    try {
        sets = HelpSets::Packaged();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // Without the articles nothing else runs, so the list stays unbuilt and the starter
        // challenge is not credited.
        return;
    }
    // Null or foreign arguments give a null help, which means the general set with no article
    // opened.
    const auto help = std::dynamic_pointer_cast<HelpArgs>(args);
    selectedHelpMessages = &sets->HelpMessages;
    if (help) {
        if (help->IsBeginnerGuide) {
            selectedHelpMessages = &sets->BeginnerGuide;
            SendEvent("EVENT_BEGUINNER_GUIDE");
            if (ToolbarTitle) ToolbarTitle->setProperty("text", QString::fromStdString(GetString("beginner_guide_title")));
        } else if (help->IsRoadTrip) {
            selectedHelpMessages = &sets->RoadTripMessages;
        } else if (help->isMp) {
            selectedHelpMessages = &sets->MpMessages;
        }
    }
    UpdateUi();
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(ChallengesEngine::STARTER_HELP_OPENED);
    if (!help) return;
    const auto& list = selectedHelpMessages->ListMessages;
    // VisitId indexes the stored order, not the sorted rows on screen. It wins over ReferenceId:
    // with 5 articles, a VisitId of 7 opens nothing, even when a reference is given too.
    if (help->VisitId >= 0) {
        if (static_cast<std::size_t>(help->VisitId) < list.size()) OnMessageClick(list[help->VisitId]);
    } else if (help->ReferenceId && !help->ReferenceId->empty()) {
        if (const HelpMessage* message = selectedHelpMessages->GetMessageById(*help->ReferenceId))
            OnMessageClick(*message);
    }
}

void HelpScreen::OnBackPressed() {
    if (DetailsLayout && DetailsLayout->isVisible())
        OnCloseDetailsClick();
    else
        AbstractScreen::OnBackPressed();
}

// Can be called again, as it clears the old rows and restarts their numbering first.
void HelpScreen::UpdateUi() {
    if (!Content || !selectedHelpMessages) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    rowCount = 0;
    // Pointers are sorted rather than the articles, because the set is shared and VisitId relies
    // on its order. The stable sort leaves articles with equal section and order as stored.
    std::vector<const HelpMessage*> sorted;
    for (const HelpMessage& message : selectedHelpMessages->ListMessages) sorted.push_back(&message);
    std::stable_sort(sorted.begin(), sorted.end(), [](const HelpMessage* a, const HelpMessage* b) {
        if (a->Section != b->Section) return a->Section < b->Section;
        return a->OrderInSection < b->OrderInSection;
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // A heading goes in wherever the section changes. Articles with (section, order) of (1,0),
        // (0,2), (0,1) sort to (0,1), (0,2), (1,0) and give heading, row, row, heading, row.
        if (i == 0 || sorted[i]->Section != sorted[i - 1]->Section) AddSectionCell(sorted[i]->Section);
        AddMessageCell(*sorted[i]);
    }
}

void HelpScreen::AddSectionCell(HelpMessage::HelpSection section) {
    QQuickItem* item = InstantiateTemplate(HelpSectionCell, Content, true);
    if (!item) return;
    const auto names = GetStringArray("help_sections");
    const auto index = static_cast<std::size_t>(section);
    // Headings and articles share one counter, so the numbers follow the position in the list:
    // HelpSection_0, HelpCell_1, HelpCell_2, HelpSection_3.
    item->setObjectName(QStringLiteral("HelpSection_%1").arg(rowCount++));
    item->setProperty("text", index < names.size() ? QString::fromStdString(names[index]) : QString());
}

void HelpScreen::AddMessageCell(const HelpMessage& message) {
    QQuickItem* item = InstantiateTemplate(HelpMessageCell, Content, true);
    if (!item) return;
    item->setObjectName(QStringLiteral("HelpCell_%1").arg(rowCount++));
    auto* cell = new HelpCell(item, item);
    cell->SetMessage(message);
    // The click handler keeps this address, so the article must come from the held set and never
    // be a temporary.
    const HelpMessage* target = &message;
    ClickRelay::Connect(cell->CellButton, [this, target] { OnMessageClick(*target); }, item);
}

// Stores the address of `message`, which must therefore outlive the selection. It also runs while
// the panel is already open, when a related article replaces the current one and the entrance
// plays again.
void HelpScreen::OnMessageClick(const HelpMessage& message) {
    selectedMessage = &message;
    if (DetailsTitle) DetailsTitle->setProperty("text", QString::fromStdString(message.Title));
    if (DetailsText) DetailsText->setProperty("text", QString::fromStdString(message.Text));
    if (DetailsLayout) {
        DetailsLayout->setVisible(true);
        // Both start values are set before the tweens, so each showing begins transparent and
        // offset. The fade and the slide have separate durations.
        DetailsLayout->setOpacity(0);
        DetailsLayout->setProperty("slideOffset", DETAILS_SLIDE);
        const QEasingCurve ease = AnimationUtils::GetShowEase();
        AnimationUtils::Tween(DetailsLayout, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, ease);
        AnimationUtils::Tween(DetailsLayout, "slideOffset", 0, AnimationUtils::LONG_ANIMATION_TIME_MS, ease);
    }
    const bool hasRelated = !message.RelatedArticleId.empty();
    if (RelatedArticleButton) RelatedArticleButton->setVisible(hasRelated);
    if (!hasRelated || !selectedHelpMessages) return;
    // Related articles are looked up within the current set only.
    if (const HelpMessage* related = selectedHelpMessages->GetMessageById(message.RelatedArticleId)) {
        if (RelatedArticleButtonText)
            RelatedArticleButtonText->setProperty(
                "text", QString::fromStdString(GetString("help_related_article", {related->Title})));
    }
}

void HelpScreen::OnRelatedArticleClick() {
    if (!selectedMessage || !selectedHelpMessages) return;
    if (const HelpMessage* related = selectedHelpMessages->GetMessageById(selectedMessage->RelatedArticleId))
        OnMessageClick(*related);
}

void HelpScreen::OnCloseDetailsClick() {
    if (!DetailsLayout) return;
    // The panel is hidden only once the fade ends, and the guarded pointer covers its destruction
    // before then.
    QPointer<QQuickItem> panel(DetailsLayout);
    AnimationUtils::Tween(DetailsLayout, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [panel] {
                              if (panel) panel->setVisible(false);
                          });
}

} // namespace xb

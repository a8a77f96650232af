#pragma once
// The help articles of one set, grouped by section, and the article panel
// that slides up over the list with a link to a related article. Other
// screens open it at an article by its stored position or its reference.

#include "ui/framework/AbstractScreen.h"
#include "ui/shell/HelpMessages.h"

#include <memory>

class QQmlComponent;

namespace xb {

class HelpScreen : public AbstractScreen {
    Q_OBJECT

public:
    static constexpr int DETAILS_SLIDE = 200;

    explicit HelpScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HELP"; }
    // An open article closes first.
    void OnBackPressed() override;

    void UpdateUi();
    void OnMessageClick(const HelpMessage& message);
    void AddMessageCell(const HelpMessage& message);
    void AddSectionCell(HelpMessage::HelpSection section);
    void OnRelatedArticleClick();
    void OnCloseDetailsClick();

    const HelpMessage* SelectedMessage() const { return selectedMessage; }

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> HelpMessageCell;
    QPointer<QQmlComponent> HelpSectionCell;
    QPointer<QQuickItem> DetailsLayout;
    QPointer<QQuickItem> DetailsTitle;
    QPointer<QQuickItem> DetailsText;
    QPointer<QQuickItem> RelatedArticleButton;
    QPointer<QQuickItem> RelatedArticleButtonText;
    QPointer<QQuickItem> ToolbarTitle;

private:
    std::shared_ptr<const HelpSets> sets;
    const ::xb::HelpMessages* selectedHelpMessages = nullptr;
    const HelpMessage* selectedMessage = nullptr;
    int rowCount = 0;
};

} // namespace xb

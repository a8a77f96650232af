#pragma once
// The whole social feed, newest post on top, drawn with the hub's feed cells;
// a tap on a journalist's or commentator's picture opens the author's bio.
// The list is built on entry and kept when the user comes back, unless he
// comes back from writing a post of his own.

#include "text/PersonaMessage.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class GameBottomSheet;

class PersonaScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit PersonaScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PERSONA"; }

    void UpdateUi();
    void AddPersonaCell(const PersonaMessage& message, const SportsTeam& coachTeam, bool isLastItem);
    void DisplayBioDialog(const PersonaMessage& message);
    void OnWritePostClick();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<QQuickItem> PersonaBioDialogLayout;
    QPointer<QQmlComponent> PersonaCellTemplate;
    GameBottomSheet* PersonaBioDialog = nullptr;
    int MessagesToDisplay = 24;

private:
    int cellsCount_ = 0;
};

} // namespace xb

#pragma once
// The hub's card of the social feed: the newest posts, highest priority
// first, or a note when the feed is empty; a tap on an author with a bio
// opens it in a sheet.

#include "text/PersonaFeedRules.h"
#include "ui/framework/VelkornComponent.h"

class QQmlComponent;

namespace xb {

class AbstractScreen;
class GameBottomSheet;
class SportsTeam;

class FeedCardView : public VelkornComponent {
    Q_OBJECT

public:
    // `bioSheet` is the author sheet of the screen's layout, with "DialogTitle" and "PersonaBio".
    FeedCardView(QQuickItem* root, QQuickItem* bioSheet, AbstractScreen* screen, QObject* parent = nullptr);

    void UpdateUi(const SportsTeam& coachTeam);
    void DisplayBioDialog(const PersonaMessage& post);

    int MessagesToDisplay = PersonaFeedRules::DEFAULT_MESSAGES_TO_DISPLAY;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<QQuickItem> DialogTitle;
    QPointer<QQuickItem> PersonaBio;
    QPointer<QQmlComponent> CellTemplate;

private:
    AbstractScreen* screen;
    GameBottomSheet* bioDialog = nullptr;
};

} // namespace xb

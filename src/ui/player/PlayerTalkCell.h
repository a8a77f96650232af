#pragma once
// One bubble of a talk between the coach and a player: the line and who
// said it, the coach by his name, a player by his nickname or last name.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class SportsPlayer;
class SportsTeam;

class PlayerTalkCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit PlayerTalkCell(QQuickItem* root, QObject* parent = nullptr);

    // `text` is shown as rich text: names in it come escaped.
    void SetMessage(const std::string& text, const SportsTeam& coachTeam, const SportsPlayer& player, bool isFromCoach);

    QPointer<QQuickItem> MessageBodyBackgroundColor;
    QPointer<QQuickItem> MessageText;
    QPointer<QQuickItem> MessageAuthor;
};

} // namespace xb

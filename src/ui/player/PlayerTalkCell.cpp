/*
 * Finds a bubble's items and fills in one message with its speaker; an item that was not found is
 * skipped.
 */
#include "ui/player/PlayerTalkCell.h"

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

namespace xb {

PlayerTalkCell::PlayerTalkCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(MessageBodyBackgroundColor, "MessageBodyBackgroundColor");
    BindWidget(MessageText, "MessageText", WidgetKind::Text);
    BindWidget(MessageAuthor, "MessageAuthor", WidgetKind::Text);
}

void PlayerTalkCell::SetMessage(const std::string& text, const SportsTeam& coachTeam, const SportsPlayer& player,
                                bool isFromCoach) {
    if (MessageText) MessageText->setProperty("text", QString::fromStdString(text));
    // A player signs with his nickname, or with Name when the nickname is empty: without one, a
    // player whose Name is Ray signs as Ray.
    const std::string& author = isFromCoach ? coachTeam.CoachName
                                : player.Nickname.empty() ? player.Name
                                                          : player.Nickname;
    if (MessageAuthor) MessageAuthor->setProperty("text", QString::fromStdString(author));
}

} // namespace xb

#pragma once
// A feed card that rises over the live game with a line of commentary and a
// team's logo: it fades in, throws a few sparks and gives a little shake,
// stays four seconds and fades out. A line that comes while one is shown is
// left out, unless forced.

#include "model/SportsTeam.h"
#include "ui/framework/VelkornComponent.h"

#include <QImage>
#include <string>

namespace xb {

class OnCourtPersonaCard : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int FADE_DURATION_MS = 300;
    static constexpr int SHOW_DURATION_MS = 4000;

    OnCourtPersonaCard(QQuickItem* root, QObject* parent);

    // `text` is rich text; a forced line replaces the one shown and its pending hide.
    void Show(const std::string& text, const SportsTeam& logoTeam, bool force);
    bool IsShowing() const { return isShowing; }

    QPointer<QQuickItem> PersonaCardText;
    QPointer<QQuickItem> PersonaCardLogo;

private:
    bool isShowing = false;
    // Each show numbers its hide, so a forced show drops the earlier one's.
    int shownCount = 0;
};

} // namespace xb

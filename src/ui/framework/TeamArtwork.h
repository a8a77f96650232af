#pragma once
// Our own team pictures, drawn from a team's colour and initials: a round
// crest for the logo and a skyline at dusk for a city's background. The same
// name always gives the same picture.

#include <QColor>
#include <QImage>
#include <QString>

namespace xb {

class TeamArtwork {
public:
    // The crest's letters: "Canyon Wrens" -> "CW", "Fogcutters" -> "F",
    // "Salt Lake City" -> "SLC"; at most three.
    static QString InitialsOf(const QString& name);
    // A stable team-like colour for a name, for pictures asked for without one.
    static QColor ColorForName(const QString& name);
    static QImage DrawLogo(const QString& initials, const QColor& color, int size);
    // `seedName` shapes the skyline, tinted by `tone` (a colour of its own
    // when invalid); an empty name draws the neutral night sky used when a
    // city has no picture of its own.
    static QImage DrawBackground(const QString& seedName, const QSize& size, const QColor& tone = QColor());
};

} // namespace xb

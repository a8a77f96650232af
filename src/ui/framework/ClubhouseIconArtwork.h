#pragma once
// The flat pictures of the clubhouse's entries, drawn like the interface's
// other icons (one colour on transparency).

#include <QImage>
#include <QPainter>
#include <QString>

namespace xb {

class ClubhouseIconArtwork {
public:
    static bool Exists(const QString& name);
    // Draws into a painter whose brush holds the colour, in a square of side `s`.
    static void Draw(const QString& name, QPainter& painter, qreal s);
};

} // namespace xb

#pragma once
// The interface's small pictures, drawn as flat shapes in one colour: the
// bottom bar's tab icons, the rating chip's arrows, the lock and checkmark
// marks and the jersey's three layers.
//   image://xb/gfx/icons/<name>?color=%23rrggbb

#include <QColor>
#include <QImage>
#include <QString>

namespace xb {

class IconArtwork {
public:
    static bool Exists(const QString& name);
    // Null for an unknown name.
    static QImage Draw(const QString& name, const QColor& color, int size);
    // The layout source of an icon.
    static QString SourceOf(const QString& name, const QColor& color);
};

} // namespace xb

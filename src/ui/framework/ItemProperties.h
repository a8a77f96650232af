#pragma once
// The writes every screen makes to its bound widgets, and the look-up that
// finds them; a widget the layout does not have is skipped.

#include <QQuickItem>
#include <QString>
#include <string>

namespace xb {

inline void SetText(QQuickItem* item, const std::string& text) {
    if (item) item->setProperty("text", QString::fromStdString(text));
}

inline void SetText(QQuickItem* item, const QString& text) {
    if (item) item->setProperty("text", text);
}

inline void SetText(QQuickItem* item, const char* text) {
    SetText(item, std::string(text));
}

inline void SetVisible(QQuickItem* item, bool visible) {
    if (item) item->setVisible(visible);
}

// The item of that object name below `root`, or null.
inline QQuickItem* FindNamedItem(QQuickItem* root, const char* name) {
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace xb

#pragma once
// The two writes every screen makes to its bound widgets; a widget the layout
// does not have is skipped.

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

} // namespace xb

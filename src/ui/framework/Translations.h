#pragma once
// The translation service as the QML singleton Translations, for layouts that
// show texts by key: Translations.get("key"), .format("key", [a, b]), .array("key").

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace xb {

class Translations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static Translations* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString get(const QString& key) const;
    Q_INVOKABLE QString format(const QString& key, const QVariantList& args) const;
    Q_INVOKABLE QStringList array(const QString& key) const;
    // What a self-translating label shows for its layout text: a text without
    // blanks is a key and becomes its translation ("<br/>" as line breaks when
    // `isHtml`); a key without a translation, or any text with a blank, stays.
    Q_INVOKABLE static QString translateLabel(const QString& text, bool isHtml);
};

} // namespace xb

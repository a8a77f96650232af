/*
 * Gives QML access to the shared TranslationService, converting between Qt and standard strings.
 * The service is looked up on each call, so this object holds no state and works before Start or
 * after a reset. Without a service, get, format and array return empty values, while
 * translateLabel returns its input.
 */
#include "ui/framework/Translations.h"

#include "model/StringExtensions.h"
#include "ui/framework/TranslationService.h"

#include <QJSEngine>

namespace xb {
namespace {

std::shared_ptr<TranslationService> Service() {
    return TranslationService::Instance();
}

// Numbers and booleans keep their type so that they reach the formatter as values and not as
// finished text. Other types go through toString, which gives an empty string when a variant has
// no text form.
FormatArg ToArg(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return FormatArg(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatArg(value.toDouble());
    case QMetaType::Bool:
        return FormatArg(value.toBool());
    default:
        return FormatArg(value.toString().toStdString());
    }
}

} // namespace

Translations* Translations::create(QQmlEngine*, QJSEngine*) {
    return new Translations();
}

QString Translations::get(const QString& key) const {
    const auto service = Service();
    return service ? QString::fromStdString(service->GetString(key.toStdString())) : QString();
}

QString Translations::format(const QString& key, const QVariantList& args) const {
    const auto service = Service();
    if (!service) return {};
    const std::string k = key.toStdString();
    // An initializer list has its length fixed at compile time, so each argument count needs its
    // own call.
    switch (args.size()) {
    case 0:
        return QString::fromStdString(service->GetString(k));
    case 1:
        return QString::fromStdString(service->GetString(k, {ToArg(args[0])}));
    case 2:
        return QString::fromStdString(service->GetString(k, {ToArg(args[0]), ToArg(args[1])}));
    case 3:
        return QString::fromStdString(
            service->GetString(k, {ToArg(args[0]), ToArg(args[1]), ToArg(args[2])}));
    case 4:
        return QString::fromStdString(
            service->GetString(k, {ToArg(args[0]), ToArg(args[1]), ToArg(args[2]), ToArg(args[3])}));
    // Five or more arguments: the first five are passed on, the rest ignored, so a text can use
    // {0} to {4}.
    default:
        return QString::fromStdString(service->GetString(
            k, {ToArg(args[0]), ToArg(args[1]), ToArg(args[2]), ToArg(args[3]), ToArg(args[4])}));
    }
}

QStringList Translations::array(const QString& key) const {
    QStringList items;
    if (const auto service = Service()) {
        for (const std::string& item : service->GetStringArray(key.toStdString())) {
            items.append(QString::fromStdString(item));
        }
    }
    // An unknown key and an absent service both give an empty list.
    return items;
}

QString Translations::translateLabel(const QString& text, bool isHtml) {
    const auto service = Service();
    // Only the plain space character marks a text as not being a key; a tab or line break does
    // not.
    if (!service || text.isEmpty() || text.contains(QLatin1Char(' '))) return text;
    QString translation = QString::fromStdString(service->GetString(text.toStdString()));
    // A single word that is no key, such as a name, is therefore shown as it stands.
    if (translation.isEmpty()) return text;
    // Applies to the found translation only; text returned unchanged above is not converted.
    if (isHtml) translation = QString::fromStdString(StringExtensions::FromHtml(translation.toStdString()));
    return translation;
}

} // namespace xb

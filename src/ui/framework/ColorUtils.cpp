#include "ui/framework/ColorUtils.h"

#include <QJSEngine>
#include <QRegularExpression>
#include <algorithm>

namespace xb {
namespace {

constexpr double kVeryDarkLuminance = 0.375;

QColor Opaque(double r, double g, double b) {
    return QColor::fromRgbF(static_cast<float>(std::clamp(r, 0.0, 1.0)),
                            static_cast<float>(std::clamp(g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(b, 0.0, 1.0)), 1.0f);
}

} // namespace

ColorUtils& ColorUtils::Instance() {
    static ColorUtils* instance = new ColorUtils();
    return *instance;
}

ColorUtils* ColorUtils::create(QQmlEngine*, QJSEngine*) {
    ColorUtils* instance = &Instance();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QColor ColorUtils::ParseColor(const QString& colorHex) {
    QString text = colorHex;
    while (text.contains(QStringLiteral("##")))
        text.replace(QStringLiteral("##"), QStringLiteral("#"));
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    static const QRegularExpression name(QStringLiteral("^[a-zA-Z]+$"));
    const QRegularExpressionMatch match = hex.match(text);
    if (match.hasMatch()) {
        const QString digits = match.captured(1);
        if (digits.size() == 8) {
            // Written as red, green, blue, alpha, unlike Qt's #aarrggbb.
            const uint value = digits.toUInt(nullptr, 16);
            return QColor((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
        }
        return QColor(text);
    }
    if (name.match(text).hasMatch() && QColor::isValidColorName(text)) return QColor(text);
    return QColor::fromRgbF(0, 0, 0, 0);
}

double ColorUtils::Luminance(double r, double g, double b) {
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

bool ColorUtils::IsColorVeryDark(const QColor& color) {
    return Luminance(color.redF(), color.greenF(), color.blueF()) < kVeryDarkLuminance;
}

QColor ColorUtils::Darker(const QColor& c, float factor, bool canLightColorInstead) {
    const double r = c.redF(), g = c.greenF(), b = c.blueF();
    if (canLightColorInstead && Luminance(r, g, b) < kVeryDarkLuminance) {
        if (Luminance(r * 1.5, g * 1.5, b * 1.5) < kVeryDarkLuminance) return Opaque(1, 1, 1);
        return Opaque(r * 1.5, g * 1.5, b * 1.5);
    }
    return Opaque(r * factor, g * factor, b * factor);
}

QColor ColorUtils::Lighter(const QColor& c, float factor, bool shouldAvoidVeryDark) {
    const double f = static_cast<double>(factor) + 1.0;
    const double r = c.redF() * f, g = c.greenF() * f, b = c.blueF() * f;
    if (shouldAvoidVeryDark && Luminance(r, g, b) < kVeryDarkLuminance) return Opaque(1, 1, 1);
    return Opaque(r, g, b);
}

} // namespace xb

/*
 * Parses colour texts, derives shades and picks readable text colours, and provides the shared
 * palette to C++ and QML. Two measures of brightness are used: ContrastRatio works on linear
 * light, while the very dark test and the shades weigh the stored channels directly. The two are
 * not interchangeable. Shades and adjusted colours come out opaque, whatever alpha went in.
 */
#include "ui/framework/ColorUtils.h"

#include <QJSEngine>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace xb {
namespace {

constexpr double kVeryDarkLuminance = 0.375;
// Text reads at 4.5:1; the margin survives a colour's rounding to 8 bits a channel.
constexpr double kReadable = 4.6;

// Clamping holds a brightened channel in range: 0.8 * 1.5 = 1.2 becomes 1.
QColor Opaque(double r, double g, double b) {
    return QColor::fromRgbF(static_cast<float>(std::clamp(r, 0.0, 1.0)),
                            static_cast<float>(std::clamp(g, 0.0, 1.0)),
                            static_cast<float>(std::clamp(b, 0.0, 1.0)), 1.0f);
}

// The sRGB channel as light: the first step of the relative luminance.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) + 0.0722 * Linear(color.blueF());
}

} // namespace

double ColorUtils::ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The order of the arguments does not matter. The 0.05 also prevents a division by zero for
    // black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ColorUtils::ReadableOn(const QColor& foreground, const QColor& background) {
    const QColor opaque = Opaque(foreground.redF(), foreground.greenF(), foreground.blueF());
    if (ContrastRatio(opaque, background) >= kReadable) return opaque;
    // Black and white contrast equally with a background of luminance about 0.18; above it black
    // is the stronger direction, below it white.
    const double target = RelativeLuminance(background) > 0.18 ? 0.0 : 1.0;
    // Twenty steps reach black or white, which read on any background but a mid grey.
    QColor moved = opaque;
    for (int step = 1; step <= 20 && ContrastRatio(moved, background) < kReadable; ++step) {
        // The share is taken from the starting colour, not the last step, so step 20 lands exactly
        // on the target. A channel of 0.4 moving towards 1 is 0.4 + 0.6 * 0.25 = 0.55 at step 5.
        const double share = step / 20.0;
        moved = Opaque(opaque.redF() + (target - opaque.redF()) * share,
                       opaque.greenF() + (target - opaque.greenF()) * share,
                       opaque.blueF() + (target - opaque.blueF()) * share);
    }
    return moved;
}

QColor ColorUtils::ReadableTextOn(const QColor& background) {
    const QColor white(Qt::white);
    if (ContrastRatio(white, background) >= kReadable) return white;
    if (ContrastRatio(Instance().TextColor, background) >= kReadable) return Instance().TextColor;
    // A mid tone: black reads where neither does.
    const QColor black(Qt::black);
    return ContrastRatio(white, background) > ContrastRatio(black, background) ? white : black;
}

ColorUtils& ColorUtils::Instance() {
    // Never deleted, so it stays valid for static objects destroyed at exit.
    static ColorUtils* instance = new ColorUtils();
    return *instance;
}

ColorUtils* ColorUtils::create(QQmlEngine*, QJSEngine*) {
    ColorUtils* instance = &Instance();
    // Without this the QML engine could delete the instance that C++ code still uses.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QColor ColorUtils::ParseColor(const QString& colorHex) {
    QString text = colorHex;
    // One pass is not enough for longer runs: "####" becomes "##" and only then "#".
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
            // "#1E63E980" gives red 30, green 99, blue 233 and alpha 128.
            return QColor((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
        }
        return QColor(text);
    }
    if (name.match(text).hasMatch() && QColor::isValidColorName(text)) return QColor(text);
    return QColor::fromRgbF(0, 0, 0, 0);
}

// No conversion to linear light: a grey of 0.5 gives 0.5 here but about 0.21 in RelativeLuminance.
double ColorUtils::Luminance(double r, double g, double b) {
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

bool ColorUtils::IsColorVeryDark(const QColor& color) {
    return Luminance(color.redF(), color.greenF(), color.blueF()) < kVeryDarkLuminance;
}

// factor is a plain multiplier, so it darkens below 1. It is ignored when a very dark colour may
// be lightened instead: a grey of 0.3 becomes 0.45, while 0.2 would only reach 0.3, still under
// 0.375, and turns white.
QColor ColorUtils::Darker(const QColor& c, float factor, bool canLightColorInstead) {
    const double r = c.redF(), g = c.greenF(), b = c.blueF();
    if (canLightColorInstead && Luminance(r, g, b) < kVeryDarkLuminance) {
        if (Luminance(r * 1.5, g * 1.5, b * 1.5) < kVeryDarkLuminance) return Opaque(1, 1, 1);
        return Opaque(r * 1.5, g * 1.5, b * 1.5);
    }
    return Opaque(r * factor, g * factor, b * factor);
}

// Here factor is the increase, not the multiplier: 0.2 scales the channels by 1.2. Black cannot be
// brightened by scaling, so it stays black unless shouldAvoidVeryDark turns it white.
QColor ColorUtils::Lighter(const QColor& c, float factor, bool shouldAvoidVeryDark) {
    const double f = static_cast<double>(factor) + 1.0;
    const double r = c.redF() * f, g = c.greenF() * f, b = c.blueF() * f;
    if (shouldAvoidVeryDark && Luminance(r, g, b) < kVeryDarkLuminance) return Opaque(1, 1, 1);
    return Opaque(r, g, b);
}

} // namespace xb

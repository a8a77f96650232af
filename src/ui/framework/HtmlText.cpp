/*
 * Runs the parent label's text through FromHtml once, when the QML object is complete; text set
 * later stays unconverted.
 */
#include "ui/framework/HtmlText.h"

#include "model/StringExtensions.h"

#include <QVariant>

namespace xb {

void HtmlText::componentComplete() {
    if (QObject* label = parent()) {
        const std::string text = label->property("text").toString().toStdString();
        label->setProperty("text", QString::fromStdString(StringExtensions::FromHtml(text)));
    }
}

} // namespace xb

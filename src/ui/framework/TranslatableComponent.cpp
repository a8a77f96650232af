#include "ui/framework/TranslatableComponent.h"

#include "ui/framework/TranslationService.h"

#include <QVariant>

namespace xb {

void TranslatableComponent::FindTextComponent() {
    if (!Text) Text = parent();
}

void TranslatableComponent::componentComplete() {
    FindTextComponent();
    if (!Text || ResKey.isEmpty()) return;
    // Desktop scaling never applies: this is the phone layout.
    const auto service = TranslationService::Instance();
    Text->setProperty("text",
                      service ? QString::fromStdString(service->GetString(ResKey.toStdString())) : QString());
}

} // namespace xb

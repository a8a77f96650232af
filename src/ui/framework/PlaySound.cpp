/*
 * Hooks itself to the parent's clicked() signal once QML has built it; a parent without that
 * signal is left alone.
 */
#include "ui/framework/PlaySound.h"

#include "ui/framework/FxManager.h"

namespace xb {

void PlaySound::componentComplete() {
    if (QObject* button = parent(); button && button->metaObject()->indexOfSignal("clicked()") >= 0) {
        connect(button, SIGNAL(clicked()), this, SLOT(OnClick()));
    }
}

void PlaySound::OnClick() {
    if (FxManager* fx = FxManager::Instance()) fx->PlaySound(SoundToPlay);
}

} // namespace xb

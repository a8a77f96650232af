#pragma once
// Our own packaged portraits, drawn in the crests' flat style: a round badge
// with head, hair and shirt built from layered shapes. The same name always
// gives the same face. Pictures live under "gfx/portraits/" in the folders
// "man", "female" and "npc"; this build packages the non-player portraits.

#include <QImage>
#include <QString>

namespace xb {

class PortraitArtwork {
public:
    static constexpr int FEMALE_PORTRAITS = 19;
    static constexpr int MALE_PORTRAITS = 29;
    static constexpr const char* GENERIC = "npc_portrait_generic";

    // Whether `folder` ("npc", "man", "female") packages a portrait named `file`.
    static bool Exists(const QString& folder, const QString& file);
    // A packaged portrait; null when there is none of that name.
    static QImage Draw(const QString& folder, const QString& file, int size);
};

} // namespace xb

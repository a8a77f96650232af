#pragma once
// Fills a sponsor of the franchise player's sponsor list: its banner, name
// and description, and what opens it or what it pays.

#include <QString>
#include <string>

class QQuickItem;

namespace xb {

class MyPlayerSponsor;
class VelkornComponent;

class MyPlayerSponsorCell {
public:
    // `city` fills the CITY of the catalogue's descriptions.
    static void SetSponsor(QQuickItem* cell, const VelkornComponent& texts, const MyPlayerSponsor& sponsor,
                           bool isUnlocked, bool isPitcher, const std::string& city);
    static QString HeaderPictureOf(const MyPlayerSponsor& sponsor);
    static std::string DescriptionOf(const MyPlayerSponsor& sponsor, const std::string& city);
};

} // namespace xb

#pragma once
// The order-of-play booklet's own pieces: its title and the contact list's table.

#include "GameReportFrame.h"

#include <QString>

namespace OrderOfPlay {

using GameReport::Flavour;

// "<game>_[<sport>_][<unit>_]报名秩序单" and the entry source's print-title tag; the sport only
// when the game's name does not hold it.
QString bookletTitle(const QString &gameName, const QString &sportName, const QString &unit,
                     int selector, Flavour flavour = Flavour::Docsmith);

inline const QString kContactFields = QStringLiteral("fUnitName;fUnitShortName;Name;AdminMobile");
inline const QString kContactCaptions =
    QStringLiteral("参赛单位名称;参赛单位简称;联系人姓名;联系电话");
inline const QString kContactSpecs = QStringLiteral("160C;160C;60C;60C");

} // namespace OrderOfPlay

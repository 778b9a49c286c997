/*
 * Gives the shared count form what sets the nomination-paper window apart: a table with its key
 * columns, and a lookup from pcode to the purpose text that goes into that key.
 */
#include "returns_1_3/nom_paper.h"

#include <QHash>

namespace returns_1_3 {

// The map is built once, on the first call. Since the text is part of the row key, changing even
// one character of an entry stops it matching rows already stored under the old spelling.
QString nominationPurpose(const QString &pcode)
{
    // Stored byte for byte and compared by the printed returns.
    static const QHash<QString, QString> purposes{
        {QStringLiteral("1"), QStringLiteral("izknsf”kd fuokZpu {ks«kksa dk fooj.k")},
        {QStringLiteral("11"), QStringLiteral("funsZ“ku i«kksa dh fcØh")},
        {QStringLiteral("12"), QStringLiteral("izkIr@tek uke funsZ“ku i«k")},
        {QStringLiteral("13"), QStringLiteral("fujLr fd;s x;s uke funsZ“ku i«k")},
        {QStringLiteral("14"), QStringLiteral("oS/k uke funsZ“ku i«k")},
        {QStringLiteral("15"), QStringLiteral("okil fy;s x;s uke funsZ“ku i«k")},
        {QStringLiteral("16"),
         QStringLiteral("lfojks/k fuokZpu gsrq mEehnokjksa ds uke funsZ“ku i«k")},
        {QStringLiteral("21"), QStringLiteral("fufoZjks/k fuokZfpr mEehnokjksa dk fooj.k")},
        {QStringLiteral("22"), QStringLiteral("lfojks/k fuokZfpr mEehnokjksa dk fooj.k")},
        {QStringLiteral("23"), QStringLiteral("fjDr in@LFkkuksa dk fooj.k")},
    };
    return purposes.value(pcode);
}

ReturnTable nomPaperTable()
{
    return {QStringLiteral("nom_paper"),
            {QStringLiteral("yr"), QStringLiteral("purpose"), QStringLiteral("snm"),
             QStringLiteral("dnm")},
            17};
}

// Passes the lookup itself, not a text, because no pcode is at hand during construction.
NOM_PAPER::NOM_PAPER()
    : CountReturnForm(QStringLiteral("NOM_PAPER"), nomPaperTable(), nominationPurpose)
{
}

} // namespace returns_1_3

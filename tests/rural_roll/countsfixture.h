// Geography, places and voters for the count windows: district "vkxjk" (5) with blocks
// "cjkSyh" (3) and "Nkrk" (4), district "eFkqjk" (7) with a block also named "cjkSyh" (1).
// Gram panchayat "xk1" has two places, "xk2" one, "xk9" none; "Nkrk" has no places.
#pragma once

#include "platform/db/db.h"
#include "rural_roll/locationsummary.h"

#include <QtTest>

namespace countsfixture {

inline void seed()
{
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (7, 'eFkqjk')"));
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (4, 5, 'Nkrk'), "
                               "(1, 7, 'cjkSyh')"));
    db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xk1', 'N'), "
                               "(5, 3, 2, 'xk2', 'N'), (5, 3, 3, 'xk9', 'N'), "
                               "(5, 4, 1, 'Nk1', 'N'), (7, 1, 1, 'e1', 'N')"));
    db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                               "('05@03@abc1', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'L'), "
                               "('05@03@abc2', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'L'), "
                               "('05@03@xyz1', 'vkxjk', 'cjkSyh', 'xk2', 'v', 'c', 'L'), "
                               "('07@01@abc1', 'eFkqjk', 'cjkSyh', 'e1', 'v', 'c', 'L')"));
    db::execute(QStringLiteral("INSERT INTO ele_loc1 VALUES "
                               "('05@03@abc1', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'L', 'P', "
                               "NULL, 'A'), "
                               "('07@01@abc1', 'eFkqjk', 'cjkSyh', 'e1', 'v', 'c', 'L', 'P', "
                               "NULL, NULL)"));
    // Roll: xk1 2 women 1 man; xk2 1 man and 1 of neither sex; eFkqjk 2 men.
    db::execute(QStringLiteral("INSERT INTO Voter_list VALUES "
                               "('05@03@abc1', 1, '1', 'h', 'n', 'f', 'L=h', 30, NULL), "
                               "('05@03@abc1', 2, '1', 'h', 'n', 'f', 'iq0', 30, NULL), "
                               "('05@03@abc2', 1, '1', 'h', 'n', 'f', 'L=h', 30, 'X'), "
                               "('05@03@xyz1', 1, '1', 'h', 'n', 'f', 'iq0', 30, NULL), "
                               "('05@03@xyz1', 2, '1', 'h', 'n', 'f', '', 30, NULL), "
                               "('07@01@abc1', 1, '1', 'h', 'n', 'f', 'iq0', 30, NULL), "
                               "('07@01@abc1', 2, '1', 'h', 'n', 'f', 'iq0', 30, NULL)"));
    // Revisions: additions 2006 at xk1 (1 woman, 1 man) and in eFkqjk (1 man); an addition of
    // 2005 and a deletion of 2006 at xk1.
    db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES "
                               "('05@03@abc1', 10, '1', 'h', 'n', 'f', 'L=h', 30, 'P', 2006), "
                               "('05@03@abc1', 11, '1', 'h', 'n', 'f', 'iq0', 30, 'P', 2006), "
                               "('05@03@abc1', 12, '1', 'h', 'n', 'f', 'iq0', 30, 'P', 2005), "
                               "('05@03@abc1', 3, '1', 'h', 'n', 'f', 'L=h', 30, 'A', 2006), "
                               "('07@01@abc1', 5, '1', 'h', 'n', 'f', 'iq0', 30, 'P', 2006)"));
}

// Chooses the scope (1 whole roll, 2 block, 3 gram panchayat; 0 none) and the places, as the
// user does: each box entered in turn, so that the lists below it are filled.
inline void choose(rural_roll::LocationSummary *w, int option, const QString &district,
                   const QString &block, const QString &grampan)
{
    if (option == 1)
        w->Option1->click();
    else if (option == 2)
        w->Option2->click();
    else if (option == 3)
        w->Option3->click();
    w->Combo1->setFocus();
    w->Combo1->setText(district);
    if (w->Combo2->isEnabled()) {
        w->Combo2->setFocus();
        w->Combo2->setText(block);
    }
    if (w->Combo3->isEnabled()) {
        w->Combo3->setFocus();
        w->Combo3->setText(grampan);
    }
}

// Enters the total box (after leaving it, so that it gains the focus anew) and reads the three
// counts: total, male, female.
inline QString countNow(rural_roll::LocationSummary *w)
{
    w->Command1->setFocus();
    w->Text2->setFocus();
    return w->Text2->text() + u'/' + w->Text3->text() + u'/' + w->Text4->text();
}

} // namespace countsfixture

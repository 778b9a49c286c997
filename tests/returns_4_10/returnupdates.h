// The update items of the numbered returns as the tests drive them: each item's window, table,
// stored returns A and B, and the clerk's steps that choose, read and change them; the stored
// rows of a table as the tests compare them; and the runner of the steps.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace returnupdates {

inline const QString kPost1 = QStringLiteral("iz/kku xzke iapk;r");
inline const QString kPost2 = QStringLiteral("lnL; xzke iapk;r");
inline const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
inline const QString kUrban = QStringLiteral("ukxj fudk;");

// One update item. Steps: "pick X=item" (X gets the focus and the item is chosen; "#0" the
// first item), "focus X". Each stored return is seeded twice: A with every figure 11, B with
// every figure 22 (texts likewise).
struct ReturnUpdate
{
    QString item;   // the menu item
    QString window; // its window
    QString table;
    // Stores one return: its figures and texts all `v`, its key that of A (v 11) or B (v 22).
    std::function<void(int v)> seed;
    QStringList choose; // A chosen, the box that reads it not yet passed
    QStringList read;   // the step that reads the choice (enters or leaves the reading box)
    QStringList toB;    // B chosen instead, the reading box not yet passed
    QString readingBox; // where a refused save sends the clerk
    QStringList again;  // the choice made again there when entering the box refills its list
    QString figureBox;  // the box the clerk changes
    int figureColumn;   // its column in the stored row
    int otherColumn;    // a column the clerk leaves as stored
    int keyColumn;      // a column whose stored value tells A from B
};

// Inserts one row into the table, the values in column order.
void insert(const QString &table, const QVariantList &values);
// The places the items' choices name: the districts "vkxjk" and "eFkqjk", the block "cjkSyh"
// of the first, and in it two gram panchayats and two urban bodies.
void storePlaces();

// The update items of returns 1 to 3 (the count returns, 2(1)A and the returns 3) and of
// returns 4(1) to 10.
QList<ReturnUpdate> countReturns();
QList<ReturnUpdate> returns2And3();
QList<ReturnUpdate> returns4To10();

// The stored rows of the table; the test's look is an action of its own, so that a read the
// window's action gave up on does not fail it.
QList<QStringList> stored(const QString &table);

// Are two stored fields the same value (a number read as "22" or "22.0")?
bool sameValue(const QString &a, const QString &b);

// Clicks the window's Save as a clerk's click arrives (through the top-level window, whose press
// moves the focus onto the button), the button first scrolled wholly into sight as the clerk
// does, with the margin the window keeps around the control in the focus (a press on a button
// nearer the edge scrolls it from under the pointer). False when it cannot be seen.
bool clickSaveAsDelivered(const QString &window);

// Runs the clerk's steps in the open window: "pick X=item" (X gets the focus and the item is
// chosen; "#0" the first item), "focus X". Strict, a step that cannot be taken (no such box, an
// item its list does not hold) stops the run with a warning and gives false; else such a step
// leaves the box as entering it left it and the run goes on.
bool runSteps(const QString &window, const QStringList &steps, bool strict = true);

} // namespace returnupdates

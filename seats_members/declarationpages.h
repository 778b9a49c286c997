// What the three pages of the nomination declaration share: their boxes and captions, and the
// turn from one page to the next.
#pragma once

#include "platform/forms/forms.h"

#include <QMdiArea>

namespace seats_members {

// A box of a declaration page, in the "Kruti Dev" font.
forms::TextBox *declarationBox(QWidget *parent, const QString &name, const QRect &geometry);
// The boxes of one row of a declaration's table, each saved in the column of the same place
// (so each takes as many characters as its column holds).
void storedIn(const QList<forms::TextBox *> &boxes, const QString &table,
              const QStringList &columns);
// A caption: glyph-encoded (kruti) or plain (numbers such as "(i)").
forms::Label *declarationLabel(QWidget *parent, const QString &name, const QString &caption,
                               const QRect &geometry, bool kruti = true);
// The captions of a page, named Label1, Label2, ... in the order they are made.
class PageLabels
{
public:
    forms::Label *operator()(QWidget *parent, const QString &caption, const QRect &geometry,
                             bool kruti = true)
    {
        return declarationLabel(parent, QStringLiteral("Label%1").arg(++m_made), caption, geometry,
                                kruti);
    }

private:
    int m_made = 0;
};
// The texts of the boxes, in order.
QStringList texts(const QList<forms::TextBox *> &boxes);

// The declaration page 1 numbered last and its candidate's name as typed (glyph codes): the
// pages that follow show whose declaration they belong to.
struct BegunDeclaration
{
    QString nomId;
    QString candidate;
};
BegunDeclaration &begunDeclaration();
// What a page shows above its boxes: "Declaration 5: <candidate>" (the name as Devanagari) for
// a page of declaration nomId, "New declaration" for page 1, which has no number before Next.
QString declarationHeading(const QString &nomId);
// That heading, at the top right of the page's frame.
forms::Label *declarationHeadingLabel(QWidget *frame, const QString &nomId);

// Before a page is stored and turned to the next: a next page still open for another
// declaration is laid out afresh for declaration nomId (empty: the one the page begins), so
// with entries typed on it and not saved the clerk is asked first (forms::mayLayOutAfresh).
// false: the clerk keeps that page, in front as it is; the current page is not stored.
template <typename Next> bool mayTurnTo(const QString &nomId)
{
    Next *open = forms::loaded<Next>();
    return !open || (!nomId.isEmpty() && open->declaration() == nomId) ||
           forms::mayLayOutAfresh(open, QStringLiteral("the declaration being entered"));
}

// Shows the next page of declaration nomId and closes the current one (whose unload shows the
// backdrop); the next page stays in front. A next page still open for an earlier declaration
// is closed first (mayTurnTo asked about it), so that the page opens empty for this one.
template <typename Next> Next *turnPage(forms::Form *current, const QString &nomId)
{
    if (Next *open = forms::loaded<Next>(); open && open->declaration() != nomId)
        open->unload();
    Next *next = forms::show<Next>();
    current->unload();
    if (QMdiSubWindow *sub = next->subWindow(); sub && forms::host())
        forms::host()->setActiveSubWindow(sub);
    else
        next->hostWindow()->raise();
    return next;
}

} // namespace seats_members

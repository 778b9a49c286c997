/*
 * Builds the text boxes and labels of the declaration pages, reads the boxes back as texts and
 * words the heading. Lists of boxes are handled by position: storedIn pairs box i with column i
 * and texts puts its content at place i, so one list in column order serves both. The heading
 * takes the candidate's name from the shared state behind begunDeclaration.
 */
#include "seats_members/declarationpages.h"

#include "platform/forms/storedcolumns.h"
#include "platform/glyph/glyph.h"

namespace seats_members {

forms::TextBox *declarationBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new forms::TextBox(parent, name);
    box->setKrutiFont(true);
    box->setGeometry(geometry);
    return box;
}

// The columns are those without nom_id and sno, which have no box. The first box of the loans, for
// example, is paired with "NOM5A.inst_addr".
void storedIn(const QList<forms::TextBox *> &boxes, const QString &table,
              const QStringList &columns)
{
    Q_ASSERT(boxes.size() == columns.size());
    for (qsizetype i = 0; i < boxes.size(); ++i)
        forms::storedIn({{boxes.at(i), table + u'.' + columns.at(i)}});
}

forms::Label *declarationLabel(QWidget *parent, const QString &name, const QString &caption,
                               const QRect &geometry, bool kruti)
{
    auto *label = new forms::Label(parent, name, caption);
    if (kruti)
        label->setKrutiFont(true, 11);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

// An empty box still gives an entry, so the later texts keep their places.
QStringList texts(const QList<forms::TextBox *> &boxes)
{
    QStringList out;
    out.reserve(boxes.size());
    for (const forms::TextBox *box : boxes)
        out << box->text();
    return out;
}

// Gives a reference, so what a caller writes here is what declarationHeading reads afterwards.
BegunDeclaration &begunDeclaration()
{
    return forms::state<BegunDeclaration>();
}

QString declarationHeading(const QString &nomId)
{
    if (nomId.isEmpty())
        return QStringLiteral("New declaration");
    const BegunDeclaration &begun = begunDeclaration();
    // The state holds one declaration only. If it holds 12 and the heading is for 11, the name is
    // left out and the heading reads "Declaration 11".
    const QString candidate = begun.nomId == nomId ? begun.candidate.trimmed() : QString();
    QString heading = QStringLiteral("Declaration ") + nomId;
    if (!candidate.isEmpty())
        heading += QStringLiteral(": ") + glyph::shown(candidate);
    return heading;
}

forms::Label *declarationHeadingLabel(QWidget *frame, const QString &nomId)
{
    auto *label =
        new forms::Label(frame, QStringLiteral("declarationHeading"), declarationHeading(nomId));
    QFont font = glyph::hindiFont(11);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true); // over the frame's border
    // In a frame 900 wide the label runs from 430 to 880. The width is read once, so the frame
    // must have its size before this call.
    label->setGeometry(frame->width() - 470, 0, 450, 22);
    label->raise();
    return label;
}

} // namespace seats_members

/*
 * Builds the controls the voter roll windows share and runs the short dialogues around loading,
 * changing and saving a voter. The layout helpers create widgets under a given parent and hand
 * back pointers, while the checking helpers read a box, tell the clerk what is refused and return
 * the focus for a correction. Database work comes in as callbacks: voterChangeAsRead turns a
 * refused write into a reload and a message, and proposeSerial and refuseSerial put the serial
 * they read into its box. Apart from one constant text nothing is kept between calls, so lasting
 * state lies in the widgets.
 */
#include "rolls/rollsteps.h"

#include "platform/db/dberror.h"
#include "platform/db/numbers.h"
#include "platform/forms/scaffold.h"
#include "platform/glyph/glyph.h"
#include "rolls/denseserials.h"
#include "rolls/revision.h"
#include "rolls/voterrules.h"
#include "shell/filters.h"
#include "shell/helpers.h"

#include <QHeaderView>

#include <algorithm>

namespace rolls {

forms::TextBox *captionedBox(QWidget *parent, const QString &labelName, const QString &caption,
                             const QString &boxName, int x, int y, int labelWidth, int boxWidth,
                             int maxLength)
{
    // The caption starts 2 lower than the box and is 28 high against its 30, so both end at y +
    // 30.
    forms::krutiLabel(parent, labelName, caption, {x, y + 2, labelWidth, 28});
    auto *t = new forms::TextBox(parent, boxName);
    t->setKrutiFont(true);
    t->setMaxLength(maxLength);
    t->setGeometry(x + labelWidth, y, boxWidth, 30);
    return t;
}

forms::ComboBox *captionedList(QWidget *parent, const QString &labelName, const QString &caption,
                               const QString &boxName, int x, int y, int labelWidth, int boxWidth)
{
    forms::krutiLabel(parent, labelName, caption, {x, y + 2, labelWidth, 28});
    auto *c = new forms::ComboBox(parent, boxName, forms::ComboBox::DropdownList);
    c->setKrutiFont(true);
    c->setGeometry(x + labelWidth, y, boxWidth, 30);
    return c;
}

forms::Label *rollTitle(QWidget *parent, const QString &name, const QString &text, int x, int y)
{
    auto *l = new forms::Label(parent, name, text);
    l->setKrutiFont(true, 18);
    l->setGeometry(x, y, 960, 34);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void fillSexes(forms::ComboBox *box)
{
    // Clearing first lets a window call this again without doubling the two words.
    box->clear();
    box->addItem(kMale);
    box->addItem(kFemale);
}

bool atMostOneTicked(forms::ListView *list)
{
    int ticked = 0;
    for (int r = 0; r < list->rowCount(); ++r)
        ticked += list->isChecked(r) ? 1 : 0;
    if (ticked <= 1)
        return true;
    forms::MsgBox(QStringLiteral("Please Clear the all check box"));
    return false;
}

QString serialRangeMessage(int next)
{
    return QStringLiteral("No must be a whole number from 1 to %1").arg(next);
}

QString nextSerialMessage(int next)
{
    return QStringLiteral("Serial No. must be %1, the next serial number of this place").arg(next);
}

QStringList voterListHeaders(bool withMark)
{
    // The order matters beyond the headers: voterList sets the Kruti font on columns 0 to 7,
    // confirmedRow takes the serial from cell 1, and listedVoter compares the six cells from 2 on.
    QStringList headers{
        QStringLiteral("dksM- la[;k"),      QStringLiteral("vuqØekad"),
        QStringLiteral("okMZ dze la[;k"),   QStringLiteral("irk¼x`g dz0@ekS0½ ;fn dksbZ gks"),
        QStringLiteral("ernkrk dk uke"),    QStringLiteral("ekrk@firk@ifr dk uke"),
        QStringLiteral("fyax¼L=h@iq#\"k½"), QStringLiteral("vk;q 1 tuojh 2005 dks")};
    if (withMark)
        headers << QString();
    return headers;
}

void fitColumnsToHeaders(forms::ListView *list)
{
    QHeaderView *header = list->header();
    // Needs the headers and widths already set. A column 40 wide under a header needing 90 becomes
    // 90, and one already 120 wide stays so.
    for (int c = 0; c < list->columnCount(); ++c)
        list->setColumnWidth(c, std::max(list->columnWidth(c), header->sectionSizeHint(c)));
}

void closingQuotesIn(forms::TextBox *box)
{
    const QString filtered = shell::closingQuotes(box->text());
    // The box is written only when the filter altered something, so a name without apostrophes is
    // left untouched.
    if (filtered != box->text())
        box->setText(filtered);
}

std::optional<int> ageIn(forms::TextBox *box, const QString &message)
{
    const std::optional<int> age = acceptedAge(box->text());
    // checkAge tests the same text again and is called here for its refusal: the message, the
    // emptied box and the focus.
    if (!age)
        checkAge(box, message);
    return age;
}

void closingQuotesIn(std::initializer_list<forms::TextBox *> boxes)
{
    for (forms::TextBox *box : boxes)
        closingQuotesIn(box);
}

bool checkAge(forms::TextBox *box, const QString &message)
{
    if (acceptedAge(box->text()))
        return true;
    forms::MsgBox(message);
    box->setText(QString());
    box->setFocus();
    return false;
}

forms::Frame *rollFrame(forms::Form *form, const QString &title, int height)
{
    form->setWindowTitle(title);
    form->setOpenMaximized(true);
    return forms::contentFrame(form, 1000, height);
}

std::pair<forms::Label *, forms::Label *> shadowedTitle(QWidget *parent, const QString &shadowName,
                                                        const QString &titleName,
                                                        const QString &text)
{
    // Qt stacks later siblings on top, so creating the grey copy first leaves the blue title over
    // it, with the grey showing 2 to the right and 2 below.
    forms::Label *shadow = rollTitle(parent, shadowName, text, 22, 4);
    shadow->setStyleSheet(QStringLiteral("color: grey"));
    forms::Label *title = rollTitle(parent, titleName, text, 20, 2);
    title->setStyleSheet(QStringLiteral("color: darkblue"));
    return {shadow, title};
}

void buttonRow(QWidget *parent, const QRect &first, int step,
               std::initializer_list<RowButton> buttons)
{
    QRect at = first;
    // The step runs from left edge to left edge, so it must exceed the button width to leave a
    // gap: a first x of 20 and a step of 110 give 20, 130, 240. Each new button is stored through
    // the pointer in its RowButton.
    for (const RowButton &b : buttons) {
        *b.button = forms::krutiButton(parent, b.name, b.caption, at);
        at.translate(step, 0);
    }
}

forms::ListView *voterList(QWidget *parent, const QRect &geometry, bool withMark,
                           const QList<int> &widths, bool fitted)
{
    auto *list = new forms::ListView(parent, QStringLiteral("ls1"));
    list->setGeometry(geometry);
    list->setColumns(voterListHeaders(withMark), widths);
    for (int c = 0; c < 8; ++c)
        list->setColumnKruti(c, true); // the mark "X" is shown as it is stored
    if (fitted)
        fitColumnsToHeaders(list);
    return list;
}

void digitsOnly(std::initializer_list<forms::TextBox *> boxes)
{
    // The box is also the context object, so the connection ends with it and the captured pointer
    // is not used afterwards.
    for (forms::TextBox *box : boxes)
        QObject::connect(box, &forms::TextBox::Change, box, [box] { shell::numfilter(box); });
}

void closingQuotesOnLeave(std::initializer_list<forms::TextBox *> boxes)
{
    for (forms::TextBox *box : boxes)
        QObject::connect(box, &forms::TextBox::LostFocus, box, [box] { closingQuotesIn(box); });
}

std::optional<QStringList> confirmedRow(forms::ListView *list)
{
    const int row = list->selectedRow();
    if (row < 0)
        return std::nullopt;
    const QStringList cells = list->rowCells(row);
    if (forms::MsgBox(QStringLiteral("Do you want to modify the record of No.=") + cells.value(1),
                      forms::vbOKCancel) != forms::vbOK)
        return std::nullopt;
    return cells;
}

void putValues(std::initializer_list<QWidget *> boxes, const QStringList &values)
{
    int i = 0;
    for (QWidget *box : boxes)
        box->setProperty("value", values.value(i++));
}

bool deleteConfirmed(const std::function<int()> &deleteRow)
{
    if (forms::MsgBox(QStringLiteral("Do you want to delete this record"), forms::vbOKCancel) !=
        forms::vbOK)
        return false;
    // Zero rows deleted still returns true after the message, so the result tells the caller only
    // that the clerk confirmed.
    forms::MsgBox(deleteRow() ? QStringLiteral("Record Deleted") : kNoLongerStored);
    return true;
}

void sayChanged(int changed)
{
    forms::MsgBox(changed ? QStringLiteral("Record is modify Successfully") : kNoLongerStored);
}

QString renumberedText(int sno, const QStringList &namesNow, std::optional<int> shownAt)
{
    QStringList shown;
    for (const QString &nm : namesNow)
        shown << glyph::shown(nm);
    // The serial is filled in before the names, so a name that happens to contain a place marker
    // is not expanded. Serial 12 with two names reads "serial 12 now holds A, B".
    QString text = QStringLiteral("The roll of this polling place was renumbered on another "
                                  "workstation since this voter was read: serial %1 now holds %2. "
                                  "Nothing was saved.")
                       .arg(sno)
                       .arg(shown.isEmpty() ? QStringLiteral("no voter") : shown.join(u", "));
    if (shownAt)
        text += QStringLiteral(" The voter read is shown at his serial now, %1.").arg(*shownAt);
    return text;
}

bool voterChangeAsRead(const std::function<void()> &write,
                       const std::function<void(const QVariantList &row, int lastNow)> &showNow)
{
    try {
        write();
    } catch (const VoterSinceRead &e) {
        if (!e.renumbered()) {
            // An empty rowsNow gives an empty row here, which showNow must take as no voter to
            // load. It runs before the message, so the window already shows the stored state while
            // the clerk reads.
            showNow(e.rowsNow().value(0), e.lastNow());
            forms::MsgBox(e.deleted() ? shell::recordDeletedText() : shell::recordChangedText());
            return false;
        }
        // Only the voter originally read is handed over for loading. The rows at his old serial
        // supply names for the message and nothing else, otherwise the next save could change
        // another person.
        showNow(e.moved(), e.lastNow());
        QStringList names;
        for (const QVariantList &row : e.rowsNow())
            names << row.value(4).toString(); // nm, in both rolls
        std::optional<int> shownAt;
        // Cell 1 is the serial in the row as in the key: a voter read at 12 and now at 13 gives a
        // message about 12 and a shownAt of 13.
        if (!e.moved().isEmpty())
            shownAt = e.moved().value(1).toInt();
        forms::MsgBox(renumberedText(e.key().value(1).toInt(), names, shownAt));
        return false;
    }
    return true;
}

bool fillVoterList(forms::ListView *list, const std::function<QList<QStringList>()> &rows)
{
    return forms::refillList(list, QStringLiteral("The voters of the polling place"), rows);
}

namespace {
const QString kNextSerialRead = QStringLiteral("The next serial number of the polling place");
} // namespace

bool proposeSerial(forms::TextBox *serialBox, const std::function<qint64()> &proposal,
                   bool keepOnError)
{
    qint64 next = 1;
    // A failed read gives false, so the starting 1 is not written to the box. A successful one
    // replaces whatever the box held, even with keepOnError.
    if (!forms::readOrTell(kNextSerialRead, [&] { next = proposal(); })) {
        // A serial not read is not proposed: 1 would insert the voter at the top of the place.
        if (!keepOnError)
            serialBox->setText(QString());
        return false;
    }
    serialBox->setText(QString::number(next));
    return true;
}

void refuseSerial(forms::TextBox *serialBox, const std::function<qint64()> &proposal,
                  const std::function<QString(qint64)> &message)
{
    qint64 next = 0;
    if (forms::readOrTell(kNextSerialRead, [&] { next = proposal(); })) {
        // The message and the box take the same freshly read number, so the clerk is told exactly
        // what the box will hold.
        forms::MsgBox(message(next));
        serialBox->setText(QString::number(next));
    } else {
        serialBox->setText(QString());
    }
    if (serialBox->isEnabled())
        serialBox->setFocus();
}

bool serialGiven(const forms::TextBox *serialBox)
{
    // Blanks alone count as nothing given, because wholeNumber would read an empty box as 0.
    return !serialBox->text().trimmed().isEmpty();
}

QString blankSerialMessage(qint64 next)
{
    return kSerialBlank + QStringLiteral(": the next serial number of this place is %1").arg(next);
}

void refuse(const QString &message, QWidget *box)
{
    forms::MsgBox(message);
    if (box->isEnabled())
        forms::setFocus(box);
}

bool numberGiven(QWidget *box, const std::function<void()> &read)
{
    // Only db::Error becomes a message here; other exceptions pass on to the caller.
    try {
        read();
    } catch (const db::Error &e) {
        refuse(QStringLiteral("Record not saved: ") + e.message(), box);
        return false;
    }
    return true;
}

std::optional<int> numberIn(forms::TextBox *box, const QString &name, int min, int max,
                            const QString &message)
{
    // The value is dropped, as this step only separates text that is no number from a number out
    // of range. wholeNumber then rounds, 2.5 to 2 and 3.5 to 4, and checks the range. An empty box
    // counts 0 and passes only when min and max enclose 0.
    if (!numberGiven(box, [&] {
            db::typedFigure(box->text(), name, {.emptyIsZero = true, .leadingNumberGrammar = true});
        }))
        return std::nullopt;
    const std::optional<int> n = wholeNumber(box->text(), min, max);
    if (!n)
        refuse(message, box);
    return n;
}

void proposeOnEntry(forms::ComboBox *codeBox, forms::TextBox *serialBox,
                    const std::function<void()> &propose)
{
    // Run guarded, as every handler is.
    const auto guarded = [propose] { forms::guard(propose); };
    // The handlers hold their own copy of propose because they run after this call has returned;
    // whatever it refers to must live as long as the boxes.
    QObject::connect(codeBox, &forms::ComboBox::LostFocus, codeBox, guarded);
    QObject::connect(serialBox, &forms::TextBox::GotFocus, serialBox, guarded);
}

} // namespace rolls

// Steps the roll windows share: the captioned boxes, the list headers, the apostrophe filter of
// the name boxes, the age rule run when the age box is left, and the messages of the serials.
#pragma once

#include "platform/forms/forms.h"
#include "rolls/voterrules.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace rolls {

// A caption in the Kruti font at (x, y + 2), labelWidth wide, and right of it at
// (x + labelWidth, y) a Kruti text box boxWidth wide taking at most maxLength characters.
forms::TextBox *captionedBox(QWidget *parent, const QString &labelName, const QString &caption,
                             const QString &boxName, int x, int y, int labelWidth, int boxWidth,
                             int maxLength);
// The same with a pick-only Kruti list in place of the text box.
forms::ComboBox *captionedList(QWidget *parent, const QString &labelName, const QString &caption,
                               const QString &boxName, int x, int y, int labelWidth, int boxWidth);

// The heading of a roll window: centred, 960 wide, in the Kruti font at 18 points.
forms::Label *rollTitle(QWidget *parent, const QString &name, const QString &text, int x, int y);
// The heading of the rural roll's entry windows (glyph-encoded).
inline const QString kRuralRollTitle = QStringLiteral("f=Lrjh; iapk;r fuokZpd ukekoyh");

// Empties the sex box and adds the two sex words in their order.
void fillSexes(forms::ComboBox *box);

// Whether at most one row of the list is ticked; more are said, asking to clear the ticks.
bool atMostOneTicked(forms::ListView *list);

// A voter deleted or renumbered (by another window or user) since the list was filled.
inline const QString kNoLongerStored = QStringLiteral("This voter is no longer stored.");
// A typed serial number outside 1 to next, the place's next serial number.
QString serialRangeMessage(int next);
// A new voter's serial number that is not next, the place's next serial number.
QString nextSerialMessage(int next);

// The headers of the voters' list: cd, sno, vno, add_hno, nm, fh_nm, sex, age (glyph-encoded),
// and with the mark an empty header over del.
QStringList voterListHeaders(bool withMark);

// Widens each column of the list that is narrower than its header text, so that no header is
// cut off (the list scrolls sideways instead).
void fitColumnsToHeaders(forms::ListView *list);

// Every apostrophe in the box becomes the closing typographic quote (names hold none).
void closingQuotesIn(forms::TextBox *box);
void closingQuotesIn(std::initializer_list<forms::TextBox *> boxes);

// The age rule: an age the rule refuses (an empty box too) is said (with the rural roll's
// message unless another is given), the box emptied and the focus put back. Returns whether the
// age was accepted.
bool checkAge(forms::TextBox *box, const QString &message = kAgeMessage);
// The age to store: the box's age when the rule accepts it; otherwise none, after checkAge.
std::optional<int> ageIn(forms::TextBox *box, const QString &message = kAgeMessage);

// The content frame fmMain of a roll window that opens maximised with the title: 1000 wide and
// height high, flat.
forms::Frame *rollFrame(forms::Form *form, const QString &title, int height);

// The heading of the urban roll windows twice, a little apart and in two colours, so that it
// looks shadowed: the grey shadow (shadowName, made first) and the dark blue title (titleName).
std::pair<forms::Label *, forms::Label *> shadowedTitle(QWidget *parent, const QString &shadowName,
                                                        const QString &titleName,
                                                        const QString &text);

// A button of a row: made as `name` with the caption, kept in the member it points to.
struct RowButton
{
    forms::CommandButton **button;
    QString name;
    QString caption;
};
// The buttons in the Kruti font on parent, in a row: the first at `first`, each next `step`
// further right.
void buttonRow(QWidget *parent, const QRect &first, int step,
               std::initializer_list<RowButton> buttons);

// The voters' list ls1 at geometry: the voter columns (with the mark column when withMark) in the
// Kruti font at the widths given; fitted, each column is at least as wide as its header.
forms::ListView *voterList(QWidget *parent, const QRect &geometry, bool withMark,
                           const QList<int> &widths, bool fitted);

// The number boxes of a roll window: every change keeps only what numfilter lets through.
void digitsOnly(std::initializer_list<forms::TextBox *> boxes);
// The name boxes: leaving one turns its apostrophes into closing quotes.
void closingQuotesOnLeave(std::initializer_list<forms::TextBox *> boxes);

// The row of the voters' list picked for a change: the selected row's cells, once the user has
// confirmed modifying the record of its serial number; none without a row or when cancelled.
std::optional<QStringList> confirmedRow(forms::ListView *list);

// The stored voter a list row shows: of the voters at the row's place and serial number (old data
// may repeat a serial number), the one whose particulars (ward, address, names, sex, age, as
// particulars gives them) are those of the row, else the first. None, and that said, when the
// voter is no longer stored.
template <typename Voter, typename VotersAt, typename Particulars>
std::optional<Voter> listedVoter(const QStringList &cells, VotersAt votersAt,
                                 Particulars particulars)
{
    QList<Voter> found;
    if (const std::optional<int> sno = typedSerial(cells.value(1)))
        found = votersAt(cells.value(0), *sno);
    for (const Voter &v : std::as_const(found)) {
        if (particulars(v) == cells.mid(2, 6))
            return v;
    }
    if (!found.isEmpty())
        return found.first();
    forms::MsgBox(kNoLongerStored);
    return std::nullopt;
}

// Puts the values into the boxes (text boxes or lists), in order.
void putValues(std::initializer_list<QWidget *> boxes, const QStringList &values);

// Asks to delete the loaded voter and, confirmed, runs deleteRow (giving the rows deleted) and
// says whether the voter was deleted or no longer stored. Gives whether it was confirmed.
bool deleteConfirmed(const std::function<int()> &deleteRow);
// Says whether the voter was changed (changed rows) or is no longer stored.
void sayChanged(int changed);

// What a change or deletion says when the roll of the voter's place was renumbered since he was
// read at serial sno: who stands at that serial now (names as stored, glyph-encoded; none: no
// voter), and where the voter read is shown now (none: he is not).
QString renumberedText(int sno, const QStringList &namesNow, std::optional<int> shownAt);
// Runs the change or deletion of the loaded voter (write throws rolls::VoterSinceRead when he is
// no longer stored as read); gives whether it was written. Refused so, showNow gets the voter
// to load (every column; empty: none, the list as stored now) and the place's last serial now,
// and the clerk is told: a voter changed or deleted in the words every window uses, with the
// voter as stored now loaded; a renumbered roll in renumberedText, with the voter read loaded
// at his serial now when he is found there, never the voter who took his serial.
bool voterChangeAsRead(const std::function<void()> &write,
                       const std::function<void(const QVariantList &row, int lastNow)> &showNow);

// Inserts the voter at the serial number typed in serialBox (insert gives false when the number
// lies outside 1 to the place's next serial number, next gives that number). A number refused
// is said with the range and the serial box gets the focus. Gives whether it was inserted.
template <typename Voter, typename Insert, typename Next>
bool insertedAtTypedSerial(Voter v, forms::TextBox *serialBox, Insert insert, Next next)
{
    const std::optional<int> k = typedSerial(serialBox->text());
    if (k)
        v.sno = *k;
    if (!k || !insert(v)) {
        forms::MsgBox(serialRangeMessage(next(v.cd)));
        serialBox->setFocus();
        return false;
    }
    return true;
}

// Empties the voters' list and fills it with the rows read; a read that fails is told and leaves
// it empty (false).
bool fillVoterList(forms::ListView *list, const std::function<QList<QStringList>()> &rows);

// Puts the serial number that proposal gives into the serial box; when it cannot be read the
// clerk is told and the box is emptied, or with keepOnError what the box holds stays. Gives
// whether it was proposed.
bool proposeSerial(forms::TextBox *serialBox, const std::function<qint64()> &proposal,
                   bool keepOnError = false);
// Refuses the serial number of a save (an empty box, one that holds no number, one the place
// cannot take): the proposal is read again, message(proposal) is said and the proposal put into
// the box, which gets the focus. A proposal that cannot be read is told as a read (nothing was
// stored) and leaves the box empty, to be proposed again when it next gets the focus.
void refuseSerial(forms::TextBox *serialBox, const std::function<qint64()> &proposal,
                  const std::function<QString(qint64)> &message);
// Whether the serial box holds anything: an empty one (a proposal that could not be read leaves
// it so) is never stored as serial 0.
bool serialGiven(const forms::TextBox *serialBox);
// What a stored save of the roll windows stored, for the reads that follow it (forms::AfterSave).
inline const QString kVoterSaved = QStringLiteral("The voter was saved");
inline const QString kChangeSaved = QStringLiteral("The change was saved");
inline const QString kVoterDeleted = QStringLiteral("The voter was deleted");
// The messages of the two revision windows.
inline const QString kRevisionNoKind = QStringLiteral("Open this window from the revision menu");
inline const QString kSerialOutOfRange = QStringLiteral("Serial number is out of range");
inline const QString kAgeOutOfRange = QStringLiteral("Age is out of range");
inline const QString kYearNotANumber = QStringLiteral("Year must be a number");
inline const QString kSerialBlank = QStringLiteral("Serial number can't be blank");
// An empty serial box of the urban revision, which proposes next, the place's next serial.
QString blankSerialMessage(qint64 next);
// The boxes as refusals name them.
inline const QString kSerialBox = QStringLiteral("Serial number");
inline const QString kAgeBox = QStringLiteral("Age");

// Says the message and puts the focus on the box, when it can take it.
void refuse(const QString &message, QWidget *box);
// Runs read, which reads the box's text as its column stores it and throws db::Error naming the
// box for a text that is no such number: that is said as a record not saved, with the focus on
// the box, and false comes back.
bool numberGiven(QWidget *box, const std::function<void()> &read);
// The number of the box when it lies in [min, max] (wholeNumber); otherwise the message is said
// (for a text that is not wholly a number, that the record is not saved, naming the box by
// name) with the focus on the box, and none comes back.
std::optional<int> numberIn(forms::TextBox *box, const QString &name, int min, int max,
                            const QString &message);

// Leaving the code box and entering the serial box run propose.
void proposeOnEntry(forms::ComboBox *codeBox, forms::TextBox *serialBox,
                    const std::function<void()> &propose);

} // namespace rolls

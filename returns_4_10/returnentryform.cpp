/*
 * Runs the shared life of an entry window. The first Form_Load settles whether it enters or
 * updates, the district list is read when its box gains the focus, and a save takes the row from
 * the derived window's keyValues and rowValues and hands it to the virtual store. In update mode
 * m_read keeps track of the key the boxes were read for, and the save consults it before writing.
 * Derived constructors call addDetailRows first, since nameBoxes, storeBoxesFrom and chainTabs
 * work on the m_boxes it fills.
 */
#include "returns_4_10/returnentryform.h"

#include "geography/lookups.h"
#include "platform/db/columnwidths.h"
#include "platform/db/dberror.h"
#include "platform/db/numbers.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "returns_4_10/entryrules.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/registry.h"

namespace returns_4_10 {

namespace {

// Each window's print choice window and the pcode it reads, and whether its table holds the
// row number as a 16-bit number (then at most 32,767 rows).
struct ReturnReport
{
    // Compared with the window's objectName(), case included.
    const char *window;
    const char *reportWindow;
    const char *reportCode;
    bool shortSerial;
};
// Several returns share a choice window, and the code tells them apart: can_frm serves 8, 81 and
// 82.
constexpr ReturnReport kReports[] = {
    {"Performa41", "Per4_frm", "41", false}, {"Performa42", "Per4_frm", "42", true},
    {"Performa5", "Per4_frm", "5", true},    {"Performa6", "Per4_frm", "6", true},
    {"Performa7", "Per7_rep", "7", false},   {"Performa8", "can_frm", "8", true},
    {"Performa81", "can_frm", "81", true},   {"Performa82", "can_frm", "82", true},
    {"Performa91", "Per7_rep", "91", true},  {"Performa92", "Per7_rep", "92", true},
    {"Performa10", "Per7_rep", "10", true},
};

const ReturnReport &reportOf(const QString &window)
{
    for (const ReturnReport &r : kReports)
        if (window == QLatin1String(r.window))
            return r;
    // Static because a reference to it is returned; an unlisted window gets empty names and no row
    // limit.
    static const ReturnReport none{"", "", "", false};
    return none;
}

} // namespace

ReturnEntryForm::ReturnEntryForm(const QString &name, const returns_1_3::ReturnTable &table)
    : WorkForm(name), m_table(table)
{
    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setKrutiFont(true);
    Combo1 = choiceBox(fmMain, QStringLiteral("Combo1"));
    Combo2 = choiceBox(fmMain, QStringLiteral("Combo2"));
    const EntryButtons buttons = entryButtons(fmMain);
    Command6 = buttons.save;
    Command2 = buttons.report;
    Command1 = buttons.close;
    // The default choice; a window whose row is named by further boxes calls namesRowBy again with
    // its own list.
    namesRowBy({Combo1, Combo2});
}

// False until the first load has fixed the variant. A mode other than "up" counts as entry.
bool ReturnEntryForm::servesFlags() const
{
    return m_fixed && m_update == (shell::mode == QLatin1String("up"));
}

void ReturnEntryForm::Form_Load()
{
    // The mode is read on the first load only: the reset after a save keeps it, so that the
    // lists and the saves of one opening always agree.
    if (!m_fixed) {
        m_fixed = true;
        m_update = shell::mode == QLatin1String("up");
    }
    forms::guard([] { shell::connect(); });
    forms::fillCombo(Combo1, returns_1_3::returnYears());
    Combo2->clear();
    resetBoxes();
    // With the boxes emptied, the earlier read no longer describes them; the next one must fetch
    // its row again.
    m_read.forget();
}

// An update offers the districts that have stored rows in the chosen year, an entry those of the
// geography. Refilling at the focus lets the list follow a changed year.
void ReturnEntryForm::Combo2_GotFocus()
{
    forms::refillCombo(Combo2, QStringLiteral("The districts"), [this] {
        return m_update ? storedValues(QStringLiteral("dnm"), false) : geography::districtNames();
    });
}

// An update first asks m_read: Refused ends the save before anything is written, ReplaceShown
// tells store that the boxes show the stored row. check carries the row as read into store and
// brings back what was stored. An entry skips this and passes no check.
void ReturnEntryForm::Command6_Click()
{
    bool replaceShown = false;
    returns_1_3::UpdateCheck check;
    const auto show = [this](const QVariantList &row) { showStoredRow(row); };
    if (m_update) {
        const QVariantList key = keyValues();
        const returns_1_3::UpdateSave rule = m_read.updateSave(
            {key, namingBoxes(), m_readingBox,
             [&] { return returns_1_3::storedReturns(m_table, key); }, show, key, figureBox()});
        if (rule == returns_1_3::UpdateSave::Refused)
            return;
        replaceShown = rule == returns_1_3::UpdateSave::ReplaceShown;
        check.asRead = {m_read.asRead(key)};
    }
    const bool saved = shell::saveRecord(
        this,
        [&] {
            // Built before the row limit check and the write, so a box that cannot be stored
            // throws while the table is still untouched.
            const QVariantList values = rowValues();
            if (reportOf(objectName()).shortSerial)
                checkShortSerial(m_table.name);
            store(values, replaceShown, m_update ? &check : nullptr);
        },
        m_update ? QStringLiteral("Record Update") : QStringLiteral("Record Saved"),
        [&](const db::ChangedSinceRead &e) { m_read.changedSinceRead(e, show, m_readingBox); });
    // A failed save leaves before afterSave, which would empty the boxes.
    if (!saved)
        return;
    // The boxes now hold the stored row of their key: saved again, it is replaced.
    if (m_update)
        m_read.storedAs(keyValues(), check.stored);
    // Must follow storedAs, which takes the key from the boxes: the default afterSave runs
    // Form_Load and clears them.
    afterSave();
    // The clerk goes on where the next return starts, not on the button.
    forms::setFocus(nextReturnBox());
}

// The default ignores replaceShown because it replaces by key. UpkeepReturnForm overrides it, as
// its year and district can match several rows.
void ReturnEntryForm::store(const QVariantList &values, bool, returns_1_3::UpdateCheck *check)
{
    returns_1_3::storeReturn(m_table, keyValues(), values, m_update, check);
}

QString ReturnEntryForm::reportWindow() const
{
    return QString::fromLatin1(reportOf(objectName()).reportWindow);
}

QString ReturnEntryForm::reportCode() const
{
    return QString::fromLatin1(reportOf(objectName()).reportCode);
}

// pcode is set first because the choice window takes its return from it when shown: Performa82
// sets "82", then opens can_frm.
void ReturnEntryForm::Command2_Click()
{
    shell::pcode = reportCode();
    shell::showWindow(reportWindow());
}

forms::Label *ReturnEntryForm::label(QWidget *parent, const QString &name, const QString &caption)
{
    return forms::krutiLabel(parent, name, caption);
}

forms::ComboBox *ReturnEntryForm::choiceBox(QWidget *parent, const QString &name)
{
    return forms::krutiChoiceBox(parent, name);
}

forms::Frame *ReturnEntryForm::yearDistrictFrame(const QRect &frame, const QRect &yearLabel,
                                                 const QRect &yearBox, const QRect &districtLabel,
                                                 const QRect &districtBox)
{
    auto *choices = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    choices->setGeometry(frame);
    // Both boxes were made in fmMain. setParent moves a widget to the new parent's origin, so they
    // are placed only afterwards.
    Combo1->setParent(choices);
    Combo2->setParent(choices);
    label(choices, QStringLiteral("Label1"), QStringLiteral("o\"kZ"))->setGeometry(yearLabel);
    Combo1->setGeometry(yearBox);
    label(choices, QStringLiteral("Label2"), QStringLiteral("ftyk"))->setGeometry(districtLabel);
    Combo2->setGeometry(districtBox);
    return choices;
}

// The second row starts at 60, 12 below the first (14 + 34 = 48), and ends at 94 within the
// frame's 110. The caller still has to add the returned box to namesRowBy and to the tab chain.
forms::ComboBox *ReturnEntryForm::yearDistrictBodyChoices()
{
    forms::Frame *choices =
        yearDistrictFrame({10, 24, 880, 110}, {10, 14, 120, 34}, {140, 14, 280, 34},
                          {450, 14, 120, 34}, {580, 14, 280, 34});
    forms::ComboBox *body = choiceBox(choices, QStringLiteral("Combo4"));
    label(choices, QStringLiteral("Label3"), QStringLiteral("f«kLrjh; iapk;r@ukxj fudk;"))
        ->setGeometry(10, 60, 250, 34);
    body->setGeometry(270, 60, 300, 34);
    return body;
}

void ReturnEntryForm::filterApostrophes(forms::TextBox *box)
{
    // The box is also the connection's context, so the filter ends with it.
    connect(box, &forms::TextBox::LostFocus, box, [box] { shell::openingQuotesIn(box); });
}

void ReturnEntryForm::placeButtons(int left, int top)
{
    forms::placeInRow({Command6, Command2, Command1}, {left, top, 110, 40}, 120);
}

// Reads m_boxes as it stands now, so call it after the last addDetailRows.
void ReturnEntryForm::chainTabs(QList<QWidget *> controls)
{
    for (forms::TextBox *box : m_boxes)
        controls << box;
    controls << Command6 << Command2 << Command1;
    forms::setTabChain(controls);
}

// A row is as high as the larger of its box and labelHeight. With top 16, labelHeight 52 and gap
// 10, as UpkeepReturnForm passes, Performa92's rows start at 16, 78 and 140; the last box is 70
// high, so 220 is returned.
int ReturnEntryForm::addDetailRows(QWidget *frame, const std::vector<DetailRow> &rows,
                                   const DetailColumn &column)
{
    int y = column.top;
    int number = column.firstLabel;
    for (const DetailRow &row : rows) {
        const int height = std::max(row.height, column.labelHeight);
        auto *l =
            label(frame, QStringLiteral("Label%1").arg(number++), QString::fromUtf8(row.caption));
        l->setGeometry(10, y, column.labelWidth, height);
        if (column.wrap) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        // Numbered from the boxes made so far, so a second call continues the Text names, while
        // labels start at the firstLabel given.
        auto *box = new forms::TextBox(frame, QStringLiteral("Text%1").arg(m_boxes.size() + 1));
        box->setMultiLine(row.multiLine);
        box->setKrutiFont(true);
        box->setGeometry(column.boxLeft, y, column.boxWidth, row.height);
        filterApostrophes(box);
        m_boxes << box;
        y += height + column.gap;
    }
    return y;
}

// Ties boxes to columns by position: with first 3, Text1 takes the column after sno, yr and dnm.
// Box order must therefore follow the table.
void ReturnEntryForm::storeBoxesFrom(int first)
{
    const QStringList columns = db::columnsOf(m_table.name);
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        forms::storedIn({{m_boxes[i], m_table.name + u'.' + columns.value(first + i)}});
}

void ReturnEntryForm::nameBoxes(std::initializer_list<forms::TextBox **> names) const
{
    int i = 0;
    // at() requires that there be no more names than boxes.
    for (forms::TextBox **name : names)
        *name = m_boxes.at(i++);
}

void ReturnEntryForm::clearBoxes()
{
    for (forms::TextBox *box : m_boxes)
        box->setText(QString());
}

QStringList ReturnEntryForm::storedValues(const QString &column, bool ofDistrict) const
{
    // Qualified, since the member of the same name hides the free function. Without a district the
    // values cover the whole year.
    return returns_4_10::storedValues(m_table, column, Combo1->text(),
                                      ofDistrict ? std::optional(Combo2->text()) : std::nullopt);
}

void ReturnEntryForm::placeNameEntry(forms::ComboBox *names, forms::TextBox *nameBox)
{
    names->setVisible(m_update);
    nameBox->setVisible(!m_update);
}

void ReturnEntryForm::fillGroupNames(forms::ComboBox *names, const QString &city) const
{
    forms::refillCombo(names, QStringLiteral("The names stored for the district"), [this, city] {
        return groupNames(m_table, Combo1->text(), Combo2->text(), city);
    });
}

void ReturnEntryForm::loadStoredRow()
{
    if (!m_update)
        return;
    const QVariantList key = keyValues();
    // The row goes through the virtual showStoredRow, so an override such as UpkeepReturnForm's
    // can keep a copy of it.
    m_read.load(
        key, [&] { return returns_1_3::storedReturns(m_table, key); },
        [this](const QVariantList &row) { showStoredRow(row); });
}

void ReturnEntryForm::showStoredRow(const QVariantList &row)
{
    // With m_firstShown 3, Performa91's Text1 gets field 3 (matnm) and Text5 field 7 (rem_con). A
    // field past the row's end comes back as Null.
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        loadField(m_boxes[i], row.value(m_firstShown + i));
}

void ReturnEntryForm::loadField(forms::TextBox *box, const QVariant &field)
{
    if (field.isNull())
        return;
    // Doubles take db::numText, the program's own number format, instead of QVariant's.
    box->setText(field.typeId() == QMetaType::Double ? db::numText(field.toDouble())
                                                     : field.toString());
}

} // namespace returns_4_10

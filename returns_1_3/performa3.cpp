#include "returns_1_3/performa3.h"

#include "platform/db/dberror.h"
#include "shell/globals.h"

namespace returns_1_3 {

namespace {

const QString kGramMember = QStringLiteral("lnL; xzke iapk;r");
const QString kGramHead = QStringLiteral("iz/kku xzke iapk;r");
const QString kKshetraMember = QStringLiteral("lnL; {ks\u00abk iapk;r");
const QString kZilaHead = QStringLiteral("iz/kku ftyk iapk;r");

} // namespace

Performa3::Performa3()
    : Return3Form(QStringLiteral("Performa3"), true,
                  {QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33")})
{
    setWindowTitle(QStringLiteral("Performa Details for-3(1,2,3)"));
    Label1->setCaption(QStringLiteral("xzke iapk;r dk uke"));
    setSideCaptions(kGramMember, kGramHead);
}

void Performa3::Form_Load()
{
    fixVariant();
    Combo2->clear();
    Combo3->clear();
    Combo6->clear();
    fillYears(Combo4);
    forms::guard([] { shell::connect(); });
    fillDistricts(Combo1);
    clearFigures();
    if (servesReturn()) {
        Combo3->addItem(groupOfPosts(variant()));
        applyLayout();
    }
    if (isVisible())
        Combo3->setFocus();
}

// Shows the boxes the return stores and names the sides of the figure frames.
void Performa3::applyLayout()
{
    const QString v = variant();
    const bool gram = v == QLatin1String("31");
    const bool heads = v == QLatin1String("33");
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Combo6, Label4, Text2, Label9, Text4,
                                                       Label10, Text6})
        w->setVisible(gram);
    if (!heads) // 3(3) hides these labels and keeps their captions
        setSideCaptions(gram ? kGramMember : kKshetraMember, gram ? kGramHead : kZilaHead);
    // 3(3) has the member side only, without row labels.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Label3, Label5, Label6, Label7, Label8, Label12, Label13, Label19, Label20, Text5,
             Label11, Label15, Label18, Label21, Text8, Text9, Text11, Text13})
        w->setVisible(!heads);
    if (heads)
        alignVotesCast();
}

// Every row of the return carries its group of posts, the one item of the list, picked or not:
// the update reads the row by it and the printed return lists only the rows that hold it.
Return3Key Performa3::storedKey() const
{
    Return3Key key = currentKey();
    key.seatnm = groupOfPosts(variant());
    return key;
}

void Performa3::Combo1_GotFocus()
{
    if (updateMode())
        fillStoredValues(Combo1, [] { return storedReturn3Districts(QStringLiteral("N")); });
}

void Performa3::Combo2_GotFocus()
{
    refillBlocks(Combo2, Combo1);
}

void Performa3::Combo6_GotFocus()
{
    fillBodies(QStringLiteral("N"));
}

void Performa3::Combo2_LostFocus()
{
    if (variant() != QLatin1String("31"))
        loadRow(currentKey());
}

void Performa3::Combo6_LostFocus()
{
    if (variant() == QLatin1String("31"))
        loadRow(currentKey());
}

// Update mode, with the return's group of posts chosen: keeps the key, then shows the stored
// row, unless the boxes show it already (what was typed since stays). With no stored row the
// boxes keep what they hold; a row not read replaces nothing in them, and the kept key counts as
// not read.
void Performa3::loadRow(const Return3Key &key)
{
    if (!updateMode() || !servesReturn() || key.seatnm != groupOfPosts(variant()))
        return;
    Return3Key kept = key;
    if (variant() != QLatin1String("31"))
        kept.gnm = m_oldKey ? m_oldKey->gnm : QString();
    m_oldKey = kept;
    const QVariantList keyValues = return3KeyValues(variant(), kept);
    m_read.load(
        keyValues, [&] { return storedReturns(return3Table(variant()), keyValues); },
        [this](const QVariantList &row) { showStoredRow(row); });
}

// Entry adds the row. Update by the rule of every update window: the row the boxes show is
// replaced under the key on screen. A key on screen with no stored row takes the rows of the
// key last loaded (they may have had another year than the boxes now show), read for it; without
// a row load since the last save it only adds the row, so that a stale key never deletes the
// row saved last. A refused save keeps what was typed; a stored one resets the window.
void Performa3::Command6_Click()
{
    if (!servesReturn()) {
        Form_Load();
        return;
    }
    if (!updateMode()) {
        if (saveRow({}, false))
            Form_Load();
        return;
    }
    const bool gram = variant() == QLatin1String("31");
    const Return3Key screen = currentKey();
    const QVariantList onScreen = return3KeyValues(variant(), screen);
    QList<QWidget *> naming{Combo4, Combo3, Combo1, Combo2};
    if (gram)
        naming << Combo6;
    std::optional<QVariantList> loaded;
    if (m_oldKey)
        loaded = return3KeyValues(variant(), *m_oldKey);
    QWidget *readingBox = gram ? static_cast<QWidget *>(Combo6) : Combo2;
    const UpdateSave rule =
        m_read.updateSave({onScreen, naming, readingBox,
                           [&] { return storedReturns(return3Table(variant()), onScreen); },
                           [&](const QVariantList &row) {
                               m_oldKey = screen;
                               showStoredRow(row);
                           },
                           loaded, Text1});
    if (rule == UpdateSave::Refused)
        return;
    // The rows replaced must be as read, and a key the row moves to must still have none.
    UpdateCheck check;
    if (rule == UpdateSave::ReplaceShown)
        check.asRead = {m_read.asRead(onScreen)};
    else if (loaded)
        check.asRead = {m_read.asRead(*loaded), {onScreen, {}}};
    else
        check.asRead = {{onScreen, {}}};
    const auto changed = [&](const db::ChangedSinceRead &e) {
        m_read.changedSinceRead(
            e,
            [&](const QVariantList &row) {
                if (e.key() == onScreen)
                    m_oldKey = screen;
                showStoredRow(row);
            },
            readingBox);
    };
    const bool stored = rule == UpdateSave::ReplaceShown ? saveRow(onScreen, true, &check, changed)
                        : loaded                         ? saveRow(*loaded, true, &check, changed)
                                                         : saveRow({}, false, &check, changed);
    if (stored) {
        m_oldKey.reset();
        Form_Load();
    }
}

} // namespace returns_1_3

/*
 * Builds placed controls in the Kruti font and fills lists from reader functions that may fail. A
 * refill that fails leaves the list empty and hangs its reader on the list as a KeptRead child.
 * readAgain later runs that reader, which goes through the same refill and so either fills the
 * list or keeps the read once more. The action number stored with the read holds it back until a
 * later action.
 */
#include "platform/forms/scaffold.h"

#include "platform/db/db.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/glyph/glyph.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

namespace forms {

namespace {
constexpr int kListWidth = 420; // open lists are wide enough to read long glyph texts

// The read a list could not do, kept as a child of the list, and the action it failed in.
class KeptRead : public QObject
{
public:
    // The list is the QObject parent, so the kept read is deleted with it, and the stored function
    // may hold the list as a plain pointer.
    KeptRead(QWidget *list, std::function<void()> read)
        : QObject(list), read(std::move(read)), action(actionNumber())
    {
    }
    const std::function<void()> read;
    const quint64 action;
};

KeptRead *keptRead(const QWidget *list)
{
    // dynamic_cast, because KeptRead lacks the Q_OBJECT macro that qobject_cast needs.
    for (QObject *child : list->children())
        if (auto *k = dynamic_cast<KeptRead *>(child))
            return k;
    return nullptr;
}

void keepRead(QWidget *list, std::function<void()> read)
{
    // Dropping the earlier read first leaves one at most for a list, so the first match in
    // keptRead is the right one.
    dropKeptRead(list);
    new KeptRead(list, std::move(read));
}
} // namespace

Label *krutiLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new Label(parent, name, caption);
    l->setKrutiFont(true);
    return l;
}

CommandButton *krutiButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new CommandButton(parent, name, caption);
    b->setKrutiFont(true);
    return b;
}

TextBox *krutiTextBox(QWidget *parent, const QString &name)
{
    auto *t = new TextBox(parent, name);
    t->setKrutiFont(true);
    return t;
}

Label *krutiLabel(QWidget *parent, const QString &name, const QString &caption,
                  const QRect &geometry)
{
    Label *l = krutiLabel(parent, name, caption);
    l->setGeometry(geometry);
    return l;
}

CommandButton *krutiButton(QWidget *parent, const QString &name, const QString &caption,
                           const QRect &geometry)
{
    CommandButton *b = krutiButton(parent, name, caption);
    b->setGeometry(geometry);
    return b;
}

ComboBox *krutiComboBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    return krutiComboBox(parent, name, ComboBox::DropdownCombo, geometry);
}

ComboBox *krutiChoiceBox(QWidget *parent, const QString &name)
{
    auto *c = new ComboBox(parent, name, ComboBox::DropdownList);
    c->setKrutiFont(true);
    c->view()->setMinimumWidth(kListWidth);
    return c;
}

void fillCombo(ComboBox *box, const QStringList &names)
{
    box->clear();
    for (const QString &name : names)
        box->addItem(name);
}

void fillComboFirst(ComboBox *box, const QStringList &names)
{
    fillCombo(box, names);
    box->setListIndex(0);
}

void refillCombo(ComboBox *box, const std::function<QStringList()> &names)
{
    box->clear();
    bool read = false;
    // The flag is set last, so an exception from names() or fillCombo leaves it false and the
    // reader is kept.
    guard([&] {
        fillCombo(box, names());
        read = true;
    });
    // The lambda holds its own copy of names, since it runs after this call has returned.
    if (!read)
        keepRead(box, [box, names] { refillCombo(box, names); });
}

bool readOrTell(const QString &what, const std::function<void()> &read)
{
    // Only db::Error becomes a message and false. Another exception passes through to the caller,
    // and the refills below then keep no read.
    try {
        read();
    } catch (const db::Error &e) {
        tellReadFailed(what, e.message());
        return false;
    }
    return true;
}

bool refillCombo(ComboBox *box, const QString &what, const std::function<QStringList()> &names)
{
    box->clear();
    if (readOrTell(what, [&] { fillCombo(box, names()); }))
        return true;
    // Removes names added before the error. keepRead has to come after this, since clear() drops a
    // kept read.
    box->clear();
    keepRead(box, [box, what, names] { refillCombo(box, what, names); });
    return false;
}

bool refillList(ListView *list, const QString &what,
                const std::function<QList<QStringList>()> &rows)
{
    list->clear();
    if (readOrTell(what, [&] { list->setRows(rows()); }))
        return true;
    list->clear();
    keepRead(list, [list, what, rows] { refillList(list, what, rows); });
    return false;
}

bool readAgain(QWidget *list)
{
    const KeptRead *kept = list ? keptRead(list) : nullptr;
    // A read kept in action 7 does not run in action 7, where it would fail for the same reason,
    // but can run from action 8 on.
    if (!kept || kept->action == actionNumber())
        return false;
    // Copied, because deleting the KeptRead while its own function runs would destroy that
    // function under way.
    const std::function<void()> read = kept->read; // the read drops or replaces what is kept
    auto *box = qobject_cast<ComboBox *>(list);
    QLineEdit *edit = box ? box->lineEdit() : nullptr;
    const QString typed = edit ? edit->text() : QString();
    read();
    // The refill may have changed the text. It is put back with the edit's signals blocked, so
    // that its listeners do not take this for typing.
    if (edit && edit->text() != typed) {
        const QSignalBlocker block(edit);
        edit->setText(typed);
    }
    // True even when the read failed again; keepsRead tells whether one is still waiting.
    return true;
}

bool keepsRead(const QWidget *list)
{
    return list && keptRead(list);
}

void dropKeptRead(QWidget *list)
{
    delete keptRead(list);
}

QStringList shownChoice(const QWidget *window)
{
    QStringList texts;
    for (const ComboBox *box : window->findChildren<ComboBox *>()) {
        const QString text = box->text().trimmed();
        // isVisibleTo asks whether the box would show if the window did, so the choice can be read
        // while the window itself is hidden.
        if (!text.isEmpty() && box->isVisibleTo(window))
            texts << (box->krutiFont() ? glyph::toUnicode(text) : text);
    }
    return texts;
}

void fillList(ListView *list, const QString &sql)
{
    // The column count goes into the query, so the columns must be set up first. An exception from
    // db::rows reaches the caller before setRows touches the list.
    list->setRows(db::rows(sql, {}, list->columnCount()));
}

namespace {
// A new control of kind T (made from args) in the "Kruti Dev" font, placed at geometry.
template <typename T, typename... Args> T *placedKruti(const QRect &geometry, Args &&...args)
{
    auto *control = new T(std::forward<Args>(args)...);
    control->setKrutiFont(true);
    control->setGeometry(geometry);
    return control;
}
} // namespace

Frame *contentFrame(QWidget *window, int width, int height)
{
    auto *f = new Frame(window, QStringLiteral("fmMain"));
    f->setGeometry(0, 0, width, height);
    f->setFlat(true);
    return f;
}

Frame *frameAt(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *f = new Frame(parent, name);
    f->setGeometry(geometry);
    return f;
}

Frame *krutiFrame(QWidget *parent, const QString &name, const QString &caption,
                  const QRect &geometry)
{
    return placedKruti<Frame>(geometry, parent, name, caption);
}

Label *krutiHeading(QWidget *parent, const QString &name, const QString &caption, int pointSize,
                    const QRect &geometry)
{
    auto *l = new Label(parent, name, caption);
    // Built by hand rather than through placedKruti, which cannot pass a point size.
    l->setKrutiFont(true, pointSize);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

TextBox *krutiTextBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    TextBox *t = krutiTextBox(parent, name);
    t->setGeometry(geometry);
    return t;
}

ComboBox *krutiComboBox(QWidget *parent, const QString &name, ComboBox::Kind kind,
                        const QRect &geometry)
{
    return placedKruti<ComboBox>(geometry, parent, name, kind);
}

OptionButton *krutiOption(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &geometry)
{
    return placedKruti<OptionButton>(geometry, parent, name, caption);
}

ListView *krutiList(QWidget *parent, const QString &name, const QRect &geometry,
                    const QStringList &headers, const QList<int> &widths)
{
    auto *l = new ListView(parent, name);
    l->setGeometry(geometry);
    l->setColumns(headers, widths);
    for (int c = 0; c < headers.size(); ++c)
        l->setColumnKruti(c, true);
    return l;
}

ComboBox *krutiChoiceBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    ComboBox *c = krutiChoiceBox(parent, name);
    c->setGeometry(geometry);
    return c;
}

void setTabChain(const QList<QWidget *> &widgets)
{
    // Links each widget to the one before it, front to back; a list of fewer than two changes
    // nothing.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void placeInRow(const QList<QWidget *> &widgets, const QRect &first, int step)
{
    // The step runs from left edge to left edge: with the first at x 10, 80 wide, and a step of
    // 90, the widgets stand at 10, 100 and 190 with gaps of 10.
    for (qsizetype i = 0; i < widgets.size(); ++i)
        widgets[i]->setGeometry(first.translated(int(i) * step, 0));
}

} // namespace forms

#include "platform/forms/scaffold.h"

#include "platform/db/db.h"
#include "platform/forms/form.h"

#include <QAbstractItemView>

namespace forms {

namespace {
constexpr int kListWidth = 420; // open lists are wide enough to read long glyph texts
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
    auto *c = new ComboBox(parent, name);
    c->setKrutiFont(true);
    c->setGeometry(geometry);
    return c;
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
    guard([&] { fillCombo(box, names()); });
}

void fillList(ListView *list, const QString &sql)
{
    QList<QStringList> rows;
    const int columns = list->columnCount();
    db::Statement s(sql);
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            cells << s.text(c);
        rows << cells;
    }
    list->setRows(rows);
}

ComboBox *krutiChoiceBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    ComboBox *c = krutiChoiceBox(parent, name);
    c->setGeometry(geometry);
    return c;
}

TextBox *krutiTextBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    TextBox *t = krutiTextBox(parent, name);
    t->setGeometry(geometry);
    return t;
}

Frame *krutiFrame(QWidget *parent, const QString &name, const QString &caption,
                  const QRect &geometry)
{
    auto *f = new Frame(parent, name, caption);
    f->setKrutiFont(true);
    f->setGeometry(geometry);
    return f;
}

void setTabChain(const QList<QWidget *> &widgets)
{
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void placeInRow(const QList<QWidget *> &widgets, const QRect &first, int step)
{
    for (qsizetype i = 0; i < widgets.size(); ++i)
        widgets[i]->setGeometry(first.translated(int(i) * step, 0));
}

} // namespace forms

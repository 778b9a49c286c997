// What many windows build the same way: controls in the "Kruti Dev" font, and lists filled from
// names or from a query.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/listview.h"

#include <QStringList>

#include <functional>

namespace forms {

// New controls in the "Kruti Dev" font.
Label *krutiLabel(QWidget *parent, const QString &name, const QString &caption);
CommandButton *krutiButton(QWidget *parent, const QString &name, const QString &caption);
TextBox *krutiTextBox(QWidget *parent, const QString &name);
// The same placed at `geometry`; the combo box is one that can be typed into.
Label *krutiLabel(QWidget *parent, const QString &name, const QString &caption,
                  const QRect &geometry);
CommandButton *krutiButton(QWidget *parent, const QString &name, const QString &caption,
                           const QRect &geometry);
ComboBox *krutiComboBox(QWidget *parent, const QString &name, const QRect &geometry);
// A pick-only combo box whose open list is wide enough to read long glyph texts.
ComboBox *krutiChoiceBox(QWidget *parent, const QString &name);

// Empties the combo box (and its choice) and adds the names in order.
void fillCombo(ComboBox *box, const QStringList &names);
// The same, with the first name chosen (a list of years opens on the latest).
void fillComboFirst(ComboBox *box, const QStringList &names);
// Empties the combo box and fills it with the names read; a read that fails shows its message
// and leaves the box empty, keeping the read (readAgain).
void refillCombo(ComboBox *box, const std::function<QStringList()> &names);
// Runs a read whose rows the window shows (a list, a look-up, a stored row put into boxes). A
// read that fails is told (tellReadFailed: what could not be read, and why) and gives false; the
// caller then shows nothing of it, so that nothing unread looks complete or looks true.
bool readOrTell(const QString &what, const std::function<void()> &read);
// Empties the combo box and fills it with the names read; a read that fails is told
// (readOrTell) and leaves the box empty, keeping the read (readAgain).
bool refillCombo(ComboBox *box, const QString &what, const std::function<QStringList()> &names);
// The same for a list view and its rows.
bool refillList(ListView *list, const QString &what,
                const std::function<QList<QStringList>()> &rows);
// A list whose refill above failed keeps that read (the reader is called again later, so it
// reads the window's present choice and captures nothing by reference). It runs again when the
// clerk next comes to the list: when the list gets the focus (after its GotFocus handler, which
// may have filled it itself) or its drop-down opens, in a later action than the one it failed
// in. The text typed into an editable box stays. A read that succeeds is dropped; so is the
// kept one when the list is emptied or filled anew (its clear()). Gives whether a kept read ran.
bool readAgain(QWidget *list);
bool keepsRead(const QWidget *list);
void dropKeptRead(QWidget *list);
// What a print window's choice was: the texts of its visible combo boxes, as they are shown
// (Devanagari for "Kruti Dev" boxes), in the order the boxes were made; empty ones left out.
QStringList shownChoice(const QWidget *window);
// Empties the list view and fills it with the rows of the statement, one cell per column.
void fillList(ListView *list, const QString &sql);

// The content frame fmMain of a window: flat, width by height at its top left corner.
Frame *contentFrame(QWidget *window, int width, int height);
// A frame placed at `geometry`; the Kruti one draws its caption in the "Kruti Dev" font.
Frame *frameAt(QWidget *parent, const QString &name, const QRect &geometry);
Frame *krutiFrame(QWidget *parent, const QString &name, const QString &caption,
                  const QRect &geometry);
// A heading: centred, in the "Kruti Dev" font at pointSize.
Label *krutiHeading(QWidget *parent, const QString &name, const QString &caption, int pointSize,
                    const QRect &geometry);
// Kruti controls placed at `geometry`.
TextBox *krutiTextBox(QWidget *parent, const QString &name, const QRect &geometry);
ComboBox *krutiComboBox(QWidget *parent, const QString &name, ComboBox::Kind kind,
                        const QRect &geometry);
OptionButton *krutiOption(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &geometry);
// A list view at `geometry` with these column headers (and widths), every column in the
// "Kruti Dev" font.
ListView *krutiList(QWidget *parent, const QString &name, const QRect &geometry,
                    const QStringList &headers, const QList<int> &widths = {});
// A pick-only combo box in the "Kruti Dev" font, placed at `geometry`.
ComboBox *krutiChoiceBox(QWidget *parent, const QString &name, const QRect &geometry);
// Tab moves along the widgets in the order given.
void setTabChain(const QList<QWidget *> &widgets);
// Places the widgets in a row: the first at `first`, each next one as large and `step` further
// right (a window's row of buttons).
void placeInRow(const QList<QWidget *> &widgets, const QRect &first, int step);

} // namespace forms

// Enter-key chain: Enter in a control of the chain moves the focus to the next one; Enter in the
// last runs atEnd (for example: enable the button frame and focus the save button). The Enter
// key is swallowed; the control's own KeyPress handler runs first and may swallow it itself.
#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace forms {

// Every widget must be a forms control (TextBox, ComboBox, ListView, CommandButton, ...).
void enterChain(const QList<QWidget *> &controls, std::function<void()> atEnd = {});

} // namespace forms

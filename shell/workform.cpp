/*
 * Gives work windows their common behaviour: a resize refits the content through fitform(), and
 * closing brings back the backdrop. entryButtons() makes the three standard buttons and leaves
 * placing them to the caller.
 */
#include "shell/workform.h"

#include "shell/backdrop.h"
#include "shell/helpers.h"

namespace shell {

void WorkForm::Form_Resize()
{
    fitform(this);
}

void WorkForm::Form_Unload(int &)
{
    first_show();
}

void WorkForm::closeToBackdrop()
{
    unload();
    first_show();
}

WorkForm::EntryButtons WorkForm::entryButtons(QWidget *parent)
{
    EntryButtons b;
    b.save = forms::krutiButton(parent, QStringLiteral("Command6"), QStringLiteral("lso"));
    b.report = forms::krutiButton(parent, QStringLiteral("Command2"), QStringLiteral("fjiksVZ"));
    b.close = forms::krutiButton(parent, QStringLiteral("Command1"), QStringLiteral("Dykst"));
    return b;
}

} // namespace shell

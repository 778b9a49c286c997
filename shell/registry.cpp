/*
 * Maps window names to the functions that show them, and turns a name into a visible window.
 * showWindow() calls the function registered for the name; a name without one gets a Placeholder,
 * kept in a second map so that asking again reuses it while it stays loaded.
 */
#include "shell/registry.h"

#include "platform/forms/forms.h"
#include "shell/backdrop.h"

#include <QLabel>
#include <QMap>
#include <QVBoxLayout>

namespace shell {

namespace {

QMap<QString, ShowWindowFn> &windows()
{
    // Built on the first call, so a registration works however early in the program it comes.
    static QMap<QString, ShowWindowFn> map;
    return map;
}

// Stands in for a window whose subsystem is not built yet.
class Placeholder : public forms::Form
{
public:
    explicit Placeholder(const QString &name) : Form(name)
    {
        setWindowTitle(name);
        setOpenMaximized(true);
        auto *layout = new QVBoxLayout(this);
        auto *label = new forms::Label(this, QStringLiteral("Label1"), notBuiltText(name));
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    void Form_Unload(int &) override { first_show(); }
};

QMap<QString, QPointer<forms::Form>> &placeholders()
{
    static QMap<QString, QPointer<forms::Form>> map;
    return map;
}

} // namespace

void registerWindow(const QString &name, ShowWindowFn show)
{
    // A second registration under the same name replaces the first.
    windows().insert(name, std::move(show));
}

bool isRegistered(const QString &name)
{
    return windows().contains(name);
}

QStringList registeredWindows()
{
    return windows().keys();
}

QString notBuiltText(const QString &name)
{
    return name + QStringLiteral(": this window is not built yet");
}

forms::Form *showWindow(const QString &name)
{
    forms::beginAction();
    if (auto fn = windows().value(name))
        return fn();
    QPointer<forms::Form> &p = placeholders()[name];
    // The QPointer is null for a new name or a deleted window.
    if (!p || !p->isLoaded())
        p = new Placeholder(name);
    p->showForm();
    return p;
}

} // namespace shell

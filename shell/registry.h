// The window registry: the shell shows windows of subsystems it does not link against. Each
// subsystem registers its windows by name (the window's objectName) in its registerWindows();
// app/ calls them all (registerAllWindows()). A name with no window registered yet shows a
// placeholder child window of that name that says the window is not built yet.
//
//   shell::registerWindow(QStringLiteral("Entry"), [] { return forms::show<geography::Entry>(); });
#pragma once

#include "platform/forms/form.h"

#include <QString>

#include <functional>

namespace shell {

using ShowWindowFn = std::function<forms::Form *()>;

void registerWindow(const QString &name, ShowWindowFn show);
bool isRegistered(const QString &name);
// The names of the registered windows, sorted.
QStringList registeredWindows();
// Shows the named window (its default instance: loaded on first show, else brought to the
// front), or its placeholder. Returns the window shown.
forms::Form *showWindow(const QString &name);
// The text of a placeholder window.
QString notBuiltText(const QString &name);

// Registers window class W under name: showing it shows W's default instance.
template <typename W> void registerForm(const QString &name)
{
    registerWindow(name, [] { return forms::show<W>(); });
}

// Registers window classes that keep the flags of their load, each under its class name
// without the namespace (its objectName) and shown by forms::showServing.
template <typename... T> void registerServingWindows()
{
    (registerWindow(
         QString::fromLatin1(T::staticMetaObject.className()).section(QStringLiteral("::"), -1),
         [] { return forms::showServing<T>(); }),
     ...);
}

} // namespace shell

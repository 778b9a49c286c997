#include "helpers.h"

#include <QLineEdit>
#include <QMdiArea>

#include <cmath>

namespace shell {

void fitform(forms::Form *window)
{
    QWidget *fm = window->findChild<QWidget *>(QStringLiteral("fmMain"));
    if (!fm)
        return;
    fm->move(int(std::floor((window->width() - fm->width()) / 2.0)),
             int(std::floor((window->height() - fm->height()) / 2.0)));
    if (QWidget *outer = window->hostWindow(); outer && forms::host() && window->subWindow()
        && (outer->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0) {
        const QSize inner = forms::host()->viewport()->size();
        outer->setGeometry(1, 1, inner.width(), inner.height());
    }
}

void numfilter(forms::TextBox *box)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    int p = box->selStart();
    QString kept;
    bool point = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            kept.append(c);
        } else if (c == QLatin1Char('.') && !point) {
            kept.append(c);
            point = true;
        } else {
            --p;
        }
    }
    box->setText(kept);
    box->setSelStart(qMax(0, p));
}

} // namespace shell

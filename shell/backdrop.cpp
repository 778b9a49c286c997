/*
 * Paints the backdrop and controls its visibility. The picture is drawn once in code, then
 * stretched over the window at each repaint, while the resize handler keeps the two titles placed
 * over it. The free functions work on the one shared instance: showing may create it, but hiding
 * and asking only look for one already loaded.
 */
#include "shell/backdrop.h"

#include "platform/glyph/glyph.h"

#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>

namespace shell {

// जिला निर्वाचन कार्यालय ("district election office") and
// त्रिस्तरीय पंचायत निर्वाचन सूचना प्रणाली ("three-tier panchayat election information system").
const QString first::kHeading = QStringLiteral("ftyk fuokZpu dk;kZy;");
const QString first::kTitle = QStringLiteral("f=Lrjh; iapk;r fuokZpu lwpuk iz.kkyh");

namespace {

// The backdrop picture (720 by 540): a saffron-to-green sky over a ballot box.
const QPixmap &picture()
{
    // Painted on the first call and kept for later repaints. A QPixmap needs the running GUI
    // application, so this can't be a namespace-level constant.
    static QPixmap pm = [] {
        QPixmap p(720, 540);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 540);
        sky.setColorAt(0, QColor(0xff, 0xb3, 0x47));
        sky.setColorAt(0.5, QColor(0xfd, 0xfa, 0xf0));
        sky.setColorAt(1, QColor(0x4c, 0xa6, 0x4c));
        g.fillRect(p.rect(), sky);
        g.setPen(QPen(QColor(0x1f, 0x3a, 0x93), 4));
        g.setBrush(QColor(0xe8, 0xee, 0xfb));
        g.drawRoundedRect(QRectF(270, 300, 180, 150), 10, 10); // the box
        g.setBrush(QColor(0x1f, 0x3a, 0x93));
        g.drawRect(QRectF(320, 296, 80, 10)); // its slot
        g.setBrush(Qt::white);
        QPainterPath paper; // a ballot going in
        // The paper spans y 230 to 302 and the slot starts at 296, so drawing it after the slot
        // makes it overlap the slot's top edge.
        paper.addRect(QRectF(335, 230, 50, 72));
        g.drawPath(paper);
        g.setPen(QPen(QColor(0x1f, 0x3a, 0x93), 3));
        // Two strokes meeting at (357, 276) form the tick on the ballot.
        g.drawLine(QPointF(345, 262), QPointF(357, 276));
        g.drawLine(QPointF(357, 276), QPointF(378, 246));
        return p;
    }();
    return pm;
}

} // namespace

first::first() : Form(QStringLiteral("first"))
{
    setWindowTitle(QStringLiteral("Kestavo"));
    Label1 = new forms::Label(this, QStringLiteral("Label1"), kHeading);
    Label1->setKrutiFont(true, 26);
    Label2 = new forms::Label(this, QStringLiteral("Label2"), kTitle);
    Label2->setKrutiFont(true, 20);
    for (auto *l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: #1f3a93; background: transparent;"));
    }
}

void first::Form_Load()
{
    setOpenMaximized(true);
}

void first::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fills the whole window without keeping the 4:3 shape of the picture.
    p.drawPixmap(rect(), picture());
}

void first::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    const int w = width();
    // At a height of 800 the heading starts at 100 and the title at 170, 10 pixels below the
    // heading's end.
    Label1->setGeometry(0, height() / 8, w, 60);
    Label2->setGeometry(0, height() / 8 + 70, w, 50);
}

void first_show()
{
    first *f = forms::instance<first>();
    f->showForm();
    // The MDI frame has its own hidden state, so it is checked separately after the form is shown.
    if (f->subWindow() && f->subWindow()->isHidden())
        f->subWindow()->show();
    f->hostWindow()->raise();
}

void first_hide()
{
    if (first *f = forms::loaded<first>())
        f->setFormVisible(false);
}

bool first_visible()
{
    first *f = forms::loaded<first>();
    return f && f->isFormVisible();
}

} // namespace shell

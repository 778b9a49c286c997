/*
 * Builds the two windows that come before the main one and passes control along the chain. The
 * splash ends through proceed(), whichever of its timer, key or click handlers fires first, and
 * opens the sign-in. A matching pair there creates and shows the main window. Each step shows the
 * next window before it unloads its own, while Cancel unloads without a successor.
 */
#include "shell/startup.h"

#include "shell/backdrop.h"
#include "shell/mainf.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace shell {

namespace {

// Small pictures of our own for the splash: an emblem and a ballot box.
QPixmap emblem(QColor ring, QColor fill)
{
    // The transparent fill comes first because a new pixmap's contents are undefined, and the
    // corners outside the circle are never painted.
    QPixmap p(96, 96);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(ring, 5));
    g.setBrush(fill);
    g.drawEllipse(QRectF(6, 6, 84, 84));
    g.setPen(QPen(ring, 4));
    // Twelve spokes, 30 degrees apart. Each is the same vertical line from 10 to 34 units off the
    // centre (48, 48), turned by the painter: i = 3 gives 90 degrees. They end inside the ring,
    // whose radius is 42. save() and restore() keep the turns from adding up.
    for (int i = 0; i < 12; ++i) {
        g.save();
        g.translate(48, 48);
        g.rotate(i * 30);
        g.drawLine(QPointF(0, 10), QPointF(0, 34));
        g.restore();
    }
    return p;
}

void centreOnScreen(QWidget *w)
{
    // The window needs its final size before this call. On a 1920 by 1080 area at the origin, the
    // 560 by 340 splash has its middle at (279, 169) and the area at (959, 539), so it moves to
    // (680, 370). Without a screen the window stays where it is.
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().center() - w->rect().center());
}

} // namespace

// ---- frmSplash ----

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash"))
{
    setTopLevel(true);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(560, 340);
    // Lets the window itself hold the keyboard focus, which it needs to receive the key that ends
    // the splash.
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    // The frame is 310 high in a window of 340, which leaves the bottom strip for lblCredit3.
    Frame1->setGeometry(0, 0, 560, 310);
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox { background: #fff4e0; border: 3px solid #c8641e; margin: 0; }"));
    imgLogo = new forms::Image(Frame1, QStringLiteral("imgLogo"));
    imgLogo->setPicture(emblem(QColor(0x1f, 0x3a, 0x93), QColor(0xff, 0xff, 0xff)));
    imgLogo->setGeometry(24, 24, 96, 96);
    Image2 = new forms::Image(Frame1, QStringLiteral("Image2"));
    Image2->setPicture(emblem(QColor(0x2e, 0x7d, 0x32), QColor(0xff, 0xe0, 0xb2)));
    Image2->setGeometry(440, 24, 96, 96);
    lblTitle = new forms::Label(Frame1, QStringLiteral("lblTitle"), first::kTitle);
    lblTitle->setKrutiFont(true, 18);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    lblTitle->setGeometry(20, 130, 520, 80);
    lblCredit1 = new forms::Label(Frame1, QStringLiteral("lblCredit1"),
                                  QStringLiteral("Kestavo Information System"));
    lblCredit1->setAlignment(Qt::AlignCenter);
    lblCredit1->setGeometry(20, 220, 520, 24);
    lblCredit2 = new forms::Label(Frame1, QStringLiteral("lblCredit2"),
                                  QStringLiteral("for the District Election Office"));
    lblCredit2->setAlignment(Qt::AlignCenter);
    lblCredit2->setGeometry(20, 248, 520, 24);
    lblCredit3 = new forms::Label(this, QStringLiteral("lblCredit3"),
                                  QStringLiteral("Press any key or click to continue"));
    // Child of the window and not of Frame1, so its coordinates count from the window's top: 312
    // lies just below the frame.
    lblCredit3->setAlignment(Qt::AlignCenter);
    lblCredit3->setGeometry(0, 312, 560, 24);

    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"), 2000, true);
    on(Timer1, &forms::Timer::Tick, &frmSplash::Timer1_Timer);
    centreOnScreen(this);
}

void frmSplash::Form_KeyPress(int &)
{
    proceed();
}

void frmSplash::Frame1_Click()
{
    proceed();
}

void frmSplash::Timer1_Timer()
{
    proceed();
}

void frmSplash::proceed()
{
    if (m_done)
        return; // whichever comes first opens the sign-in, once
    m_done = true;
    // Stops further ticks while the sign-in is being opened; m_done already turns away a key or
    // click that arrives in the meantime.
    Timer1->setEnabled(false);
    // The sign-in window is shown before the splash closes, so that the program never has no
    // window open in between.
    forms::show<frmLogin>();
    unload();
}

// ---- frmLogin ----

const QString frmLogin::kUserName = QStringLiteral("mivorale");
const QString frmLogin::kPassword = QStringLiteral("quesot");

frmLogin::frmLogin() : Form(QStringLiteral("frmLogin"))
{
    setTopLevel(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Login"));
    setFixedSize(320, 130);

    // In tab order.
    lblLabels0 =
        new forms::Label(this, QStringLiteral("lblLabels(0)"), QStringLiteral("&User Name"));
    lblLabels0->setGeometry(12, 16, 90, 24);
    txtUserName = new forms::TextBox(this, QStringLiteral("txtUserName"));
    txtUserName->setGeometry(110, 14, 196, 26);
    txtPassword = new forms::TextBox(this, QStringLiteral("txtPassword"));
    txtPassword->setGeometry(110, 50, 196, 26);
    txtPassword->setPasswordEcho(true);
    cmdOK = new forms::CommandButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setGeometry(110, 92, 90, 28);
    cmdCancel =
        new forms::CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdCancel->setGeometry(216, 92, 90, 28);
    lblLabels1 =
        new forms::Label(this, QStringLiteral("lblLabels(1)"), QStringLiteral("&Password"));
    lblLabels1->setGeometry(12, 52, 90, 24);
    // The buddy makes the access key marked by "&" in a label move the focus to its text box.
    lblLabels0->setBuddy(txtUserName);
    lblLabels1->setBuddy(txtPassword);
    // Set explicitly because the default order follows creation.
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
    // Comes after setFixedSize(), since the position is worked out from the window's size.
    centreOnScreen(this);
    txtUserName->setFocus();
}

void frmLogin::cmdOK_Click()
{
    // The comparison is exact, so case and surrounding spaces count. The name is tested first:
    // with both entries wrong, only the name is reported. Each failure returns with the window
    // still open, the text kept and the focus in the box concerned.
    if (txtUserName->text() != kUserName) {
        forms::MsgBox(QStringLiteral("Your User Name is not correct ! try again"));
        txtUserName->setFocus();
        return;
    }
    if (txtPassword->text() != kPassword) {
        forms::MsgBox(QStringLiteral("Your Password not correct! try again"));
        txtPassword->setFocus();
        return;
    }
    auto *m = new mainf;
    m->showMaximized();
    // Ask for the focus too: the backdrop appears when the main window first becomes active,
    // and some desktops do not hand the focus to a new window on their own.
    m->activateWindow();
    // Last, so that the main window is already showing when the sign-in goes.
    unload();
}

void frmLogin::cmdCancel_Click()
{
    unload();
}

} // namespace shell

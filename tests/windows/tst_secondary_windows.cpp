// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary windows under the keyboard and the mouse, driven through the
// program's commands: OK, Enter, Space and Esc, close requests, the picture
// round trip, the Lyrics window on every opening, the notice window from its
// three commands, and the contact and link labels' launches; for the edition
// under test.

#include "platform/platform.h"
#include "tests/support/desktop_test.h"

#include "windows/desktop_launcher.h"
#include "windows/secondary_layout.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScrollBar>
#include <QUrl>
#include <QWindow>

Q_DECLARE_METATYPE(vornix::MenuItem)

using namespace vornix;
using namespace vornix::guitest;

namespace {

void addWindowRows()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : secondaryWindows)
        QTest::newRow(designName(form).data()) << form;
}

QString nameOf(QWidget *w) { return w ? w->objectName() : QStringLiteral("(none)"); }

// What the program does when a window's OK button is pressed.
QStringList afterOk(WindowId form)
{
    QStringList steps{QString("unload %1").arg(designName(form).data())};
    if (form == WindowId::Picture)
        steps << "show again Form2";
    return steps;
}

// Catches what the desktop launcher hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestSecondaryWindows : public QObject {
    Q_OBJECT

private slots:
    void okUnloadsItsWindow_data() { addWindowRows(); }
    void okUnloadsItsWindow();
    void keysOnOpening_data();
    void keysOnOpening();
    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void closeRequests_data();
    void closeRequests();
    void pictureRoundTrip();
    void aboutChosenWhileThePictureIsOpen();
    void lyricsOnEveryOpening();
    void noticeTextWhicheverCommand_data();
    void noticeTextWhicheverCommand();
    void aboutClicks_data();
    void aboutClicks();
    void aboutPicturePlace();
    void helpClicks_data();
    void helpClicks();
    void desktopLauncherHandsOverOneUrl();
};

void TestSecondaryWindows::okUnloadsItsWindow()
{
    QFETCH(WindowId, form);
    Desk desk;
    QPointer<QWidget> window = desk.open(form);
    QVERIFY(window);

    QPushButton *ok = button(*window, "OK");
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);

    QVERIFY(window.isNull());
    QCOMPARE(desk.program.windows().state(form), WindowState::NotLoaded);
    QCOMPARE(desk.log(), afterOk(form));
}

// Enter and Space press OK only where it has the focus, which in the Lyrics
// window it has only after the user tabs to it; Esc presses nothing.
void TestSecondaryWindows::keysOnOpening_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressesOk");
    const std::pair<const char *, int> keys[] = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}, {"Esc", Qt::Key_Escape}};
    for (WindowId form : secondaryWindows) {
        for (const auto &[keyName, key] : keys) {
            const bool lyrics = form == WindowId::Lyrics;
            const std::string row = std::string(designName(form)) + " " + keyName;
            QTest::newRow(row.c_str()) << form << 0 << key << (!lyrics && key != Qt::Key_Escape);
            if (lyrics) {
                const std::string tabbed = row + " on OK";
                QTest::newRow(tabbed.c_str()) << form << 2 << key << (key != Qt::Key_Escape);
            }
        }
    }
}

void TestSecondaryWindows::keysOnOpening()
{
    QFETCH(WindowId, form);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(bool, pressesOk);
    Desk desk;
    QPointer<QWidget> window = desk.open(form);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && window->isAncestorOf(focus));

    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focus, Qt::Key(key), modifiers);
    QCoreApplication::processEvents();

    if (pressesOk) {
        QVERIFY(window.isNull());
        QCOMPARE(desk.log(), afterOk(form));
    } else {
        QVERIFY(window && window->isVisible());
        QCOMPARE(desk.log(), QStringList());
    }
}

void TestSecondaryWindows::focusAndTabOrder_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QStringList>("cycle"); // from the focus at opening, round to it again
    for (WindowId form : secondaryWindows) {
        // The links come after the design's own tab stops.
        const QStringList cycle = form == WindowId::Lyrics ? QStringList{"VScroll1", "HScroll1", "Command1", "VScroll1"}
                                  : form == WindowId::Statistics ? QStringList{"OK", "OK"}
                                  : form == WindowId::About ? QStringList{"Command1", "Label1", "Label7", "Command1"}
                                  : form == WindowId::Help && edition2002
                                      ? QStringList{"Command1", "Label7", "Command1"}
                                      : QStringList{"Command1", "Command1"};
        QTest::newRow(designName(form).data()) << form << cycle;
    }
}

void TestSecondaryWindows::focusAndTabOrder()
{
    QFETCH(WindowId, form);
    QFETCH(QStringList, cycle);
    Desk desk;
    QWidget *window = desk.open(form);

    QStringList walked{nameOf(QApplication::focusWidget())};
    for (int i = 1; i < cycle.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << nameOf(QApplication::focusWidget());
    }
    QCOMPARE(walked, cycle);
    QCOMPARE(desk.log(), QStringList());
    QVERIFY(window->isVisible());
}

// A close request from the desktop, close box or not, goes to the program,
// which closes the window as its OK button does: the picture window's brings
// the About window back. An X11 window manager's request reaches the window
// as the desktop's; Qt's Wayland plugin hands a compositor's on as a close of
// the window's own.
void TestSecondaryWindows::closeRequests_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<bool>("asItsOwn");
    for (WindowId form : secondaryWindows) {
        QTest::newRow(designName(form).data()) << form << false;
        QTest::newRow((std::string(designName(form)) + " through its QWindow").c_str()) << form << true;
    }
}

void TestSecondaryWindows::closeRequests()
{
    QFETCH(WindowId, form);
    QFETCH(bool, asItsOwn);
    Desk byOk;
    byOk.open(form);
    const auto ok = std::ranges::find(secondaryDesign(form).clicks, ClickAction::Ok, &Click::action);
    QTest::mouseClick(control(*byOk.window(form), ok->control.data()), Qt::LeftButton);

    Desk desk;
    QPointer<QWidget> window = desk.open(form);
    QVERIFY(!(asItsOwn ? window->windowHandle()->close() : requestClose(*window)));
    QVERIFY(window->isVisible()); // the program decides, once the request is through
    QCoreApplication::processEvents();
    QVERIFY(window.isNull());
    QCOMPARE(desk.log(), byOk.log());
    QVERIFY(desk.log().contains(QString("unload %1").arg(designName(form).data())));
}

void TestSecondaryWindows::pictureRoundTrip()
{
    if (edition2002)
        QSKIP("not in the 2002 edition");
    Desk desk;
    QPointer<QWidget> about = desk.open(WindowId::About);
    auto *penName = qobject_cast<QLabel *>(control(*about, "Label6"));
    const QString shown = penName->text();

    QTest::mouseClick(control(*about, "Image1"), Qt::LeftButton);
    QVERIFY(about && !about->isVisible()); // hidden, still loaded
    QCOMPARE(desk.program.windows().state(WindowId::About), WindowState::Hidden);
    QPointer<QWidget> picture = desk.window(WindowId::Picture);
    QVERIFY(picture && picture->isVisible());
    QCOMPARE(desk.log(), (QStringList{"hide Form2", "load Form10", "show Form10"}));

    desk.host.log.clear();
    QTest::mouseClick(button(*picture, "OK"), Qt::LeftButton);
    QVERIFY(picture.isNull());
    QVERIFY(about && about->isVisible()); // the same window, as it was left
    QCOMPARE(penName->text(), shown);
    QCOMPARE(desk.log(), (QStringList{"unload Form10", "show again Form2"}));
}

void TestSecondaryWindows::aboutChosenWhileThePictureIsOpen()
{
    if (edition2002)
        QSKIP("not in the 2002 edition");
    Desk desk;
    QPointer<QWidget> about = desk.open(WindowId::About);
    QTest::mouseClick(control(*about, "Image1"), Qt::LeftButton);
    QPointer<QWidget> picture = desk.window(WindowId::Picture);

    desk.program.choose(WindowId::Band, MenuItem::About);
    QVERIFY(about && about->isVisible());
    QVERIFY(picture && picture->isVisible()); // side by side

    desk.host.log.clear();
    QTest::mouseClick(button(*picture, "OK"), Qt::LeftButton);
    QVERIFY(picture.isNull());
    QVERIFY(about && about->isVisible());
    QCOMPARE(desk.log(), (QStringList{"unload Form10", "front Form2"}));
}

// A fresh window each time, its load action run each time; its box never
// takes the focus, and its scroll bars move without any other effect.
void TestSecondaryWindows::lyricsOnEveryOpening()
{
    if (edition2002)
        QSKIP("not in the 2002 edition");
    Desk desk;
    for (int opening = 1; opening <= 3; ++opening) {
        QPointer<QWidget> window = desk.open(WindowId::Lyrics);
        QVERIFY(window);
        auto *text = window->findChild<QLineEdit *>("Text1");
        QCOMPARE(text->text(), QString("Not implemented yet."));
        QVERIFY(!text->isEnabled());

        QTest::mouseClick(text, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), "abc");
        QVERIFY(!text->hasFocus());
        QCOMPARE(text->text(), QString("Not implemented yet."));

        for (const char *name : {"VScroll1", "HScroll1"}) {
            auto *bar = window->findChild<QScrollBar *>(name);
            // Where the last opening left it would show a window kept, not made afresh.
            QCOMPARE(bar->value(), bar->minimum());
            const int before = bar->value();
            bar->setFocus();
            QTest::keyClick(bar, bar->orientation() == Qt::Vertical ? Qt::Key_Down : Qt::Key_Right);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().bottomRight() - QPoint(20, 1));
            QVERIFY2(bar->value() > before, name);
        }
        QCOMPARE(text->text(), QString("Not implemented yet."));
        QCOMPARE(desk.log(), QStringList());

        QTest::mouseClick(button(*window, "OK"), Qt::LeftButton);
        QVERIFY(window.isNull());
    }
}

void TestSecondaryWindows::noticeTextWhicheverCommand_data()
{
    QTest::addColumn<MenuItem>("item");
    QTest::newRow("File > Print") << MenuItem::Print;
    QTest::newRow("View > Tour Dates") << MenuItem::TourDates;
    QTest::newRow("View > Bootlegs") << MenuItem::Bootlegs;
}

void TestSecondaryWindows::noticeTextWhicheverCommand()
{
    if (edition2002)
        QSKIP("not in the 2002 edition");
    QFETCH(MenuItem, item);
    Desk desk;
    desk.program.choose(WindowId::Band, item);
    QWidget *notice = desk.window(WindowId::Notice);
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->windowTitle(), QString("VORNIX"));
    QCOMPARE(qobject_cast<QLabel *>(control(*notice, "Label1"))->text(),
             QString("That option has not yet been implemented."));
}

// The contact labels launch what they show, without the quote characters;
// the other labels answer nothing.
void TestSecondaryWindows::aboutClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // empty: nothing is launched
    // clang-format off
    QTest::newRow("e-mail address")  << "Label1" << "mail";
    QTest::newRow("website address") << "Label7" << "web";
    QTest::newRow("Email")           << "Label2" << "";
    QTest::newRow("Website")         << "Label4" << "";
    QTest::newRow("pen name")        << "Label6" << "";
    QTest::newRow("long name")       << "Label8" << "";
    // clang-format on
}

void TestSecondaryWindows::aboutClicks()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    Desk desk;
    QWidget *about = desk.open(WindowId::About);
    auto *label = qobject_cast<QLabel *>(control(*about, name));
    QVERIFY(label);

    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(about->isVisible());
    QCOMPARE(desk.log(), QStringList());
    if (kind.isEmpty()) {
        QVERIFY(desk.launcher.launches.empty());
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        return;
    }
    QCOMPARE(label->cursor().shape(), Qt::WhatsThisCursor);
    const QString shown = label->text();
    QVERIFY2(shown.size() > 2 && shown.startsWith('"') && shown.endsWith('"'), qPrintable(shown));
    const Launch expected{kind.toStdString(), shown.mid(1, shown.size() - 2).toStdString()};
    QCOMPARE(desk.launcher.launches.size(), std::size_t(1));
    QVERIFY(desk.launcher.launches.front() == expected);
    QVERIFY(!QString::fromStdString(expected.address).contains('"'));
    // Invented addresses, on a domain kept for examples.
    const QString host = kind == "mail" ? QString::fromStdString(expected.address).section('@', 1)
                                        : QUrl(QString::fromStdString(expected.address)).host();
    QVERIFY2(host == "example.org" || host.endsWith(".example.org") || host == "example.com" ||
                 host.endsWith(".example.com"),
             qPrintable(host));
}

// Where the first edition's picture stands: a click there shows the picture
// window; in the 2002 edition the frame is empty there and the click does
// nothing.
void TestSecondaryWindows::aboutPicturePlace()
{
    Desk desk;
    QPointer<QWidget> about = desk.open(WindowId::About);
    QWidget *frame = control(*about, "Frame2");
    const QPoint place(qRound(4177 / 15.0), qRound(1125 / 15.0)); // the picture's centre
    QWidget *there = frame->childAt(place);
    QCOMPARE(nameOf(there), edition2002 ? QString("(none)") : QString("Image1"));

    QTest::mouseClick(there ? there : frame, Qt::LeftButton, {}, there ? there->mapFrom(frame, place) : place);
    QVERIFY(desk.launcher.launches.empty());
    if (edition2002) {
        QCOMPARE(desk.log(), QStringList());
        QVERIFY(about && about->isVisible());
    } else {
        QCOMPARE(desk.log(), (QStringList{"hide Form2", "load Form10", "show Form10"}));
    }
}

// The 2002 link label launches the address the About window shows; the
// other labels answer nothing.
void TestSecondaryWindows::helpClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("link");
    if (edition2002) {
        QTest::newRow("link") << "Label7" << true;
        QTest::newRow("Download the help file from:") << "Label1" << false;
        QTest::newRow("( click the link )") << "Label2" << false;
    } else {
        QTest::newRow("Please see the Help.doc for help.") << "Label1" << false;
    }
}

void TestSecondaryWindows::helpClicks()
{
    QFETCH(QString, name);
    QFETCH(bool, link);
    Desk desk;
    const QString website = qobject_cast<QLabel *>(control(*desk.open(WindowId::About), "Label7"))->text();
    QWidget *help = desk.open(WindowId::Help);
    auto *label = qobject_cast<QLabel *>(control(*help, name));
    QVERIFY(label);

    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(help->isVisible());
    QCOMPARE(desk.log(), QStringList());
    if (!link) {
        QVERIFY(desk.launcher.launches.empty());
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        return;
    }
    QCOMPARE(label->cursor().shape(), Qt::WhatsThisCursor);
    QVERIFY2(website.size() > 2 && website.startsWith('"') && website.endsWith('"'), qPrintable(website));
    const std::string address = website.mid(1, website.size() - 2).toStdString();
    QCOMPARE(label->text(), QString::fromStdString(address)); // shown without the quotes
    QCOMPARE(desk.launcher.launches.size(), std::size_t(1));
    QVERIFY(desk.launcher.launches.front() == (Launch{"web", address}));
}

// Through the toolkit's URL opener, which the test takes over for the two
// schemes: one URL a click, the bare address in it.
void TestSecondaryWindows::desktopLauncherHandsOverOneUrl()
{
    if (windowingSystem().kind == WindowingSystem::Windows)
        QSKIP("Windows' shell opens the addresses: tests/on-windows/check-windows sees them reach it");
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    DesktopLauncher launcher;
    launcher.openMail("hobsnell@example.org");
    launcher.openWeb("https://www.example.org/vornix/");
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("https");

    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0].scheme(), QString("mailto"));
    QCOMPARE(catcher.urls[0].path(), QString("hobsnell@example.org"));
    QCOMPARE(catcher.urls[1], QUrl("https://www.example.org/vornix/"));
}

VORNIX_GUI_TEST_MAIN(TestSecondaryWindows)

#include "tst_secondary_windows.moc"

// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue windows' menu bars against the menus' data and the designs:
// menus, items, captions, names, check marks and greyed items, what choosing
// each item reports, and the client area left below the bar.

#include "tests/support/desktop_test.h"

#include "app/menu_bar.h"
#include "catalogue/tables.h"

#include <QAccessible>
#include <QActionGroup>
#include <QStyle>

using namespace vornix;
using namespace vornix::guitest;

namespace {

QString announced(QObject *menuEntry, QAccessibleInterface *parent)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (child && child->object() == menuEntry)
            return child->text(QAccessible::Name);
    }
    return "(not announced)";
}

bool announcedGreyed(QAction *item, QAccessibleInterface *menu)
{
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *child = menu->child(i);
        if (child && child->object() == item)
            return child->state().disabled;
    }
    return false;
}

// A catalogue window with its menu bar, recording every item chosen.
struct Fixture {
    std::unique_ptr<CatalogueForm> window;
    QList<MenuItem> chosen;

    explicit Fixture(WindowId form)
    {
        auto w = std::make_unique<CatalogueForm>(form);
        w->setMenuBar(createMenuBar(form, [this](MenuItem item) { chosen << item; }));
        w->show();
        w->activateWindow();
        expectActiveOnceShown(*w);
        window = std::move(w);
    }
};

void addFormRows()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : catalogueWindows)
        QTest::newRow(designName(form).data()) << form;
}

} // namespace

class TestMenuBar : public QObject {
    Q_OBJECT

private slots:
    void followsTheMenusData_data() { addFormRows(); }
    void followsTheMenusData();
    void designedDifferences_data();
    void designedDifferences();
    void choosingReportsTheItem_data() { addFormRows(); }
    void choosingReportsTheItem();
    void clientAreaBelowTheBar_data() { addFormRows(); }
    void clientAreaBelowTheBar();
    void keysAlone_data();
    void keysAlone();
};

void TestMenuBar::followsTheMenusData()
{
    QFETCH(WindowId, form);
    Fixture f(form);
    QMenuBar *bar = menuBarOf(*f.window);
    QVERIFY(bar);
    QAccessibleInterface *barAccess = QAccessible::queryAccessibleInterface(bar);

    const QList<QAction *> menus = bar->actions();
    QCOMPARE(menus.size(), qsizetype(menuBar().size()));
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const MenuDesign &design = menuBar()[m];
        QMenu *menu = menus[m]->menu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), qText(design.control));
        QCOMPARE(menu->title(), qText(design.caption));
        QCOMPARE(announced(menus[m], barAccess), qText(design.caption));
        QVERIFY(QKeySequence::mnemonic(menu->title()).isEmpty());

        QStringList expected, built;
        for (const MenuItemDesign &item : design.items) {
            if (menuCell(form, item.item).present)
                expected << qText(item.control);
        }
        for (QAction *a : menu->actions())
            built << a->objectName();
        QCOMPARE(built, expected);

        QAccessibleInterface *menuAccess = QAccessible::queryAccessibleInterface(menu);
        for (const MenuItemDesign &item : design.items) {
            const MenuCell cell = menuCell(form, item.item);
            if (!cell.present)
                continue;
            const QString where = qText(item.control);
            QAction *a = menu->findChild<QAction *>(where);
            QVERIFY2(a, qPrintable(where));
            QCOMPARE(a->text(), qText(item.caption));
            QCOMPARE(announced(a, menuAccess), qText(item.caption));
            QVERIFY2(QKeySequence::mnemonic(a->text()).isEmpty(), qPrintable(where));
            QVERIFY2(a->shortcuts().isEmpty(), qPrintable(where));
            QVERIFY2(!a->isSeparator(), qPrintable(where));
            QCOMPARE(a->isChecked(), isChecked(form, item.item));
            // Items of an exclusive group are drawn with a radio mark, not a check.
            QVERIFY2(!a->actionGroup() || !a->actionGroup()->isExclusive(), qPrintable(where));
            QCOMPARE(a->isEnabled(), cell.enabled);
            QCOMPARE(announcedGreyed(a, menuAccess), !cell.enabled);
        }
    }
}

// What sets the windows' menu bars apart, as the designs show it.
void TestMenuBar::designedDifferences_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("greyed");
    QTest::addColumn<QStringList>("view");
    const QStringList view{"Statistics", "Lyrics", "Tour Dates"};
    if constexpr (edition2002) {
        // Every item that led to a window this edition lacks is greyed.
        const QStringList greyed{"Print", "Lyrics", "Tour Dates", "Collaborations"};
        QTest::newRow("band") << WindowId::Band << "Tavro"
                              << QStringList{"Print", "Lyrics", "Tour Dates", "Bootlegs", "Collaborations"}
                              << view + QStringList{"Bootlegs"};
        QTest::newRow("solo") << WindowId::Solo << "Solo" << greyed << view;
        QTest::newRow("precursor") << WindowId::Precursor << "Kesto" << greyed << view;
        QTest::newRow("later group") << WindowId::LaterGroup << "The Dolvane" << greyed << view;
    } else {
        QTest::newRow("band") << WindowId::Band << "Tavro" << QStringList{} << view + QStringList{"Bootlegs"};
        QTest::newRow("solo") << WindowId::Solo << "Solo" << QStringList{} << view;
        QTest::newRow("precursor") << WindowId::Precursor << "Kesto" << QStringList{} << view;
        QTest::newRow("collaborations") << WindowId::Collaborations << "Collaborations" << view << view;
        QTest::newRow("later group") << WindowId::LaterGroup << "The Dolvane" << QStringList{} << view;
    }
}

void TestMenuBar::designedDifferences()
{
    QFETCH(WindowId, form);
    QFETCH(QString, checked);
    QFETCH(QStringList, greyed);
    QFETCH(QStringList, view);
    Fixture f(form);
    QStringList checkedSeen, greyedSeen, viewSeen;
    for (QAction *m : menuBarOf(*f.window)->actions()) {
        for (QAction *a : m->menu()->actions()) {
            if (a->isChecked())
                checkedSeen << a->text();
            if (!a->isEnabled())
                greyedSeen << a->text();
            if (m->menu()->title() == "View")
                viewSeen << a->text();
        }
    }
    QCOMPARE(checkedSeen, QStringList{checked});
    QCOMPARE(greyedSeen, greyed);
    QCOMPARE(viewSeen, view);
}

// Every item clicked in its open menu: an enabled one reports itself and
// closes the menu; a greyed one reports nothing. The check mark never moves.
void TestMenuBar::choosingReportsTheItem()
{
    QFETCH(WindowId, form);
    Fixture f(form);
    const auto checkedItems = [&f] {
        QStringList names;
        for (QAction *a : f.window->findChildren<QAction *>()) {
            if (a->isChecked())
                names << a->objectName();
        }
        return names;
    };
    const QStringList checked = checkedItems();
    QCOMPARE(checked.size(), 1);

    for (const MenuDesign &design : menuBar()) {
        for (const MenuItemDesign &item : design.items) {
            const MenuCell cell = menuCell(form, item.item);
            if (!cell.present)
                continue;
            const QString where = qText(item.control);
            f.chosen.clear();
            QMenu *menu = openMenu(*f.window, qText(design.control));
            if (QTest::currentTestFailed())
                return;
            clickItem(*menu, where);
            if (cell.enabled) {
                QCOMPARE(f.chosen, QList<MenuItem>{item.item});
                QVERIFY2(!menu->isVisible(), qPrintable(where));
            } else {
                QVERIFY2(f.chosen.isEmpty(), qPrintable(where));
                menu->findChild<QAction *>(where)->trigger(); // ignored even when asked directly
                QTest::keyClick(menu, Qt::Key_Escape);
                QTRY_VERIFY(!menu->isVisible());
                QVERIFY2(f.chosen.isEmpty(), qPrintable(where));
            }
            QCOMPARE(checkedItems(), checked);
        }
    }
}

void TestMenuBar::clientAreaBelowTheBar()
{
    QFETCH(WindowId, form);
    Fixture f(form);
    const QSize client = form == WindowId::Collaborations ? QSize(451, 135) : QSize(452, 135);
    const int barHeight = menuBarOf(*f.window)->height();
    QVERIFY(barHeight > 0);
    QCOMPARE(menuBarOf(*f.window)->sizeHint().height(), barHeight); // one row of menus
    QCOMPARE(f.window->centralWidget()->geometry(), QRect(QPoint(0, barHeight), client));
    QCOMPARE(f.window->size(), client + QSize(0, barHeight));
}

void TestMenuBar::keysAlone_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<MenuItem>>("chosen");
    using Items = QList<MenuItem>;
    // Alt alone puts the bar in keyboard mode on File; the arrows, Enter and
    // Esc do the rest. Captions carry no access keys to jump by.
    QTest::newRow("band: File > Quit") << WindowId::Band << "Alt Down Down Return" << Items{MenuItem::Quit};
    QTest::newRow("band: Left wraps to Help")
        << WindowId::Band << "Alt Left Down Down Return" << Items{MenuItem::About};
    QTest::newRow("solo: Artists > Tavro") << WindowId::Solo << "Alt Right Right Down Return" << Items{MenuItem::Tavro};
    QTest::newRow("later group: Enter opens Help")
        << WindowId::LaterGroup << "Alt Left Return Return" << Items{MenuItem::HelpMe};
    // The 2002 band window greys every View item but Statistics, which the
    // arrows pass by, unless the style stops on them as Windows' own menus do.
    if (!edition2002 || !QApplication::style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled)) {
        QTest::newRow("band: Down passes greyed items") << WindowId::Band << "Alt Right Down Down Return"
                                                        << Items{edition2002 ? MenuItem::Statistics : MenuItem::Lyrics};
    }
    QTest::newRow("precursor: Esc twice leaves the menus")
        << WindowId::Precursor << "Alt Down Escape Escape" << Items{};
    QTest::newRow("solo: Alt again leaves the bar") << WindowId::Solo << "Alt Alt Down" << Items{};
    if (inEdition(WindowId::Collaborations)) {
        QTest::newRow("collaborations: a View menu all greyed")
            << WindowId::Collaborations << "Alt Right Down Return Escape Escape" << Items{};
    }
}

// Menus by keyboard alone, from the code box: the item chosen, the menus
// closed, and the focus and the code back as they were. Esc in a menu is the
// menu's, not the window's Clear.
void TestMenuBar::keysAlone()
{
    QFETCH(WindowId, form);
    QFETCH(QString, keys);
    QFETCH(QList<MenuItem>, chosen);
    if (windowingSystem().kind == WindowingSystem::Wayland)
        QSKIP("Headless weston has no keyboard; under nested mutter and KWin keys sent inside the program "
              "have not been made to reach the menus yet");
    Fixture f(form);
    QLineEdit *code = box(*f.window, "Code");
    QTest::keyClicks(code, "zz");
    const QString typed = code->text(); // the collaborations window writes its own

    const QMap<QString, Qt::Key> named{{"Alt", Qt::Key_Alt},       {"Down", Qt::Key_Down},
                                       {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
                                       {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    for (const QString &name : keys.split(' ')) {
        QWidget *target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        QVERIFY2(target, qPrintable("nothing takes " + name));
        const Qt::Key key = named.value(name);
        QTest::keyClick(target, key, key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
    }
    QCOMPARE(f.chosen, chosen);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->text(), typed);
}

VORNIX_GUI_TEST_MAIN(TestMenuBar)
#include "tst_menu_bar.moc"

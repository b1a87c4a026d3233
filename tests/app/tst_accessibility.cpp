// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the program's windows: every control the
// user can focus or press, menus included, has a name; pictures say what
// they show; the output boxes give their results as text and announce each
// change.

#include "tests/support/desktop_test.h"

#include "catalogue/tables.h"
#include "windows/secondary_layout.h"

// Without a screen reader attached, Qt sends no accessibility events at all;
// its private platform interface is the one way to switch them on, as Qt's
// own tests do.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QMetaEnum>
#include <QPointer>

#include <algorithm>
#include <vector>

using namespace vornix;
using namespace vornix::guitest;

namespace {

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// The control as a test failure names it: its own name where it has one,
// else its role and its place among its parent's children.
QString describe(QAccessibleInterface *node, const QString &parentPath, int index)
{
    const QString ownName = node->object() ? node->object()->objectName() : QString();
    const QString step = ownName.isEmpty() ? QString("%1 #%2").arg(roleName(node->role())).arg(index) : ownName;
    return parentPath.isEmpty() ? step : parentPath + " > " + step;
}

bool pressable(QAccessibleInterface *node)
{
    QAccessibleActionInterface *actions = node->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction()) ||
           names.contains(QAccessibleActionInterface::showMenuAction());
}

struct Walk {
    QStringList faults;
    QList<QObject *> reached;

    void visit(QAccessibleInterface *node, const QString &path)
    {
        reached << node->object();
        const bool unnamed = node->text(QAccessible::Name).trimmed().isEmpty();
        if (unnamed && (node->state().focusable || pressable(node)))
            faults << path + " (" + roleName(node->role()) + ") has no name";
        if (node->role() == QAccessible::Graphic && (unnamed || node->text(QAccessible::Description).isEmpty()))
            faults << path + " is a picture without a name and a description";
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface *child = node->child(i))
                visit(child, describe(child, path, i));
        }
    }
};

// Accessibility events, as a screen reader's bridge would receive them.
struct Announcement {
    QPointer<QObject> object;
    QAccessible::Event type;
};
std::vector<Announcement> announcements;

void record(QAccessibleEvent *event) { announcements.push_back({event->object(), event->type()}); }

bool announcedTextChange(QObject *box)
{
    return std::ranges::any_of(announcements, [box](const Announcement &a) {
        return a.object == box && (a.type == QAccessible::TextInserted || a.type == QAccessible::TextRemoved ||
                                   a.type == QAccessible::TextUpdated || a.type == QAccessible::ValueChanged);
    });
}

// The first code of the window's catalogue that shows a text in all four fields.
QString fullEntryCode(WindowId form)
{
    for (const Section &section : lookupTable(form).catalogue) {
        for (const Entry &entry : section.entries) {
            if (std::ranges::all_of(allFields, [&entry](Field f) { return entry.write(f).value_or("") != ""; }))
                return QString::fromLatin1(entry.codes.all().front());
        }
    }
    return {};
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void outputBoxesAnnounceTheirText_data();
    void outputBoxesAnnounceTheirText();
};

void TestAccessibility::initTestCase()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(platform, "the platform offers no accessibility");
    QAccessible::installUpdateHandler(record);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : allWindows) {
        if (isCatalogueWindow(form) || std::ranges::find(secondaryWindows, form) != secondaryWindows.end())
            QTest::newRow(designName(form).data()) << form;
    }
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(WindowId, form);
    ProgramRun run;
    openThroughProgram(run.program(), form);
    QWidget *window = windowOf(form);
    QVERIFY(window && window->isVisible());

    Walk walk;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(!root->text(QAccessible::Name).isEmpty()); // the window's caption
    walk.visit(root, window->objectName());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join('\n')));

    // The walk went everywhere: every control, and every menu and item.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisibleTo(window) || qobject_cast<QMenu *>(control))
            QVERIFY2(walk.reached.contains(control), qPrintable(control->objectName() + " was not reached"));
    }
    if (QMenuBar *bar = menuBarOf(*window)) {
        for (QAction *title : bar->actions()) {
            QVERIFY(title->menu());
            for (QAction *item : title->menu()->actions())
                QVERIFY2(walk.reached.contains(item), qPrintable(item->objectName() + " was not reached"));
        }
    } else {
        QVERIFY2(!isCatalogueWindow(form), "a catalogue window without its menu bar");
    }
}

void TestAccessibility::outputBoxesAnnounceTheirText_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("code");
    for (WindowId form : catalogueWindows) {
        if (const QString code = fullEntryCode(form); !code.isEmpty())
            QTest::newRow(designName(form).data()) << form << code;
    }
}

void TestAccessibility::outputBoxesAnnounceTheirText()
{
    QFETCH(WindowId, form);
    QFETCH(QString, code);
    ProgramRun run;
    openThroughProgram(run.program(), form);
    QWidget *window = windowOf(form);
    QVERIFY(window && waitUntilActive(*window));
    const QStringList fields{"Song title", "Album", "Time", "Author(s)"};

    announcements.clear();
    QTest::keyClicks(box(*window, "Code"), code);
    for (const QString &name : fields) {
        QLineEdit *field = box(*window, name);
        QVERIFY2(field, qPrintable(name + " is not announced as a text box"));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(field);
        QVERIFY2(!field->text().isEmpty(), qPrintable(name + " shows nothing for " + code));
        QCOMPARE(read->text(QAccessible::Value), field->text());
        QVERIFY2(read->textInterface(), qPrintable(name));
        QCOMPARE(read->textInterface()->text(0, read->textInterface()->characterCount()), field->text());
        QVERIFY2(announcedTextChange(field), qPrintable(name + " changed silently"));
    }

    // Emptied by Clear, and said so.
    announcements.clear();
    QTest::keyClick(box(*window, "Code"), Qt::Key_Escape);
    for (const QString &name : fields) {
        QLineEdit *field = box(*window, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), QString());
        QVERIFY2(announcedTextChange(field), qPrintable(name + " was emptied silently"));
    }
}

VORNIX_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A catalogue window under the keyboard and the mouse: the live lookup, the
// change notification of the code box, Clear and Esc, Tab, Enter, Quit, and a
// very large paste.

#include "tests/support/gui_test.h"

#include "catalogue/tables.h"
#include "lookup/model_window.h"
#include "lookup/table_walk.h"

#include <QClipboard>
#include <QSignalSpy>

#include <set>

using namespace vornix;
using namespace vornix::guitest;

namespace {

const QString noText;

struct Boxes {
    QLineEdit *code, *title, *album, *time, *author;

    explicit Boxes(QWidget &w)
        : code(box(w, "Code")), title(box(w, "Song title")), album(box(w, "Album")), time(box(w, "Time")),
          author(box(w, "Author(s)"))
    {
    }
    QStringList fields() const { return {title->text(), album->text(), time->text(), author->text()}; }
    QStringList all() const { return QStringList{code->text()} + fields(); }
};

QStringList modelFields(const ModelWindow &m)
{
    QStringList out;
    for (Field f : allFields)
        out << QString::fromStdString(m.field(f));
    return out;
}

// Fills every box by hand, the code box first: its lookup empties the others.
void fillByHand(const Boxes &b)
{
    QTest::keyClicks(b.code, "zz");
    for (QLineEdit *field : {b.title, b.album, b.time, b.author})
        QTest::keyClicks(field, "typed");
}

QString nameOf(QWidget *w) { return w ? w->objectName() : QStringLiteral("(none)"); }

} // namespace

class TestCatalogueWindow : public QObject {
    Q_OBJECT

private slots:
    void opensEmptyWithFocusInCodeBox_data();
    void opensEmptyWithFocusInCodeBox();
    void typingFollowsTheLookupKeystrokeByKeystroke_data();
    void typingFollowsTheLookupKeystrokeByKeystroke();
    void specialCodesTyped_data();
    void specialCodesTyped();
    void codeBoxChangeContract_data();
    void codeBoxChangeContract();
    void escapeClearsFromAnyControl_data();
    void escapeClearsFromAnyControl();
    void clearFocusStep_data();
    void clearFocusStep();
    void tabOrder_data();
    void tabOrder();
    void typingIntoOutputBoxChangesNothingElse_data();
    void typingIntoOutputBoxChangesNothingElse();
    void enterPressesOnlyAFocusedButton_data();
    void enterPressesOnlyAFocusedButton();
    void longFieldTextShowsItsBeginning();
    void closeBoxLeavesTheWindowToItsOwner();
    void pasteOfOneMegabyte_data();
    void pasteOfOneMegabyte();
};

void TestCatalogueWindow::opensEmptyWithFocusInCodeBox_data()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : catalogueWindows)
        QTest::newRow(designName(form).data()) << form;
}

void TestCatalogueWindow::opensEmptyWithFocusInCodeBox()
{
    QFETCH(WindowId, form);
    auto w = openWindow(form);
    const Boxes b(*w);
    QCOMPARE(b.all(), QStringList(5, noText));
    QCOMPARE(nameOf(QApplication::focusWidget()), "txtCode");
}

// The window against the model window of the lookup tests, keystroke by
// keystroke, over codes taken from each window's own table: the first code of
// every special rule, and of the first and last entry of every section.
void TestCatalogueWindow::typingFollowsTheLookupKeystrokeByKeystroke_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("keys"); // '\b' is Backspace
    for (WindowId form : catalogueWindows) {
        std::set<std::string> codes{"zq"};
        std::optional<int> section;
        const std::vector<RuleView> rules = flatten(lookupTable(form));
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const RuleView &r = rules[i];
            const bool lastOfSection = i + 1 == rules.size() || rules[i + 1].section != r.section;
            if (r.kind != RuleKind::Entry || r.section != section || lastOfSection)
                codes.insert(std::string(r.codes.front()));
            section = r.section;
        }
        for (const std::string &code : codes) {
            const QString keys = QString::fromStdString(code) + "x\b\b";
            const std::string row = std::string(designName(form)) + " " + code;
            QTest::newRow(row.c_str()) << form << keys;
        }
    }
}

void TestCatalogueWindow::typingFollowsTheLookupKeystrokeByKeystroke()
{
    QFETCH(WindowId, form);
    QFETCH(QString, keys);
    auto w = openWindow(form);
    const Boxes b(*w);
    QSignalSpy infoRequests(w.get(), &CatalogueForm::infoWindowRequested);
    ModelWindow model(lookupTable(form));

    for (QChar key : keys) {
        if (key == '\b') {
            QTest::keyClick(b.code, Qt::Key_Backspace);
            model.backspace();
        } else {
            QTest::keyClick(b.code, key.toLatin1());
            model.type(std::string(1, key.toLatin1()));
        }
        QCOMPARE(b.code->text(), QString::fromStdString(model.code()));
        QCOMPARE(b.fields(), modelFields(model));
        QCOMPARE(infoRequests.count(), model.infoShows());
        QCOMPARE(nameOf(QApplication::focusWidget()), "txtCode");
    }
}

void TestCatalogueWindow::specialCodesTyped_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes"); // code box, then the four fields
    QTest::addColumn<int>("infoRequests");

    QTest::newRow("precursor filter word")
        << WindowId::Precursor << "fuc" << QStringList{"* * * *", "For Unlawful Carnal Knowledge.", "", "", ""} << 0;
    QTest::newRow("precursor filter word, edited on")
        << WindowId::Precursor << "fucx" << QStringList{"* * * *x", "", "", "", ""} << 0;
    QTest::newRow("precursor author code")
        << WindowId::Precursor << "AUTHOR" << QStringList{"AUTHOR", "", "", "", "Pelvard :-)"} << 0;
    QTest::newRow("later-group filter word")
        << WindowId::LaterGroup << "tit" << QStringList{"* * *", "Do you mean breasts?", "", "", ""} << 0;
    if (edition2002) {
        // The band and solo windows have no special codes left.
        QTest::newRow("band filter word") << WindowId::Band << "FVTB" << QStringList{"FVTB", "", "", "", ""} << 0;
        QTest::newRow("solo filter word") << WindowId::Solo << "fuc" << QStringList{"fuc", "", "", "", ""} << 0;
    } else {
        QTest::newRow("band filter word")
            << WindowId::Band << "FVTB" << QStringList{"No Chance cock!", "Do you mean Dormel Wank Stain?", "", "", ""}
            << 0;
        QTest::newRow("collaborations placeholder")
            << WindowId::Collaborations << "ab" << QStringList{"Not implemented yet", "", "", "", ""} << 0;
    }

    for (const SpecialRule &rule : lookupTable(WindowId::Band).specials) {
        if (rule.kind == RuleKind::Guard)
            QTest::newRow("band guard code")
                << WindowId::Band << QString::fromLatin1(rule.codes.front()) << QStringList(5, noText) << 1;
    }
}

void TestCatalogueWindow::specialCodesTyped()
{
    QFETCH(WindowId, form);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(int, infoRequests);
    auto w = openWindow(form);
    QSignalSpy spy(w.get(), &CatalogueForm::infoWindowRequested);
    const Boxes b(*w);
    QTest::keyClicks(b.code, typed);
    QCOMPARE(b.all(), boxes);
    QCOMPARE(spy.count(), infoRequests);
}

// The lookup runs for every change of the code box, by the user or by the
// program, at once and inside the write; never for a write of the same text.
// A hand-typed song title shows whether a lookup ran: every run empties it.
// The texts contain signs that no code holds, so no run fills the title again.
// clang-format off
void TestCatalogueWindow::codeBoxChangeContract_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("lookupRuns");

    QTest::newRow("program writes other text") << "#@" << "write" << "#@c" << true;
    QTest::newRow("program writes the same text") << "#@" << "write" << "#@" << false;
    QTest::newRow("program writes empty over empty") << "" << "write" << "" << false;
    QTest::newRow("program empties the box") << "#@" << "write" << "" << true;
    QTest::newRow("user pastes the same text over it") << "#@" << "paste over" << "#@" << true;
    QTest::newRow("user types a letter") << "#@" << "type" << "c" << true;
    QTest::newRow("user deletes a letter") << "#@" << "type" << "\b" << true;
}
// clang-format on

void TestCatalogueWindow::codeBoxChangeContract()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, argument);
    QFETCH(bool, lookupRuns);
    auto w = openWindow(WindowId::Solo);
    const Boxes b(*w);
    QTest::keyClicks(b.code, before);
    QTest::keyClicks(b.title, "typed");

    if (action == "write") {
        w->writeCodeBox(argument.toStdString());
    } else if (action == "paste over") {
        QGuiApplication::clipboard()->setText(argument);
        b.code->selectAll();
        QTest::keyClick(b.code, Qt::Key_V, Qt::ControlModifier);
    } else if (argument == "\b") {
        QTest::keyClick(b.code, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(b.code, argument);
    }
    // No event has been processed since: whatever ran, ran inside the call.
    QCOMPARE(b.title->text(), lookupRuns ? "" : "typed");
    QCoreApplication::processEvents();
    QCOMPARE(b.title->text(), lookupRuns ? "" : "typed");
}

void TestCatalogueWindow::escapeClearsFromAnyControl_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("focused");
    for (WindowId form : catalogueWindows) {
        for (const char *control : {"txtCode", "txtTitle", "txtAuthor", "Command2"}) {
            const std::string row = std::string(designName(form)) + " " + control;
            QTest::newRow(row.c_str()) << form << control;
        }
    }
}

void TestCatalogueWindow::escapeClearsFromAnyControl()
{
    QFETCH(WindowId, form);
    QFETCH(QString, focused);
    auto w = openWindow(form);
    QSignalSpy quit(w.get(), &CatalogueForm::quitRequested);
    const Boxes b(*w);
    fillByHand(b);
    QWidget *start = control(*w, focused);
    start->setFocus(Qt::OtherFocusReason);

    QTest::keyClick(start, Qt::Key_Escape);
    QCOMPARE(b.all(), QStringList(5, noText));
    // The box held text, so its lookup focused it, even in the precursor window.
    QCOMPARE(nameOf(QApplication::focusWidget()), "txtCode");
    QCOMPARE(quit.count(), 0);
}

// Clear's last step gives the focus to the code box, except in the precursor
// window, where only a lookup on a non-empty code box does.
// clang-format off
void TestCatalogueWindow::clearFocusStep_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("start"); // focused control; Command3 means a click on it
    QTest::addColumn<QString>("focusAfter");

    QTest::newRow("precursor, empty box, click") << WindowId::Precursor << "" << "Command3" << "Command3";
    QTest::newRow("precursor, empty box, Esc in title") << WindowId::Precursor << "" << "txtTitle" << "txtTitle";
    QTest::newRow("precursor, empty box, Esc on Quit") << WindowId::Precursor << "" << "Command2" << "Command2";
    QTest::newRow("precursor, code, click") << WindowId::Precursor << "zz" << "Command3" << "txtCode";
    for (WindowId form : catalogueWindows) {
        if (form == WindowId::Precursor)
            continue;
        const std::string click = std::string(designName(form)) + ", empty box, click";
        const std::string esc = std::string(designName(form)) + ", empty box, Esc in title";
        QTest::newRow(click.c_str()) << form << "" << "Command3" << "txtCode";
        QTest::newRow(esc.c_str()) << form << "" << "txtTitle" << "txtCode";
    }
}
// clang-format on

void TestCatalogueWindow::clearFocusStep()
{
    QFETCH(WindowId, form);
    QFETCH(QString, code);
    QFETCH(QString, start);
    QFETCH(QString, focusAfter);
    auto w = openWindow(form);
    const Boxes b(*w);
    QTest::keyClicks(b.code, code);
    QTest::keyClicks(b.title, "typed");

    QWidget *from = control(*w, start);
    if (start == "Command3") {
        QTest::mouseClick(from, Qt::LeftButton);
    } else {
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Escape);
    }
    QCOMPARE(b.all(), QStringList(5, noText));
    QCOMPARE(nameOf(QApplication::focusWidget()), focusAfter);
}

void TestCatalogueWindow::tabOrder_data()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : catalogueWindows)
        QTest::newRow(designName(form).data()) << form;
}

void TestCatalogueWindow::tabOrder()
{
    QFETCH(WindowId, form);
    auto w = openWindow(form);
    QStringList visited{nameOf(QApplication::focusWidget())};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << nameOf(QApplication::focusWidget());
    }
    QCOMPARE(visited, (QStringList{"txtCode", "txtTitle", "Command2", "Command3", "txtAlbumTitle", "txtTime",
                                   "txtAuthor", "txtCode"}));
}

void TestCatalogueWindow::typingIntoOutputBoxChangesNothingElse_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("place"); // in Boxes::all()
    QTest::newRow("title") << "Song title" << 1;
    QTest::newRow("album") << "Album" << 2;
    QTest::newRow("time") << "Time" << 3;
    QTest::newRow("author") << "Author(s)" << 4;
}

void TestCatalogueWindow::typingIntoOutputBoxChangesNothingElse()
{
    QFETCH(QString, field);
    QFETCH(int, place);
    auto w = openWindow(WindowId::Precursor);
    const Boxes b(*w);
    QTest::keyClicks(b.code, "fuc"); // the mask and the rebuke
    QStringList expected = b.all();
    expected[place] += "hand";

    QLineEdit *typedInto = box(*w, field);
    QTest::keyClick(typedInto, Qt::Key_End);
    QTest::keyClicks(typedInto, "hand");
    QCOMPARE(b.all(), expected);

    // The next edit of the code box runs the lookup, which overwrites every field.
    QTest::keyClick(b.code, Qt::Key_Backspace);
    QCOMPARE(b.all(), (QStringList{"* * * ", "", "", "", ""}));
}

void TestCatalogueWindow::enterPressesOnlyAFocusedButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("quitRequests");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("code box") << "txtCode" << 0 << false;
    QTest::newRow("output box") << "txtTime" << 0 << false;
    QTest::newRow("Quit") << "Command2" << 1 << false;
    QTest::newRow("Clear") << "Command3" << 0 << true;
}

void TestCatalogueWindow::enterPressesOnlyAFocusedButton()
{
    QFETCH(QString, focused);
    QFETCH(int, quitRequests);
    QFETCH(bool, cleared);
    auto w = openWindow(WindowId::Band);
    QSignalSpy quit(w.get(), &CatalogueForm::quitRequested);
    const Boxes b(*w);
    fillByHand(b);
    const QStringList before = b.all();
    QWidget *target = control(*w, focused);
    target->setFocus(Qt::OtherFocusReason);

    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(quit.count(), 2 * quitRequests);
    QCOMPARE(b.all(), cleared ? QStringList(5, noText) : before);
}

// Whether a close ends anything is the program's decision, not the window's.
void TestCatalogueWindow::closeBoxLeavesTheWindowToItsOwner()
{
    auto w = openWindow(WindowId::Solo);
    QSignalSpy closeBox(w.get(), &CatalogueForm::closeBoxClicked);
    QTest::keyClicks(box(*w, "Code"), "zz");
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QCOMPARE(box(*w, "Code")->text(), "zz");
    QCOMPARE(closeBox.count(), 1);
}

void TestCatalogueWindow::longFieldTextShowsItsBeginning()
{
    auto w = openWindow(WindowId::Band);
    const Boxes b(*w);
    const std::string longTitle(300, 'W');
    w->writeField(Field::Title, longTitle);
    QCOMPARE(b.title->text().size(), 300);
    QCOMPARE(b.title->cursorPosition(), 0);
}

void TestCatalogueWindow::pasteOfOneMegabyte_data()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : catalogueWindows)
        QTest::newRow(designName(form).data()) << form;
}

void TestCatalogueWindow::pasteOfOneMegabyte()
{
    QFETCH(WindowId, form);
    auto w = openWindow(form);
    const Boxes b(*w);
    // Begins with a filter word's code, which must not match a longer text.
    const QString huge = "fuc" + QString(1 << 20, 'y').chopped(3);
    QGuiApplication::clipboard()->setText(huge);

    QTest::keyClick(b.code, Qt::Key_V, Qt::ControlModifier);
    const QString expected = form == WindowId::Collaborations ? "Not implemented yet" : huge;
    QVERIFY2(b.code->text() == expected, qPrintable(QString::number(b.code->text().size())));
    QCOMPARE(b.fields(), QStringList(4, noText));

    // Still answering: it repaints, takes more typing, and clears.
    QVERIFY(!w->grab().isNull());
    QTest::keyClick(b.code, 'z');
    QCOMPARE(b.code->text().size(), expected.size() + (form == WindowId::Collaborations ? 0 : 1));
    QTest::keyClick(b.code, Qt::Key_Escape);
    QCOMPARE(b.all(), QStringList(5, noText));
}

VORNIX_GUI_TEST_MAIN(TestCatalogueWindow)

#include "tst_catalogue_window.moc"

// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue windows against their designs: frame, every control's place
// and colours, stacking, fonts, and what a screenshot shows of the rules and
// the band window's shadowed banner.

#include "tests/support/gui_test.h"

#include "catalogue/tables.h"
#include "windows/control_table.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <set>
#include <vector>

using namespace vornix;
using namespace vornix::guitest;

namespace {

const QColor yellow(255, 255, 0), black(0, 0, 0), white(255, 255, 255);
const QColor standard;                     // the desktop's colour for the kind of control
const QColor transparent(Qt::transparent); // paints no background

// The designs, converted by hand at 15 twips a pixel.
struct Expected {
    const char *name;
    QRect place;
    QColor text, background;
    Qt::Alignment align; // horizontal; none for buttons and lines
    const char *announced;
    const char *spoken = nullptr; // the name a screen reader reads, where it is not the caption
};

std::vector<Expected> designOf(WindowId form)
{
    const int quitTop = form == WindowId::Band ? 103 : 104;
    const int codeLeft = form == WindowId::LaterGroup ? 95 : 94;
    const int codeTop = form == WindowId::Band && edition2002 ? 102 : 103;
    std::vector<Expected> rows{
        {"txtAuthor", {330, 57, 119, 25}, yellow, black, Qt::AlignHCenter, "Author(s)"},
        {"txtTime", {330, 17, 117, 25}, yellow, black, Qt::AlignHCenter, "Time"},
        {"txtAlbumTitle", {5, 57, 317, 24}, yellow, black, Qt::AlignLeft, "Album"},
        {"Command3", {332, 104, 116, 25}, standard, standard, {}, "Clear"},
        {"Command2", {8, quitTop, 77, 25}, standard, standard, {}, "Quit"},
        {"txtTitle", {5, 18, 318, 24}, yellow, black, Qt::AlignLeft, "Song title"},
        {"txtCode", {codeLeft, codeTop, 232, 25}, standard, standard, Qt::AlignHCenter, "Code"},
        {"Line1", {-1, 0, 454, 1}, white, transparent, {}, ""},
        {"Label5", {328, 4, 59, 18}, black, standard, Qt::AlignLeft, "Time"},
        {"Label4", {329, 45, 94, 17}, standard, standard, Qt::AlignLeft, "Author(s)"},
        {"Label1", {6, 44, 59, 17}, standard, standard, Qt::AlignLeft, "Album"},
        {"Label3", {5, 4, 71, 17}, standard, standard, Qt::AlignLeft, "Song Title"},
        {"Label2", {171, 86, 83, 17}, standard, standard, Qt::AlignHCenter, "Abreviation"},
        {"Line2", {5, 91, 448, 1}, white, transparent, {}, ""},
    };
    switch (form) {
    case WindowId::Band:
        rows.push_back({"Label7", {357, 84, 69, 15}, white, transparent, Qt::AlignHCenter, "T A V R O", "Tavro"});
        rows.push_back(
            {"Label6", {357, 83, 70, 14}, QColor(128, 128, 128), standard, Qt::AlignHCenter, "T A V R O", "Tavro"});
        break;
    case WindowId::Solo:
        rows.push_back(
            {"Label6", {357, 84, 70, 14}, QColor(255, 0, 255), standard, Qt::AlignHCenter, "S O L O", "Solo"});
        break;
    case WindowId::Precursor:
        rows.push_back({"Label6", {363, 84, 50, 14}, QColor(255, 0, 0), standard, Qt::AlignHCenter, "KESTO"});
        break;
    case WindowId::Collaborations:
        rows.push_back({"Label6", {331, 84, 116, 14}, QColor(192, 0, 0), standard, Qt::AlignHCenter, "COLLABORATIONS"});
        break;
    case WindowId::LaterGroup:
        rows.push_back({"Label6", {358, 84, 64, 14}, QColor(0, 0, 128), standard, Qt::AlignHCenter, "DOLVANE"});
        break;
    default: break;
    }
    return rows;
}

struct Colours {
    QPalette::ColorRole text, background;
};

Colours rolesOf(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<QPushButton *>(w))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

QColor shown(QWidget *w, QPalette::ColorRole role, const QColor &expected)
{
    return expected == standard ? QApplication::palette(w).color(role) : expected;
}

bool paintsBackground(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) || w->autoFillBackground();
}

QString announcedName(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

bool isSurfaceDrawn(QWidget *w) { return qobject_cast<QLabel *>(w) || w->objectName().startsWith("Line"); }

void addFormRows()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : catalogueWindows)
        QTest::newRow(designName(form).data()) << form;
}

// Neutral greys darker than the face colour: the banner's grey text; and white.
bool isShadowGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 170; }
bool isWhite(QRgb p) { return p == qRgb(255, 255, 255); }

int topRowWhere(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                return y;
    return -1;
}

} // namespace

class TestCatalogueLayout : public QObject {
    Q_OBJECT

private slots:
    void frame_data() { addFormRows(); }
    void frame();
    void controls_data();
    void controls();
    void stacking_data() { addFormRows(); }
    void stacking();
    void opaqueLabelsInterruptTheLowerRule_data() { addFormRows(); }
    void opaqueLabelsInterruptTheLowerRule();
    void bandBannerHasAShadow();
    void fonts_data();
    void fonts();
    void misspeltNameStopsTheProgram();
};

void TestCatalogueLayout::frame()
{
    QFETCH(WindowId, form);
    auto w = openWindow(form);
    const bool collaborations = form == WindowId::Collaborations;

    QCOMPARE(w->windowTitle(), form == WindowId::Band ? " VORNIX (beta)" : " VORNIX");
    QCOMPARE(w->pos(), collaborations ? QPoint(240, 116) : QPoint(239, 116));
    QCOMPARE(w->centralWidget()->geometry().size(), collaborations ? QSize(451, 135) : QSize(452, 135));
    QCOMPARE(w->minimumSize(), w->maximumSize());

    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    // A plain window: window managers keep tool windows above the secondary windows.
    QCOMPARE(w->windowType(), Qt::Window);

    // The first edition's icon has 32 x 32 pixels in 16 colours, the 2002
    // edition's 16 x 16 in more than 16 of a 256-colour palette.
    const QSize side = edition2002 ? QSize(16, 16) : QSize(32, 32);
    QCOMPARE(w->windowIcon().availableSizes(), QList<QSize>{side});
    const QImage icon = w->windowIcon().pixmap(side).toImage();
    QCOMPARE(icon.size(), side);
    std::set<QRgb> colours;
    for (int y = 0; y < side.height(); ++y)
        for (int x = 0; x < side.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) == 255)
                colours.insert(icon.pixel(x, y));
    const std::size_t most = edition2002 ? 256 : 16, fewest = edition2002 ? 17 : 3;
    QVERIFY2(colours.size() >= fewest && colours.size() <= most, QByteArray::number(qulonglong(colours.size())));

    // Nothing on the surface but the designed controls.
    QStringList designed, built;
    for (const Expected &e : designOf(form))
        designed << e.name;
    for (QWidget *child : w->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        built << child->objectName();
    designed.sort();
    built.sort();
    QCOMPARE(built, designed);
}

void TestCatalogueLayout::controls_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("spoken");
    for (WindowId form : catalogueWindows) {
        for (const Expected &e : designOf(form)) {
            const std::string row = std::string(designName(form)) + " " + e.name;
            QTest::newRow(row.c_str()) << form << e.name << e.place << e.text << e.background << int(e.align)
                                       << e.announced << QString(e.spoken ? e.spoken : e.announced);
        }
    }
}

void TestCatalogueLayout::controls()
{
    QFETCH(WindowId, form);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(int, align);
    QFETCH(QString, announced);
    QFETCH(QString, spoken);
    auto window = openWindow(form);
    QWidget *w = control(*window, name);
    QVERIFY(w);
    QVERIFY(w->isVisible());

    QCOMPARE(w->geometry(), place);
    const Colours roles = rolesOf(w);
    QCOMPARE(w->palette().color(roles.text), shown(w, roles.text, text));
    if (background == transparent) {
        QVERIFY(!paintsBackground(w));
    } else {
        QVERIFY(paintsBackground(w));
        QCOMPARE(w->palette().color(roles.background), shown(w, roles.background, background));
    }

    if (auto *box = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), align);
        QVERIFY(box->isEnabled() && !box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        QVERIFY(box->maxLength() >= 1 << 24);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
        QCOMPARE(label->text(), announced);
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), announced);
        QVERIFY(!button->isDefault());
    }
    if (!spoken.isEmpty())
        QCOMPARE(announcedName(w), spoken);
}

void TestCatalogueLayout::stacking()
{
    QFETCH(WindowId, form);
    auto window = openWindow(form);
    // Qt paints later siblings over earlier ones.
    const QObjectList order = window->centralWidget()->children();
    auto place = [&](const char *name) { return order.indexOf(control(*window, name)); };

    qsizetype highestOnSurface = -1, lowestWindowed = order.size();
    for (QObject *o : order) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        if (isSurfaceDrawn(w))
            highestOnSurface = std::max(highestOnSurface, order.indexOf(w));
        else
            lowestWindowed = std::min(lowestWindowed, order.indexOf(w));
    }
    QVERIFY(highestOnSurface < lowestWindowed);
    // The table's first rows lie on top.
    QVERIFY(place("txtAuthor") > place("txtCode"));
    QVERIFY(place("Line1") > place("Line2"));
    if (form == WindowId::Band)
        QVERIFY(place("Label7") > place("Label6"));
}

void TestCatalogueLayout::opaqueLabelsInterruptTheLowerRule()
{
    QFETCH(WindowId, form);
    auto window = openWindow(form);
    QWidget *surface = window->centralWidget();
    const QImage shot = surface->grab().toImage();
    const int rule = control(*window, "Line2")->y();
    const QRgb face = QApplication::palette().color(QPalette::Window).rgb();

    QCOMPARE(shot.pixel(100, rule), white.rgb());
    QCOMPARE(shot.pixel(300, rule), white.rgb());
    for (const char *label : {"Label2", "Label6"}) {
        const QWidget *w = control(*window, label);
        QVERIFY(w->geometry().contains(w->x(), rule));
        QCOMPARE(shot.pixel(w->x(), rule), face); // left of the centred caption
    }
}

// The white caption lies over the grey one, one pixel lower, so that the grey
// shows as a shadow along the top of the white letters.
void TestCatalogueLayout::bandBannerHasAShadow()
{
    auto window = openWindow(WindowId::Band);
    const QImage shot = window->centralWidget()->grab().toImage();
    const QRect banner = control(*window, "Label7")->geometry();

    const int whiteTop = topRowWhere(shot, banner, isWhite);
    const int greyTop = topRowWhere(shot, banner, isShadowGrey);
    QVERIFY2(whiteTop > banner.top() && greyTop > banner.top(),
             qPrintable(QString("white from %1, grey from %2").arg(whiteTop).arg(greyTop)));
    QCOMPARE(greyTop, whiteTop - 1);
}

void TestCatalogueLayout::fonts_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    for (WindowId form : catalogueWindows) {
        for (const Expected &e : designOf(form)) {
            const QString name = e.name;
            const bool code = name == "txtCode";
            if (!code && !name.startsWith("Label"))
                continue;
            const std::string row = std::string(designName(form)) + " " + e.name;
            QTest::newRow(row.c_str()) << form << name << (code ? 9.75 : 8.25) << !code;
        }
    }
}

void TestCatalogueLayout::fonts()
{
    QFETCH(WindowId, form);
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    auto window = openWindow(form);
    QWidget *w = control(*window, name);
    const QFont font = w->font();

    // Qt is only ever asked for a family that is installed.
    const QStringList installed = QFontDatabase::families();
    QVERIFY2(installed.contains(font.family(), Qt::CaseInsensitive), qPrintable(font.family()));
    // The designs' family where it scales; else its scalable twin, or a wide one.
    QString expected = "DejaVu Sans";
    if (installed.contains("MS Sans Serif") && QFontDatabase::isScalable("MS Sans Serif"))
        expected = "MS Sans Serif";
    else if (installed.contains("Microsoft Sans Serif"))
        expected = "Microsoft Sans Serif";
    QCOMPARE(QFontInfo(font).family(), expected);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(QFontInfo(font).pixelSize(), qRound(points * 96 / 72)); // the designs' 96 dots per inch
    QCOMPARE(font.bold(), bold);

    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QFontMetrics metrics(font);
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(QString::number(metrics.horizontalAdvance(label->text()))));
        QVERIFY(metrics.height() <= label->height());
    }
}

// A table that names a control the window lacks stops the program as the
// window is built, naming both. Run in a child process: it has to abort.
void TestCatalogueLayout::misspeltNameStopsTheProgram()
{
    if (qEnvironmentVariableIsSet("VORNIX_MISSPELT_CHILD")) {
        CatalogueForm band(WindowId::Band);
        const std::string_view misspelt[] = {"txtCode", "txtTitel"};
        layout::setTabOrder(*band.centralWidget(), misspelt);
        return; // not reached: the parent sees the exit
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORNIX_MISSPELT_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("misspeltNameStopsTheProgram")});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAllStandardError() + child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("Form1 has no QWidget named txtTitel"), output.constData());
}

VORNIX_GUI_TEST_MAIN(TestCatalogueLayout)

#include "tst_catalogue_layout.moc"

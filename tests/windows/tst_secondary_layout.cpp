// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary windows against their designs: each window's frame, every
// control's place, kind, colours, font and caption, what lies on top of
// what, the pictures and icons, and the Statistics window's figures; for
// the edition under test.

#include "tests/support/desktop_test.h"

#include "catalogue/catalogues.h"
#include "windows/clickable_label.h"
#include "windows/secondary_layout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using namespace vornix;
using namespace vornix::guitest;

namespace {

const QColor standard;                     // the desktop's colour for the kind of control
const QColor transparent(Qt::transparent); // paints no background
const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255), black(0, 0, 0), lightGrey(192, 192, 192);

QRect px(const QRect &twips)
{
    using layout::pixels;
    return {pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height())};
}

enum class Kind { Button, Label, WrappingLabel, Picture, Frame, Line, HBar, VBar, DisabledBox };

// One control of a design, in twips; a line's rectangle runs from its left
// end to its right end.
struct Expected {
    QString holder; // empty: the window
    QString name;
    Kind kind;
    QRect twips;
    QColor text = standard, background = standard;
    Qt::Alignment align = Qt::AlignLeft;
    double points = 0; // 0: the window's default font
    bool bold = false;
    std::optional<QString> caption = QString();
};

// Content of the program's own choosing, checked by its own tests.
const std::optional<QString> elsewhere;

struct WindowDesign {
    WindowId form;
    QString caption;
    QPoint position; // twips
    QSize client;    // twips
    bool sizable;
    bool fullTitleBar;
    bool inTaskbar;
    QColor background;
    double defaultPoints;
    QString icon;
};

// clang-format off
const WindowDesign windows[] = {
    {WindowId::About, "About", edition2002 ? QPoint(4560, 1500) : QPoint(4800, 1515), {4905, 2130}, false, false, true, standard, 8.25, "secondary"},
    {WindowId::Statistics, "VORNIX Statistics", {edition2002 ? 3720 : 3765, 4275}, {6465, 4920}, false, false, false, lightGrey, 6.75, "secondary"},
    {WindowId::Info, "Info", {4965, 1590}, {4635, 2010}, false, false, false, standard, 8.25, "secondary"},
    {WindowId::Lyrics, "Lyrics", {1290, 3930}, {9345, 5385}, true, false, true, standard, 8.25, "lyrics"},
    {WindowId::Picture, "Big Hobsnell", {6090, 1485}, {1935, 2625}, true, false, true, standard, 8.25, "secondary"},
    {WindowId::Notice, "VORNIX", {4350, 1770}, {5310, 1770}, true, true, true, standard, 8.25, "secondary"},
    {WindowId::Help, "Help", {4365, 1770}, {5295, 1785}, true, true, true, edition2002 ? lightGrey : white, 8.25, "secondary"},
};
// clang-format on

const WindowDesign &windowDesign(WindowId form) { return *std::ranges::find(windows, form, &WindowDesign::form); }

constexpr auto centre = Qt::AlignHCenter;

// The picture's place in the About window's frame, in the first edition.
const QRect aboutPicture(3840, 735, 675, 780);

// clang-format off
std::vector<Expected> aboutControls()
{
    const QString f = "Frame2";
    std::vector<Expected> out{
        {"", f, Kind::Frame, {75, edition2002 ? 0 : 15, 4710, 2040}},
        {f, "Command1", Kind::Button, {3735, 1605, 900, 360}, standard, standard, {}, 0, false, "OK"},
        {f, "Label8", Kind::Label, {135, 375, 4455, 285}, standard, transparent, centre, 0, false, elsewhere},
        {f, "Label4", Kind::Label, {45, 1725, 720, 240}, standard, standard, centre, 8.25, true, "Website"},
        {f, "Label2", Kind::Label, {165, 1440, 630, 255}, standard, standard, centre, 8.25, true, "Email"},
        {f, "Label7", Kind::Label, {765, 1710, 3570, 300}, blue, standard, Qt::AlignLeft, 0, false, elsewhere},
        {f, "Label1", Kind::Label, {795, 1440, 2565, 225}, blue, standard, Qt::AlignLeft, 0, false, elsewhere},
        {f, "Label3", Kind::Label, {1995, 180, 735, 255}, standard, standard, centre, 8.25, true, "VORNIX"},
    };
    if (edition2002) {
        out.push_back({f, "Label6", Kind::Label, {1650, 825, 1500, 270}, standard, standard, centre, 0, false, "Tiverk"});
        out.push_back({f, "Label5", Kind::Label, {1680, 1065, 1455, 285}, standard, standard, centre, 0, false, "v1.17  (20/09/2002)"});
    } else {
        out.push_back({f, "Image1", Kind::Picture, aboutPicture});
        out.push_back({f, "Label6", Kind::Label, {1650, 825, 1500, 270}, standard, standard, centre, 0, false, "Hobsnell"});
        out.push_back({f, "Label5", Kind::Label, {1665, 1080, 1455, 285}, standard, standard, centre, 0, false, "v1.14  (08/11/2001)"});
    }
    return out;
}
// clang-format on

// The rows of the album frame and the member frames, in frame coordinates.
struct StatisticsRow {
    int album;
    QRect albumLabel, figureLabel;
};
// clang-format off
const StatisticsRow statisticsRows[] = {
    {1, {105, 165, 750, 330}, {240, 180, 420, 240}},    {2, {105, 375, 1020, 330}, {195, 390, 510, 210}},
    {3, {105, 570, 1665, 330}, {210, 585, 525, 240}},   {4, {105, 780, 1710, 330}, {225, 795, 480, 240}},
    {5, {105, 990, 1710, 330}, {165, 1005, 600, 225}},  {6, {105, 1215, 1710, 330}, {180, 1200, 585, 240}},
    {7, {105, 1425, 1290, 330}, {165, 1425, 600, 210}}, {8, {105, 1635, 1275, 270}, {195, 1635, 540, 240}},
    {9, {105, 1860, 1230, 225}, {240, 1845, 450, 225}}, {10, {105, 2070, 1110, 240}, {270, 2055, 405, 255}},
    {11, {105, 2265, 1290, 225}, {165, 2265, 615, 210}}, {13, {105, 2475, 1470, 270}, {210, 2475, 480, 225}},
    {14, {90, 2685, 1200, 285}, {210, 2670, 525, 240}}, {15, {105, 2895, 1200, 225}, {225, 2895, 480, 270}},
    {16, {105, 3120, 1695, 255}, {240, 3135, 495, 255}},
};
// clang-format on

struct MemberColumn {
    QString frame, firstName;
    QRect place;
    int redRow;
    QPoint total, average, singles;
};
const MemberColumn memberColumns[] = {
    {"Frame2", "Jory", {2160, 270, 915, 3450}, 3, {2160, 3780}, {2190, 4005}, {2175, 4230}},
    {"Frame3", "Ansel", {3210, 255, 915, 3465}, 9, {3195, 3765}, {3225, 4005}, {3210, 4245}},
    {"Frame4", "Tobin", {4290, 240, 915, 3480}, 9, {4290, 3750}, {4320, 4005}, {4305, 4245}},
    {"Frame5", "Marek", {5325, 240, 915, 3465}, 15, {5325, 3780}, {5340, 4005}, {5325, 4245}},
};
const int lineTops[] = {555, 765, 945, 1170, 1380, 1590, 1800, 2010, 2220, 2430, 2640, 2850, 3045, 3255, 3495};

QString rowName(int row) { return QString("Row%1").arg(row); }

// clang-format off
std::vector<Expected> statisticsControls()
{
    std::vector<Expected> out{
        edition2002 ? Expected{"", "Label3", Kind::Label, {195, 45, 2865, 285}, red, standard, Qt::AlignLeft, 8.25, true, "Songs per album by member."}
                    : Expected{"", "Label3", Kind::Label, {195, 45, 2835, 285}, red, standard, Qt::AlignLeft, 8.25, true, "Songs per album."},
        // A frame's caption is its accessible name; Statistics names its frames by what they hold.
        {"", "Frame1", Kind::Frame, {180, 285, 1860, 3435}, standard, standard, {}, 8.25, true, "Albums"},
        {"", "TotalCaption", Kind::Label, {1320, 3765, 735, 225}, standard, standard, Qt::AlignRight, 8.25, true, "Total :"},
        {"", "AverageCaption", Kind::Label, {1065, 3975, 990, 225}, standard, standard, Qt::AlignRight, 8.25, true, "Average :"},
        {"", "SinglesCaption", Kind::Label, {480, 4215, 1575, 225}, standard, standard, Qt::AlignRight, 8.25, true, "UK Singles :"},
        {"", "Label4", Kind::Label, {6135, 405, 300, 3375}, standard, standard, Qt::AlignLeft, 0, false, ""},
        {"", "OK", Kind::Button, {5355, 4470, 900, 375}, standard, standard, {}, 0, false, "OK"},
    };
    for (int i = 0; i < 15; ++i) {
        out.push_back({"", QString("Line%1").arg(i + 1), Kind::Line, {240, lineTops[i], 6300 - 240, 0}});
        const StatisticsRow &row = statisticsRows[i];
        out.push_back({"Frame1", rowName(i + 1), Kind::Label, row.albumLabel, standard, standard, Qt::AlignLeft, 0, false, elsewhere});
    }
    for (const MemberColumn &m : memberColumns) {
        out.push_back({"", m.frame, Kind::Frame, m.place, standard, standard, {}, 8.25, true, "Songs by " + m.firstName});
        for (int i = 0; i < 15; ++i) {
            const bool highest = i + 1 == m.redRow;
            QRect place = statisticsRows[i].figureLabel;
            if (edition2002 && m.frame == "Frame4" && i == 0)
                place.moveTop(195);
            out.push_back({m.frame, rowName(i + 1), Kind::Label, place,
                           highest ? red : standard, standard, centre, highest ? 8.25 : 0, highest, elsewhere});
        }
        const QString column = m.frame.right(1);
        for (const auto &[name, at] : {std::pair{"Total", m.total}, {"Average", m.average}, {"Singles", m.singles}})
            out.push_back({"", name + column, Kind::Label, {at, QSize(885, 270)}, standard, standard, centre, 8.25, true, elsewhere});
    }
    return out;
}
// clang-format on

std::vector<Expected> infoControls()
{
    const QString f = "Frame2";
    // clang-format off
    return {
        {"", f, Kind::Frame, {105, 90, 4425, 1815}},
        {f, "Command1", Kind::Button, {3450, 1350, 900, 360}, standard, standard, {}, 0, false, "OK"},
        {f, "Label5", Kind::Label, {1455, 1080, 1455, 285}, standard, standard, centre, 0, false, "(See the Help file.)"},
        {f, "Label6", Kind::WrappingLabel, {75, 600, 4290, 570}, red, standard, centre, 9.75, true,
         "Compilations and Live albums not included."},
        {f, "Label3", Kind::Label, {1860, 165, 735, 255}, standard, standard, centre, 8.25, true, "VORNIX"},
    };
    // clang-format on
}

std::vector<Expected> lyricsControls()
{
    return {
        {"", "Command1", Kind::Button, {8190, 4860, 1065, 420}, standard, standard, {}, 0, false, "OK"},
        {"", "HScroll1", Kind::HBar, {90, 4380, 8850, 300}},
        {"", "VScroll1", Kind::VBar, {9030, 105, 270, 4200}},
        {"", "Text1", Kind::DisabledBox, {105, 120, 8835, 4170}},
    };
}

// clang-format off
std::vector<Expected> pictureControls()
{
    return {
        {"", "Command1", Kind::Button, {915, 2205, 900, 360}, standard, standard, {}, 0, false, "OK"},
        {"", "Label1", Kind::Label, {120, 90, 690, 270}, white, transparent, centre, 12, true, "Hello"},
        {"", "Image1", Kind::Picture, {105, 120, 1695, 1995}},
    };
}
// clang-format on

std::vector<Expected> noticeControls()
{
    // clang-format off
    return {
        {"", "Command1", Kind::Button, {4260, 1320, 900, 360}, standard, standard, {}, 0, false, "OK"},
        {"", "Label1", Kind::WrappingLabel, {195, 435, 4875, 900}, standard, standard, centre, 13.5, false,
         "That option has not yet been implemented."},
    };
    // clang-format on
}

// clang-format off
std::vector<Expected> helpControls()
{
    if (edition2002)
        return {
            {"", "Command1", Kind::Button, {4260, 1320, 900, 360}, standard, standard, {}, 0, false, "OK"},
            {"", "Label2", Kind::Label, {1920, 840, 1305, 240}, black, transparent, centre, 9.75, false, "( click the link )"},
            {"", "Label7", Kind::Label, {960, 600, 3270, 240}, blue, lightGrey, centre, 9.75, false, elsewhere},
            {"", "Label1", Kind::Label, {1335, 360, 2475, 240}, black, transparent, centre, 9.75, false,
             "Download the help file from:"},
        };
    return {
        {"", "Command1", Kind::Button, {4260, 1320, 900, 360}, standard, standard, {}, 0, false, "OK"},
        {"", "Label1", Kind::Label, {135, 570, 4875, 510}, red, transparent, centre, 13.5, false,
         "Please see the Help.doc for help."},
    };
}
// clang-format on

std::vector<Expected> designOf(WindowId form)
{
    switch (form) {
    case WindowId::About: return aboutControls();
    case WindowId::Statistics: return statisticsControls();
    case WindowId::Info: return infoControls();
    case WindowId::Lyrics: return lyricsControls();
    case WindowId::Picture: return pictureControls();
    case WindowId::Notice: return noticeControls();
    case WindowId::Help: return helpControls();
    default: return {};
    }
}

void addWindowRows()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : secondaryWindows)
        QTest::newRow(designName(form).data()) << form;
}

QWidget *find(QWidget &window, const QString &holder, const QString &name)
{
    QWidget *in = holder.isEmpty() ? &window : window.findChild<QWidget *>(holder, Qt::FindDirectChildrenOnly);
    return in ? in->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

std::set<QRgb> opaqueColours(const QImage &image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return colours;
}

QFont windowDefault(WindowId form)
{
    QFont font(QFont::substitute("MS Sans Serif"));
    font.setPointSizeF(windowDesign(form).defaultPoints);
    return font;
}

// A single-line caption's label is as designed, or wider by what the caption
// needs in the font at hand, about the side it is aligned to.
void checkLabelPlace(const QLabel &label, const QRect &design, Qt::Alignment align)
{
    const QRect place = label.geometry();
    QCOMPARE(place.top(), design.top());
    QCOMPARE(place.height(), design.height());
    const int needed = label.fontMetrics().horizontalAdvance(label.text());
    QVERIFY2(needed <= place.width(),
             qPrintable(QString("%1 needs %2 of %3").arg(label.text()).arg(needed).arg(place.width())));
    if (place.width() == design.width()) {
        QCOMPARE(place, design);
        return;
    }
    QVERIFY2(place.width() > design.width() && place.width() == needed,
             qPrintable(QString("%1 wide for %2").arg(place.width()).arg(needed)));
    if (align == Qt::AlignLeft)
        QCOMPARE(place.left(), design.left());
    else if (align == Qt::AlignRight)
        QCOMPARE(place.right(), design.right());
    else
        QVERIFY(qAbs(place.center().x() - design.center().x()) <= 1);
}

} // namespace

class TestSecondaryLayout : public QObject {
    Q_OBJECT

private slots:
    void frame_data() { addWindowRows(); }
    void frame();
    void controls_data();
    void controls();
    void stacking();
    void pictures();
    void aboutTexts();
    void statisticsFigures();
    void statisticsAlbums();
};

void TestSecondaryLayout::frame()
{
    QFETCH(WindowId, form);
    const WindowDesign &d = windowDesign(form);
    Desk desk;
    QWidget *w = desk.open(form);

    QCOMPARE(w->objectName(), QString(designName(form).data()));
    QCOMPARE(w->windowTitle(), d.caption);
    QCOMPARE(w->pos(), QPoint(layout::pixels(d.position.x()), layout::pixels(d.position.y())));
    const QSize client(layout::pixels(d.client.width()), layout::pixels(d.client.height()));
    QCOMPARE(w->size(), client);
    if (d.sizable)
        QVERIFY(w->maximumSize().width() > client.width() && w->minimumSize().width() < client.width());
    else
        QVERIFY(w->minimumSize() == client && w->maximumSize() == client);

    const Qt::WindowFlags flags = w->windowFlags();
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowCloseButtonHint})
        QCOMPARE(bool(flags & button), d.fullTitleBar);
    QVERIFY(flags & Qt::WindowTitleHint);
    QCOMPARE(bool(flags & Qt::MSWindowsFixedSizeDialogHint), !d.sizable);
    // Plain windows, in the taskbar or not: tool windows stack and focus apart.
    QCOMPARE(w->windowType(), Qt::Window);

    // The background where no control lies: the bottom left corner.
    const QImage shot = w->grab().toImage();
    const QColor background = d.background.isValid() ? d.background : QApplication::palette(w).color(QPalette::Window);
    QCOMPARE(shot.pixelColor(0, shot.height() - 1), background);
    QCOMPARE(w->font().pointSizeF(), d.defaultPoints);
    QVERIFY(!w->font().bold());

    // Both sizes of the icon, each from at most sixteen colours.
    const QIcon icon = w->windowIcon();
    for (int size : {16, 32}) {
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const std::size_t colours = opaqueColours(icon.pixmap(size, size).toImage()).size();
        QVERIFY2(colours > 2 && colours <= 16, qPrintable(QString::number(colours)));
    }
    const QImage own = icon.pixmap(32, 32).toImage();
    QCOMPARE(own, QImage(QString(":/icons/%1-32.xpm").arg(d.icon)).convertToFormat(own.format()));

    // Nothing but the designed controls, each in its holder.
    QStringList designed, built;
    for (const Expected &e : designOf(form))
        designed << e.holder + "/" + e.name;
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        built << "/" + child->objectName();
        if (child->metaObject() == &QWidget::staticMetaObject) // a frame
            for (QWidget *held : child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                built << child->objectName() + "/" + held->objectName();
    }
    designed.sort();
    built.sort();
    QCOMPARE(built, designed);
}

void TestSecondaryLayout::controls_data()
{
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<int>("index");
    for (WindowId form : secondaryWindows) {
        const std::vector<Expected> rows = designOf(form);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string row =
                QString("%1 %2/%3").arg(designName(form).data(), rows[i].holder, rows[i].name).toStdString();
            QTest::newRow(row.c_str()) << form << int(i);
        }
    }
}

void TestSecondaryLayout::controls()
{
    QFETCH(WindowId, form);
    QFETCH(int, index);
    const Expected e = designOf(form)[index];
    Desk desk;
    QWidget *window = desk.open(form);
    QWidget *w = find(*window, e.holder, e.name);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    const QRect design = px(e.twips);

    QPalette::ColorRole textRole = QPalette::WindowText;
    switch (e.kind) {
    case Kind::Button: {
        auto *b = qobject_cast<QPushButton *>(w);
        QVERIFY(b);
        QCOMPARE(w->geometry(), design);
        QCOMPARE(b->text(), *e.caption);
        textRole = QPalette::ButtonText;
        break;
    }
    case Kind::Label:
    case Kind::WrappingLabel: {
        auto *label = qobject_cast<QLabel *>(w);
        QVERIFY(label);
        QCOMPARE(label->wordWrap(), e.kind == Kind::WrappingLabel);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, e.align);
        if (e.caption)
            QCOMPARE(label->text(), *e.caption);
        if (e.kind == Kind::Label) {
            checkLabelPlace(*label, design, e.align);
        } else {
            QCOMPARE(w->geometry(), design);
            const QRect needed = label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, label->text());
            QVERIFY(needed.height() <= label->height() && needed.width() <= label->width());
        }
        break;
    }
    case Kind::Picture: {
        auto *picture = qobject_cast<QLabel *>(w);
        QVERIFY(picture && picture->hasScaledContents());
        QCOMPARE(w->geometry(), design);
        QCOMPARE(picture->frameShape(), QFrame::Box);
        QCOMPARE(picture->lineWidth(), 1);
        QCOMPARE(picture->pixmap().size(), QSize(55, 65));
        break;
    }
    case Kind::Frame:
        QCOMPARE(w->metaObject(), &QWidget::staticMetaObject); // a plain surface of its own
        QCOMPARE(w->geometry(), design);
        QCOMPARE(w->accessibleName(), *e.caption);
        QVERIFY(w->autoFillBackground());
        break;
    case Kind::Line:
        QCOMPARE(w->y(), design.y());
        QCOMPARE(w->height(), 1);
        QCOMPARE(w->x(), design.x());
        QCOMPARE(w->geometry().right(), design.x() + design.width());
        QVERIFY(w->testAttribute(Qt::WA_TransparentForMouseEvents));
        break;
    case Kind::HBar:
    case Kind::VBar: {
        auto *bar = qobject_cast<QScrollBar *>(w);
        QVERIFY(bar);
        QCOMPARE(bar->orientation(), e.kind == Kind::HBar ? Qt::Horizontal : Qt::Vertical);
        QCOMPARE(w->geometry(), design);
        QVERIFY(bar->focusPolicy() & Qt::TabFocus);
        break;
    }
    case Kind::DisabledBox: {
        auto *box = qobject_cast<QLineEdit *>(w);
        QVERIFY(box && !box->isEnabled());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->geometry(), design);
        textRole = QPalette::Text; // greyed
        break;
    }
    }

    const QColor text =
        e.text.isValid() ? e.text : QApplication::palette(w).color(w->palette().currentColorGroup(), textRole);
    QCOMPARE(w->palette().color(textRole), text);
    if (e.kind == Kind::Label || e.kind == Kind::WrappingLabel) {
        // An opaque label over others of its colour paints round their boxes.
        const auto *clickable = qobject_cast<const layout::ClickableLabel *>(w);
        const bool opaque = w->autoFillBackground() || (clickable && !clickable->backgroundArea().isEmpty());
        QCOMPARE(opaque, e.background != transparent);
        if (e.background != transparent)
            QCOMPARE(w->palette().color(QPalette::Window),
                     e.background.isValid() ? e.background : QApplication::palette(w).color(QPalette::Window));
    }

    // Qt is only ever asked for a family that is installed.
    const QFont font = w->font();
    QVERIFY2(QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive), qPrintable(font.family()));
    QFont expected = windowDefault(form);
    if (e.points > 0) {
        expected.setPointSizeF(e.points);
        expected.setBold(e.bold);
    }
    QCOMPARE(font.family(), expected.family());
    QCOMPARE(font.pointSizeF(), expected.pointSizeF());
    QCOMPARE(font.bold(), expected.bold());
}

// Qt paints later siblings over earlier ones.
void TestSecondaryLayout::stacking()
{
    auto above = [](QWidget *upper, QWidget *lower) {
        const QObjectList order = upper->parentWidget()->children();
        return upper->parentWidget() == lower->parentWidget() && order.indexOf(upper) > order.indexOf(lower);
    };
    Desk desk;

    QWidget *about = desk.open(WindowId::About);
    QWidget *ok = find(*about, "Frame2", "Command1");
    for (const Expected &e : aboutControls())
        if (e.holder == "Frame2" && e.name != "Command1")
            QVERIFY2(above(ok, find(*about, "Frame2", e.name)), qPrintable(e.name));

    if (!edition2002) {
        // "Hello" lies over the picture's dark corner, in white.
        QWidget *picture = desk.open(WindowId::Picture);
        QWidget *hello = control(*picture, "Label1");
        QVERIFY(above(hello, control(*picture, "Image1")));
        const QImage shot = picture->grab().toImage();
        int whiteDots = 0;
        for (int y = hello->y(); y <= hello->geometry().bottom(); ++y)
            for (int x = hello->x(); x <= hello->geometry().right(); ++x)
                whiteDots += shot.pixelColor(x, y) == white;
        QVERIFY2(whiteDots > 40, qPrintable(QString::number(whiteDots)));
        QVERIFY(qGray(shot.pixel(hello->x() + 2, hello->geometry().bottom())) < 64);
    }

    // Each row's labels lie over the row above, whose labels reach down into
    // it, in the frames as under them; Label4 covers the lines' right ends;
    // the frames cover the lines.
    QWidget *statistics = desk.open(WindowId::Statistics);
    for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"}) {
        for (int row = 2; row <= 15; ++row)
            QVERIFY(above(find(*statistics, frame, rowName(row)), find(*statistics, frame, rowName(row - 1))));
        QVERIFY(above(control(*statistics, frame), control(*statistics, "Line1")));
    }
    for (const char *column : {"2", "3", "4", "5"}) {
        QVERIFY(above(control(*statistics, QString("Singles") + column),
                      control(*statistics, QString("Average") + column)));
        QVERIFY(
            above(control(*statistics, QString("Average") + column), control(*statistics, QString("Total") + column)));
    }
    for (int line = 1; line <= 15; ++line)
        QVERIFY(above(control(*statistics, "Label4"), control(*statistics, QString("Line%1").arg(line))));
}

// The same picture of 55 x 65 pixels, stretched to both windows.
void TestSecondaryLayout::pictures()
{
    if (edition2002)
        QSKIP("the 2002 edition has no pictures");
    Desk desk;
    auto *small = qobject_cast<QLabel *>(control(*desk.open(WindowId::About), "Image1"));
    auto *large = qobject_cast<QLabel *>(control(*desk.open(WindowId::Picture), "Image1"));
    QCOMPARE(small->pixmap().toImage(), large->pixmap().toImage());
    QCOMPARE(small->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(large->cursor().shape(), Qt::ArrowCursor);
    // A drawing, not a blank.
    QVERIFY(opaqueColours(small->pixmap().toImage()).size() >= 8);
    QVERIFY(large->contentsRect().width() > 2 * 55);
}

void TestSecondaryLayout::aboutTexts()
{
    Desk desk;
    QWidget *about = desk.open(WindowId::About);
    const QString longName = qobject_cast<QLabel *>(control(*about, "Label8"))->text();
    QVERIFY2(longName.startsWith('(') && longName.endsWith(')'), qPrintable(longName));
    QString initials;
    for (const QString &word : longName.mid(1, longName.size() - 2).split(' ', Qt::SkipEmptyParts))
        initials += word.front().toUpper();
    QCOMPARE(initials, QString("VORNIX"));

    // The 2002 edition has its own contact address.
    const QString mail = qobject_cast<QLabel *>(control(*about, "Label1"))->text();
    QCOMPARE(mail == "\"hobsnell@example.org\"", !edition2002);
}

// Fixed texts that must agree: every total is its column's sum, every
// average its total over the fifteen albums to two places at most, and each
// column's one red figure its highest.
void TestSecondaryLayout::statisticsFigures()
{
    Desk desk;
    QWidget *w = desk.open(WindowId::Statistics);
    auto text = [&](const QString &holder, const QString &name) {
        auto *label = qobject_cast<QLabel *>(find(*w, holder, name));
        return label ? label->text() : QString("(missing)");
    };
    for (const MemberColumn &m : memberColumns) {
        const QString column = m.frame.right(1);
        std::vector<int> figures;
        for (int row = 1; row <= 15; ++row) {
            bool whole = false;
            const int songs = text(m.frame, rowName(row)).toInt(&whole);
            QVERIFY2(whole && songs >= 0, qPrintable(m.frame + " " + rowName(row)));
            figures.push_back(songs);
            auto *figure = qobject_cast<QLabel *>(find(*w, m.frame, rowName(row)));
            const bool red = figure->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
            QCOMPARE(red && figure->font().bold(), row == m.redRow);
        }
        const int sum = std::accumulate(figures.begin(), figures.end(), 0);
        const int highest = std::ranges::max(figures);
        QCOMPARE(std::ranges::count(figures, highest), 1);
        const int highestRow = int(std::ranges::find(figures, highest) - figures.begin()) + 1;
        QCOMPARE(highestRow, m.redRow);
        QCOMPARE(text("", "Total" + column), QString::number(sum));

        const QString average = text("", "Average" + column);
        bool number = false;
        const double shown = average.toDouble(&number);
        QVERIFY2(number && average.section('.', 1).size() <= 2, qPrintable(average));
        QVERIFY2(qAbs(shown - sum / 15.0) <= 0.005 + 1e-9, qPrintable(average));

        bool whole = false;
        text("", "Singles" + column).toInt(&whole);
        QVERIFY(whole);
        QCOMPARE(control(*w, m.frame)->accessibleName(), "Songs by " + m.firstName);
    }
}

// The band catalogue's albums in order, all but the covers album, number 12.
void TestSecondaryLayout::statisticsAlbums()
{
    Desk desk;
    QWidget *w = desk.open(WindowId::Statistics);
    const Catalogue band = catalogue::band();
    QStringList expected;
    for (int album = 1; album <= 16; ++album) {
        if (album == 12)
            continue;
        // The section's first entry names the album, with its year where known.
        const std::string_view named = *band[album - 1].entries.front().album;
        const QString title = qText(named).section(" - ", 0, 0);
        expected << QString("%1 - %2").arg(album).arg(title);
    }
    QStringList shown;
    for (int row = 1; row <= 15; ++row)
        shown << qobject_cast<QLabel *>(find(*w, "Frame1", rowName(row)))->text();
    QCOMPARE(shown, expected);
}

VORNIX_GUI_TEST_MAIN(TestSecondaryLayout)

#include "tst_secondary_layout.moc"

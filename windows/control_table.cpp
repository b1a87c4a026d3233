// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/control_table.h"

#include "windows/accessible_role.h"
#include "windows/clickable_label.h"
#include "windows/fonts.h"
#include "windows/named_child.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

// The designs' colours go to Qt as they are.
static_assert(std::is_same_v<vornix::layout::Rgb, QRgb>);

namespace vornix::layout {

namespace {

Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Painting on whole device pixels. The designs' pixels become device pixels
// by the screen's scale factor; where that is not whole, a pixel's edge falls
// on the nearest device pixel (halves forward), and rules and borders are as
// thick as the whole part of the factor, so that none lands between device
// pixels, where it would blur or vanish.
class DevicePixels {
public:
    explicit DevicePixels(QPainter &painter)
        : painter_(painter), toDevice_(painter.deviceTransform()),
          whole_(std::max(1, static_cast<int>(std::floor(toDevice_.m11() + 1e-9))))
    {
        painter_.save();
        painter_.setWorldTransform(toDevice_.inverted());
    }
    ~DevicePixels() { painter_.restore(); }
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    // A design pixel's edge of the control, in device pixels.
    QPoint edge(QPoint design) const
    {
        const QPointF at = toDevice_.map(QPointF(design));
        return {static_cast<int>(std::floor(at.x() + 0.5)), static_cast<int>(std::floor(at.y() + 0.5))};
    }
    // The control's rectangle, edges on device pixels.
    QRect rect(const QRect &design) const
    {
        return QRect(edge(design.topLeft()), edge(design.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
    }
    int whole() const { return whole_; }
    void fill(const QRect &device, const QColor &colour) { painter_.fillRect(device, colour); }
    void draw(QPoint device, const QImage &image) { painter_.drawImage(device, image); }

private:
    QPainter &painter_;
    QTransform toDevice_;
    int whole_;
};

// A one-pixel line between two points of the surface, in the text colour of
// its palette.
class LineControl : public QWidget {
public:
    LineControl(QPoint from, QPoint to, QWidget *parent) : QWidget(parent), from_(from), to_(to)
    {
        presentAs(*this, QAccessible::Separator);
        setGeometry(QRect(from, to).normalized());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        DevicePixels device(p);
        const QRect line = device.rect(QRect(from_ - pos(), to_ - pos()).normalized());
        const int k = device.whole();
        // Thick across, from the first end to the last.
        const QRect rule = line.width() >= line.height() ? QRect(line.left(), line.top(), line.width(), k)
                                                         : QRect(line.left(), line.top(), k, line.height());
        device.fill(rule, palette().color(QPalette::WindowText));
    }

private:
    QPoint from_, to_;
};

// A border of two lines, dark outside and light inside, as the designs' frames
// have it: a sunken shade rectangle, each line the whole factor thick.
void drawEtchedBorder(DevicePixels &device, const QRect &design, const QPalette &palette)
{
    const QRect r = device.rect(design);
    const int k = device.whole();
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    const QColor dark = palette.color(QPalette::Dark), light = palette.color(QPalette::Light);
    // The dark rectangle, its right and bottom lines one line in.
    device.fill({l, t, w - k, k}, dark);
    device.fill({l, t, k, h - k}, dark);
    device.fill({l, t + h - 2 * k, w - k, k}, dark);
    device.fill({l + w - 2 * k, t, k, h - k}, dark);
    // The light lines inside it at the top and left, outside it at the right and bottom.
    device.fill({l + k, t + k, w - 3 * k, k}, light);
    device.fill({l + k, t + k, k, h - 3 * k}, light);
    device.fill({l, t + h - k, w, k}, light);
    device.fill({l + w - k, t, k, h - k}, light);
}

// A plain border, the whole factor thick, in the text colour.
void drawPlainBorder(DevicePixels &device, const QRect &design, const QColor &colour)
{
    const QRect r = device.rect(design);
    const int k = device.whole();
    device.fill({r.left(), r.top(), r.width(), k}, colour);
    device.fill({r.left(), r.bottom() - k + 1, r.width(), k}, colour);
    device.fill({r.left(), r.top(), k, r.height()}, colour);
    device.fill({r.right() - k + 1, r.top(), k, r.height()}, colour);
}

// A picture stretched to its control inside a one-pixel border. The picture
// is pixel art, drawn as solid blocks of its own pixels, never blended: at the
// designs' size it is stretched by taking whole source pixels, and the screen
// enlarges that by the whole part of its scale factor. Where the factor is
// not whole, the source enlarged by a whole factor may come closer to the
// box; the larger of the two is drawn, centred in the room the factor leaves.
class PictureControl : public ClickableLabel {
public:
    using ClickableLabel::ClickableLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        DevicePixels device(p);
        drawPlainBorder(device, rect(), palette().color(QPalette::WindowText));
        const QRect inside = device.rect(rect().adjusted(1, 1, -1, -1));
        const QSize design = rect().adjusted(1, 1, -1, -1).size();
        const QSize stretched = design * device.whole();
        const QImage source = pixmap().toImage();
        if (source.isNull())
            return;
        const int sourceFactor = std::min(inside.width() / source.width(), inside.height() / source.height());
        const bool fromSource = sourceFactor >= 1 && source.width() * sourceFactor > stretched.width();
        const QSize size = fromSource ? source.size() * sourceFactor : stretched;
        if (shown_.size() != size) {
            const QImage blocks =
                fromSource ? source : source.scaled(design, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            shown_ = blocks.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        const QSize room = inside.size() - size;
        device.draw(inside.topLeft() + QPoint(room.width() / 2, room.height() / 2), shown_);
    }

private:
    QImage shown_;
};

// The designs' font is narrower than the families that stand in for it: a
// one-line caption wider than its label widens the label about the side it
// is aligned to, rather than being cut.
void fitCaption(QLabel &label, Align align, const QWidget &holder, bool framed)
{
    const int missing = label.fontMetrics().horizontalAdvance(label.text()) - label.contentsRect().width();
    if (missing <= 0)
        return;
    QRect place = label.geometry();
    switch (align) {
    case Align::Left: place.adjust(0, 0, missing, 0); break;
    case Align::Centre: place.adjust(-missing / 2, 0, missing - missing / 2, 0); break;
    case Align::Right: place.adjust(-missing, 0, 0, 0); break;
    }
    // Never over a frame's border.
    const int border = framed ? 2 : 0;
    place &= holder.rect().adjusted(border, 0, -border, 0);
    label.setGeometry(place);
}

// A frame as the designs draw one: an etched border whose top edge runs
// through the middle of the caption, the caption near its left end, and the
// face colour behind whatever it holds.
class FrameControl : public QWidget {
public:
    FrameControl(const QString &caption, QWidget *parent) : QWidget(parent), caption_(caption)
    {
        presentAs(*this, QAccessible::Grouping);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetrics metrics = fontMetrics();
        const int top = metrics.height() / 2;
        {
            DevicePixels device(p);
            drawEtchedBorder(device, QRect(0, top, width(), height() - top), palette());
        }
        if (caption_.isEmpty())
            return;
        const QRect text(captionLeft, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, caption_);
    }

private:
    static constexpr int captionLeft = 6;
    QString caption_;
};

QWidget *create(const Control &c, QWidget &holder, const QWidget &surface)
{
    const QRect place(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
    QWidget *w = nullptr;
    QPalette::ColorRole textRole = QPalette::WindowText;
    QPalette::ColorRole backRole = QPalette::Window;

    switch (c.kind) {
    case Kind::TextBox:
    case Kind::DisabledTextBox: {
        auto *box = new QLineEdit(&holder);
        box->setMaxLength(std::numeric_limits<int>::max());
        if (c.kind == Kind::DisabledTextBox) {
            // A tall single-line box keeps its text on the top line.
            box->setAlignment(horizontal(c.look.align) | Qt::AlignTop);
            box->setEnabled(false);
            box->setFocusPolicy(Qt::NoFocus);
        } else {
            box->setAlignment(horizontal(c.look.align) | Qt::AlignVCenter);
        }
        textRole = QPalette::Text;
        backRole = QPalette::Base;
        w = box;
        break;
    }
    case Kind::Button: {
        auto *button = new QPushButton(qText(c.caption), &holder);
        // A focused button is pressed by Enter as by the space bar; outside a
        // dialog this makes no button a default button.
        button->setAutoDefault(true);
        textRole = QPalette::ButtonText;
        backRole = QPalette::Button;
        w = button;
        break;
    }
    case Kind::Label: {
        auto *label = c.look.pointer == Pointer::ArrowQuestion ? new LinkLabel(qText(c.caption), &holder)
                                                               : new ClickableLabel(qText(c.caption), &holder);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(horizontal(c.look.align) | Qt::AlignTop);
        label->setWordWrap(c.look.wrap);
        label->setAutoFillBackground(!c.look.transparent);
        w = label;
        break;
    }
    case Kind::Picture: {
        auto *picture = new PictureControl(&holder);
        picture->setPixmap(QPixmap(qText(c.caption)));
        picture->setScaledContents(true); // what it shows; PictureControl paints it so
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
        w = picture;
        break;
    }
    case Kind::Frame: {
        w = new FrameControl(qText(c.caption), &holder);
        break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
        auto *bar = new QScrollBar(c.kind == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, &holder);
        bar->setFocusPolicy(Qt::StrongFocus);
        w = bar;
        break;
    }
    case Kind::Line: {
        const QPoint from(pixels(c.left), pixels(c.top));
        const QPoint to(pixels(c.left + c.width), pixels(c.top + c.height));
        w = new LineControl(from, to, &holder);
        break;
    }
    }

    w->setObjectName(qText(c.name));
    if (c.kind != Kind::Line) {
        w->setGeometry(place);
        w->setAccessibleName(qText(c.accessibleName.empty() ? c.caption : c.accessibleName));
        w->setAccessibleDescription(qText(c.description));
    }
    if (c.look.font)
        w->setFont(designFont(*c.look.font));
    else if (&holder != &surface)
        w->setFont(surface.font()); // a frame's caption font is no font for what it holds
    if (c.kind == Kind::Label && !c.look.wrap)
        fitCaption(*static_cast<QLabel *>(w), c.look.align, holder, &holder != &surface);
    if (c.look.pointer == Pointer::ArrowQuestion)
        w->setCursor(Qt::WhatsThisCursor);
    if (c.look.text || c.look.background) {
        QPalette palette = w->palette();
        if (c.look.text)
            palette.setColor(textRole, QColor(*c.look.text));
        if (c.look.background)
            palette.setColor(backRole, QColor(*c.look.background));
        w->setPalette(palette);
    }
    return w;
}

// An opaque label over another of the same background colour would paint
// nothing but that colour over the other's text: the captions' stand-in font
// reaches nearer its box's edges than the designs' font, and widened
// captions reach into their neighbours. It leaves such labels beneath it
// uncovered.
void clearTextBeneath(ClickableLabel &label)
{
    const QColor colour = label.palette().color(label.backgroundRole());
    QRegion area = label.rect();
    for (QObject *sibling : label.parentWidget()->children()) {
        if (sibling == &label)
            break; // the rest lie above it
        const auto *beneath = qobject_cast<const QLabel *>(sibling);
        if (beneath && beneath->autoFillBackground() && !beneath->text().isEmpty() &&
            beneath->palette().color(beneath->backgroundRole()) == colour)
            area -= beneath->geometry().translated(-label.pos());
    }
    if (area != QRegion(label.rect()))
        label.setBackgroundArea(area);
}

} // namespace

void buildControls(QWidget &surface, std::span<const Control> controls)
{
    std::vector<QWidget *> built(controls.size());
    // Frames first, so that the controls they hold find them.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == Kind::Frame)
            built[i] = create(controls[i], surface, surface);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        if (c.kind == Kind::Frame)
            continue;
        QWidget *holder = &surface;
        if (!c.frame.empty())
            holder = &namedChild(surface, c.frame, Qt::FindDirectChildrenOnly);
        built[i] = create(c, *holder, surface);
    }
    // Raising from the last row to the first leaves the first on top among
    // the controls that share a holder; what is drawn on the surface goes
    // beneath the rest.
    for (std::size_t i = controls.size(); i-- > 0;)
        if (drawnOnSurface(controls[i].kind))
            built[i]->raise();
    for (std::size_t i = controls.size(); i-- > 0;)
        if (!drawnOnSurface(controls[i].kind))
            built[i]->raise();
    for (QWidget *w : built)
        if (auto *label = qobject_cast<ClickableLabel *>(w); label && label->autoFillBackground())
            clearTextBeneath(*label);
}

void setTabOrder(QWidget &surface, std::span<const std::string_view> names)
{
    QWidget *previous = nullptr;
    for (std::string_view name : names) {
        QWidget *w = &namedChild(surface, name);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace vornix::layout

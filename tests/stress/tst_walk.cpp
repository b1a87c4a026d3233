// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random walk of user actions on the whole program as main() builds
// it (the real windows; launches recorded instead of made). After every
// action the windows on the screen must be exactly those a separate
// window-set model holds, fed what each action means to a user, and the
// program must have ended exactly when that model ends. The program's own
// model is not the reference: it is fed through the very wiring under test
// (menus, buttons, close boxes, the lookup's request for the Info window),
// so a wrong or missing connection would change both alike. Whatever the
// model says, exactly one catalogue window is shown while any is loaded, the
// program ends exactly when no window is left, and it never runs with
// nothing in view.
//
// The desktop's own actions are among the user's: minimise, maximise, close
// and raising another window, asked of the window manager or compositor the
// walk runs on, where it can be reached (see desktopReach()).
//
// VORNIX_WALK_SEED replays a walk; VORNIX_WALK_ACTIONS sets its length and
// VORNIX_WALK_SECONDS, where set, bounds its time.

#include "shrink.h"
#include "tests/support/desktop_test.h"

#include "catalogue/tables.h"
#include "lookup/table_walk.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

using namespace vornix;
using namespace vornix::guitest;

namespace {

using W = WindowId;

// The last four are asked of the desktop.
enum class Kind { Type, Paste, Menu, Button, Click, Escape, CloseBox, Minimise, Maximise, DesktopClose, Raise };

// What the walk can ask of the desktop it runs on, and how long the desktop
// may take to answer. One table for every desktop, so that one walk runs on all.
struct DesktopReach {
    QString name;
    bool minimise = true; // and maximise
    bool raise = true;    // activate a window as a taskbar does
    enum { AnyWindow, ActiveWindowOnly, Nothing } close = AnyWindow;
    bool closesWithoutCloseBox = true;
    bool activates = true;      // a window shown becomes the active one, as the walk can see
    bool frontActivates = true; // so does one shown already, brought to the front
    // A minimise or maximise shows in the window's state and size as the
    // desktop answers it; a Wayland compositor reports no minimising.
    bool answersShow = true;
    bool minimisesWithoutButton = true; // a window whose title bar has no minimise button
    int answerMs = 0;                   // how long the desktop may take to answer; 0: at once
};

DesktopReach desktopReach()
{
    const WindowingSystem &system = windowingSystem();
    if (system.kind == WindowingSystem::Plain)
        return {.name = QStringLiteral("offscreen, Qt alone")};
    if (system.kind == WindowingSystem::Wayland) {
        // A Wayland client can ask for its own window to be minimised or
        // maximised, as Qt's title bar does, but nothing outside the
        // compositor can activate a window. A compositor with a seat (nested
        // in an X server) takes its close key from it, for the active window
        // alone; headless weston has no keyboard. The program asks for no
        // activation here: which window the compositor activates goes by its
        // own rules and the serial of the user's last real input, which the
        // walk's synthesized clicks do not bring, so the walk leaves it alone.
        const bool seat = system.activatesNewWindows;
        return {.name = seat ? QStringLiteral("Wayland, nested") : QStringLiteral("Wayland, headless"),
                .raise = false,
                .close = seat ? DesktopReach::ActiveWindowOnly : DesktopReach::Nothing,
                .activates = false,
                .frontActivates = system.programActivates,
                .answersShow = system.reportsMinimised,
                .answerMs = desktopAnswerMs};
    }
    const QString wm = windowManagerName();
    if (wm.isEmpty()) {
        // Minimising is a window manager's, and so is activation asked of
        // it from outside; without one only WM_DELETE_WINDOW is left, and
        // the program sets the focus itself.
        return {.name = QStringLiteral("X11, no window manager"),
                .minimise = false,
                .raise = false,
                .answerMs = desktopAnswerMs};
    }
    // The walk reaches each X11 window by its id, never through the active
    // one; the program asks the window manager to activate each window it
    // shows or brings forward, which must then have the focus. mutter keeps
    // a window without the button from being minimised.
    return {.name = wm,
            .closesWithoutCloseBox = wm != QLatin1String("KWin"),
            .minimisesWithoutButton = !wm.startsWith(QLatin1String("Mutter")),
            .answerMs = desktopAnswerMs};
}

// Tells which of the program's windows the desktop asked to close, while it lives.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(std::function<void(WindowId)> closing) : closing_(std::move(closing))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            for (WindowId form : allWindows) {
                if (watched->objectName() == QLatin1StringView(designName(form)))
                    closing_(form);
            }
        }
        return false;
    }

private:
    std::function<void(WindowId)> closing_;
};

struct UserAction {
    Kind kind;
    WindowId window;
    QString control;        // box, button, label or menu, by design name
    MenuItem item{};        // Menu
    QString text;           // Type, Paste
    bool wholeText = false; // Type, Paste: select the box's whole text first
    int at = 50;            // Type, Paste: where in the box to click, in per cent of its width
};

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

std::string_view itemName(MenuItem item)
{
    for (const MenuDesign &menu : menuBar()) {
        for (const MenuItemDesign &d : menu.items) {
            if (d.item == item)
                return d.control;
        }
    }
    return {};
}

QString describe(const UserAction &a)
{
    const QString window = QLatin1String(designName(a.window).data()) + QLatin1String(": ");
    const QString select = a.wholeText ? QStringLiteral(" over its whole text") : QString();
    switch (a.kind) {
    case Kind::Type:
        return window + QString("type %1 into %2 at %3%%4").arg(quoted(a.text), a.control).arg(a.at).arg(select);
    case Kind::Paste:
        return window + QString("paste %1 into %2 at %3%%4").arg(quoted(a.text), a.control).arg(a.at).arg(select);
    case Kind::Menu: return window + QString("menu %1 > %2").arg(a.control, itemName(a.item).data());
    case Kind::Button: return window + QString("button %1").arg(a.control);
    case Kind::Click: return window + QString("click %1").arg(a.control);
    case Kind::Escape: return window + QStringLiteral("Esc");
    case Kind::CloseBox: return window + QStringLiteral("close box");
    case Kind::Minimise: return window + QStringLiteral("minimised by the desktop");
    case Kind::Maximise: return window + QStringLiteral("maximised or restored by the desktop");
    case Kind::DesktopClose: return window + QStringLiteral("closed by the desktop");
    case Kind::Raise: return window + QStringLiteral("raised and activated by the desktop");
    }
    return {};
}

// Codes that, taken whole by a window's code box, show the Info window.
std::vector<QString> guardCodes(WindowId form)
{
    std::vector<QString> codes;
    for (const RuleView &rule : flatten(lookupTable(form))) {
        if (rule.kind == RuleKind::Guard) {
            for (std::string_view code : rule.codes)
                codes.push_back(qText(code));
        }
    }
    return codes;
}

const char *stateName(WindowState s)
{
    switch (s) {
    case WindowState::NotLoaded: return "not loaded";
    case WindowState::Shown: return "shown";
    case WindowState::Hidden: return "hidden";
    }
    return "";
}

// One run of the program at a time, with the model beside it; a new one
// starts when the program has ended.
class Walk {
public:
    explicit Walk(const DesktopReach &reach) : reach_(reach) { start(); }

    bool ended() const { return life_->model.windows().ended(); }
    const WindowSet &model() const { return life_->model.windows(); }
    const DesktopReach &reach() const { return reach_; }
    int launches() const { return int(life_->run.launcher.launches.size()); }
    // Minimised by the user, and not shown since: out of the user's reach.
    bool minimised(WindowId form) const { return life_->minimised[form]; }

    void start()
    {
        if (life_) {
            for (WindowId form : allWindows)
                loads_[form] += life_->host.loads[form];
            broughtBack_ += life_->broughtBack;
        }
        life_.reset(); // the old program's windows go before the new ones come
        deletePending();
        life_ = std::make_unique<Life>(reach_.frontActivates);
        awaitActivation();
    }

    // How often the model loaded the window, over every program so far.
    int loads(WindowId form) const { return loads_[form] + life_->host.loads[form]; }
    // How often the program showed a window the user had minimised.
    int broughtBack() const { return broughtBack_ + life_->broughtBack; }

    // Carries out the action on the program and feeds its meaning to the
    // model; passes over an action on a window or control that is not
    // there (a shrunk list may hold such), or one the desktop cannot take,
    // and says so.
    bool perform(const UserAction &a);

    // What differs between the windows on the screen and the model, or what
    // breaks a rule that holds whatever the model says, if anything. The
    // desktop answers in its own time: a fault that lasts as long as it may
    // take counts.
    std::optional<QString> fault() const;

    // The user goes on once the desktop has settled what the program asked:
    // the window it showed last is then the active one, as the desktop has it.
    // One that never becomes so is a fault.
    void awaitActivation();

private:
    struct Life {
        ProgramRun run;
        RecordingHost host;
        Program model{host};
        WindowArray<bool> minimised;
        int broughtBack = 0;
        std::optional<WindowId> shownLast; // by the last action, and still shown
        explicit Life(bool frontActivates)
        {
            host.carryOut = [this, frontActivates](HostStep step, WindowId form) {
                // A window brought back from being minimised is shown afresh.
                if (step == HostStep::Show || step == HostStep::ShowAgain ||
                    (step == HostStep::Front && (frontActivates || minimised[form])))
                    shownLast = form;
                else if (step != HostStep::Load && shownLast == form)
                    shownLast.reset();
                // A window the program shows comes back from being minimised.
                if (step == HostStep::Load || step == HostStep::Hide || !minimised[form])
                    return;
                minimised[form] = false;
                broughtBack += step == HostStep::Unload ? 0 : 1;
            };
            model.start();
        }
    };

    void typeOrPaste(QWidget &window, const UserAction &a);
    void chooseFromMenu(QWidget &window, const UserAction &a);
    bool askTheDesktop(QWidget &window, const UserAction &a);
    std::optional<QString> mismatch() const;
    std::optional<QString> brokenRule() const;

    DesktopReach reach_;
    WindowArray<int> loads_; // of the programs before this one
    int broughtBack_ = 0;
    std::unique_ptr<Life> life_;
    std::optional<QString> notActivated_;
    std::optional<QString> unanswered_;
};

bool Walk::perform(const UserAction &a)
{
    QWidget *window = windowsNamed(a.window).value(0);
    if (model().state(a.window) != WindowState::Shown || minimised(a.window) || !window || !window->isVisible())
        return false;
    // A user acts on a window once it is on the screen; a compositor may
    // still be mapping one just shown.
    if (reach_.answerMs > 0 && !QTest::qWaitForWindowExposed(window, reach_.answerMs))
        return false;
    Program &model = life_->model;
    QWidget *control = a.control.isEmpty() ? nullptr : window->findChild<QWidget *>(a.control);
    switch (a.kind) {
    case Kind::Type:
    case Kind::Paste: typeOrPaste(*window, a); break;
    case Kind::Menu: chooseFromMenu(*window, a); break;
    case Kind::Button:
        if (!control)
            return false;
        click(*control);
        if (!isCatalogueWindow(a.window))
            model.okButton(a.window); // a secondary window's one button
        else if (a.control == QLatin1String("Command2"))
            model.quitSequence();
        break;
    case Kind::Click:
        if (!control)
            return false;
        click(*control);
        if (a.window == W::About && a.control == QLatin1String("Image1"))
            model.aboutPictureClicked();
        break;
    case Kind::Escape: {
        // The key goes to the window the user has activated, where the walk
        // can see that.
        if (reach_.raise && !activeOnTheDesktop(*window) &&
            !activateAsTheUserUntil(*window, [window] { return activeOnTheDesktop(*window); }, reach_.answerMs))
            unanswered_ = describe(a) + QStringLiteral(": the window did not become active");
        QCoreApplication::processEvents();
        QWidget *focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Escape);
        break;
    }
    case Kind::CloseBox:
        requestClose(*window);
        model.closeBox(a.window);
        break;
    case Kind::Minimise:
    case Kind::Maximise:
    case Kind::DesktopClose:
    case Kind::Raise:
        if (!askTheDesktop(*window, a))
            return false;
        break;
    }
    // Back in the event loop: queued requests run, then deferred deletion.
    QCoreApplication::processEvents();
    deletePending();
    awaitActivation();
    return true;
}

void Walk::awaitActivation()
{
    const std::optional<WindowId> shown = std::exchange(life_->shownLast, std::nullopt);
    if (!reach_.activates || !shown || ended())
        return;
    const auto active = [form = *shown] {
        const QList<QWidget *> found = windowsNamed(form);
        return found.size() == 1 && activeOnTheDesktop(*found[0]);
    };
    if (QTest::qWaitFor(active, reach_.answerMs))
        return;
    notActivated_ = QString("%1 was shown but did not become active (active: %2)")
                        .arg(designName(*shown).data(), activeWindowOnTheDesktop());
}

bool Walk::askTheDesktop(QWidget &window, const UserAction &a)
{
    // What the window shows once the desktop has answered, and the program
    // the desktop.
    std::function<bool()> answered;
    int waitMs = reach_.answerMs; // what is left of the desktop's time once asked
    QObject watching;             // what the program hears meanwhile, while it lives
    QWindow *handle = window.windowHandle();
    const bool hasButtons = minimisable(a.window);
    switch (a.kind) {
    case Kind::Minimise: {
        if (!reach_.minimise)
            return false;
        // A window without the button comes back by itself, once the program
        // has heard that it was minimised.
        auto heard = std::make_shared<bool>(false);
        QObject::connect(handle, &QWindow::windowStateChanged, &watching,
                         [heard](Qt::WindowState state) { *heard = *heard || (state & Qt::WindowMinimized); });
        answered = [&window, heard, hasButtons, reach = reach_] {
            if (!reach.answersShow)
                return true;
            if (hasButtons)
                return !inViewOnTheDesktop(window);
            return (*heard || !reach.minimisesWithoutButton) && inViewOnTheDesktop(window);
        };
        minimiseAsTheUser(window);
        life_->minimised[a.window] = hasButtons;
        break;
    }
    case Kind::Maximise: {
        if (!reach_.minimise)
            return false;
        // Qt asks the window manager or compositor, as a taskbar's menu or
        // Qt's own Wayland title bar does. A window with the button takes
        // the new size; one without is put back.
        const QSize before = window.size();
        const bool maximise = !(handle->windowStates() & Qt::WindowMaximized);
        answered = [&window, handle, before, hasButtons, maximise, shows = reach_.answersShow] {
            if (!shows)
                return true;
            if (hasButtons)
                return maximisedOnTheDesktop(window) == maximise;
            return !maximisedOnTheDesktop(window) && !(handle->windowStates() & Qt::WindowMaximized) &&
                   window.size() == before;
        };
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        break;
    }
    case Kind::DesktopClose: {
        if (reach_.close == DesktopReach::Nothing || (!reach_.closesWithoutCloseBox && !editionRow(a.window)->closeBox))
            return false;
        if (reach_.close == DesktopReach::AnyWindow) {
            auto reached = std::make_shared<bool>(false);
            auto watch = std::make_shared<CloseWatch>(
                [reached, form = a.window](WindowId closing) { *reached = *reached || closing == form; });
            answered = [reached, watch] { return *reached; };
            closeAsTheDesktop(window);
            life_->model.closeBox(a.window);
            break;
        }
        // Alt+F4 reaches whichever window the compositor has activated, which
        // the program hears of a round trip later: the model follows the window
        // that the key reached.
        if (!window.isActiveWindow())
            return false;
        std::optional<WindowId> reached;
        CloseWatch watch([&reached](WindowId form) { reached = form; });
        closeAsTheDesktop(window);
        if (QTest::qWaitFor([&reached] { return reached.has_value(); }, reach_.answerMs))
            life_->model.closeBox(*reached);
        return true;
    }
    case Kind::Raise: {
        if (!reach_.raise)
            return false;
        QPointer<QWidget> raised = &window;
        answered = [raised] { return raised && activeOnTheDesktop(*raised); };
        activateAsTheUserUntil(window, answered, reach_.answerMs);
        waitMs = 0; // the asking again used it up
        break;
    }
    default: return false;
    }
    // The desktop answers in its own time; one that never does is a fault.
    if (reach_.answerMs > 0 && !QTest::qWaitFor(answered, waitMs))
        unanswered_ = describe(a) + QStringLiteral(": the desktop's answer never showed");
    return true;
}

void Walk::typeOrPaste(QWidget &window, const UserAction &a)
{
    auto *box = window.findChild<QLineEdit *>(a.control);
    if (!box || !box->isEnabled())
        return;
    // Every text the code box takes, the lookup's own writes included.
    std::vector<QString> taken;
    const bool codeBox = isCatalogueWindow(a.window) && a.control == QLatin1String("txtCode");
    QMetaObject::Connection watch;
    if (codeBox)
        watch = QObject::connect(box, &QLineEdit::textChanged, [&taken](const QString &t) { taken.push_back(t); });

    click(*box, QPoint(box->width() * a.at / 100, box->height() / 2));
    if (a.wholeText)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (a.kind == Kind::Type) {
        QTest::keyClicks(box, a.text);
    } else {
        QGuiApplication::clipboard()->setText(a.text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QObject::disconnect(watch);

    if (codeBox) {
        const std::vector<QString> guards = guardCodes(a.window);
        for (const QString &t : taken) {
            if (std::ranges::find(guards, t) != guards.end())
                life_->model.infoRequested();
        }
    }
}

void Walk::chooseFromMenu(QWidget &window, const UserAction &a)
{
    QMenuBar *bar = menuBarOf(window);
    QMenu *menu = nullptr;
    for (QAction *title : bar ? bar->actions() : QList<QAction *>()) {
        if (title->menu() && title->menu()->objectName() == a.control)
            menu = title->menu();
    }
    if (!menu)
        return;
    QAction *action = nullptr;
    for (QAction *candidate : menu->actions()) {
        if (candidate->objectName() == QLatin1StringView(itemName(a.item)))
            action = candidate;
    }
    if (!action || !action->isVisible())
        return; // not in this window's menu: nothing to choose
    // The model takes the choice even when the menu fails to open; so does a
    // real desktop's user, who clicks once more (the test fails if the menu
    // does not open then either).
    life_->model.choose(a.window, a.item);
    QPointer<QMenu> open = openMenu(window, a.control);
    if (!open || !open->isVisible())
        return;
    click(*open, open->actionGeometry(action).center());
    if (open && open->isVisible())
        QTest::keyClick(open, Qt::Key_Escape); // a greyed item leaves its menu open
}

std::optional<QString> Walk::fault() const
{
    if (notActivated_)
        return notActivated_;
    if (unanswered_)
        return unanswered_;
    std::optional<QString> found;
    const auto settled = [this, &found] {
        deletePending();
        found = mismatch();
        if (!found)
            found = brokenRule();
        return !found;
    };
    if (!settled() && reach_.answerMs > 0)
        (void)QTest::qWaitFor(settled, reach_.answerMs);
    return found;
}

std::optional<QString> Walk::mismatch() const
{
    for (WindowId form : allWindows) {
        const QList<QWidget *> found = windowsNamed(form);
        const char *name = designName(form).data();
        if (found.size() > 1)
            return QString("%1 is on the screen %2 times").arg(name).arg(found.size());
        const WindowState real = found.isEmpty()         ? WindowState::NotLoaded
                                 : found[0]->isVisible() ? WindowState::Shown
                                                         : WindowState::Hidden;
        if (real != model().state(form))
            return QString("%1 is %2, the model has it %3").arg(name, stateName(real), stateName(model().state(form)));
        // Shown, and not left minimised by the user: the user sees it.
        if (real == WindowState::Shown && !minimised(form) && !inViewOnTheDesktop(*found[0]))
            return QString("%1 is shown but not in view").arg(name);
    }
    const int ends = int(life_->run.ended.count());
    if (ends != (ended() ? 1 : 0))
        return QString("the program ended %1 times, the model %2").arg(ends).arg(ended() ? "once" : "not at all");
    return std::nullopt;
}

std::optional<QString> Walk::brokenRule() const
{
    int catalogues = 0;
    int cataloguesShown = 0;
    bool loaded = false;
    bool inView = false;
    for (WindowId form : allWindows) {
        for (QWidget *window : windowsNamed(form)) {
            loaded = true;
            inView = inView || inViewOnTheDesktop(*window);
            if (isCatalogueWindow(form)) {
                ++catalogues;
                cataloguesShown += window->isVisible() ? 1 : 0;
            }
        }
    }
    if (catalogues > 0 && cataloguesShown != 1)
        return QString("%1 of %2 catalogue windows are shown").arg(cataloguesShown).arg(catalogues);
    const int ends = int(life_->run.ended.count());
    if (ends != (loaded ? 0 : 1))
        return QString("the program ended %1 times with %2 window loaded").arg(ends).arg(loaded ? "a" : "no");
    if (loaded && !inView)
        return QStringLiteral("the program runs with nothing in view");
    return std::nullopt;
}

// What a user does next, among what the shown windows offer.
class Walker {
public:
    explicit Walker(quint64 seed) : random_(seed) {}

    std::optional<UserAction> next(const Walk &walk);

private:
    int below(std::size_t n) { return int(random_() % n); }
    bool chance(int percent) { return below(100) < percent; }
    QString someText(WindowId window, const QString &box, bool paste);

    std::mt19937_64 random_;
};

QString Walker::someText(WindowId window, const QString &box, bool paste)
{
    if (isCatalogueWindow(window) && box == QLatin1String("txtCode") && chance(60)) {
        // Half the time a special code: those few do the most.
        const bool special = chance(50);
        std::vector<std::string_view> codes;
        for (const RuleView &rule : flatten(lookupTable(window))) {
            if ((rule.kind != RuleKind::Entry) == special)
                codes.insert(codes.end(), rule.codes.begin(), rule.codes.end());
        }
        if (!codes.empty()) {
            const std::string_view code = codes[below(codes.size())];
            return qText(code);
        }
    }
    if (paste && chance(20)) {
        static const QString odd[] = {QStringLiteral("two\nlines"), QStringLiteral("\t"), QStringLiteral("caf\u00e9"),
                                      QString(300, QLatin1Char('x')), QStringLiteral("\U0001F3B8")};
        return odd[below(std::size(odd))];
    }
    static const QString letters = QStringLiteral("abcdeAKLMTXZ 0179-.'!");
    QString text;
    for (int n = 1 + below(3); n > 0; --n)
        text += letters[below(letters.size())];
    return text;
}

std::optional<UserAction> Walker::next(const Walk &walk)
{
    // A user acts on the windows in view only.
    std::vector<WindowId> shown;
    for (WindowId form : allWindows) {
        if (walk.model().state(form) == WindowState::Shown && !walk.minimised(form) && !windowsNamed(form).isEmpty())
            shown.push_back(form);
    }
    if (shown.empty())
        return std::nullopt;
    UserAction a{.kind = Kind::Escape, .window = shown[below(shown.size())], .control = {}, .text = {}};
    QWidget &window = *windowsNamed(a.window).front();
    const DesktopReach &reach = walk.reach();
    // A user who minimises the last window in view knows where it went; the
    // program must never leave the user there by itself.
    const bool lastInView = shown.size() == 1 && minimisable(a.window);

    const auto named = [](auto found) {
        QStringList names;
        for (QWidget *w : found) {
            if (!w->objectName().isEmpty())
                names << w->objectName();
        }
        return names;
    };
    const QStringList boxes = named(window.findChildren<QLineEdit *>());
    const QStringList buttons = named(window.findChildren<QPushButton *>());
    const QStringList labels = named(window.findChildren<QLabel *>());
    const bool menus = menuBarOf(window) != nullptr;

    // Weights: mostly typing and menus; rarely what ends the program. The
    // desktop's actions as often as the menus bring windows back.
    struct Choice {
        Kind kind;
        int weight;
    };
    // clang-format off
    const Choice choices[] = {
        {Kind::Type, boxes.isEmpty() ? 0 : 30}, {Kind::Paste, boxes.isEmpty() ? 0 : 8},
        {Kind::Menu, menus ? 35 : 0},           {Kind::Button, buttons.isEmpty() ? 0 : 6},
        {Kind::Click, labels.isEmpty() ? 0 : 6}, {Kind::Escape, 5},
        {Kind::CloseBox, 1},
        {Kind::Minimise, reach.minimise && !lastInView ? 5 : 0}, {Kind::Maximise, reach.minimise ? 3 : 0},
        {Kind::DesktopClose, reach.close != DesktopReach::Nothing ? 1 : 0},
        {Kind::Raise, reach.raise && shown.size() > 1 ? 4 : 0},
    };
    // clang-format on
    int total = 0;
    for (const Choice &c : choices)
        total += c.weight;
    int pick = below(total);
    for (const Choice &c : choices) {
        if (pick < c.weight) {
            a.kind = c.kind;
            break;
        }
        pick -= c.weight;
    }

    switch (a.kind) {
    case Kind::Type:
    case Kind::Paste:
        a.control = boxes.contains(QLatin1String("txtCode")) && chance(50) ? QStringLiteral("txtCode")
                                                                           : boxes[below(boxes.size())];
        a.text = someText(a.window, a.control, a.kind == Kind::Paste);
        a.wholeText = chance(40);
        a.at = below(101);
        break;
    case Kind::Menu: {
        // Often the item that brings a minimised window back, as its user would.
        std::vector<std::pair<const MenuDesign *, MenuItem>> bringsBack;
        for (const MenuDesign &menu : menuBar()) {
            for (const MenuItemDesign &item : menu.items) {
                const MenuCell cell = menuCell(a.window, item.item);
                if (cell.present && cell.enabled && cell.command.kind == Command::Kind::Show &&
                    walk.minimised(cell.command.show))
                    bringsBack.emplace_back(&menu, item.item);
            }
        }
        if (!bringsBack.empty() && chance(40)) {
            const auto [menu, item] = bringsBack[below(bringsBack.size())];
            a.control = qText(menu->control);
            a.item = item;
            break;
        }
        const auto bar = menuBar();
        const MenuDesign &menu = bar[below(bar.size())];
        a.control = qText(menu.control);
        a.item = menu.items[below(menu.items.size())].item;
        break;
    }
    case Kind::Button: a.control = buttons[below(buttons.size())]; break;
    case Kind::Click: a.control = labels[below(labels.size())]; break;
    case Kind::DesktopClose:
        // Alt+F4 closes the active window: the one the compositor chose.
        if (reach.close == DesktopReach::ActiveWindowOnly) {
            for (WindowId form : shown) {
                if (windowsNamed(form).front()->isActiveWindow())
                    a.window = form;
            }
        }
        break;
    default: break;
    }
    return a;
}

// Replays the actions on fresh programs, as the walk ran them: true when a
// check fails on the way.
// Replays on a real display take seconds each: shrinking stops when this
// runs out, with the shortest list found so far.
QDeadlineTimer shrinking;

bool fails(const std::vector<UserAction> &actions)
{
    if (shrinking.hasExpired())
        return false;
    Walk replay(desktopReach());
    for (const UserAction &a : actions) {
        replay.perform(a);
        if (replay.fault())
            return true;
        if (replay.ended())
            replay.start();
    }
    return false;
}

quint64 envNumber(const char *name, quint64 otherwise)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const quint64 n = value.toULongLong(&ok);
    return ok ? n : otherwise;
}

// Walks count actions from the seed, or as many as seconds allow (0: no
// bound); a failure shrinks and names the shortest list of actions that fails.
void walkFrom(quint64 seed, quint64 count, quint64 seconds)
{
    const DesktopReach reach = desktopReach();
    qInfo("seed %llu (replay with VORNIX_WALK_SEED=%llu), on %s", seed, seed, qPrintable(reach.name));

    Walker walker(seed);
    auto walk = std::make_unique<Walk>(reach);
    std::vector<UserAction> actions;
    std::size_t lifeStart = 0; // where the running program's actions begin
    int programs = 1;
    int launches = 0;
    std::map<Kind, int> byDesktop; // actions the desktop carried out
    QElapsedTimer clock;
    clock.start();
    quint64 i = 0;
    for (; i < count && (seconds == 0 || quint64(clock.elapsed()) < seconds * 1000); ++i) {
        const std::optional<UserAction> a = walker.next(*walk);
        QVERIFY2(a, qPrintable(QString("seed %1: the program runs with no window shown").arg(seed)));
        actions.push_back(*a);
        const bool done = walk->perform(*a);
        if (done && a->kind >= Kind::Minimise)
            ++byDesktop[a->kind];
        // A desktop tool that failed has said why.
        QVERIFY2(!QTest::currentTestFailed(),
                 qPrintable(QString("seed %1, action %2: %3").arg(seed).arg(i + 1).arg(describe(*a))));
        if (const std::optional<QString> found = walk->fault()) {
            walk.reset();
            qWarning("seed %llu, action %llu: %s; shrinking", seed, i + 1, qPrintable(*found));
            shrinking.setRemainingTime(reach.answerMs > 0 ? 300'000 : -1);
            // The running program's actions alone, unless the fault needs earlier ones.
            std::vector<UserAction> failing(actions.begin() + lifeStart, actions.end());
            if (!fails(failing))
                failing = actions;
            const std::vector<UserAction> shortest = fails(failing) ? shrinkFailure(failing, fails) : failing;
            QString report = QString("seed %1, action %2 (replay with VORNIX_WALK_SEED=%1 VORNIX_WALK_ACTIONS=%2): "
                                     "%3\nshortest list that fails (%4 actions):\n")
                                 .arg(seed)
                                 .arg(i + 1)
                                 .arg(*found)
                                 .arg(shortest.size());
            for (const UserAction &s : shortest)
                report += QLatin1String("  ") + describe(s) + QLatin1Char('\n');
            QFAIL(qPrintable(report));
        }
        if (walk->ended()) {
            launches += walk->launches();
            walk->start();
            lifeStart = actions.size();
            ++programs;
        }
    }
    QString loads;
    for (WindowId form : editionWindows)
        loads += QString(" %1 %2").arg(designName(form).data()).arg(walk->loads(form));
    qInfo("%llu actions in %lld s over %d programs, %d launches recorded; by the desktop: %d minimised (%d shown "
          "again by the program), %d maximised or restored, %d closed, %d raised; loads:%s",
          i, clock.elapsed() / 1000, programs, launches + walk->launches(), byDesktop[Kind::Minimise],
          walk->broughtBack(), byDesktop[Kind::Maximise], byDesktop[Kind::DesktopClose], byDesktop[Kind::Raise],
          qPrintable(loads));
}

} // namespace

class TestWalk : public QObject {
    Q_OBJECT

private slots:
    void windowsFollowTheModel();
    void knownWalks_data();
    void knownWalks();
};

void TestWalk::windowsFollowTheModel()
{
    walkFrom(envNumber("VORNIX_WALK_SEED", QRandomGenerator::global()->generate64()),
             envNumber("VORNIX_WALK_ACTIONS", 100000), envNumber("VORNIX_WALK_SECONDS", 0));
}

// Walks that once found a fault, replayed on every desktop, each to the
// action where it failed.
void TestWalk::knownWalks_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<quint64>("actions");
    // Under mutter as a Wayland compositor: the notice window, minimised and
    // shown again by File > Print, became the active window only after Alt+F4
    // had been pressed for the band window, and the key closed the notice.
    QTest::newRow("Alt+F4 after a window shown again") << quint64(7087643759683673088) << quint64(24);
    // Under xfwm4 Help, maximised and so under the pointer, was brought
    // forward at Quit after the window with the focus had gone: the focus
    // fell to the pointer's window, xfwm4 took Help for focused and ignored
    // the program's request, and the focus ended up on none of its windows.
    QTest::newRow("Help under the pointer at Quit") << quint64(11548643112601877446ULL) << quint64(41);
}

void TestWalk::knownWalks()
{
    QFETCH(quint64, seed);
    QFETCH(quint64, actions);
    walkFrom(seed, actions, 0);
}

VORNIX_GUI_TEST_MAIN(TestWalk)
#include "tst_walk.moc"

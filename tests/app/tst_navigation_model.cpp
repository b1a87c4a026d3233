// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window-set model explored from start-up through every reachable state,
// with a host that records what the desktop would be told to do; the menus
// and the quit sequence of the edition under test.

#include "app/program.h"
#include "catalogue/tables.h"
#include "tests/support/recording_host.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace vornix;

namespace {

// One move the user or the desktop can make, built by World::available and carried out by
// World::apply. The item is read for Menu steps only; the other kinds leave it at its default.
// QuitButton, Picture and GuardCode act on the program as a whole or on a fixed window, so for
// them the window only labels the step.
struct Step {
    enum Kind {
        Menu,
        QuitButton,
        CloseBox,
        Ok,
        Type,
        Picture,
        GuardCode, // the About window's picture, the guard list
    } kind;
    WindowId window;
    MenuItem item = MenuItem::Print;
};

// A program started against a recording host, together with what the model does not hold itself:
// the text in the code boxes and whether a quit has run. The host is declared before the program
// because the program is constructed from a reference to it.
struct World {
    RecordingHost host;
    Program program{host};
    WindowArray<std::string> codeText; // of each loaded window; a window loaded afresh has none
    bool quitRan = false;
    int typed = 0;

    World()
    {
        // Set before start() so that the loading of the first window already passes through the
        // hook. Hiding and showing leave the text alone, which is what lets the exploration check
        // that a hidden window keeps its code.
        host.carryOut = [this](HostStep step, WindowId f) {
            if (step == HostStep::Load || step == HostStep::Unload)
                codeText[f].clear();
        };
        program.start();
    }
    World(const World &) = delete; // the host's hook holds this world

    // Returns whether the step ran the quit sequence.
    bool apply(const Step &s)
    {
        // Worked out from the menu table and the kind of step before the program acts, so the
        // exploration can hold the outcome against an independent expectation.
        bool quits = false;
        switch (s.kind) {
        case Step::Menu: {
            // The choice is passed on even when the cell is greyed; such an item must not count as
            // a quit, whatever its command says.
            const MenuCell cell = menuCell(s.window, s.item);
            quits = cell.enabled && cell.command.kind == Command::Kind::QuitSequence;
            program.choose(s.window, s.item);
            break;
        }
        case Step::QuitButton:
            quits = true;
            program.quitSequence();
            break;
        case Step::CloseBox:
            // Closing a catalogue window is expected to quit the whole program, while closing a
            // secondary window only dismisses that one.
            quits = isCatalogueWindow(s.window);
            program.closeBox(s.window);
            break;
        case Step::Ok: program.okButton(s.window); break;
        // The counter gives each typing a new text, "code 1", then "code 2", so a text left over
        // from an earlier step cannot pass for the current one.
        case Step::Type: codeText[s.window] = "code " + std::to_string(++typed); break;
        case Step::Picture: program.aboutPictureClicked(); break;
        case Step::GuardCode:
            // The guard code leaves the band window's box empty, so the record is emptied here;
            // the hook would not do it, as the band window is neither loaded nor unloaded by this.
            codeText[WindowId::Band].clear();
            program.infoRequested();
            break;
        }
        // Once set it stays set, since the rule of one shown catalogue window no longer holds for
        // any later step.
        quitRan = quitRan || quits;
        return quits;
    }

    // The moves open to the user in the present state, in a fixed order: menu items, quit button,
    // typing, guard code, then the steps on shown windows. openEveryWindow takes the first match,
    // so this order decides its route.
    std::vector<Step> available() const
    {
        std::vector<Step> steps;
        // An ended program offers no moves, which makes it a leaf of the exploration.
        if (program.windows().ended())
            return steps;
        if (auto current = program.windows().currentCatalogue()) {
            for (const MenuDesign &menu : menuBar()) {
                for (const MenuItemDesign &item : menu.items) {
                    // Greyed items are offered too, so that the exploration also proves that
                    // choosing one breaks no rule.
                    if (menuCell(*current, item.item).present)
                        steps.push_back({Step::Menu, *current, item.item});
                }
            }
            steps.push_back({Step::QuitButton, *current});
            steps.push_back({Step::Type, *current});
            if (*current == WindowId::Band && inEdition(WindowId::Info))
                steps.push_back({Step::GuardCode, *current});
        }
        // This does not depend on a current catalogue window: with only Help left after a quit,
        // its close box and OK button are still found here.
        for (WindowId f : allWindows) {
            if (program.windows().state(f) != WindowState::Shown)
                continue;
            // The desktop may offer to close any window, close box or not.
            steps.push_back({Step::CloseBox, f});
            if (!isCatalogueWindow(f))
                steps.push_back({Step::Ok, f});
        }
        if (program.windows().state(WindowId::About) == WindowState::Shown && inEdition(WindowId::Picture))
            steps.push_back({Step::Picture, WindowId::About});
        return steps;
    }

    // Names a state for the exploration: one digit per window for its state, one mark per
    // catalogue window for text or none, and one for whether a quit has run. The text itself is
    // left out, as its counter would make every typing a new state and the search would not close
    // on itself.
    std::string key() const
    {
        std::string k;
        for (WindowId f : allWindows)
            k += char('0' + int(program.windows().state(f)));
        for (WindowId f : catalogueWindows)
            k += codeText[f].empty() ? '-' : 't';
        return k + (quitRan ? 'q' : '.');
    }
};

// The window a step would show, if any.
std::optional<WindowId> showsWindow(const Step &s)
{
    // Looks only at the menu table and the kind of step, not at the running program, so the window
    // named may already be loaded.
    switch (s.kind) {
    case Step::Menu: {
        const MenuCell cell = menuCell(s.window, s.item);
        const bool shows = cell.command.kind == Command::Kind::Show || cell.command.kind == Command::Kind::Switch;
        // The condition covers all three tests joined by &&; a greyed item gives no window even if
        // its command names one.
        return cell.present && cell.enabled && shows ? std::optional(cell.command.show) : std::nullopt;
    }
    case Step::Picture: return WindowId::Picture;
    case Step::GuardCode: return WindowId::Info;
    default: return std::nullopt;
    }
}

// Takes the commands of the edition that load a window until none is left,
// those of the current catalogue window before a switch to another.
void openEveryWindow(World &w)
{
    // Windows already loaded are passed over, so each round brings in a new one. The loop relies
    // on that: a step that failed to load its window, or unloaded another, could keep it running
    // for ever.
    auto opensNew = [&](const Step &s) {
        const auto shown = showsWindow(s);
        return shown && !w.program.windows().loaded(*shown);
    };
    auto switches = [](const Step &s) {
        return s.kind == Step::Menu && menuCell(s.window, s.item).command.kind == Command::Kind::Switch;
    };
    for (;;) {
        const std::vector<Step> steps = w.available();
        // Steps that stay in the current window go first because the way back is closed: a switch
        // to a loaded window is not new. In the first edition Statistics opens from the band
        // window alone, so leaving that window early would mean never loading it.
        auto next =
            std::find_if(steps.begin(), steps.end(), [&](const Step &s) { return opensNew(s) && !switches(s); });
        // Nothing more opens from here, so a switch to a catalogue window not yet loaded is taken,
        // and its own commands get their turn in the next round.
        if (next == steps.end())
            next = std::find_if(steps.begin(), steps.end(), opensNew);
        if (next == steps.end())
            return;
        w.apply(*next);
    }
}

// Writes a path for failure messages as kind, window and item number, each step followed by a
// space. The kind is its place in the enum, so pressing OK begins with "3:"; for steps other than
// Menu the item number is just the default.
std::string describe(const std::vector<Step> &path)
{
    std::string s;
    for (const Step &step : path)
        s += std::to_string(step.kind) + ":" + std::string(designName(step.window)) + ":" +
             std::to_string(int(step.item)) + " ";
    return s;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the one it is named after.
class TestNavigationModel : public QObject {
    Q_OBJECT

private slots:
    void startShowsOnlyTheBandWindow();
    void exploreEveryReachableState();
    void artistsMatrix_data();
    void artistsMatrix();
    void quitWithHelpOpen();
    void closeRequestActsAsOk_data();
    void closeRequestActsAsOk();
    void quitUnloadsTheEditionsWindowsInOrder();
    void helpFromEachCatalogueWindow_data();
    void helpFromEachCatalogueWindow();
    void menuCommands_data();
    void menuCommands();
};

// The state is compared for all windows, those outside the edition included, so anything loaded
// early shows up here.
void TestNavigationModel::startShowsOnlyTheBandWindow()
{
    World w;
    for (WindowId f : allWindows)
        QCOMPARE(w.program.windows().state(f), f == WindowId::Band ? WindowState::Shown : WindowState::NotLoaded);
}

// A breadth-first search over paths of steps. A World cannot be copied, so a state is kept as the
// path that leads to it and rebuilt by replaying that path from start-up. The rules are checked
// after each transition, also when it ends in a state already seen.
void TestNavigationModel::exploreEveryReachableState()
{
    // Paths of this length are not extended; states reached in exactly ten steps are still checked
    // and counted.
    constexpr int maxDepth = 10;
    std::set<std::string> seen;
    // The inner braces put one empty path in the queue, standing for the state just after
    // start-up. An empty queue would end the loop at once.
    std::deque<std::vector<Step>> queue{{}};
    seen.insert(World().key());
    int transitions = 0;
    while (!queue.empty()) {
        const std::vector<Step> path = queue.front();
        queue.pop_front();
        // Replayed only to learn which steps are open here; it is not stepped further.
        World base;
        for (const Step &s : path)
            base.apply(s);
        if (int(path.size()) == maxDepth)
            continue;
        for (const Step &step : base.available()) {
            // Each step gets its own world, as the one before it has already moved on from the
            // state under study.
            World w;
            for (const Step &s : path)
                w.apply(s);
            // A copy taken before the step, compared below with the texts of windows that are
            // hidden afterwards.
            const auto before = w.codeText;
            WindowArray<WindowState> statesBefore;
            for (WindowId f : allWindows)
                statesBefore[f] = w.program.windows().state(f);
            const bool quits = w.apply(step);
            ++transitions;
            std::vector<Step> next = path;
            next.push_back(step);
            const std::string where = describe(next);
            const WindowSet &ws = w.program.windows();

            if (!w.host.faults.empty())
                QFAIL((where + w.host.faults.front()).c_str());
            int shownCatalogues = 0;
            bool anyLoaded = false;
            bool anyShown = false;
            for (WindowId f : allWindows) {
                if (ws.loaded(f) && !inEdition(f))
                    QFAIL((where + std::string(designName(f)) + " is no window of this edition").c_str());
                anyLoaded = anyLoaded || ws.loaded(f);
                anyShown = anyShown || ws.state(f) == WindowState::Shown;
                // The model and the host must agree on each window: an instance exists just when
                // the model calls it loaded, and it is visible just when the model calls it shown.
                QCOMPARE(w.host.instance[f] != 0, ws.loaded(f));
                QCOMPARE(w.host.visible[f], ws.state(f) == WindowState::Shown);
                if (isCatalogueWindow(f) && ws.state(f) == WindowState::Shown)
                    ++shownCatalogues;
                // A catalogue window that stays loaded keeps its texts
                // (unless the step typed into it or emptied it by a guard code).
                if (isCatalogueWindow(f) && ws.state(f) == WindowState::Hidden &&
                    statesBefore[f] != WindowState::NotLoaded)
                    QVERIFY2(w.codeText[f] == before[f], where.c_str());
            }
            // Before a quit exactly one catalogue window is shown: two would overlap, and none
            // would leave no menu bar to go on from.
            if (!w.quitRan)
                QVERIFY2(shownCatalogues == 1, where.c_str());
            // Only the step that quits is held to this. Help alone may stay loaded, and the
            // program then runs on until it is closed.
            for (WindowId f : allWindows) {
                if (quits && f != WindowId::Help)
                    QVERIFY2(!ws.loaded(f), (where + "outlived the quit sequence").c_str());
            }
            // A running program always shows a window the user can close.
            QVERIFY2(anyShown == anyLoaded, (where + "runs with nothing shown").c_str());
            // The program has ended exactly when no window is loaded, and the host has then been
            // told so once, neither earlier nor twice.
            QCOMPARE(ws.ended(), !anyLoaded);
            QCOMPARE(w.host.ends, anyLoaded ? 0 : 1);

            // Only a state not met before is queued. As shorter paths are taken first, the path
            // kept for a state is one of the shortest, which also keeps failure messages brief.
            if (seen.insert(w.key()).second)
                queue.push_back(next);
        }
    }
    qInfo("explored %zu distinct states through %d transitions, up to %d steps deep", seen.size(), transitions,
          maxDepth);
    // Guards against a search that passes by hardly looking, for instance if available() offered
    // too few steps.
    QVERIFY(seen.size() > 100);
}

// The Artists matrix written out: for each catalogue window, the window
// current after each item of the menu. The 2002 edition has no collaborations
// window, and its Collaborations item cannot be chosen.
void TestNavigationModel::artistsMatrix_data()
{
    QTest::addColumn<WindowId>("from");
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<WindowId>("current");
    using M = MenuItem;
    // clang-format off
    const std::pair<M, const char *> items[] = {
        {M::Tavro, "Tavro"}, {M::Kesto, "Kesto"}, {M::TheDolvane, "The Dolvane"}, {M::Solo, "Solo"},
        {M::Collaborations, "Collaborations"},
    };
    // clang-format on
    const WindowId collaborationsOr = edition2002 ? WindowId::Band : WindowId::Collaborations;
    // The order of the five windows in a row must match that of the items above, since both are
    // read by the same index. A Collaborations item that cannot be chosen leaves the starting
    // window current, so in the 2002 edition the last entry repeats the row's own window.
    const struct {
        WindowId from;
        std::array<WindowId, 5> after; // in the order of the items above
        // clang-format off
    } matrix[] = {
        {WindowId::Band, {WindowId::Band, WindowId::Precursor, WindowId::LaterGroup, WindowId::Solo, collaborationsOr}},
        {WindowId::Solo, {WindowId::Band, WindowId::Precursor, WindowId::LaterGroup, WindowId::Solo, edition2002 ? WindowId::Solo : WindowId::Collaborations}},
        {WindowId::Precursor, {WindowId::Band, WindowId::Precursor, WindowId::LaterGroup, WindowId::Solo, edition2002 ? WindowId::Precursor : WindowId::Collaborations}},
        {WindowId::Collaborations, {WindowId::Band, WindowId::Precursor, WindowId::LaterGroup, WindowId::Solo, WindowId::Band}},
        {WindowId::LaterGroup, {WindowId::Band, WindowId::Precursor, WindowId::LaterGroup, WindowId::Solo, edition2002 ? WindowId::LaterGroup : WindowId::Collaborations}},
    };
    // clang-format on
    for (const auto &row : matrix) {
        // A starting window that is no catalogue window of this edition is left out, as
        // artistsMatrix could not reach it.
        if (!isCatalogueWindow(row.from))
            continue;
        for (std::size_t i = 0; i < std::size(items); ++i) {
            const std::string name = std::string(designName(row.from)) + ": " + items[i].second;
            QTest::newRow(name.c_str()) << row.from << items[i].first << row.after[i];
        }
    }
}

void TestNavigationModel::artistsMatrix()
{
    QFETCH(WindowId, from);
    QFETCH(MenuItem, item);
    QFETCH(WindowId, current);
    World w;
    // Gets to the starting window through the band window's own menu. The last branch takes
    // whatever is not named before it for the later group, so a further catalogue window would
    // need its own case here.
    if (from != WindowId::Band)
        w.program.choose(WindowId::Band, from == WindowId::Solo             ? MenuItem::Solo
                                         : from == WindowId::Precursor      ? MenuItem::Kesto
                                         : from == WindowId::Collaborations ? MenuItem::Collaborations
                                                                            : MenuItem::TheDolvane);
    // Checks the starting point first, so that a failed switch on the way is not mistaken for a
    // wrong matrix entry.
    QCOMPARE(w.program.windows().currentCatalogue(), std::optional(from));
    w.program.choose(from, item);
    QCOMPARE(w.program.windows().currentCatalogue(), std::optional(current));
    // Asks the host as well as the model: the window left behind must be off the screen, not
    // merely no longer current.
    for (WindowId f : catalogueWindows)
        QCOMPARE(w.host.visible[f], f == current);
    QVERIFY(w.host.faults.empty());
}

// Quits with Help and About both open: About goes with the rest, Help stays, and the program ends
// only when Help is dismissed.
void TestNavigationModel::quitWithHelpOpen()
{
    World w;
    w.program.choose(WindowId::Band, MenuItem::HelpMe);
    w.program.choose(WindowId::Band, MenuItem::About);
    // Both marks are taken after the windows are opened, so that what follows counts the quit
    // alone. The log's size is also the index of the first entry the quit will write.
    const int fronts = w.host.broughtToFront;
    const std::size_t before = w.host.log.size();
    w.program.quitSequence();
    QVERIFY(!w.program.windows().ended());
    QCOMPARE(w.program.windows().state(WindowId::Help), WindowState::Shown);
    QCOMPARE(w.program.windows().state(WindowId::About), WindowState::NotLoaded);
    // The one window left is brought into view, so that the user sees it, and
    // first, while the window that quit still has the focus to hand on.
    QCOMPARE(w.host.broughtToFront, fronts + 1);
    QCOMPARE(w.host.log.at(before), "front Form12");
    // About is unloaded after the band window, so its entry closes the log; with the first entry
    // checked above, this shows the raising of Help comes before the unloading.
    QCOMPARE(w.host.log.back(), "unload Form2");
    w.program.okButton(WindowId::Help);
    QVERIFY(w.program.windows().ended());
    QCOMPARE(w.host.ends, 1);
}

// A secondary window closed by the desktop, close box or not, goes as its OK
// button makes it go; the picture window thus brings back the About window it hid.
void TestNavigationModel::closeRequestActsAsOk_data()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId f : editionWindows) {
        if (!isCatalogueWindow(f))
            QTest::newRow(designName(f).data()) << f;
    }
}

// Two worlds are brought to the same state, then one gets the OK button and the other the close
// box. Comparing the outcomes means the test needs no list of what each window's OK does.
void TestNavigationModel::closeRequestActsAsOk()
{
    QFETCH(WindowId, form);
    World byOk, byClose;
    for (World *w : {&byOk, &byClose}) {
        openEveryWindow(*w);
        // About shown, or in the first edition hidden behind the picture window.
        w->program.choose(*w->program.windows().currentCatalogue(), MenuItem::About);
        // Opening About again has put it in front, so the picture window must be called up from it
        // once more to be the one shown.
        if (form == WindowId::Picture)
            w->program.aboutPictureClicked();
        QCOMPARE(w->program.windows().state(form), WindowState::Shown);
    }
    byOk.program.okButton(form);
    byClose.program.closeBox(form);
    for (WindowId f : allWindows)
        QCOMPARE(byClose.program.windows().state(f), byOk.program.windows().state(f));
    // The list of unloads must match too, since equal final states could hide a different order or
    // an extra unloading.
    QCOMPARE(byClose.host.unloads, byOk.host.unloads);
    QCOMPARE(byClose.program.windows().state(form), WindowState::NotLoaded);
    QVERIFY(!byClose.quitRan && !byClose.program.windows().ended());
    if (form == WindowId::Picture)
        QCOMPARE(byClose.program.windows().state(WindowId::About), WindowState::Shown);
}

// Every window open that the edition's commands can open, then Quit: the
// edition's windows are unloaded in identifier order, the Help window stays
// until it is closed.
void TestNavigationModel::quitUnloadsTheEditionsWindowsInOrder()
{
    // Help is missing from both lists because the quit leaves it loaded. The lists are written
    // out, not derived from the tables, so that a change in the tables' order is noticed.
    const std::vector<WindowId> order =
        edition2002 ? std::vector<WindowId>{WindowId::Band, WindowId::About,     WindowId::Statistics,
                                            WindowId::Solo, WindowId::Precursor, WindowId::LaterGroup}
                    : std::vector<WindowId>{WindowId::Band,           WindowId::About,  WindowId::Statistics,
                                            WindowId::Info,           WindowId::Solo,   WindowId::Precursor,
                                            WindowId::Collaborations, WindowId::Lyrics, WindowId::LaterGroup,
                                            WindowId::Picture,        WindowId::Notice};
    World w;
    openEveryWindow(w);
    // Checked in both directions: a window of the edition that was not opened would be missing
    // from the unloads, and one from outside the edition must not be there at all.
    for (WindowId f : allWindows)
        QVERIFY2(w.program.windows().loaded(f) == inEdition(f), designName(f).data());
    const auto current = w.program.windows().currentCatalogue();
    QVERIFY(current);
    // After openEveryWindow the current window need not be the band window, so Quit is chosen from
    // whichever one is shown.
    w.program.choose(*current, MenuItem::Quit);
    // The whole record since start-up is compared, so this also fails if opening the windows had
    // unloaded one.
    QCOMPARE(w.host.unloads, order);
    QVERIFY(!w.program.windows().ended());
    QCOMPARE(w.program.windows().state(WindowId::Help), WindowState::Shown);
    w.program.closeBox(WindowId::Help);
    QVERIFY(w.program.windows().ended());
    QVERIFY(w.host.faults.empty());
}

void TestNavigationModel::helpFromEachCatalogueWindow_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<bool>("opensHelp");
    // The first edition's Help item works in the band window alone.
    for (WindowId f : catalogueWindows)
        QTest::newRow(designName(f).data()) << f << (edition2002 || f == WindowId::Band);
}

void TestNavigationModel::helpFromEachCatalogueWindow()
{
    QFETCH(WindowId, window);
    QFETCH(bool, opensHelp);
    World w;
    // Finds the band window's item that leads to the wanted window by its command. For Solo the
    // first item matches, the current window becomes Solo, and the rest are passed over; for the
    // band window nothing is chosen. The check for enabled keeps a greyed Collaborations item out.
    for (MenuItem item : {MenuItem::Solo, MenuItem::Kesto, MenuItem::TheDolvane, MenuItem::Collaborations})
        if (w.program.windows().currentCatalogue() != window && menuCell(WindowId::Band, item).enabled &&
            menuCell(WindowId::Band, item).command.show == window)
            w.program.choose(WindowId::Band, item);
    QCOMPARE(w.program.windows().currentCatalogue(), std::optional(window));

    w.program.choose(window, MenuItem::HelpMe);
    QCOMPARE(w.program.windows().state(WindowId::Help), opensHelp ? WindowState::Shown : WindowState::NotLoaded);
    // A second choice brings the one Help window to the front.
    const int created = w.host.created;
    w.program.choose(window, MenuItem::HelpMe);
    QCOMPARE(w.host.created, created);
    // Counts from start-up, so one means that only the second choice raised the window and the
    // first merely opened it. Where the item does nothing, neither choice may raise anything.
    QCOMPARE(w.host.broughtToFront, opensHelp ? 1 : 0);
    QVERIFY(w.host.faults.empty());
}

// What each item of the catalogue windows does, but those of the Artists menu,
// which the matrix above covers (in the 2002 edition but Collaborations).
void TestNavigationModel::menuCommands_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<MenuItem>("item");
    QTest::addColumn<QString>("does");
    using M = MenuItem;
    // One item with the expected result in the band window, in the solo, precursor and later group
    // windows, which share a column, and in the collaborations window. The 2002 rows have null in
    // the last column, which is not read as long as that window is not among the catalogue
    // windows.
    struct Row {
        M item;
        const char *band, *others, *collaborations;
    };
    const Row firstEdition[] = {
        {M::Print, "show Form11", "nothing", "nothing"},
        {M::Quit, "quit sequence", "quit sequence", "quit sequence"},
        {M::Statistics, "show Form3", "nothing", "disabled"},
        {M::Lyrics, "show Form8", "show Form8", "disabled"},
        {M::TourDates, "show Form11", "nothing", "disabled"},
        {M::Bootlegs, "show Form11", "no such item", "no such item"},
        {M::HelpMe, "show Form12", "nothing", "nothing"},
        {M::About, "show Form2", "show Form2", "show Form2"},
    };
    // clang-format off
    const Row edition2002Rows[] = {
        {M::Print, "disabled", "disabled", nullptr},
        {M::Quit, "quit sequence", "quit sequence", nullptr},
        {M::Statistics, "show Form3", "nothing", nullptr},
        {M::Lyrics, "disabled", "disabled", nullptr},
        {M::TourDates, "disabled", "disabled", nullptr},
        {M::Bootlegs, "disabled", "no such item", nullptr},
        {M::Collaborations, "disabled", "disabled", nullptr},
        {M::HelpMe, "show Form12", "show Form12", nullptr},
        {M::About, "show Form2", "show Form2", nullptr},
    };
    // clang-format on
    for (WindowId window : catalogueWindows) {
        // The two tables differ in length, eight rows against nine, so they are wrapped in spans
        // to give both branches of the conditional the same type.
        for (const Row &row :
             edition2002 ? std::span<const Row>(edition2002Rows) : std::span<const Row>(firstEdition)) {
            const std::string name = std::string(designName(window)) + " item " + std::to_string(int(row.item));
            const char *does = window == WindowId::Band             ? row.band
                               : window == WindowId::Collaborations ? row.collaborations
                                                                    : row.others;
            QTest::newRow(name.c_str()) << window << row.item << QString(does);
        }
    }
}

// Puts the table's cell into the words used by the rows above and compares them; no program is
// run. The order of the tests matters: an absent item is reported as such before its other fields
// are read, and a greyed one counts as disabled whatever command it carries.
void TestNavigationModel::menuCommands()
{
    QFETCH(WindowId, window);
    QFETCH(MenuItem, item);
    QFETCH(QString, does);
    const MenuCell cell = menuCell(window, item);
    QString found;
    if (!cell.present)
        found = "no such item";
    else if (!cell.enabled)
        found = "disabled";
    else if (cell.command.kind == Command::Kind::Nothing)
        found = "nothing";
    else if (cell.command.kind == Command::Kind::QuitSequence)
        found = "quit sequence";
    else if (cell.command.kind == Command::Kind::Show)
        found = QString("show ") + designName(cell.command.show).data();
    else
        found = "switch";
    QCOMPARE(found, does);
}

// Runs without an application object, which suffices because the host only records and no real
// window is opened.
QTEST_APPLESS_MAIN(TestNavigationModel)
#include "tst_navigation_model.moc"

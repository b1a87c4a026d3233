// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk's shrinker on failures made up for the purpose, where the
// shortest failing list is known.

#include "shrink.h"

#include <QTest>

#include <functional>
#include <numeric>
#include <vector>

using namespace vornix;

namespace {

using Steps = std::vector<int>;
using Fails = std::function<bool(const Steps &)>;

// Walks the steps once and moves on in wanted at each match, so other steps may lie between. For 7
// 1 2 3 4 5 7 8 and wanted 3 7 the first 7 is passed over, then 3 and the second 7 match. An empty
// wanted always holds.
bool holdsInOrder(const Steps &steps, const Steps &wanted)
{
    auto next = wanted.begin();
    for (int s : steps) {
        // The end is tested first, because steps may go on after the last wanted one was found.
        if (next != wanted.end() && s == *next)
            ++next;
    }
    return next == wanted.end();
}

// Counts from 0 to n - 1, so each value is also its position and upTo(43) ends in 42.
Steps upTo(int n)
{
    Steps steps(n);
    std::iota(steps.begin(), steps.end(), 0);
    return steps;
}

// clang-format off
const Fails failures[] = {
    [](const Steps &s) { return holdsInOrder(s, {42}); },
    [](const Steps &s) { return holdsInOrder(s, {3, 7}); },
    [](const Steps &s) { return holdsInOrder(s, {0, 50, 99}); },
    [](const Steps &s) { return std::ranges::count_if(s, [](int x) { return x % 10 == 0; }) >= 5; },
    [](const Steps &s) { return s.size() >= 8; },
};
// clang-format on

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestShrink : public QObject {
    Q_OBJECT

private slots:
    void shortestFailingList_data();
    void shortestFailingList();
};

void TestShrink::shortestFailingList_data()
{
    QTest::addColumn<Steps>("input");
    // An index into failures, so the order of that array and the numbers in the rows must change
    // together.
    QTest::addColumn<int>("failure");
    QTest::addColumn<Steps>("expected"); // empty: any list of the expected size
    QTest::addColumn<int>("expectedSize");
    QTest::newRow("one step") << upTo(100) << 0 << Steps{42} << 1;
    // The culprit stands at the very end, so a part that stopped one step short would lose it.
    QTest::newRow("last step") << upTo(43) << 0 << Steps{42} << 1;
    QTest::newRow("two steps in order") << upTo(100) << 1 << Steps{3, 7} << 2;
    // The 7 before the 3 cannot take part.
    QTest::newRow("order kept") << Steps{7, 1, 2, 3, 4, 5, 7, 8} << 1 << Steps{3, 7} << 2;
    // Neither half holds all three steps, so the list is cut into quarters, and leaving out 25 to
    // 49 is the first cut that still fails.
    QTest::newRow("first, middle and last") << upTo(100) << 2 << Steps{0, 50, 99} << 3;
    // Any five of the hundred multiples of ten will do, so only the size can be foretold.
    QTest::newRow("any five of many") << upTo(1000) << 3 << Steps{} << 5;
    // No shorter list fails, so the parts go from 2 to 4 to 8, one step each, and the input comes
    // back whole.
    QTest::newRow("every step needed") << upTo(8) << 4 << upTo(8) << 8;
    // Below two steps the shrinker's loop does not run, and the list is returned as given.
    QTest::newRow("one step given") << Steps{42} << 0 << Steps{42} << 1;
}

void TestShrink::shortestFailingList()
{
    QFETCH(Steps, input);
    QFETCH(int, failure);
    QFETCH(Steps, expected);
    QFETCH(int, expectedSize);
    const Fails &fails = failures[failure];
    // The shrinker requires a list that fails, so a badly made row is caught here before it is
    // used.
    QVERIFY(fails(input));

    const Steps shrunk = shrinkFailure(input, fails);
    QVERIFY(fails(shrunk));
    QVERIFY(holdsInOrder(input, shrunk)); // a subsequence of the input
    QCOMPARE(int(shrunk.size()), expectedSize);
    if (!expected.empty())
        QCOMPARE(shrunk, expected);
    // Checks the promise that no single step can be spared. For a result of one step this tries
    // the empty list, which must pass.
    for (std::size_t i = 0; i < shrunk.size(); ++i) {
        Steps without = shrunk;
        without.erase(without.begin() + i);
        QVERIFY2(!fails(without), qPrintable(QString("step %1 is not needed").arg(shrunk[i])));
    }
}

QTEST_APPLESS_MAIN(TestShrink)
#include "tst_shrink.moc"

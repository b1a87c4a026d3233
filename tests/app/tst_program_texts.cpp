// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each program holds only its own edition's texts: the bytes of the 2002
// program hold none of the texts it dropped, those of the first edition none
// of the 2002 edition's own.

#include <QFile>
#include <QTest>

#include <map>

namespace {

const QByteArray &bytesOf(const QString &program)
{
    static std::map<QString, QByteArray> read;
    auto [at, fresh] = read.try_emplace(program);
    if (fresh) {
        QFile file(program);
        if (file.open(QIODevice::ReadOnly))
            at->second = file.readAll();
    }
    return at->second;
}

const QString first = QStringLiteral(FIRST_PROGRAM);
const QString of2002 = QStringLiteral(PROGRAM_2002);

} // namespace

class TestProgramTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void TestProgramTexts::texts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("held");

    for (const char *dropped :
         {"No Chance cock!", "Do you mean Dormel Wank Stain?", "Compilations and Live albums not included.",
          "(See the Help file.)", "Not implemented yet", "Big Hobsnell", "That option has not yet been implemented."})
        QTest::addRow("2002 lacks \"%s\"", dropped) << of2002 << QByteArray(dropped) << false;
    for (const char *own2002 : {"Tiverk", "v1.17  (20/09/2002)", "Download the help file from:", "( click the link )"})
        QTest::addRow("first lacks \"%s\"", own2002) << first << QByteArray(own2002) << false;

    // The search finds texts that constant data holds.
    QTest::newRow("first holds its band filter word") << first << QByteArray("No Chance cock!") << true;
    QTest::newRow("first holds the author credit") << first << QByteArray("Pelvard :-)") << true;
    QTest::newRow("2002 holds the author credit") << of2002 << QByteArray("Pelvard :-)") << true;
}

void TestProgramTexts::texts()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, text);
    QFETCH(bool, held);
    const QByteArray &bytes = bytesOf(program);
    QVERIFY2(!bytes.isEmpty(), qPrintable(program));
    QCOMPARE(bytes.contains(text), held);
}

QTEST_APPLESS_MAIN(TestProgramTexts)
#include "tst_program_texts.moc"

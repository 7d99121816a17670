// The unit conversions: each row converts on Enter only, into its own labels.
#include "TestMain.h"
#include "calc/Conversions.h"
#include "test_calc_kit.h"

using namespace testsupport;
using namespace calckit;

namespace {
QStringList resultNames(const calc::ConversionRow &row)
{
    const QString in = QLatin1String(row.input);
    return row.hasSecond() ? QStringList{in + "Result1", in + "Result2"} : QStringList{in + "Result"};
}
const QString kInitial = QString::fromUtf8("\u2013");
}

class TestCalcConversions : public QObject
{
    Q_OBJECT
private slots:
    void init() { setStoredFlag(1); }
    void cleanup() { VERIFY_NO_WARNINGS(); }

    // Every row of the table has its input and result labels on the screen, and
    // Enter in it converts into exactly its own labels.
    void everyRowConvertsOnEnter()
    {
        AppRun run;
        QVERIFY(run.open("utilConversions"));
        const auto rows = calc::conversionRows();
        for (const calc::ConversionRow &row : rows) {
            const QString in = QLatin1String(row.input);
            QVERIFY2(run.find(in), qPrintable(in));
            enter(run, in, "1");
            QVERIFY(!textInputHasFocus(run));
            QStringList shown;
            for (const QString &name : resultNames(row))
                shown << text(run, name);
            QCOMPARE(shown, calc::convertRow(in, u"1"));
            // The rows below have not converted yet.
            const qsizetype i = &row - rows.data();
            if (i + 1 < qsizetype(rows.size()))
                for (const QString &name : resultNames(rows[i + 1]))
                    QCOMPARE(text(run, name), kInitial);
        }
        reveal(run, run.find("fromPoundsResult"));
        run.screenshot("utilConversions_result");
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("1 lb") << "fromPounds" << "1" << QStringList{"0.4535"};
        QTest::newRow("2.5 metric tons") << "fromMetricTons" << "2.5" << QStringList{"5511.54", "2500"};
        QTest::newRow("10 square inches") << "fromSqIn" << "10" << QStringList{"6451.5999"};
        QTest::newRow("500 acres") << "fromAcres" << "500" << QStringList{"21780000", "2023430"};
        QTest::newRow("2.5 hectares") << "fromHectares" << "2.5" << QStringList{"25000", "6.17"};
        QTest::newRow("0.00004 g/m2") << "fromGramSqM" << "0.00004" << QStringList{"1e-7"};
        QTest::newRow("-2 lb") << "fromPounds" << "-2" << QStringList{"-0.9071"};
        QTest::newRow("empty") << "fromShortTons" << "" << QStringList{"0", "0"};
    }
    void workedExamples()
    {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QStringList, results);
        AppRun run;
        QVERIFY(run.open("utilConversions"));
        enter(run, input, typed);
        const calc::ConversionRow *row = calc::conversionRow(input);
        QVERIFY(row);
        QStringList shown;
        for (const QString &name : resultNames(*row))
            shown << text(run, name);
        QCOMPARE(shown, results);
    }

    void focusOutConvertsNothing()
    {
        AppRun run;
        QVERIFY(run.open("utilConversions"));
        enter(run, "fromKilos", "1");
        QCOMPARE(text(run, "fromKilosResult"), QString("2.2046"));
        ComputationCounter computations(run);
        // Type into the row, then tap another row's input: no conversion.
        tapOn(run, "fromKilos");
        run.type("5");
        tapOn(run, "fromPounds");
        QVERIFY(run.find("fromPounds")->hasActiveFocus());
        QCOMPARE(computations.count(), 0);
        QCOMPARE(text(run, "fromKilosResult"), QString("2.2046"));
        QCOMPARE(text(run, "fromPoundsResult"), kInitial);
        // Enter in the first row converts that row only; the second keeps its result.
        run.type("1");
        run.key(Qt::Key_Return);
        QCOMPARE(computations.count(), 1);
        QCOMPARE(text(run, "fromPoundsResult"), QString("0.4535"));
        QCOMPARE(text(run, "fromKilosResult"), QString("2.2046"));
    }
};

RIGGING_TEST_MAIN(TestCalcConversions)
#include "test_calc_conversions.moc"

// The resultant-force, fleet-angle, D/d-ratio and centre-of-gravity
// calculators and the utilities menu, driven through the real screens.
#include "TestMain.h"
#include "test_calc_kit.h"

#include <QStyleHints>

using namespace testsupport;
using namespace calckit;

// The calculators share the number format of cutting to one decimal, but differ when input is
// missing. Resultant force and fleet angle take an empty field as 0 and write a result, while D/d
// ratio and centre of gravity leave the label as it was, a dash if nothing has been computed yet.
// A change to shared parsing or formatting code therefore has to be checked against both habits.
class TestCalcUtilities : public QObject
{
    Q_OBJECT
private slots:
    void init() { setStoredFlag(1); }
    void cleanup() { VERIFY_NO_WARNINGS(); }

    // --- utilities menu ---------------------------------------------------

    void menuEntriesOpenTheirCalculators_data()
    {
        // The skin name plus "Entry" finds the menu item; target is the name of the screen
        // expected on top of the stack afterwards.
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("glyphVariant");
        QTest::addColumn<int>("shapes");
        QTest::newRow("1") << "btnUtilConversions" << "utilConversions" << "twoPathGlyph" << 2;
        QTest::newRow("2") << "btnUtilDdRatio" << "utilDdRatio" << "glyphOverCaption" << 1;
        QTest::newRow("3") << "btnUtilFleetAngle" << "utilFleetAngle" << "multiShapeGlyph" << 3;
        QTest::newRow("4") << "btnUtilResultantForce" << "utilResultantForce" << "glyphOverCaption" << 1;
    }
    void menuEntriesOpenTheirCalculators()
    {
        QFETCH(QString, skin);
        QFETCH(QString, target);
        QFETCH(QString, glyphVariant);
        QFETCH(int, shapes);
        AppRun run;
        QVERIFY(run.open("menuCalculators"));
        QQuickItem *entry = run.find(skin + "Entry");
        QVERIFY(entry);
        // The entries stand in the order of the table.
        const QStringList order{"btnUtilConversionsEntry", "btnUtilDdRatioEntry", "btnUtilFleetAngleEntry",
                                "btnUtilResultantForceEntry"};
        // childItems follows the order of the children in the parent, so another item placed ahead
        // of the entries in contentBox would shift the index and fail here. An entry outside
        // contentBox gives -1, which matches no row.
        QCOMPARE(run.find("contentBox")->childItems().indexOf(entry), order.indexOf(skin + "Entry"));
        auto *s = qvariant_cast<QQuickItem *>(entry->property("skinItem"));
        QVERIFY(s);
        QCOMPARE(s->property("captionVariant").toString(), QString("fourStopCaption"));
        QCOMPARE(s->property("glyphVariant").toString(), glyphVariant);
        QCOMPARE(s->width(), 300.0);
        QCOMPARE(s->height(), 45.0);
        QList<QQuickItem *> glyphShapes;
        // The skin is probed for glyph0 to glyph8, and only shapes marked used are counted. A
        // glyph with more than nine shapes needs a higher limit. The search is confined to this
        // skin, as the other entries may hold shapes of the same names.
        for (int i = 0; i < 9; ++i)
            if (QQuickItem *g = run.find(QStringLiteral("glyph%1").arg(i), s); g && g->property("used").toBool())
                glyphShapes << g;
        QCOMPARE(glyphShapes.size(), shapes);
        // Pressed, every shape of the glyph turns the highlight colour; released, its own again.
        run.press(entry);
        for (QQuickItem *g : glyphShapes)
            QCOMPARE(g->property("fillColor").value<QColor>(), QColor("#FFFF66"));
        run.release(entry);
        // The release opens the calculator, so wait for the target screen before looking at the
        // stack.
        QVERIFY(run.waitIdle(target));
        QCOMPARE(run.stack().last(), target);
    }

    // --- resultant force --------------------------------------------------

    void resultantForce_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("result");
        // The result is 2 x load x cos(angle / 2): 2000 x cos 30 = 1732.05, shown as 1732.
        QTest::newRow("60") << "60" << "1000" << "1732";
        // 2000 x cos 120 is -1000 on paper, but the floating-point value is slightly nearer to 0,
        // and cutting towards zero leaves -999.9.
        QTest::newRow("240 negative") << "240" << "1000" << "-999.9";
        QTest::newRow("0 is twice the load") << "0" << "1000" << "2000";
        QTest::newRow("empty angle is twice the load") << "" << "1000" << "2000";
        QTest::newRow("empty load") << "90" << "" << "0";
    }
    void resultantForce()
    {
        QFETCH(QString, angle);
        QFETCH(QString, load);
        QFETCH(QString, result);
        AppRun run;
        QVERIFY(run.open("utilResultantForce"));
        // The angle is entered first, so a computation already runs with an empty load; the label
        // is checked only after both fields are in.
        enter(run, "angle", angle);
        enter(run, "load", load);
        QCOMPARE(text(run, "resultLabel"), result);
        QVERIFY(!textInputHasFocus(run));
        if (QByteArray(QTest::currentDataTag()) == "60")
        {
            reveal(run, run.find("resultLabel"));
            run.screenshot("utilResultantForce_result");
        }
    }

    void focusOutComputesOnce()
    {
        AppRun run;
        QVERIFY(run.open("utilResultantForce"));
        enter(run, "load", "1000");
        // The angle is still empty and counts as 0, so the result is twice the load.
        QCOMPARE(text(run, "resultLabel"), QString("2000"));
        ComputationCounter computations(run);
        tapOn(run, "angle");
        run.type("90");
        tapOn(run, "load"); // leaving the angle field computes
        QCOMPARE(computations.count(), 1);
        // The tapped field still takes the focus, its text selected for typing.
        QVERIFY(run.find("load")->hasActiveFocus());
        QTRY_COMPARE(run.find("load")->property("selectedText").toString(), QString("1000"));
        // 2000 x cos 45 = 1414.21, cut to one decimal. The former 2000 would mean that leaving the
        // field did not read the 90.
        QCOMPARE(text(run, "resultLabel"), QString("1414.2"));
    }

    // --- fleet angle ------------------------------------------------------

    void fleetAngleChoices()
    {
        AppRun run;
        QVERIFY(run.open("utilFleetAngle"));
        // The label holds an en dash until the first computation.
        QCOMPARE(text(run, "resultLabel"), QString::fromUtf8("\u2013"));
        enter(run, "drumLength", "24");
        QCOMPARE(text(run, "resultLabel"), QString("38.1")); // smooth drum selected at start
        ComputationCounter computations(run);
        tapOn(run, "groovedDrum");
        // Changing the choice computes at once from the length already entered; no further Enter
        // is needed.
        QCOMPARE(text(run, "resultLabel"), QString("28.6"));
        QCOMPARE(computations.count(), 1);
        computations.clear();
        tapOn(run, "groovedDrum"); // already selected: no change, nothing computed
        QCOMPARE(computations.count(), 0);
        tapOn(run, "minimumAngle");
        QCOMPARE(text(run, "resultLabel"), QString("114.5"));
        computations.clear();
        tapOn(run, "smoothDrum");
        QCOMPARE(text(run, "resultLabel"), QString("38.1"));
        QCOMPARE(computations.count(), 1);
        reveal(run, run.find("resultLabel"));
        run.screenshot("utilFleetAngle_result");
    }

    // Unlike the second tap on the grooved drum in fleetAngleChoices, this tap on a selected
    // choice finds a length that was typed but not entered. It must compute exactly once, even
    // though the field loses its focus in the same action.
    void tapOnSelectedFirstChoiceComputes()
    {
        AppRun run;
        QVERIFY(run.open("utilFleetAngle"));
        enter(run, "drumLength", "24");
        QCOMPARE(text(run, "resultLabel"), QString("38.1"));
        // Typed but not entered; the tap on the selected first choice reads it.
        tapOn(run, "drumLength");
        run.type("36");
        ComputationCounter computations(run);
        tapOn(run, "smoothDrum");
        QCOMPARE(computations.count(), 1);
        // The result grows in step with the length: 36 is one and a half times 24, and 38.1
        // becomes 57.2. It is slightly more than 1.5 x 38.1 = 57.15 because the 38.1 was itself
        // cut.
        QCOMPARE(text(run, "resultLabel"), QString("57.2"));
        QVERIFY(!textInputHasFocus(run));
    }

    void fleetAngleEmptyLength()
    {
        AppRun run;
        QVERIFY(run.open("utilFleetAngle"));
        enter(run, "drumLength", "48");
        tapOn(run, "groovedDrum");
        QCOMPARE(text(run, "resultLabel"), QString("57.2"));
        enter(run, "drumLength", "");
        // An empty length is computed as 0 and overwrites the old 57.2; it does not keep it.
        QCOMPARE(text(run, "resultLabel"), QString("0"));
    }

    // --- D/d ratio --------------------------------------------------------

    void ddRatioFromSpinnerAndSheave()
    {
        AppRun run;
        QVERIFY(run.open("utilDdRatio"));
        QQuickItem *list = reveal(run, run.find("ropeDiameter"));
        QCOMPARE(list->property("currentIndex").toInt(), 0); // 1/4 in at start
        enter(run, "sheaveDiamater", "12");
        // 12 / 0.25 = 48, shown as a ratio to 1.
        QCOMPARE(text(run, "resultLabel"), QString("48:1"));

        // The list must be in view again before the mouse events, which go to window positions
        // worked out from where the tumbler stands now.
        reveal(run, list);
        // Turn the list: a finger drags it up by four rows to 1/2 in.
        auto *tumbler = run.find("spinnerTumbler", list);
        const double row = list->property("rowHeight").toDouble();
        const QPointF c(tumbler->width() / 2, tumbler->height() / 2);
        // The first few pixels of a drag only start it.
        const double unit = tumbler->mapToScene(QPointF(0, 1)).y() - tumbler->mapToScene(QPointF(0, 0)).y();
        // Without the added start distance the list would stop short of four full rows, as that
        // part of the movement is used up before the list follows.
        const double drag = 4 * row + QGuiApplication::styleHints()->startDragDistance() / unit;
        ComputationCounter computations(run);
        QTest::mousePress(run.window(), Qt::LeftButton, Qt::NoModifier, tumbler->mapToScene(c).toPoint());
        // Twenty small moves 16 ms apart, about a third of a second in all, act like a finger; a
        // single jump would not give the list a steady drag to follow.
        for (int i = 1; i <= 20; ++i) {
            QTest::mouseMove(run.window(), tumbler->mapToScene(c - QPointF(0, drag * i / 20)).toPoint());
            QTest::qWait(16);
        }
        QTest::qWait(150); // hold still before letting go: no fling
        QTest::mouseRelease(run.window(), Qt::LeftButton, Qt::NoModifier,
                            tumbler->mapToScene(c - QPointF(0, drag)).toPoint());
        // The list may still be settling on a row after the release, so its index and the count
        // are read only once it stands still.
        QTRY_VERIFY(!tumbler->property("moving").toBool());
        QCOMPARE(list->property("currentIndex").toInt(), 4);
        QCOMPARE(computations.count(), 1); // one turn, one computation
        // Four rows on from 1/4 in is 1/2 in, and 12 / 0.5 = 24.
        QCOMPARE(text(run, "resultLabel"), QString("24:1"));
        reveal(run, run.find("resultLabel"));
        run.screenshot("utilDdRatio_result");
        reveal(run, list);

        // A tap on the row below the band turns the list one row on.
        run.tapAt(tumbler->mapToScene(c + QPointF(0, row)).toPoint());
        QTRY_COMPARE(list->property("currentIndex").toInt(), 5);
        // The next row is 9/16 in: 12 / 0.5625 = 21.33, cut to 21.3.
        QTRY_COMPARE(text(run, "resultLabel"), QString("21.3:1"));
    }

    void ddRatioKeepsItsTextWithoutASheave_data()
    {
        QTest::addColumn<QString>("sheave");
        QTest::addColumn<QString>("result");
        QTest::newRow("cleared") << "" << "48:1";
        // A sheave of 0 is treated like an empty field and keeps the old text, whereas a negative
        // one is computed: -12 / 0.25 = -48.
        QTest::newRow("zero") << "0" << "48:1";
        QTest::newRow("negative") << "-12" << "-48:1";
        // 0.01 / 0.25 = 0.04 is cut to 0 and still written, so a ratio that displays as 0 must not
        // be mistaken for missing input.
        QTest::newRow("tiny ratio") << "0.01" << "0:1";
    }
    void ddRatioKeepsItsTextWithoutASheave()
    {
        QFETCH(QString, sheave);
        QFETCH(QString, result);
        AppRun run;
        QVERIFY(run.open("utilDdRatio"));
        enter(run, "sheaveDiamater", "");
        QCOMPARE(text(run, "resultLabel"), QString::fromUtf8("\u2013")); // nothing yet to keep
        enter(run, "sheaveDiamater", "12");
        QCOMPARE(text(run, "resultLabel"), QString("48:1"));
        // The 48:1 from the step before is what the rows without a usable sheave have to keep.
        enter(run, "sheaveDiamater", sheave);
        QCOMPARE(text(run, "resultLabel"), result);
    }

    // --- centre of gravity ------------------------------------------------

    void centerOfGravityWrites_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("loadA");
        QTest::addColumn<QString>("loadB");
        QTest::addColumn<QString>("sideA");
        QTest::addColumn<QString>("sideB");
        // Side A is span x load B / (load A + load B): 10 x 400 / 1000 = 4. Side B is the rest, 6,
        // so the centre lies nearer to the heavier load.
        QTest::newRow("10: 600, 400") << "10" << "600" << "400" << "4" << "6";
        QTest::newRow("12: 1000, 500") << "12" << "1000" << "500" << "4" << "8";
        QTest::newRow("7: 2, 3") << "7" << "2" << "3" << "4.2" << "2.8";
        // The centre right at A: both distances written, not the old ones kept.
        QTest::newRow("side A truncates to 0") << "10" << "1000" << "1" << "0" << "9.9";
    }
    void centerOfGravityWrites()
    {
        QFETCH(QString, span);
        QFETCH(QString, loadA);
        QFETCH(QString, loadB);
        QFETCH(QString, sideA);
        QFETCH(QString, sideB);
        AppRun run;
        QVERIFY(run.open("utilCenterOfGravity"));
        enter(run, "span", span);
        enter(run, "loadA", loadA);
        // Two of three values are not enough: both labels keep their dash until load B is in.
        QCOMPARE(text(run, "sideA"), QString::fromUtf8("\u2013")); // load B still missing
        QCOMPARE(text(run, "sideB"), QString::fromUtf8("\u2013"));
        enter(run, "loadB", loadB);
        QCOMPARE(text(run, "sideA"), sideA);
        QCOMPARE(text(run, "sideB"), sideB);
        if (QByteArray(QTest::currentDataTag()) == "10: 600, 400")
        {
            reveal(run, run.find("sideB"));
            run.screenshot("utilCenterOfGravity_result");
        }
    }

    void centerOfGravityKeeps_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("load B cleared") << "loadB" << "";
        QTest::newRow("load A letters") << "loadA" << "abc";
        QTest::newRow("span cleared") << "span" << "";
        // 1000 + -1000 = 0 would be the divisor, so no distance can be worked out and the old ones
        // stay.
        QTest::newRow("loads sum to 0") << "loadB" << "-1000";
    }
    void centerOfGravityKeeps()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        AppRun run;
        QVERIFY(run.open("utilCenterOfGravity"));
        enter(run, "span", "12");
        enter(run, "loadA", "1000");
        enter(run, "loadB", "500");
        QCOMPARE(text(run, "sideA"), QString("4"));
        QCOMPARE(text(run, "sideB"), QString("8"));
        ComputationCounter computations(run);
        enter(run, field, value);
        // The computation does run; it only leaves both labels alone. Without this count, the test
        // would also pass if the entry had been ignored altogether.
        QCOMPARE(computations.count(), 1);
        QCOMPARE(text(run, "sideA"), QString("4"));
        QCOMPARE(text(run, "sideB"), QString("8"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included below, after the
// definition it refers to.
RIGGING_TEST_MAIN(TestCalcUtilities)
#include "test_calc_utilities.moc"

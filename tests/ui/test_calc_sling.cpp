// The sling capacity calculator, driven as a rigger would: type the load,
// drag the sliders, read the labels.
#include "TestMain.h"
#include "test_calc_kit.h"

using namespace testsupport;
using namespace calckit;

// Each test builds its own AppRun and opens the screen afresh, so no typed load or slider position
// carries over to the next. The labels are compared as exact strings, which pins the number format
// as well: figures are cut, not rounded, to at most two decimals, and trailing zeros are dropped.
// 577 lbs. is 0.2885 tons and reads 0.28; half a ton reads 0.5.
class TestCalcSling : public QObject
{
    Q_OBJECT
    static QStringList results(AppRun &run)
    {
        // The order of the four texts matters, as the tests compare the whole list with literals
        // in this order.
        return {text(run, "minResult"), text(run, "maxResult"), text(run, "minRatedCapacity"),
                text(run, "minRatedCapacityTons")};
    }

private slots:
    // Qt Test calls init before each test function and each data row, so the flag is stored before
    // the body builds its AppRun.
    void init() { setStoredFlag(1); }
    // Runs after the body has returned, when its local AppRun is already destroyed.
    void cleanup() { VERIFY_NO_WARNINGS(); }

    void roadOfTheLoad()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        enter(run, "pounds", "1000");
        QVERIFY(!textInputHasFocus(run));
        dragSlider(run, run.find("legSlider"), 2);
        QCOMPARE(text(run, "legSliderVal"), QString("2 legs"));
        dragSlider(run, run.find("angleSlider"), 60);
        QCOMPARE(run.find("angleSlider")->property("value").toDouble(), 60.0);
        QCOMPARE(text(run, "angleSliderVal"), QString::fromUtf8("Sling Angle: 60\u00B0"));
        // Two legs share 1000 lbs., so the minimum is 500. The maximum is that share times a
        // factor of 1.154 for 60 degrees, 577, and the rated capacity is the same factor on the
        // full load, 1154. 1154 / 2000 = 0.577 tons, cut to 0.57.
        QCOMPARE(results(run), QStringList({"Minimum weight per leg: 500 lbs. (0.25 tons)",
                                            "Maximum weight per leg: 577 lbs. (0.28 tons)", "1154 lbs.",
                                            "(0.57 tons)"}));
        reveal(run, run.find("minRatedCapacityTons"));
        run.screenshot("utilCapacities_result");
    }

    // 1500 lbs. per leg times 1.154 is 1731 on paper, but the floating-point product lies a hair
    // below it and is cut to 1730.99. The full load behaves alike: 3462 becomes 3461.99. Rounding
    // the labels, or using 1 / sin 60 (which gives 1732.05), would break these texts.
    void truncationLandsBelowTheBoundary()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        dragSlider(run, run.find("legSlider"), 2);
        dragSlider(run, run.find("angleSlider"), 60);
        enter(run, "pounds", "3000");
        QCOMPARE(text(run, "maxResult"), QString("Maximum weight per leg: 1730.99 lbs. (0.86 tons)"));
        QCOMPARE(text(run, "minRatedCapacity"), QString("3461.99 lbs."));
    }

    void oneLegSetsTheAngleOnce()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        enter(run, "pounds", "1000");
        dragSlider(run, run.find("legSlider"), 2);
        dragSlider(run, run.find("angleSlider"), 45);
        QCOMPARE(text(run, "angleSliderVal"), QString::fromUtf8("Sling Angle: 45\u00B0"));

        // Created only after the set-up moves, so that their computations are not counted.
        ComputationCounter computations(run);
        dragSlider(run, run.find("legSlider"), 1); // one step: one change by the user
        QCOMPARE(computations.count(), 1); // setting the angle starts none of its own
        QCOMPARE(run.find("angleSlider")->property("value").toDouble(), 90.0);
        // The angle set by the switch to one leg is shown without the "Sling Angle:" prefix, which
        // returns as soon as the user moves the slider.
        QCOMPARE(text(run, "angleSliderVal"), QString::fromUtf8("90\u00B0"));
        QCOMPARE(text(run, "legSliderVal"), QString("1 leg"));
        QCOMPARE(results(run), QStringList({"Minimum weight per leg: 1000 lbs. (0.5 tons)",
                                            "Maximum weight per leg: 1000 lbs. (0.5 tons)", "1000 lbs.",
                                            "(0.5 tons)"}));

        // The user may move the angle again; one leg at that angle.
        dragSlider(run, run.find("angleSlider"), 85);
        // At 85 degrees the factor is 1.003, and 1000 times that falls just short of 1003, hence
        // 1002.99 below.
        QCOMPARE(text(run, "angleSliderVal"), QString::fromUtf8("Sling Angle: 85\u00B0"));
        QCOMPARE(text(run, "maxResult"), QString("Maximum weight per leg: 1002.99 lbs. (0.5 tons)"));
        // More legs later leave the angle where it is.
        dragSlider(run, run.find("legSlider"), 2);
        QCOMPARE(run.find("angleSlider")->property("value").toDouble(), 85.0);
        QCOMPARE(text(run, "legSliderVal"), QString("2 legs"));
    }

    void angleSliderYieldsOnlyTableAngles()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        QQuickItem *angle = run.find("angleSlider");
        enter(run, "pounds", "1000");
        dragSlider(run, run.find("legSlider"), 2);
        // Drag to places between the steps: the slider snaps to whole table angles.
        for (double v : {31.0, 47.4, 62.6, 88.9, 30.0, 90.0}) {
            dragSlider(run, angle, v);
            const double got = angle->property("value").toDouble();
            // Multiples of 5 are exact in a double, so the remainder has to be exactly 0.
            QCOMPARE(std::fmod(got, 5.0), 0.0);
            // With 500 lbs. on each leg, a maximum of 0 could only come from an angle that yields
            // no factor. The message names the angle the slider settled on.
            QVERIFY2(text(run, "maxResult") != "Maximum weight per leg: 0 lbs. (0 tons)", qPrintable(QString::number(got)));
        }
    }

    void oneActionOneComputation()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        ComputationCounter computations(run);
        enter(run, "pounds", "1000");
        QCOMPARE(computations.count(), 1); // enter, not enter and then focus-out
        computations.clear();
        dragSlider(run, run.find("legSlider"), 2);
        QCOMPARE(computations.count(), 1);
        computations.clear();
        // A slider touched while the field has the focus: the move computes once.
        tapOn(run, "pounds");
        // No Return follows, so the typed load is still pending when the slider is dragged. Losing
        // the focus and moving the slider must together make one computation.
        run.type("2000");
        dragSlider(run, run.find("legSlider"), 3);
        QCOMPARE(computations.count(), 1);
        // 2000 / 3 = 666.66 after cutting. The old load of 1000 would give 333.33, so this also
        // proves that the pending text was read.
        QCOMPARE(text(run, "minResult"), QString("Minimum weight per leg: 666.66 lbs. (0.33 tons)"));
        QVERIFY(!textInputHasFocus(run));
    }

    void initialTextsUntilTheFirstTrigger()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        // The starting texts are read from the screen rather than spelled out, so rewording them
        // does not break this test.
        const QStringList initial = results(run);
        const QString legs = text(run, "legSliderVal"), angle = text(run, "angleSliderVal");
        // Typing alone computes nothing.
        tapOn(run, "pounds");
        run.type("1000");
        QCOMPARE(results(run), initial);
        run.key(Qt::Key_Return);
        QVERIFY(results(run) != initial);
        // Leaving and coming back shows a fresh screen.
        run.main().back();
        // Let the screen change finish before the same screen is opened again.
        QVERIFY(run.waitIdle());
        QVERIFY(run.open("utilCapacities"));
        QCOMPARE(results(run), initial);
        QCOMPARE(text(run, "legSliderVal"), legs);
        QCOMPARE(text(run, "angleSliderVal"), angle);
        QCOMPARE(text(run, "pounds"), QString());
    }

    void focusSelectsAllAlsoAfterTouch_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::newRow("mouse") << false;
        QTest::newRow("touch") << true;
    }
    void focusSelectsAllAlsoAfterTouch()
    {
        QFETCH(bool, touch);
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        QQuickItem *pounds = run.find("pounds");
        enter(run, "pounds", "1000");
        touch ? run.touchTap(pounds) : run.tap(pounds);
        // Polled, because the selection may come a moment after the tap. It has to be there before
        // typing: 4000 must replace the 1000, not be added to it.
        QTRY_COMPARE(pounds->property("selectedText").toString(), QString("1000"));
        run.type("4000");
        // Key_Enter is the keypad key in Qt; the neighbouring tests press Key_Return, and both
        // must compute.
        run.key(Qt::Key_Enter);
        QCOMPARE(text(run, "minResult"), QString("Minimum weight per leg: 4000 lbs. (2 tons)"));
    }

    // A gloved finger landing just below the 40-unit box still reaches the field.
    void nearMissFocusesTheField()
    {
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        QQuickItem *pounds = run.find("pounds");
        // Three units below the field's lower edge, in the field's own coordinates; mapToScene
        // turns that into a window position whatever the scaling or scrolling.
        run.tapAt(pounds->mapToScene(QPointF(pounds->width() / 2, pounds->height() + 3)).toPoint());
        QVERIFY(pounds->hasActiveFocus());
        run.type("1000");
        run.key(Qt::Key_Return);
        QCOMPARE(text(run, "minResult"), QString("Minimum weight per leg: 1000 lbs. (0.5 tons)"));
    }

    void negativeAndEmptyLoads_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("minResult");
        // The sign passes through the division: -1000 over two legs is -500 lbs., or -0.25 tons.
        // An empty field counts as 0, and 1e3 is read as 1000.
        QTest::newRow("negative") << "-1000" << "Minimum weight per leg: -500 lbs. (-0.25 tons)";
        QTest::newRow("empty") << "" << "Minimum weight per leg: 0 lbs. (0 tons)";
        QTest::newRow("exponent") << "1e3" << "Minimum weight per leg: 500 lbs. (0.25 tons)";
    }
    void negativeAndEmptyLoads()
    {
        QFETCH(QString, typed);
        QFETCH(QString, minResult);
        AppRun run;
        QVERIFY(run.open("utilCapacities"));
        dragSlider(run, run.find("legSlider"), 2);
        dragSlider(run, run.find("angleSlider"), 60);
        enter(run, "pounds", typed);
        QCOMPARE(text(run, "minResult"), minResult);
    }
};

RIGGING_TEST_MAIN(TestCalcSling)
#include "test_calc_sling.moc"

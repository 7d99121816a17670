// The chain section: its menu, entry skins, four reference screens and the
// chain brand logo, driven as a user would.
#include "TestMain.h"
#include "ContentCheck.h"
#include "Main.h"

#include <QQmlComponent>
#include <QQuickItem>

using namespace testsupport;

namespace {

const QList<ScreenContent> &chainScreens()
{
    static const QList<ScreenContent> screens{
        {"chainGrade80and100", {"txt1", "txt2"}, {"chain/alloyGrade80and100.gif"}},
        {"chainOtherGradeChain", {"txt1", "txt2", "txt3", "txt4", "txt5"},
         {"chain/grade30.gif", "chain/stainless.gif", "chain/grade43.gif", "chain/chainLinks.gif", "chain/grade70.gif"}},
        {"chainStandardAssemblies", {"txt1"}, {"chain/standardAssemblies.gif", "chain/assemblyCodes.gif"}},
        {"chainTorvinChainSlingConfigurations", {}, {"chain/torvinConfigurationsChart.gif", "chain/torvinConfigurations.gif"}},
    };
    return screens;
}

double zoomOf(AppRun &run) { return run.find(QStringLiteral("contentBox"))->property("scaleY").toDouble(); }

QQuickItem *child(QQuickItem *root, const char *name)
{
    return root->findChild<QQuickItem *>(QLatin1String(name));
}

} // namespace

class TestChain : public QObject
{
    Q_OBJECT
private slots:
    void init() { setStoredFlag(1); }
    void cleanup() { VERIFY_NO_WARNINGS(); }

    void mainMenuOpensChainMenu()
    {
        AppRun run;
        QVERIFY(run.open("menuMain"));
        run.tap(run.find("btnChainEntry"));
        QVERIFY(run.waitIdle("menuChain"));
        run.screenshot("menuChain");
    }

    void entryOpensItsScreen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("screen");
        QTest::newRow("1") << 1 << "btnChainGrade80and100" << "chainGrade80and100";
        QTest::newRow("2") << 2 << "btnChainOtherGradeChain" << "chainOtherGradeChain";
        QTest::newRow("3 wears the configurations skin") << 3 << "btnChainConfigurations" << "chainStandardAssemblies";
        QTest::newRow("4") << 4 << "btnTorvinChainSlingConfigurations" << "chainTorvinChainSlingConfigurations";
    }
    void entryOpensItsScreen()
    {
        QFETCH(int, row);
        QFETCH(QString, skin);
        QFETCH(QString, screen);
        AppRun run;
        QVERIFY(run.open("menuChain"));
        // The entries stand in the menu's order, top to bottom.
        QList<QQuickItem *> entries;
        for (const char *s : {"btnChainGrade80and100", "btnChainOtherGradeChain", "btnChainConfigurations",
                                 "btnTorvinChainSlingConfigurations"})
            entries << run.find(QString(s) + "Entry");
        for (int i = 0; i < entries.size(); ++i) {
            QVERIFY2(entries[i], "entry missing");
            if (i > 0)
                QVERIFY(entries[i]->mapToScene({0, 0}).y() > entries[i - 1]->mapToScene({0, 0}).y());
        }
        QQuickItem *entry = entries[row - 1];
        QCOMPARE(entry->objectName(), skin + "Entry");
        run.tap(entry);
        QVERIFY(run.waitIdle(screen));
        QCOMPARE(run.stack().mid(run.stack().size() - 2), QStringList({"menuChain", screen}));
        run.tap(run.find("btnBack"));
        QVERIFY(run.waitIdle("menuChain"));
        // Again: a fresh instance each time, the first one gone.
        run.touchTap(run.find(skin + "Entry"));
        QVERIFY(run.waitIdle(screen));
        QCOMPARE(run.stack().count(screen), 1);
    }

    void pressedEntryLooksPressed_data()
    {
        QTest::addColumn<QString>("skin");
        for (const char *s : {"btnChainGrade80and100", "btnChainOtherGradeChain", "btnChainConfigurations",
                              "btnTorvinChainSlingConfigurations"})
            QTest::newRow(s) << QString(s);
    }
    void pressedEntryLooksPressed()
    {
        QFETCH(QString, skin);
        AppRun run;
        QVERIFY(run.open("menuChain"));
        QQuickItem *entry = run.find(skin + "Entry");
        QVERIFY(entry);
        auto *look = entry->property("skinItem").value<QQuickItem *>();
        QVERIFY(look);
        QCOMPARE(look->property("skinWidth").toInt(), 300);
        QCOMPARE(look->property("skinHeight").toInt(), 45);
        QCOMPARE(look->property("captionVariant").toString(), QString("fourStopCaption"));
        QCOMPARE(look->property("glyphVariant").toString(), QString("glyphOverCaption"));
        QQuickItem *bg = child(look, "background"), *overlay = child(look, "overlay"),
                   *caption = child(look, "caption"), *glyph = child(look, "glyph0");
        QVERIFY(bg && overlay && caption && glyph);
        QVERIFY(!look->property("caption").toString().isEmpty());
        const QColor upFill = bg->property("color").value<QColor>();
        const QColor upCaption = caption->property("color").value<QColor>();
        const QColor upGlyph = glyph->property("fillColor").value<QColor>();
        const QColor yellow(0xFF, 0xFF, 0x66);
        QVERIFY(upCaption != yellow && upGlyph != yellow);
        QVERIFY(overlay->isVisible());
        QCOMPARE(caption->property("tabStops").toString(), QString());

        run.press(entry);
        QCOMPARE(look->property("skinState").toString(), QString("down"));
        QCOMPARE(bg->property("color").value<QColor>(), look->property("pressedFill").value<QColor>());
        QVERIFY(bg->property("color").value<QColor>() != upFill);
        QVERIFY(!overlay->isVisible());
        QCOMPARE(caption->property("color").value<QColor>(), yellow);
        QCOMPARE(glyph->property("fillColor").value<QColor>(), yellow);
        QCOMPARE(caption->property("tabStops").toString(), QString("S0 S50 S100 S150"));

        // Let go away from the entry: nothing opens, the "up" look returns.
        run.release(run.find("themeBottom"));
        QTest::qWait(30);
        QCOMPARE(run.topName(), QString("menuChain"));
        QCOMPARE(look->property("skinState").toString(), QString("up"));
        QCOMPARE(bg->property("color").value<QColor>(), upFill);
        QVERIFY(overlay->isVisible());
        QCOMPARE(caption->property("color").value<QColor>(), upCaption);
        QCOMPARE(glyph->property("fillColor").value<QColor>(), upGlyph);
        QCOMPARE(caption->property("tabStops").toString(), QString());
    }

    void pinchZoomsScreensNotMenu()
    {
        AppRun run;
        QVERIFY(run.open("menuChain"));
        run.pinch(run.find("contentFlick"), 2);
        QCOMPARE(zoomOf(run), 1.0);
        QCOMPARE(run.find("contentBox")->property("scaleX").toDouble(), 1.0);

        for (const ScreenContent &c : chainScreens()) {
            QVERIFY(run.open(c.screen));
            run.pinch(run.find("contentFlick"), 1.6);
            const double s = zoomOf(run);
            QVERIFY2(s > 1.25 && s < 1.8, qPrintable(c.screen + QString(": zoom %1").arg(s)));
            QCOMPARE(run.find("contentBox")->property("scaleX").toDouble(), s);
            QCOMPARE(run.find("themeTop")->scale(), 1.0);
            // Pinching in past the starting size snaps back to 1.
            run.pinch(run.find("contentFlick"), 0.4);
            QCOMPARE(zoomOf(run), 1.0);
            QCOMPARE(run.find("contentBox")->property("scaleX").toDouble(), 1.0);
        }
    }

    void zoomDoesNotSurviveLeaving_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("back, then the entry again") << "back";
        QTest::newRow("terms over it") << "termsLabel";
        QTest::newRow("locations over it") << "locationsLabel";
        QTest::newRow("main menu over it") << "mainMenuLabel";
    }
    void zoomDoesNotSurviveLeaving()
    {
        QFETCH(QString, leaveBy);
        AppRun run;
        QVERIFY(run.open("menuChain"));
        run.tap(run.find("btnTorvinChainSlingConfigurationsEntry"));
        QVERIFY(run.waitIdle("chainTorvinChainSlingConfigurations"));
        run.pinch(run.find("contentFlick"), 2);
        QVERIFY(zoomOf(run) > 1.5);
        if (leaveBy == "back") {
            run.tap(run.find("btnBack"));
            QVERIFY(run.waitIdle("menuChain"));
            run.tap(run.find("btnTorvinChainSlingConfigurationsEntry"));
        } else {
            run.tap(run.find(leaveBy));
            QVERIFY(run.waitIdle());
            QVERIFY(run.topName() != "chainTorvinChainSlingConfigurations");
            run.key(Qt::Key_Back);
        }
        QVERIFY(run.waitIdle("chainTorvinChainSlingConfigurations"));
        QCOMPARE(zoomOf(run), 1.0);
        QCOMPARE(run.find("contentFlick")->property("contentY").toDouble(), 0.0);
    }

    void everyScreenShowsItsContent_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < chainScreens().size(); ++i)
            QTest::newRow(qPrintable(chainScreens()[i].screen)) << i;
    }
    void everyScreenShowsItsContent()
    {
        QFETCH(int, index);
        const ScreenContent &c = chainScreens()[index];
        AppRun run;
        checkReferenceScreen(run, c);
        if (QTest::currentTestFailed())
            return;
        // Headings open the screens that have texts.
        if (!c.texts.isEmpty())
            QVERIFY(run.top()->property(qPrintable(c.texts[0])).toString().startsWith("<h2>"));
        run.screenshot(c.screen);
    }

    void noPictureIsShared()
    {
        checkNoSharedPictures(chainScreens());
    }

    // A chart pinched to twice its size, for a look at its legibility.
    void chartZoomedTwice()
    {
        AppRun run;
        QVERIFY(run.open("chainGrade80and100"));
        for (int i = 0; i < 8 && zoomOf(run) < 1.9; ++i)
            run.pinch(run.find("contentFlick"), 1.2);
        QVERIFY2(zoomOf(run) >= 1.9 && zoomOf(run) < 2.5, qPrintable(QString::number(zoomOf(run))));
        // Bring the chart's table into view, as a user would by scrolling.
        auto *flick = run.find("contentFlick");
        auto *chart = pictures(run.top()).value(0);
        QVERIFY(chart);
        auto *content = flick->property("contentItem").value<QQuickItem *>();
        const double y = chart->mapToItem(content, QPointF(0, chart->height() * 0.25)).y();
        flick->setProperty("contentY", y);
        flick->setProperty("contentX", 0.0);
        QTest::qWait(30);
        run.screenshot("chain_chart_zoom2");
    }

    // No screen places the logo, so load it here: it must build cleanly.
    void logoBuilds()
    {
        AppRun run;
        QQmlEngine *engine = qmlEngine(run.top());
        QVERIFY(engine);
        QQmlComponent component(engine, QUrl("qrc:/qt/qml/Rigging/components/LogoNastrell.qml"));
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        auto *logo = qobject_cast<QQuickItem *>(obj.get());
        QVERIFY(logo);
        QCOMPARE(logo->objectName(), QString("logoNastrell"));
        QQuickItem *art = logo->childItems().value(0);
        QVERIFY(art);
        QCOMPARE(art->scale(), 0.95);
        QCOMPARE(logo->implicitWidth(), art->width() * 0.95);
        int paths = 0;
        for (QObject *o : art->findChildren<QObject *>())
            paths += QByteArray(o->metaObject()->className()).startsWith("QQuickShapePath");
        QCOMPARE(paths, 34);
    }
};

RIGGING_TEST_MAIN(TestChain)
#include "test_chain.moc"

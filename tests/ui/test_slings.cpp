// The synthetic-sling section: the round-sling and web-sling menus, their
// entry skins, every reference screen's texts and pictures, the pinch zoom
// and the brand logo, driven as a user would.
#include "TestMain.h"
#include "ContentCheck.h"
#include "Globals.h"
#include "Main.h"

#include <cmath>

using namespace testsupport;

namespace {

const QString kRound = QStringLiteral("menuSynthRoundSlings");
const QString kWeb = QStringLiteral("menuSynthWebSlings");

struct Entry {
    const char *skin;
    const char *target;
};

// Entries top to bottom, as each menu must list them.
const QList<Entry> &roundEntries()
{
    static const QList<Entry> e{
        {"btnSynthPolyRoundSlings", "synthRoundSlings"},
        {"btnSynthPellquartPolyRoundSlings", "synthPellquartSlings"},
        {"btnSynthSinglePathPolyRoundSlings", "synthSinglePathSlings"},
        {"btnSynthDuoclinePolyRoundSlings", "synthDuoclineSlings"},
        {"btnSynthDuocline2PolyRoundSlings", "synthDuocline2Slings"},
        {"btnSynthDuoclineEyePolyRoundSlings", "synthDuoclineEyeSlings"},
        {"btnSynthRimshadowPads", "synthRimshadowPads"},
        {"btnSynthArmorPads", "synthArmorPads"},
        {"btnSynthRimshadowSleeves", "synthRimshadowSleeves"},
        {"btnSynthShacklePinPads", "synthShacklePinPads"},
    };
    return e;
}

// Not in type-number order: 3 and 4, 5, 1 and 2, boat slings.
const QList<Entry> &webEntries()
{
    static const QList<Entry> e{
        {"btnWebSlings3and4", "webSlings3and4"},
        {"btnWebSlings5", "webSlings5"},
        {"btnWebSlings1and2", "webSlings1and2"},
        {"btnWebSlingsBoatSlings", "webSlingsBoatSlings"},
    };
    return e;
}

const QList<Entry> &entriesFor(const QString &menu) { return menu == kRound ? roundEntries() : webEntries(); }

const QList<ScreenContent> &screens()
{
    static const QList<ScreenContent> all{
        {"synthRoundSlings", {"txt1", "txt2", "txt3"},
         {"slings/roundslings.gif", "slings/roundslingMeasure.gif", "slings/irontwineChart.gif", "slings/irontwineLength.jpg"}},
        {"synthPellquartSlings", {"txt1", "txt2", "txt3", "txt4"}, {"slings/pellquartPhoto.jpg", "slings/pellquartChart.gif"}},
        {"synthSinglePathSlings", {"txt1", "txt2", "txt3", "txt4"}, {"slings/singlePathPhoto.jpg", "slings/singlePathChart.gif"}},
        {"synthDuoclineSlings", {"txt1", "txt2", "txt3", "txt4"}, {"slings/duoclinePhoto.jpg", "slings/duoclineChart.gif"}},
        {"synthDuocline2Slings", {"txt1", "txt2"}, {"slings/duocline2Photo.jpg", "slings/duocline2Chart.gif"}},
        {"synthDuoclineEyeSlings", {"txt1", "txt2", "txt3"}, {"slings/duoclineEyePhoto.jpg", "slings/duoclineEyeChart.gif"}},
        {"synthRimshadowPads", {"txt1", "txt2", "txt3"},
         {"slings/rimshadowPadsPhoto.jpg", "slings/rimshadowPadsInUse.jpg", "slings/rimshadowPadsChart.gif"}},
        {"synthArmorPads", {"txt1", "txt2"}, {"slings/armorPadsPhoto.jpg"}},
        {"synthRimshadowSleeves", {"txt1", "txt2", "txt3", "txt4"},
         {"slings/rimshadowSleevesInUse.jpg", "slings/rimshadowSleevesChart.gif", "slings/rimshadowSleevesCompare.gif"}},
        {"synthShacklePinPads", {"txt1", "txt2"}, {"slings/shacklePinPads.jpg"}},
        {"webSlings3and4", {"txt1", "txt2", "txt3"},
         {"slings/webTwistedEyes.jpg", "slings/webFlatEyes.jpg", "slings/webSlings3and4Chart.gif"}},
        {"webSlings5", {"txt1", "txt2"}, {"slings/webEndless.jpg", "slings/webSlings5Chart.gif"}},
        {"webSlings1and2", {"txt1", "txt2"}, {"slings/webSlings1and2Chart.gif"}},
        {"webSlingsBoatSlings", {"txt1", "txt2", "txt3", "txt4"}, {"slings/boatSlingChart.jpg", "slings/boatSlingFigure.jpg"}},
    };
    return all;
}

// The menu's entry buttons, top to bottom.
QList<QQuickItem *> entriesOf(AppRun &run)
{
    QList<QQuickItem *> out;
    QQuickItem *box = run.find(QStringLiteral("contentBox"));
    for (QQuickItem *k : box->childItems())
        if (k->objectName().endsWith(QLatin1String("Entry")))
            out << k;
    std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return out;
}

// Scrolls the entry into view, as a user would.
void reveal(AppRun &run, QQuickItem *entry)
{
    QQuickItem *flick = run.find(QStringLiteral("contentFlick"));
    const QRectF r = entry->mapRectToItem(flick, QRectF(0, 0, entry->width(), entry->height()));
    if (r.bottom() > flick->height()) {
        // Whole pixels: a press settles the flick on one anyway.
        const double y = std::ceil(flick->property("contentY").toDouble() + r.bottom() - flick->height());
        flick->setProperty("contentY", y);
    }
}

void tapEntry(AppRun &run, QQuickItem *entry)
{
    reveal(run, entry);
    run.tap(entry);
}

QQuickItem *contentBox(AppRun &run) { return run.find(QStringLiteral("contentBox")); }
double scaleX(AppRun &run) { return contentBox(run)->property("scaleX").toDouble(); }
double scaleY(AppRun &run) { return contentBox(run)->property("scaleY").toDouble(); }

QImage grabItem(AppRun &run, QQuickItem *item)
{
    QTest::qWait(30); // let the frame with the new state be drawn
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return run.grab().copy(r.toAlignedRect());
}

// Every item's displayed text in the window, rich text included.
QStringList shownTexts(QQuickItem *root)
{
    QStringList out;
    for (const char *p : {"text", "caption", "body"}) {
        const QVariant v = root->property(p);
        if (v.isValid() && root->isVisible())
            out << v.toString();
    }
    for (QQuickItem *k : root->childItems())
        out << shownTexts(k);
    return out;
}

} // namespace

class TestSlings : public QObject
{
    Q_OBJECT
private slots:
    void init() { setStoredFlag(1); }
    void cleanup() { VERIFY_NO_WARNINGS(); }

    // Entry k wears the skin of its row and opens exactly the screen of its
    // row; back returns to the menu.
    void entryOpensItsScreen_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("target");
        for (const QString &menu : {kRound, kWeb}) {
            const QList<Entry> &rows = entriesFor(menu);
            for (int i = 0; i < rows.size(); ++i)
                QTest::addRow("%s %d %s", qPrintable(menu), i + 1, rows[i].target)
                    << menu << i << QString(rows[i].skin) << QString(rows[i].target);
        }
    }
    void entryOpensItsScreen()
    {
        QFETCH(QString, menu);
        QFETCH(int, index);
        QFETCH(QString, skin);
        QFETCH(QString, target);
        AppRun run;
        QVERIFY(run.open(menu));
        const QList<QQuickItem *> entries = entriesOf(run);
        QCOMPARE(entries.size(), entriesFor(menu).size());
        QCOMPARE(entries[index]->objectName(), skin + "Entry");
        const QStringList before = run.stack();
        tapEntry(run, entries[index]);
        QVERIFY2(run.waitIdle(target), qPrintable(run.topName()));
        QCOMPARE(run.stack(), before + QStringList{target});
        run.tap(run.find(QStringLiteral("btnBack")));
        QVERIFY(run.waitIdle(menu));
        QCOMPARE(run.stack(), before);
    }

    // The main menu's entries 4 and 5 lead into this section.
    void mainMenuOpensMenus_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("menu");
        QTest::newRow("entry 4") << "btnSynthRoundSlingsEntry" << kRound;
        QTest::newRow("entry 5") << "btnWebSlingsEntry" << kWeb;
    }
    void mainMenuOpensMenus()
    {
        QFETCH(QString, entry);
        QFETCH(QString, menu);
        AppRun run;
        QVERIFY(run.open(QStringLiteral("menuMain")));
        QQuickItem *button = run.find(entry);
        if (!button)
            QSKIP("the main menu has no entries yet");
        tapEntry(run, button);
        QVERIFY2(run.waitIdle(menu), qPrintable(run.topName()));
    }

    // Every entry skin: 300 x 45, glyph over the caption, a one-line caption
    // that fits, tab stops "S0 S50" in "over" and "down" only, and the four
    // states, "disabled" drawn exactly as "up".
    void skinStates_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("skin");
        for (const QString &menu : {kRound, kWeb})
            for (const Entry &e : entriesFor(menu))
                QTest::newRow(e.skin) << menu << QString(e.skin);
    }
    void skinStates()
    {
        QFETCH(QString, menu);
        QFETCH(QString, skin);
        AppRun run;
        QVERIFY(run.open(menu));
        QQuickItem *entry = run.find(skin + "Entry");
        QVERIFY(entry);
        reveal(run, entry);
        QQuickItem *s = entry->property("skinItem").value<QQuickItem *>();
        QVERIFY(s);
        QCOMPARE(s->objectName(), skin);
        QCOMPARE(s->width(), 300.0);
        QCOMPARE(s->height(), 45.0);
        QCOMPARE(s->property("glyphVariant").toString(), QString("glyphOverCaption"));
        QCOMPARE(s->property("captionVariant").toString(), QString("twoStopCaption"));
        QCOMPARE(s->property("glyphs").toList().size(), 1);
        QQuickItem *background = run.find("background", s);
        QQuickItem *overlay = run.find("overlay", s);
        QQuickItem *caption = run.find("caption", s);
        QQuickItem *glyph = run.find("glyph0", s);
        QVERIFY(background && overlay && caption && glyph);
        QVERIFY2(run.find("glyph", s)->z() > caption->z(), "the glyph must lie over the caption");
        QVERIFY2(caption->implicitWidth() <= caption->width(),
                 qPrintable(QString("caption %1 wider than its room").arg(caption->implicitWidth())));
        QVERIFY2(caption->implicitHeight() < 30, "the caption must stay on one line");
        QVERIFY(entry->height() >= 45 && entry->width() >= 48);

        const QColor highlight("#FFFF66");
        const QColor upFill = background->property("color").value<QColor>();
        const QColor upCaption = caption->property("color").value<QColor>();
        const QColor upGlyph = glyph->property("fillColor").value<QColor>();
        QVERIFY(upCaption != highlight && upGlyph != highlight);
        auto tabs = [&] { return caption->property("appliedTabPositions").value<QList<qreal>>(); };
        const QList<qreal> twoStops{0, 50};
        QVERIFY(overlay->isVisible());
        QVERIFY(tabs().isEmpty());
        const QImage upLook = grabItem(run, s);

        run.hover(entry);
        QTRY_COMPARE_WITH_TIMEOUT(s->property("skinState").toString(), QString("over"), 1000);
        QVERIFY(overlay->isVisible());
        QCOMPARE(background->property("color").value<QColor>(), upFill);
        QCOMPARE(caption->property("color").value<QColor>(), highlight);
        QCOMPARE(glyph->property("fillColor").value<QColor>(), highlight);
        QCOMPARE(tabs(), twoStops);

        run.press(entry);
        QTRY_COMPARE_WITH_TIMEOUT(s->property("skinState").toString(), QString("down"), 1000);
        QVERIFY(!overlay->isVisible());
        const QColor pressed = s->property("pressedFill").value<QColor>();
        QVERIFY(pressed != upFill);
        QCOMPARE(background->property("color").value<QColor>(), pressed);
        QCOMPARE(caption->property("color").value<QColor>(), highlight);
        QCOMPARE(glyph->property("fillColor").value<QColor>(), highlight);
        QCOMPARE(tabs(), twoStops);

        // Released beside the entry, so nothing is pushed and nothing scrolls:
        // "up" again, as it was.
        const QPoint away(2, run.centre(entry).y());
        QTest::mouseMove(run.window(), away);
        QTest::mouseRelease(run.window(), Qt::LeftButton, Qt::NoModifier, away);
        QTRY_COMPARE_WITH_TIMEOUT(s->property("skinState").toString(), QString("up"), 1000);
        QCOMPARE(run.topName(), menu);
        QVERIFY(overlay->isVisible());
        QCOMPARE(background->property("color").value<QColor>(), upFill);
        QCOMPARE(caption->property("color").value<QColor>(), upCaption);
        QCOMPARE(glyph->property("fillColor").value<QColor>(), upGlyph);
        QVERIFY(tabs().isEmpty());
        QCOMPARE(grabItem(run, s), upLook);

        entry->setEnabled(false);
        QTRY_COMPARE_WITH_TIMEOUT(s->property("skinState").toString(), QString("disabled"), 1000);
        QCOMPARE(grabItem(run, s), upLook);
    }

    // Each menu keeps its title as data, never on screen, and a pinch on it
    // changes nothing.
    void menuTitleHiddenAndPinchInert_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::newRow("round slings") << kRound << "Synthetic Round Slings";
        QTest::newRow("web slings") << kWeb << "Synthetic Web Slings";
    }
    void menuTitleHiddenAndPinchInert()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        AppRun run;
        QVERIFY(run.open(menu));
        QCOMPARE(run.top()->property("title").toString(), title);
        for (const QString &t : shownTexts(run.window()->contentItem()))
            QVERIFY2(!t.contains(title, Qt::CaseInsensitive), qPrintable(t));
        run.pinch(run.find(QStringLiteral("contentFlick")), 1.8);
        QCOMPARE(scaleX(run), 1.0);
        QCOMPARE(scaleY(run), 1.0);
        QCOMPARE(run.top()->scale(), Globals::scaleAmt());
    }

    // The ten round-sling entries can all be reached on a short window.
    void lastEntryReachableOnShortWindow()
    {
        AppRun run({QSize(320, 480), 160});
        QVERIFY(run.open(kRound));
        QQuickItem *flick = run.find(QStringLiteral("contentFlick"));
        QQuickItem *last = entriesOf(run).last();
        QVERIFY(flick->property("contentHeight").toDouble() > flick->height());
        flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
        const QRectF r = last->mapRectToItem(flick, QRectF(0, 0, last->width(), last->height()));
        QVERIFY2(r.top() >= 0 && r.bottom() <= flick->height() + 0.5, "last entry not reachable");
        run.tap(last);
        QVERIFY(run.waitIdle(QStringLiteral("synthShacklePinPads")));
    }

    // A pinch enlarges the column on both axes without a cap; one that would
    // shrink it below its natural size leaves it at exactly 1; the screen's
    // own scale and the bars stay; a new visit starts unzoomed.
    void pinchZoomsScreens_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("screen");
        QTest::newRow("roundsling") << kRound << 1 << "synthPellquartSlings";
        QTest::newRow("edge protection") << kRound << 8 << "synthRimshadowSleeves";
        QTest::newRow("web sling") << kWeb << 2 << "webSlings1and2";
    }
    void pinchZoomsScreens()
    {
        QFETCH(QString, menu);
        QFETCH(int, index);
        QFETCH(QString, screen);
        AppRun run;
        QVERIFY(run.open(menu));
        tapEntry(run, entriesOf(run)[index]);
        QVERIFY(run.waitIdle(screen));
        QQuickItem *flick = run.find(QStringLiteral("contentFlick"));

        run.pinch(flick, 0.5);
        QCOMPARE(scaleX(run), 1.0);
        QCOMPARE(scaleY(run), 1.0);

        run.pinch(flick, 2.0);
        const double once = scaleY(run);
        QVERIFY2(once > 1.6, qPrintable(QString::number(once)));
        QCOMPARE(scaleX(run), once);
        run.pinch(flick, 2.0);
        run.pinch(flick, 2.0);
        QVERIFY2(scaleY(run) > 2.5 * once, qPrintable(QString::number(scaleY(run))));
        QCOMPARE(scaleX(run), scaleY(run));
        QCOMPARE(run.top()->scale(), Globals::scaleAmt());
        QCOMPARE(run.find(QStringLiteral("themeTop"))->scale(), 1.0);

        // Shrinking a zoomed column stops at its natural size.
        run.pinch(flick, 0.1);
        run.pinch(flick, 0.1);
        QCOMPARE(scaleY(run), 1.0);
        QCOMPARE(scaleX(run), 1.0);

        run.pinch(flick, 2.0);
        QVERIFY(scaleY(run) > 1.6);
        run.tap(run.find(QStringLiteral("btnBack")));
        QVERIFY(run.waitIdle(menu));
        tapEntry(run, entriesOf(run)[index]);
        QVERIFY(run.waitIdle(screen));
        QCOMPARE(scaleY(run), 1.0);
        QCOMPARE(scaleX(run), 1.0);
    }

    // Each screen shows its texts, one block each in reading order, and its
    // pictures, each shipped, decodable and of its declared kind.
    void screenShowsItsContent_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < screens().size(); ++i)
            QTest::newRow(qPrintable(screens()[i].screen)) << i;
    }
    void screenShowsItsContent()
    {
        QFETCH(int, index);
        AppRun run;
        checkReferenceScreen(run, screens()[index]);
        run.screenshot(screens()[index].screen);
    }

    void noPictureOnTwoScreens() { checkNoSharedPictures(screens()); }

    // The brand mark on the general roundsling screen: nine paths, a nested
    // group of two, then seventeen, at its own scale.
    void brandLogo()
    {
        AppRun run;
        QVERIFY(run.open(QStringLiteral("synthRoundSlings")));
        QQuickItem *logo = run.find(QStringLiteral("logoMarquell"));
        QVERIFY(logo);
        QCOMPARE(logo->scale(), 1.0);
        QVERIFY(logo->width() > 0 && logo->width() <= contentBox(run)->width());
        auto paths = [](QObject *o) {
            int n = 0;
            for (QObject *c : o->children())
                n += QByteArray(c->metaObject()->className()).startsWith("QQuickShapePath");
            return n;
        };
        const QList<QQuickItem *> layers = logo->childItems();
        QCOMPARE(layers.size(), 3);
        QCOMPARE(paths(layers[0]), 9);
        QCOMPARE(layers[1]->childItems().size(), 1);
        QCOMPARE(paths(layers[1]->childItems().first()), 2);
        QCOMPARE(paths(layers[2]), 17);
        // It is drawn: its badge is not the white page.
        reveal(run, logo);
        const QImage look = grabItem(run, logo);
        run.screenshot(QStringLiteral("synthRoundSlings_logo"));
        QVERIFY(!look.isNull());
        QVERIFY(look.pixelColor(look.width() / 2, 3) != QColor(Qt::white));
    }
};

RIGGING_TEST_MAIN(TestSlings)
#include "test_slings.moc"

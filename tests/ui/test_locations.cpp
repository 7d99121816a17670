// The branch list: rows in order, the three link buttons of a row, their
// skins' states, and the pinch zoom of the list.
#include "TestMain.h"
#include "ContentCheck.h"
#include "Main.h"

#include <QFile>
#include <QSet>
#include <QUrl>

using namespace testsupport;

class TestLocations : public QObject
{
    Q_OBJECT
    LinkCatcher catcher;

    static QList<QQuickItem *> rows(AppRun &run) { return run.findAll("locationRow"); }
    static QQuickItem *inRow(AppRun &run, QQuickItem *row, const char *name)
    {
        return run.find(QString::fromLatin1(name), row);
    }
    // Scrolls the column so that `item` is in view, as a finger would.
    static void bringIntoView(AppRun &run, QQuickItem *item)
    {
        QQuickItem *flick = run.find("contentFlick");
        const QPointF inFlick = flick->mapFromItem(item, QPointF(0, item->height()));
        if (inFlick.y() > flick->height()) {
            const double dy = inFlick.y() - flick->height() + 10;
            flick->setProperty("contentY", flick->property("contentY").toDouble() + dy);
            QTest::qWait(20);
        }
    }

private slots:
    void init()
    {
        setStoredFlag(1);
        catcher.links.clear();
    }
    void cleanup() { VERIFY_NO_WARNINGS(); }

    void sixRowsInOrderEachWithPhotoAndSeparator()
    {
        AppRun run;
        QVERIFY(run.open("Locations"));
        const auto list = rows(run);
        QCOMPARE(list.size(), 6);
        QSet<QString> photos;
        double lastY = -1;
        for (QQuickItem *row : list) {
            const double y = row->mapToScene(QPointF(0, 0)).y();
            QVERIFY2(y > lastY, "rows follow the list's order");
            lastY = y;
            QQuickItem *photo = inRow(run, row, "photo");
            QVERIFY(photo);
            QCOMPARE(photo->property("status").toInt(), 1);
            const QString src = photo->property("source").toUrl().toString();
            photos << src;
            QFile f(QStringLiteral(":") + QUrl(src).path());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(pictureKind(f.read(8)), QString("jpg"));
            for (const char *line : {"line1", "line2", "line3", "line4"})
                QVERIFY(!inRow(run, row, line)->property("text").toString().isEmpty());
            QQuickItem *sep = inRow(run, row, "separator");
            QVERIFY(sep);
            QVERIFY(sep->mapToScene(QPointF(0, 0)).y() > photo->mapToScene(QPointF(0, photo->height())).y());
        }
        QCOMPARE(photos.size(), 6);
        run.screenshot("Locations");
    }

    void buttonHandsItsRowsLink_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("link");
        QTest::newRow("first row e-mail") << 0 << "emailButton" << "mailto:harbourpoint@example.com";
        QTest::newRow("first row phone") << 0 << "phoneButton" << "tel:1-206-555-0101";
        QTest::newRow("first row map, query encoded")
            << 0 << "mapButton"
            << QStringLiteral(RIGGING_MAP_SERVICE) + "/maps?q=1200%20Anchor%20Way%2C%20Port%20Calder%2C%20WA%2098001";
        QTest::newRow("second row phone") << 1 << "phoneButton" << "tel:1-602-555-0102";
        QTest::newRow("second row map") << 1 << "mapButton"
            << QStringLiteral(RIGGING_MAP_SERVICE) + "/maps?q=48%20Quarry%20Road%2C%20Unit%203%2C%20Red%20Mesa%2C%20AZ%2085001";
        QTest::newRow("last row e-mail, scrolled to") << 5 << "emailButton" << "mailto:northshore@example.com";
        QTest::newRow("last row phone, scrolled to") << 5 << "phoneButton" << "tel:1-218-555-0106";
    }
    void buttonHandsItsRowsLink()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, link);
        AppRun run;
        QVERIFY(run.open("Locations"));
        QQuickItem *b = run.find(button, rows(run).at(row));
        QVERIFY(b);
        bringIntoView(run, b);
        run.tap(b);
        QCOMPARE(catcher.links, QStringList{link});
        QCOMPARE(run.topName(), QString("Locations"));
    }

    void touchTapHandsTheLinkOnce()
    {
        AppRun run;
        QVERIFY(run.open("Locations"));
        run.touchTap(run.find("phoneButton", rows(run).at(2)));
        QCOMPARE(catcher.links, QStringList{"tel:1-614-555-0103"});
    }

    void touchAreaFitsAFinger()
    {
        AppRun run;
        QVERIFY(run.open("Locations"));
        for (const char *name : {"emailButton", "phoneButton", "mapButton"}) {
            QQuickItem *b = run.find(QString::fromLatin1(name));
            QVERIFY(b->width() >= 48 && b->height() >= 48);
        }
    }

    void skinFollowsTheButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("face");
        QTest::newRow("e-mail") << "emailButton" << "emailFace";
        QTest::newRow("phone") << "phoneButton" << "";
        QTest::newRow("map") << "mapButton" << "urlFace";
    }
    void skinFollowsTheButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, face);
        AppRun run;
        QVERIFY(run.open("Locations"));
        QQuickItem *b = run.find(button);
        QQuickItem *skin = qvariant_cast<QQuickItem *>(b->property("skinItem"));
        QVERIFY(skin);
        auto art = [&](const char *n) { return run.find(QString::fromLatin1(n), skin); };
        QCOMPARE(skin->property("skinState").toString(), QString("up"));
        QVERIFY(art("upArt")->isVisible());
        QVERIFY2(!art("downArt")->property("item").value<QObject *>(), "art is made when its state first shows");
        QQuickItem *f = face.isEmpty() ? nullptr : run.find(face, skin);
        if (f) {
            QCOMPARE(f->property("radiusX").toDouble(), 10.0002);
            QCOMPARE(f->property("radiusY").toDouble(), 10.0002);
        }
        const QColor upFill = f ? f->property("fill").value<QColor>() : QColor();

        run.press(b);
        QCOMPARE(skin->property("skinState").toString(), QString("down"));
        QVERIFY(art("downArt")->isVisible());
        QVERIFY(!art("upArt")->isVisible());
        if (f) {
            QVERIFY(f->isVisible());
            QCOMPARE(f->property("fill").value<QColor>(), QColor("#001E45"));
            QCOMPARE(f->property("radiusX").toDouble(), 10.0);
            QCOMPARE(f->property("radiusY").toDouble(), 10.0002);
        }
        run.screenshot("Locations_" + button + "_down");
        run.release(b);
        QCOMPARE(skin->property("skinState").toString(), QString("over"));
        QVERIFY(art("overArt")->isVisible());
        QVERIFY(!art("downArt")->isVisible());
        if (f)
            QVERIFY2(!f->isVisible(), "\"over\" draws a rectangle of its own");

        QTest::mouseMove(run.window(), QPoint(2, 2));
        QTRY_COMPARE(skin->property("skinState").toString(), QString("up"));
        QVERIFY(art("upArt")->isVisible());
        if (f) {
            QCOMPARE(f->property("fill").value<QColor>(), upFill);
            QCOMPARE(f->property("radiusX").toDouble(), 10.0002);
        }

        b->setEnabled(false);
        QCOMPARE(skin->property("skinState").toString(), QString("disabled"));
        for (const char *n : {"upArt", "overArt", "downArt"})
            QVERIFY(!art(n)->isVisible());
        if (f)
            QVERIFY(!f->isVisible());
    }

    void pinchZoomsTheListNeverBelowOne()
    {
        AppRun run;
        QVERIFY(run.open("Locations"));
        QQuickItem *box = run.find("contentBox");
        QQuickItem *flick = run.find("contentFlick");
        run.pinch(flick, 0.5);
        QCOMPARE(box->property("scaleX").toDouble(), 1.0);
        QCOMPARE(box->property("scaleY").toDouble(), 1.0);
        run.pinch(flick, 1.8);
        QVERIFY(box->property("scaleY").toDouble() > 1.3);
        QCOMPARE(box->property("scaleX").toDouble(), box->property("scaleY").toDouble());
    }
};

RIGGING_TEST_MAIN(TestLocations)
#include "test_locations.moc"

// Opens every registered screen once: no QML warning, every picture loaded.
// With SCREENSHOT_DIR set, writes one PNG per screen.
#include "TestMain.h"
#include "Main.h"
#include "ContentCheck.h"

#include <QHash>

#include <QQuickItem>

using namespace testsupport;

class TestTour : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { VERIFY_NO_WARNINGS(); }

    void everyScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &n : Main::screenNames())
            QTest::newRow(qPrintable(n)) << n;
    }
    void everyScreen()
    {
        QFETCH(QString, name);
        setStoredFlag(1);
        AppRun run;
        if (name != QLatin1String("Home"))
            QVERIFY(run.open(name));
        QTest::qWait(30);
        QCOMPARE(run.top()->objectName(), name);
        for (QQuickItem *pic : pictures(run.top()))
            m_pictures.insert(pic->property("asset").toString(), name);
        for (QQuickItem *pic : run.findAll(QStringLiteral("picture"))) {
            QTRY_COMPARE(pic->property("status").toInt(), 1 /* Image.Ready */);
            QVERIFY2(pic->implicitWidth() > 0, qPrintable(pic->property("source").toString()));
        }
        run.screenshot(name);
    }

    // A picture belongs to one screen; a shared one must be named here.
    void noPictureSharedBetweenScreens()
    {
        static const QSet<QString> shared{
            // The hook and chain operating-practice screens show one logo.
            QStringLiteral("safety/tellmarkeLogo.gif"),
        };
        QHash<QString, QString> owner;
        for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
            if (shared.contains(it.key()))
                continue;
            const QString first = owner.value(it.key());
            QVERIFY2(first.isEmpty() || first == it.value(),
                     qPrintable(QStringLiteral("%1 shown by %2 and %3").arg(it.key(), first, it.value())));
            owner.insert(it.key(), it.value());
        }
    }

private:
    QMultiHash<QString, QString> m_pictures;
};

RIGGING_TEST_MAIN(TestTour)
#include "test_tour.moc"

// Measures, offscreen, for every registered screen: the time to build it
// (create and complete its component) and the time from a push to its first
// rendered frame; the time from process start to the splash's first frame;
// and the peak resident memory after visiting every screen once and
// returning to the main menu.
//
//   riggingbench [--runs N] [--csv FILE]
#include "Globals.h"
#include "Main.h"
#include "platform/DeviceInfo.h"
#include "platform/FlagStore.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(RiggingPlugin)

namespace {

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Waits for the window's next frame; returns false after 2 s without one.
bool waitFrame(QQuickWindow *w)
{
    QEventLoop loop;
    bool got = false;
    auto c = QObject::connect(w, &QQuickWindow::frameSwapped, &loop, [&] { got = true; loop.quit(); });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    w->update();
    loop.exec();
    QObject::disconnect(c);
    return got;
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

bool waitIdle(Main &app, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (app.busy() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return !app.busy();
}

long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The child run: start the app normally and report the splash's first frame.
int startupChild(QGuiApplication &gui, qint64 spawnedAtMs)
{
    Q_UNUSED(spawnedAtMs);
    Main app(std::make_unique<platform::SettingsFlagStore>());
    QQmlEngine engine;
    QQuickWindow *w = app.start(engine);
    if (!w)
        return 1;
    QObject::connect(w, &QQuickWindow::frameSwapped, &gui, [] {
        std::printf("first-frame\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    w->show();
    return gui.exec();
}

double measureStartup(const QString &self, int runs, QList<double> &all)
{
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(self, {QStringLiteral("--startup-child")});
        if (!p.waitForStarted(5000))
            break;
        while (p.state() != QProcess::NotRunning) {
            if (p.waitForReadyRead(5000) && p.readAll().contains("first-frame")) {
                all << t.nsecsElapsed() / 1e6;
                break;
            }
        }
        p.waitForFinished(5000);
    }
    return median(all);
}

struct Row {
    QString screen;
    double buildMs;
    double frameMs;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/settings");
    {
        // A user who accepted the terms: every start goes to the main menu.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("RiggingReference"), Main::kStore);
        s.setValue(Main::kProperty, 1);
    }

    QGuiApplication gui(argc, argv);
    if (gui.arguments().contains(QStringLiteral("--startup-child")))
        return startupChild(gui, 0);

    QCommandLineParser cli;
    cli.addHelpOption();
    QCommandLineOption runsOpt(QStringLiteral("runs"), QStringLiteral("Runs per screen (default 9)."), QStringLiteral("N"), QStringLiteral("9"));
    QCommandLineOption csvOpt(QStringLiteral("csv"), QStringLiteral("Also write the table as CSV."), QStringLiteral("FILE"));
    cli.addOptions({runsOpt, csvOpt});
    cli.process(gui);
    const int runs = std::max(1, cli.value(runsOpt).toInt());

    QList<double> startups;
    const QString self = QCoreApplication::applicationFilePath();
    // The child inherits the redirected home with the stored flag.
    const double startupMs = measureStartup(self, 5, startups);

    platform::DeviceInfo::setDpiOverride(160);
    Main app(std::make_unique<platform::SettingsFlagStore>());
    QQmlEngine engine;
    QQuickWindow *w = app.start(engine);
    if (!w)
        return 1;
    app.setFadeDuration(0);
    w->show();
    waitFrame(w);
    // Through the splash to the main menu.
    settle(2700);
    waitIdle(app);

    QQuickItem *host = w->findChild<QQuickItem *>(QStringLiteral("screenHost"));
    QList<Row> rows;
    for (const QString &name : Main::screenNames()) {
        // Building: a fresh instance of the component each run, as a push makes.
        QList<double> builds, frames;
        for (int i = 0; i < runs; ++i) {
            QQmlComponent c(&engine, QUrl(Main::screenUrl(name)));
            if (!c.isReady()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(c.errorString()));
                return 1;
            }
            QElapsedTimer t;
            t.start();
            QObject *o = c.beginCreate(engine.rootContext());
            if (auto *item = qobject_cast<QQuickItem *>(o))
                item->setParentItem(host);
            c.completeCreate();
            builds << t.nsecsElapsed() / 1e6;
            delete o;
        }
        // A push, then its first frame.
        for (int i = 0; i < runs; ++i) {
            waitIdle(app);
            QElapsedTimer t;
            t.start();
            if (!app.push(name))
                break;
            waitFrame(w);
            frames << t.nsecsElapsed() / 1e6;
            waitIdle(app);
            if (name != QLatin1String("Home"))
                app.pop();
            else
                app.push(QStringLiteral("menuMain"));
            waitIdle(app);
        }
        rows << Row{name, median(builds), median(frames)};
    }
    // Back to the main menu after the full visit.
    while (app.stack().size() > 1)
        if (!app.pop())
            waitIdle(app);
    app.push(QStringLiteral("menuMain"));
    waitIdle(app);
    waitFrame(w);
    const long rssKb = peakRssKb();

    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3\n").arg(QStringLiteral("screen"), -36).arg(QStringLiteral("build ms"), 10).arg(QStringLiteral("first frame ms"), 15);
    double worstBuild = 0, worstFrame = 0;
    for (const Row &r : rows) {
        out << QStringLiteral("%1 %2 %3\n").arg(r.screen, -36).arg(r.buildMs, 10, 'f', 2).arg(r.frameMs, 15, 'f', 2);
        worstBuild = std::max(worstBuild, r.buildMs);
        worstFrame = std::max(worstFrame, r.frameMs);
    }
    out << QStringLiteral("screens: %1, slowest build %2 ms, slowest push to first frame %3 ms (median of %4)\n")
               .arg(rows.size()).arg(worstBuild, 0, 'f', 2).arg(worstFrame, 0, 'f', 2).arg(runs);
    out << QStringLiteral("process start to splash first frame: %1 ms (median of %2)\n").arg(startupMs, 0, 'f', 1).arg(startups.size());
    out << QStringLiteral("peak resident memory after the full visit: %1 MB\n").arg(rssKb / 1024.0, 0, 'f', 1);
    out.flush();

    if (cli.isSet(csvOpt)) {
        QFile f(cli.value(csvOpt));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cli.value(csvOpt)));
            return 1;
        }
        QTextStream csv(&f);
        csv << "screen,build_ms,first_frame_ms\n";
        for (const Row &r : rows)
            csv << r.screen << ',' << QString::number(r.buildMs, 'f', 3) << ',' << QString::number(r.frameMs, 'f', 3) << '\n';
        csv << "startup_first_frame_ms," << QString::number(startupMs, 'f', 3) << ",\n";
        csv << "peak_rss_mb," << QString::number(rssKb / 1024.0, 'f', 1) << ",\n";
    }
    return 0;
}

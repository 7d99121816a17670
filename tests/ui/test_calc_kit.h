#pragma once
// What the calculator UI tests share: reading labels, dragging a slider to a
// value as a finger would, pasting, and counting computations.
#include "Main.h"
#include "TestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace calckit {

inline QString text(testsupport::AppRun &run, const QString &name)
{
    QQuickItem *item = run.find(name);
    if (!item)
        qWarning("no item named %s", qPrintable(name));
    return item ? item->property("text").toString() : QString();
}

// Scrolls the content so `item` stands in view, as a finger would before a tap.
inline QQuickItem *reveal(testsupport::AppRun &run, QQuickItem *item)
{
    QQuickItem *flick = run.find(QStringLiteral("contentFlick"));
    if (!item || !flick)
        return item;
    const QRectF r = item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
    if (r.top() >= 0 && r.bottom() <= flick->height())
        return item;
    const double contentY = flick->property("contentY").toDouble();
    const double maxY = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
    flick->setProperty("contentY", std::clamp(contentY + r.top() - flick->height() / 3, 0.0, maxY));
    QTest::qWait(1);
    return item;
}

// Scroll to the named control and tap it.
inline void tapOn(testsupport::AppRun &run, const QString &name) { run.tap(reveal(run, run.find(name))); }

// Scroll to the named field, tap it, replace its text, press Enter.
// An empty `typed` clears the field.
inline void enter(testsupport::AppRun &run, const QString &name, const QString &typed)
{
    run.tap(reveal(run, run.find(name)));
    QTest::keyClick(run.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(run.window(), Qt::Key_Backspace);
    run.type(typed);
    QTest::keyClick(run.window(), Qt::Key_Return);
}

// A press on the handle, a drag to the value's place on the track, a release.
inline void dragSlider(testsupport::AppRun &run, QQuickItem *slider, double value)
{
    reveal(run, slider);
    const double from = slider->property("from").toDouble();
    const double to = slider->property("to").toDouble();
    auto *handle = qvariant_cast<QQuickItem *>(slider->property("handle"));
    const double hw = handle ? handle->width() : 0;
    const double left = slider->property("leftPadding").toDouble();
    const double extent = slider->property("availableWidth").toDouble() - hw;
    const double y = slider->height() / 2;
    auto at = [&](double pos) { return slider->mapToScene(QPointF(left + hw / 2 + pos * extent, y)).toPoint(); };
    const double start = slider->property("position").toDouble();
    const double target = (value - from) / (to - from);
    QTest::mousePress(run.window(), Qt::LeftButton, Qt::NoModifier, at(start));
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(run.window(), at(start + (target - start) * i / steps));
    QTest::mouseRelease(run.window(), Qt::LeftButton, Qt::NoModifier, at(target));
    QTest::qWait(1);
}

// Ctrl+A, Ctrl+V into a field, as a paste from the clipboard.
inline void paste(testsupport::AppRun &run, QQuickItem *field, const QString &clip)
{
    QGuiApplication::clipboard()->setText(clip);
    run.tap(reveal(run, field));
    QTest::keyClick(run.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(run.window(), Qt::Key_V, Qt::ControlModifier);
}

inline bool textInputHasFocus(testsupport::AppRun &run)
{
    QQuickItem *f = run.window()->activeFocusItem();
    return f && f->inherits("QQuickTextInput");
}

// Every computation drops the focus once; droppingFocus goes up and down.
struct ComputationCounter {
    explicit ComputationCounter(testsupport::AppRun &run) : spy(&run.main(), &Main::droppingFocusChanged) {}
    int count() const { return int(spy.count() / 2); }
    void clear() { spy.clear(); }
    QSignalSpy spy;
};

} // namespace calckit

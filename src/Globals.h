#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Application-wide scale settings. The values are static: every screen of a
// run reads the same ones, and nothing stores them between runs.
class Globals : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double scaleAmt READ scaleAmt WRITE setScaleAmt NOTIFY changed)
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY changed)
    Q_PROPERTY(bool runOnce READ runOnce WRITE setRunOnce NOTIFY changed)
public:
    static Globals *instance();
    static Globals *create(class QQmlEngine *, class QJSEngine *);

    static double scaleAmt() { return s_scaleAmt; }
    static void setScaleAmt(double v);
    static double scaleFactor() { return s_scaleFactor; }
    static void setScaleFactor(double v);
    static bool runOnce() { return s_runOnce; }
    static void setRunOnce(bool v);

    // Back to the values of a fresh run (tests start several runs in one process).
    static void reset();

signals:
    void changed();

private:
    // Private: QML must use create(), which hands out the one instance.
    Globals() = default;
    static double s_scaleAmt;
    static double s_scaleFactor;
    static bool s_runOnce;
};

#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The calculators' shared rules, for QML: number reading, truncation, result text.
class Calc : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Calc *create(class QQmlEngine *, class QJSEngine *);

    Q_INVOKABLE static double readDecimal(const QString &text);
    Q_INVOKABLE static bool isDecimal(const QString &text);
    Q_INVOKABLE static double roundDecimal(double v, int places);
    Q_INVOKABLE static QString resultText(double v);

private:
    Calc() = default; // QML reaches the one instance through create()
};

#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One entry of the fraction pop-up list: `fraction`, the text a pick writes
// into a fraction field ("3/8"), and `val`, the same fraction as a number.
// The screens compute from the text; `val` is only carried along.
class FractionObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fractions come from Shapes.fractions")
    Q_PROPERTY(QString fraction READ fraction CONSTANT)
    Q_PROPERTY(double val READ val CONSTANT)
public:
    FractionObject(const QString &fraction, double val, QObject *parent = nullptr)
        : QObject(parent), m_fraction(fraction), m_val(val)
    {
    }
    QString fraction() const { return m_fraction; }
    double val() const { return m_val; }

private:
    const QString m_fraction;
    const double m_val;
};

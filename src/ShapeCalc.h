#pragma once
#include <QList>
#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FractionObject;

// The volume and weight screens' bridge to the computations in calc/Shapes,
// calc/Materials and calc/Fractions. The screens hand over their texts and
// get back the ticks, resets and result texts; they keep no numbers.
class ShapeCalc : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Shapes)
    QML_SINGLETON
    // [{ material: "Steel (490 lbs/ft³)", val: 490 }, ...]
    Q_PROPERTY(QVariantList materials READ materials CONSTANT)
    // FractionObject entries, "0/0" first.
    Q_PROPERTY(QVariantList fractions READ fractions CONSTANT)
public:
    static ShapeCalc *create(class QQmlEngine *, class QJSEngine *);

    QVariantList materials() const;
    QVariantList fractions() const { return m_fractions; }

    // texts: { dims: { prefix: [feet, inches, fraction], ... }, percent, density }.
    // Returns { ticks: { key: bool }, resets: [prefix], writeTexts, volume, weight },
    // ticks keyed by row prefix, "m" for the density and "percent" for the
    // hollow box's percent row. An unknown shape gives an empty map.
    Q_INVOKABLE QVariantMap compute(const QString &shape, const QVariantMap &texts) const;
    Q_INVOKABLE static QString maxNum(const QString &text, double limit);
    Q_INVOKABLE static double toDecimal(const QString &text);
    // The fraction pop-up's place in application units (see calc::popupPosition).
    Q_INVOKABLE static QPointF popupPosition(QPointF a, QPointF b, double scaleFactor, double scaleAmt);

private:
    ShapeCalc(); // QML reaches the one instance through create()
    QVariantList m_fractions;
};

#include "ShapeCalc.h"
#include "FractionObject.h"
#include "calc/Fractions.h"
#include "calc/Materials.h"
#include "calc/Shapes.h"

#include <QQmlEngine>

ShapeCalc::ShapeCalc()
{
    for (const calc::Fraction &f : calc::fractionList())
        m_fractions << QVariant::fromValue<QObject *>(new FractionObject(f.text, f.val, this));
}

ShapeCalc *ShapeCalc::create(QQmlEngine *, QJSEngine *)
{
    static ShapeCalc *s = [] {
        auto *p = new ShapeCalc;
        QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
        return p;
    }();
    return s;
}

QVariantList ShapeCalc::materials() const
{
    QVariantList out;
    for (const calc::Material &m : calc::materialList())
        out << QVariantMap{{QStringLiteral("material"), m.label}, {QStringLiteral("val"), m.val}};
    return out;
}

QVariantMap ShapeCalc::compute(const QString &shapeName, const QVariantMap &texts) const
{
    const auto shape = calc::shapeByName(shapeName);
    if (!shape)
        return {};
    calc::ShapeInput in;
    const QVariantMap dims = texts.value(QStringLiteral("dims")).toMap();
    for (auto it = dims.cbegin(); it != dims.cend(); ++it) {
        const QStringList parts = it.value().toStringList();
        in.dims.insert(it.key(), {parts.value(0), parts.value(1), parts.value(2)});
    }
    in.percent = texts.value(QStringLiteral("percent")).toString();
    in.density = texts.value(QStringLiteral("density")).toString();

    const calc::ShapeResult r = calc::computeShape(*shape, in);
    QVariantMap ticks;
    for (auto it = r.ticks.cbegin(); it != r.ticks.cend(); ++it)
        ticks.insert(it.key(), it.value());
    return {
        {QStringLiteral("ticks"), ticks},
        {QStringLiteral("resets"), r.resets},
        {QStringLiteral("writeTexts"), r.writeTexts},
        {QStringLiteral("volume"), r.volume},
        {QStringLiteral("weight"), r.weight},
    };
}

QString ShapeCalc::maxNum(const QString &text, double limit) { return calc::maxNum(text, limit); }
double ShapeCalc::toDecimal(const QString &text) { return calc::toDecimal(text); }

QPointF ShapeCalc::popupPosition(QPointF a, QPointF b, double scaleFactor, double scaleAmt)
{
    return calc::popupPosition(a, b, scaleFactor, scaleAmt);
}

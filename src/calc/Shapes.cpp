#include "calc/Shapes.h"
#include "calc/Fractions.h"
#include "calc/NumberText.h"
#include "calc/RoundDecimal.h"

#include <cmath>
#include <numbers>

namespace calc {

namespace {

constexpr double kPi = std::numbers::pi;
const QString kFt3 = QStringLiteral(" ft\u00B3");
const QString kLbs = QStringLiteral(" lbs");

double finiteOrNaN(double v) { return std::isfinite(v) ? v : std::nan(""); }

// A result's text truncated to `places`, or nothing when the truncation
// overflows: a "0" for a value too large to show would be a wrong weight.
std::optional<QString> truncText(double v, int places, const QString &unit)
{
    if (!std::isfinite(v * std::pow(10.0, places)))
        return std::nullopt;
    return resultText(roundDecimal(v, places)) + unit;
}

// The shapes' optional diameters: negative or not a number counts as 0.
double optional0(double v) { return std::isnan(v) || v < 0 ? 0.0 : v; }

// The frustum of a cone with diameters td (top) and bd (bottom).
double frustum(double td, double bd, double h)
{
    const double r1 = td / 2;
    const double r2 = bd / 2;
    return kPi * (r1 * r1 + r1 * r2 + r2 * r2) * h / 3;
}

class Run
{
public:
    explicit Run(const ShapeInput &in) : m_in(in), m_m(readField(in.density)) {}

    double dim(const QString &prefix) const { return dimensionFeet(m_in.dims.value(prefix)); }
    double density() const { return m_m; }

    void tick(const QString &key, double v) { r.ticks.insert(key, v > 0); }
    void tickDensity() { tick(kDensityKey.toString(), m_m); }
    void reset(const QString &prefix) { r.resets << prefix; }

    // The computation ends here: ticks as set, result texts untouched.
    ShapeResult keepTexts()
    {
        r.writeTexts = false;
        return r;
    }
    ShapeResult incomplete()
    {
        r.writeTexts = true;
        r.volume.clear();
        r.weight.clear();
        return r;
    }
    ShapeResult finish(double v, int places)
    {
        const auto vol = truncText(v, places, kFt3);
        if (!vol)
            return incomplete();
        r.writeTexts = true;
        r.volume = *vol;
        r.weight = m_m > 0 ? truncText(v * m_m, 2, kLbs).value_or(QString()) : QString();
        return r;
    }
    ShapeResult &result() { return r; }

private:
    const ShapeInput &m_in;
    const double m_m;
    ShapeResult r;
};

const QString L = QStringLiteral("l"), TW = QStringLiteral("tw"), H = QStringLiteral("h"),
              WG = QStringLiteral("wg"), D = QStringLiteral("d"), T = QStringLiteral("t"),
              TF = QStringLiteral("tf"), BF = QStringLiteral("bf"), WT = QStringLiteral("wt"),
              TD = QStringLiteral("td"), BD = QStringLiteral("bd"), OTD = QStringLiteral("otd"),
              ITD = QStringLiteral("itd"), OBD = QStringLiteral("obd"), IBD = QStringLiteral("ibd");

ShapeResult box(Run &run)
{
    const double l = run.dim(L), tw = run.dim(TW), h = run.dim(H), wg = run.dim(WG);
    run.tick(L, l);
    run.tick(TW, tw);
    run.tick(H, h);
    run.tick(WG, wg);
    run.tickDensity();
    if (!(l > 0 && tw > 0 && h > 0))
        return run.incomplete();
    const double width = wg > 0 ? (tw + wg) / 2 : tw;
    return run.finish(l * width * h, 2);
}

ShapeResult boxHollow(Run &run, const QString &percent)
{
    const double l = run.dim(L), tw = run.dim(TW), h = run.dim(H);
    const double p = readField(percent) / 100;
    run.tick(L, l);
    run.tick(TW, tw);
    run.tick(H, h);
    run.tick(kPercentKey.toString(), p);
    run.tickDensity();
    if (!(l > 0 && tw > 0 && h > 0 && p > 0))
        return run.incomplete();
    const double v = l * tw * h;
    ShapeResult r = run.finish(v, 2);
    if (r.volume.isEmpty() || r.weight.isEmpty())
        return r;
    // The solid weight is truncated first, then the share of it.
    const double solid = roundDecimal(v * run.density(), 2);
    r.weight = truncText(solid * p, 2, kLbs).value_or(QString());
    return r;
}

ShapeResult cylinder(Run &run)
{
    const double d = run.dim(D), h = run.dim(H);
    run.tick(D, d);
    run.tick(H, h);
    run.tickDensity();
    if (!(d > 0 && h > 0))
        return run.incomplete();
    const double r = d / 2;
    return run.finish(kPi * r * r * h, 2);
}

ShapeResult cylinderHollow(Run &run)
{
    const double d = run.dim(D), h = run.dim(H), t = run.dim(T);
    run.tick(D, d);
    run.tick(H, h);
    run.tick(T, t);
    run.tickDensity();
    const double r = d / 2;
    // A wall as thick as the radius or thicker is rejected, whatever the
    // diameter holds; the texts stay until the next computation.
    if (t >= r) {
        run.reset(T);
        return run.keepTexts();
    }
    if (!(d > 0 && h > 0 && t > 0))
        return run.incomplete();
    return run.finish(kPi * h * (r * r - (r - t) * (r - t)), 2);
}

ShapeResult iBeam(Run &run)
{
    const double l = run.dim(L), tw = run.dim(TW), h = run.dim(H), tf = run.dim(TF), bf = run.dim(BF),
                 wt = run.dim(WT);
    run.tick(L, l);
    run.tick(TW, tw);
    run.tick(H, h);
    run.tick(TF, tf);
    run.tick(BF, bf);
    run.tick(WT, wt);
    run.tickDensity();
    if (!(l > 0 && tw > 0 && h > 0 && tf > 0 && bf > 0 && wt > 0))
        return run.incomplete();
    const double v = l * tw * tf + l * tw * bf + l * wt * (h - tf - bf);
    // Flanges thicker than the whole height can leave nothing: no result.
    if (!(v > 0))
        return run.incomplete();
    return run.finish(v, 2);
}

ShapeResult cone(Run &run)
{
    const double td = run.dim(TD), bd = run.dim(BD), h = run.dim(H);
    run.tick(TD, td);
    run.tick(BD, bd);
    run.tick(H, h);
    run.tickDensity();
    if (!(bd > 0 && h > 0))
        return run.incomplete();
    return run.finish(frustum(optional0(td), bd, h), 3);
}

ShapeResult coneHollow(Run &run)
{
    const double otd = optional0(run.dim(OTD));
    double itd = optional0(run.dim(ITD));
    const double obd = run.dim(OBD);
    double ibd = optional0(run.dim(IBD));
    const double h = run.dim(H);
    // An inner diameter wider than its outer partner goes back to 0.
    if (itd > otd) {
        itd = 0;
        run.reset(ITD);
    }
    if (ibd > obd) {
        ibd = 0;
        run.reset(IBD);
    }
    run.tick(OTD, otd);
    run.tick(ITD, itd);
    run.tick(OBD, obd);
    run.tick(IBD, ibd);
    run.tick(H, h);
    run.tickDensity();
    if (!(obd > 0 && h > 0))
        return run.incomplete();
    return run.finish(frustum(otd, obd, h) - frustum(itd, ibd, h), 3);
}

double sphereVolume(double r) { return 4.0 / 3 * kPi * (r * r * r); }

ShapeResult sphere(Run &run)
{
    const double d = run.dim(D);
    run.tick(D, d);
    run.tickDensity();
    if (!(d > 0))
        return run.incomplete();
    return run.finish(sphereVolume(d / 2), 2);
}

ShapeResult sphereHollow(Run &run)
{
    const double d = run.dim(D), t = run.dim(T);
    run.tick(D, d);
    run.tick(T, t);
    run.tickDensity();
    if (!(d > 0 && t > 0))
        return run.incomplete();
    const double r = d / 2;
    // A wall thicker than the radius is rejected; the texts stay until the next computation.
    if (t > r) {
        run.reset(T);
        return run.keepTexts();
    }
    const double ri = r - t;
    return run.finish(4.0 / 3 * kPi * (r * r * r - ri * ri * ri), 2);
}

} // namespace

std::optional<Shape> shapeByName(QStringView name)
{
    static const QHash<QString, Shape> names{
        {QStringLiteral("vwBox"), Shape::Box},
        {QStringLiteral("vwBoxHollow"), Shape::BoxHollow},
        {QStringLiteral("vwCylinder"), Shape::Cylinder},
        {QStringLiteral("vwCylinderHollow"), Shape::CylinderHollow},
        {QStringLiteral("vwiBeam"), Shape::IBeam},
        {QStringLiteral("vwCone"), Shape::Cone},
        {QStringLiteral("vwConeHollow"), Shape::ConeHollow},
        {QStringLiteral("vwSphere"), Shape::Sphere},
        {QStringLiteral("vwSphereHollow"), Shape::SphereHollow},
    };
    const auto it = names.constFind(name.toString());
    if (it == names.cend())
        return std::nullopt;
    return *it;
}

double dimensionFeet(const DimensionText &d)
{
    const double ft = readDecimal(d.feet);
    const double in = readDecimal(d.inches);
    const double frac = toDecimal(d.fraction);
    return finiteOrNaN(ft + (in + frac) / 12);
}

double readField(QStringView text) { return finiteOrNaN(readDecimal(text)); }

QString maxNum(const QString &text, double limit)
{
    return readDecimal(text) > limit ? resultText(limit) : text;
}

ShapeResult computeShape(Shape shape, const ShapeInput &in)
{
    Run run(in);
    switch (shape) {
    case Shape::Box: return box(run);
    case Shape::BoxHollow: return boxHollow(run, in.percent);
    case Shape::Cylinder: return cylinder(run);
    case Shape::CylinderHollow: return cylinderHollow(run);
    case Shape::IBeam: return iBeam(run);
    case Shape::Cone: return cone(run);
    case Shape::ConeHollow: return coneHollow(run);
    case Shape::Sphere: return sphere(run);
    case Shape::SphereHollow: return sphereHollow(run);
    }
    return run.incomplete();
}

} // namespace calc

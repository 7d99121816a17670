// Every chart under art/ traces to the reference tables: each figure equals
// the table's figure, or the stated derivation of it, row by row. Every
// picture source has a rendered, current output of its declared kind.
#include "TestMain.h"
#include "ChartTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

const QString SourceDir = QStringLiteral(RIGGING_SOURCE_DIR);
const QString ReferenceDir = QStringLiteral(RIGGING_REFERENCE_DATA);

// A reference-data table: header and rows, comments dropped.
struct RefTable {
    QStringList header;
    QList<QStringList> rows;
};

std::optional<RefTable> loadRef(const QString &name)
{
    static QHash<QString, RefTable> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd())
        return *it;
    QFile f(ReferenceDir + u'/' + name);
    if (name.contains(u'/') || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    RefTable t;
    for (const QString &raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        (t.header.isEmpty() ? t.header : t.rows.emplaceBack()) = chart::splitCsvLine(line);
    }
    cache.insert(name, t);
    return t;
}

// Sizes as the tables write them: 3/8, 1-1/4, 2, 0.5.
std::optional<double> sizeValue(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(?:(\\d+)-)?(\\d+)/(\\d+)$|^(\\d+(?:\\.\\d+)?)$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    if (!m.captured(4).isEmpty())
        return m.captured(4).toDouble();
    const double den = m.captured(3).toDouble();
    if (den == 0)
        return std::nullopt;
    return m.captured(1).toDouble() + m.captured(2).toDouble() / den;
}

// Whether `size` lies in a range cell: "1/4-1", "1-1/16-2", "2-1/16 and larger", "all".
bool inRange(const QString &cell, const QString &size)
{
    const auto v = sizeValue(size);
    if (!v)
        return false;
    QString c = cell.trimmed();
    if (c == u"all")
        return true;
    if (c.endsWith(QStringLiteral(" and larger"))) {
        const auto lo = sizeValue(c.section(u' ', -3, -3));
        return lo && *v >= *lo - 1e-12;
    }
    c = c.section(u' ', -1); // drop a leading description ("component rope 3/32-2")
    if (const auto single = sizeValue(c))
        return std::abs(*single - *v) < 1e-12;
    for (qsizetype i = c.indexOf(u'-'); i > 0; i = c.indexOf(u'-', i + 1)) {
        const auto lo = sizeValue(c.left(i)), hi = sizeValue(c.mid(i + 1));
        if (lo && hi && *lo < *hi)
            return *v >= *lo - 1e-12 && *v <= *hi + 1e-12;
    }
    return false;
}

bool cellsEqual(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    return chart::isFigure(a) && chart::isFigure(b) && a.toDouble() == b.toDouble();
}

// A value of a trace expression: a figure, or a special cell (GAP, n/a, ...)
// that a single lookup passes through as text.
struct Value {
    double number = 0;
    QString text; // set for specials and text cells
    bool isNumber() const { return text.isNull(); }
};

// Evaluates one trace expression (see art/README.md) after {column} substitution.
class Evaluator
{
public:
    explicit Evaluator(const QString &expr) : s(expr) {}
    QString error;
    QStringList tables;

    std::optional<Value> run()
    {
        auto v = product();
        skipSpace();
        if (v && pos < s.size())
            return fail(QStringLiteral("unexpected `%1`").arg(s.mid(pos)));
        return v;
    }

private:
    QString s;
    qsizetype pos = 0;

    std::nullopt_t fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return std::nullopt;
    }
    void skipSpace()
    {
        while (pos < s.size() && s.at(pos).isSpace())
            ++pos;
    }
    bool eat(QChar c)
    {
        skipSpace();
        if (pos < s.size() && s.at(pos) == c) {
            ++pos;
            return true;
        }
        return false;
    }
    QString until(const QString &stops)
    {
        const qsizetype start = pos;
        while (pos < s.size() && !stops.contains(s.at(pos)))
            ++pos;
        return s.mid(start, pos - start).trimmed();
    }

    std::optional<Value> product()
    {
        auto left = factor();
        int terms = 1;
        while (left) {
            const bool mul = eat(u'*');
            if (!mul && !eat(u'/'))
                break;
            auto right = factor();
            if (!right)
                return std::nullopt;
            ++terms;
            if (!left->isNumber() || !right->isNumber()) {
                const bool gap = left->text == u"GAP" || right->text == u"GAP";
                if (!gap)
                    return fail(QStringLiteral("arithmetic on the text `%1`").arg(left->isNumber() ? right->text : left->text));
                left = Value{0, QStringLiteral("GAP")};
                continue;
            }
            left->number = mul ? left->number * right->number : left->number / right->number;
        }
        return left;
    }

    std::optional<Value> factor()
    {
        skipSpace();
        if (eat(u'(')) {
            auto v = product();
            if (!eat(u')'))
                return fail(QStringLiteral("missing `)`"));
            return v;
        }
        const QString token = until(QStringLiteral("[*/() "));
        if (token.isEmpty())
            return fail(QStringLiteral("a figure or a table lookup expected at `%1`").arg(s.mid(pos)));
        if (chart::isFigure(token))
            return Value{token.toDouble(), {}};
        if (!token.endsWith(QStringLiteral(".csv")))
            return fail(QStringLiteral("`%1` is neither a figure nor a table").arg(token));
        return lookup(token);
    }

    // table.csv[col=value,col~size].column
    std::optional<Value> lookup(const QString &file)
    {
        const auto table = loadRef(file);
        if (!table)
            return fail(QStringLiteral("no reference table `%1`").arg(file));
        tables << file;
        if (!eat(u'['))
            return fail(QStringLiteral("`[` expected after %1").arg(file));
        struct Cond { int col; bool range; QString value; };
        QList<Cond> conds;
        do {
            const QString key = until(QStringLiteral("=~,]"));
            if (pos >= s.size() || (s.at(pos) != u'=' && s.at(pos) != u'~'))
                return fail(QStringLiteral("`=` or `~` expected after `%1`").arg(key));
            const bool range = s.at(pos++) == u'~';
            const int col = int(table->header.indexOf(key));
            if (col < 0)
                return fail(QStringLiteral("%1 has no column `%2`").arg(file, key));
            conds << Cond{col, range, until(QStringLiteral(",]"))};
        } while (eat(u','));
        if (!eat(u']') || !eat(u'.'))
            return fail(QStringLiteral("`].column` expected in the lookup of %1").arg(file));
        const QString column = until(QStringLiteral("*/() "));
        const int col = int(table->header.indexOf(column));
        if (col < 0)
            return fail(QStringLiteral("%1 has no column `%2`").arg(file, column));
        const QStringList *hit = nullptr;
        for (const QStringList &row : table->rows) {
            bool all = true;
            for (const Cond &c : conds)
                all = all && (c.range ? inRange(row[c.col], c.value) : cellsEqual(row[c.col], c.value));
            if (!all)
                continue;
            if (hit)
                return fail(QStringLiteral("more than one row of %1 matches").arg(file));
            hit = &row;
        }
        if (!hit)
            return fail(QStringLiteral("no row of %1 matches [%2]").arg(file, s.section(u'[', 1).section(u']', 0, 0)));
        const QString cell = hit->at(col);
        if (chart::isFigure(cell))
            return Value{cell.toDouble(), {}};
        return Value{0, cell};
    }
};

// "floor 0.1", "nearest 100", "floor 2 sig"; empty for none.
std::optional<double> applyRounding(double v, const QString &rule, QString *error)
{
    const QStringList w = rule.split(u' ', Qt::SkipEmptyParts);
    if (w.isEmpty())
        return v;
    const bool floorMode = w[0] == u"floor";
    if ((!floorMode && w[0] != u"nearest") || w.size() < 2 || !chart::isFigure(w[1])) {
        *error = QStringLiteral("unknown rounding `%1`").arg(rule);
        return std::nullopt;
    }
    double step = w[1].toDouble();
    if (w.size() == 3 && w[2] == u"sig") {
        if (v <= 0)
            return v;
        step = std::pow(10.0, std::floor(std::log10(v)) - (step - 1));
    } else if (w.size() != 2 || step <= 0) {
        *error = QStringLiteral("unknown rounding `%1`").arg(rule);
        return std::nullopt;
    }
    const double q = v / step;
    // A quotient a hair under a whole number is that number (0.29999.. / 0.1).
    return (floorMode ? std::floor(q + 1e-9) : std::round(q)) * step;
}

// Names of real makers seen in the reference tables' sources: never in a picture.
const QStringList &makerNames()
{
    static const QStringList names{
        "Crosby", "Peerless", "Laclede", "Unirope", "Certex", "Oceanside", "Kulkoni", "Core Lifting",
        "Powertex", "Harrington", "Columbus McKinnon", "Tornado", "JET", "Lift-All", "Pfeifer", "DWC", "RUD",
        "West Coast Wire Rope", "Certified Slings", "Advantage Sales", "1st Chain", "Bison", "Green Pin",
        "Van Beest", "Katradis", "Huyett", "Fuller", "GT Lifting", "U-Line", "Arabi", "US Netting",
        "Mazzella", "TKK", "Accurate Rigging", "Super Slings", "Slingmart", "Coordinated", "Fulcrum",
        "Lift-It", "US Cargo Control", "Holloway", "Topone", "Bridco", "Perfection", "Turner", "Suncor"};
    return names;
}

// Every problem found in one chart; empty when it traces.
QStringList checkChart(const chart::Table &t)
{
    QStringList problems;
    if (!t.error.isEmpty())
        return {t.error};
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]+)\\}"));
    QSet<QString> keys, traced;
    QSet<QString> usedTables;
    for (const chart::Trace &tr : t.traces) {
        if (t.column(tr.column) < 0)
            problems << QStringLiteral("trace of `%1`: no such column").arg(tr.column);
        if (traced.contains(tr.column))
            problems << QStringLiteral("`%1` is traced twice").arg(tr.column);
        traced.insert(tr.column);
        for (auto it = placeholder.globalMatch(tr.expression); it.hasNext();) {
            const QString key = it.next().captured(1);
            if (t.column(key) < 0)
                problems << QStringLiteral("trace of `%1`: no column `%2`").arg(tr.column, key);
            keys.insert(key);
        }
    }
    for (const QString &h : t.header) {
        if (traced.contains(h) || keys.contains(h) || h == t.group)
            continue;
        if (t.labels.contains(h) && !t.caution)
            continue;
        problems << (t.caution ? QStringLiteral("capacity chart column `%1` is neither traced nor a key").arg(h)
                               : QStringLiteral("column `%1` is neither traced, a key nor a label").arg(h));
    }
    if (t.caution && t.cite.isEmpty())
        problems << QStringLiteral("a capacity chart cites its standard or \"typical catalogue values\" (# cite:)");
    if (t.caution && t.traces.isEmpty())
        problems << QStringLiteral("a capacity chart needs traces");
    if (!problems.isEmpty())
        return problems;

    for (const QStringList &row : t.rows) {
        for (const chart::Trace &tr : t.traces) {
            QString expr = tr.expression;
            for (const QString &k : keys)
                expr.replace(u'{' + k + u'}', row[t.column(k)]);
            const QString rounding = expr.section(u';', 1).trimmed();
            Evaluator ev(expr.section(u';', 0, 0));
            const auto v = ev.run();
            for (const QString &tab : ev.tables)
                usedTables.insert(tab);
            const QString where = QStringLiteral("row %1, %2: ").arg(row.join(u' '), tr.column);
            if (!v) {
                problems << where + ev.error;
                continue;
            }
            const QString cell = row[t.column(tr.column)];
            if (!v->isNumber()) {
                if (cell != v->text)
                    problems << where + QStringLiteral("chart shows %1, the table gives %2").arg(cell, v->text);
                continue;
            }
            QString err;
            const auto expected = applyRounding(v->number, rounding, &err);
            if (!expected) {
                problems << where + err;
                continue;
            }
            const bool ok = chart::isFigure(cell)
                && std::abs(cell.toDouble() - *expected) <= 1e-9 * std::max(1.0, std::abs(*expected));
            if (!ok)
                problems << where + QStringLiteral("chart shows %1, the table gives %2").arg(cell).arg(*expected, 0, 'g', 12);
        }
    }
    for (const QString &tab : usedTables) {
        if (!t.source.contains(tab))
            problems << QStringLiteral("the source line does not name %1").arg(tab);
        if ((tab.contains(QStringLiteral("wll")) || tab.contains(QStringLiteral("capacity"))) && !t.caution)
            problems << QStringLiteral("figures from %1 make a capacity chart: # caution: yes").arg(tab);
    }
    const QString shown = QStringList{t.title, t.units, t.cite, t.notes.join(u' '), t.header.join(u' ')}.join(u' ');
    for (const QString &maker : makerNames())
        if (QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(maker) + QStringLiteral("\\b")).match(shown).hasMatch())
            problems << QStringLiteral("the picture names the maker %1").arg(maker);
    return problems;
}

QStringList artSources(const QStringList &patterns)
{
    QStringList out;
    QDirIterator it(SourceDir + QStringLiteral("/art"), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (!p.contains(QStringLiteral("/chartrender/")))
            out << p;
    }
    out.sort();
    return out;
}

QString relative(const QString &path) { return QDir(SourceDir).relativeFilePath(path); }

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFileInfo(ReferenceDir).isDir())
            QSKIP("the reference tables are not on this machine");
    }
    void cleanup() { VERIFY_NO_WARNINGS(); }

    void everyChartTraces_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList charts = artSources({"*.gif.csv", "*.jpg.csv"});
        if (charts.isEmpty())
            QSKIP("no chart sources yet");
        for (const QString &p : charts)
            QTest::newRow(qPrintable(relative(p))) << p;
    }
    void everyChartTraces()
    {
        QFETCH(QString, path);
        const QStringList problems = checkChart(chart::load(path));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The checker itself: each broken chart must be caught, for the right reason.
    void checkerCatchesFaults_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("fault");
        const QString head = QStringLiteral(
            "# title: t\n# units: lb\n# source: alloy_chain_grade80_wll.csv\n# cite: OSHA\n# caution: yes\n");
        const QString trace = QStringLiteral("# trace: WLL = alloy_chain_grade80_wll.csv[size_in={Size}].single_leg_vertical_lb\n");
        QTest::newRow("sound chart passes") << head + trace + "Size,WLL\n3/8,7100\n1-1/4,72300\n" << "";
        QTest::newRow("one figure off") << head + trace + "Size,WLL\n3/8,7100\n1/2,12100\n" << "chart shows 12100";
        QTest::newRow("a size the table lacks") << head + trace + "Size,WLL\n11/32,7100\n" << "no row";
        QTest::newRow("figure under a GAP") << head + "# trace: mm = alloy_chain_grade80_wll.csv[size_in={Size}].size_mm\nSize,mm\n1-1/2,38\n"
                                             << "the table gives GAP";
        QTest::newRow("GAP shown for GAP") << head + "# trace: mm = alloy_chain_grade80_wll.csv[size_in={Size}].size_mm\nSize,mm\n1-1/2,GAP\n" << "";
        QTest::newRow("untraced capacity column") << head + trace + "Size,WLL,Extra\n3/8,7100,9000\n" << "neither traced nor a key";
        QTest::newRow("missing table") << head + "# trace: WLL = chain_made_up.csv[size_in={Size}].wll\nSize,WLL\n3/8,7100\n" << "no reference table";
        QTest::newRow("missing column") << head + "# trace: WLL = alloy_chain_grade80_wll.csv[size_in={Size}].wll_lb\nSize,WLL\n3/8,7100\n" << "no column `wll_lb`";
        QTest::newRow("source line names another table")
            << QString(head).replace("alloy_chain_grade80", "alloy_chain_grade100") + trace + "Size,WLL\n3/8,7100\n" << "does not name alloy_chain_grade80_wll.csv";
        QTest::newRow("capacity without caution")
            << QString(head).replace("yes", "no") + trace + "Size,WLL\n3/8,7100\n" << "# caution: yes";
        QTest::newRow("capacity chart without cite")
            << QString(head).remove("# cite: OSHA\n") + trace + "Size,WLL\n3/8,7100\n" << "cites";
        QTest::newRow("maker named") << QString(head).replace("cite: OSHA", "cite: Peerless catalogue") + trace + "Size,WLL\n3/8,7100\n"
                                     << "maker Peerless";
        QTest::newRow("ambiguous lookup") << head + "# trace: WLL = alloy_chain_grade80_wll.csv[size_mm={mm}].single_leg_vertical_lb\nmm,WLL\nGAP,100000\n"
                                          << "more than one row";
        QTest::newRow("unknown header line") << head + "# colour: red\n" + trace + "Size,WLL\n3/8,7100\n" << "unknown header";
        QTest::newRow("ragged row") << head + trace + "Size,WLL\n3/8,7100,1\n" << "3 cells";
        // The derivation rule for wire-rope slings, with its published check value:
        // 1/2 in: 13.3 t x 0.95 / 5 = 2.527, shown rounded down as 2.5 t.
        const QString wr = QStringLiteral(
            "# title: t\n# units: t\n# source: wire_rope_6x19_6x37_iwrc_eips.csv x wire_rope_splice_efficiency.csv / 5 (design factor), "
            "x sling_angle_factors.csv, rounded down to 2 figures\n# cite: calculated\n# caution: yes\n"
            "# trace: V = wire_rope_6x19_6x37_iwrc_eips.csv[diameter_in={Size}].c6x19_iwrc_eips_tons"
            " * wire_rope_splice_efficiency.csv[termination=mechanical_splice,rope_grade=EIPS,core=IWRC,diameter_range_in~{Size}].efficiency"
            " / 5 ; floor 2 sig\n"
            "# trace: B60 = 2 * wire_rope_6x19_6x37_iwrc_eips.csv[diameter_in={Size}].c6x19_iwrc_eips_tons"
            " * wire_rope_splice_efficiency.csv[termination=mechanical_splice,rope_grade=EIPS,core=IWRC,diameter_range_in~{Size}].efficiency"
            " / 5 * sling_angle_factors.csv[angle_from_horizontal_deg=60].reduction_factor ; floor 2 sig\n");
        QTest::newRow("derivation check value") << wr + "Size,V,B60\n1/2,2.5,4.3\n" << "";
        QTest::newRow("derivation rounded up") << wr + "Size,V,B60\n1/2,2.6,4.3\n" << "chart shows 2.6";
        QTest::newRow("derivation over a GAP strength") << wr + "Size,V,B60\n1-3/4,GAP,GAP\n" << "";
        // 79.9 t x 0.925 / 5 = 14.78; the 1/4-1 in efficiency (0.95) would give 15.
        QTest::newRow("derivation band 1-1/16 to 2") << wr + "Size,V,B60\n1-1/4,14,25\n" << "";
        QTest::newRow("derivation in the wrong band") << wr + "Size,V,B60\n1-1/4,15,25\n" << "chart shows 15";
    }
    void checkerCatchesFaults()
    {
        QFETCH(QString, body);
        QFETCH(QString, fault);
        const QStringList problems = checkChart(chart::parse(body));
        if (fault.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        else
            QVERIFY2(problems.join(u'\n').contains(fault), qPrintable(QStringLiteral("expected `") + fault + QStringLiteral("`, got: ") + problems.join(u'\n')));
    }

    void everyPictureIsRendered_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList sources = artSources({"*.gif.csv", "*.jpg.csv", "*.gif.svg", "*.jpg.svg"});
        if (sources.isEmpty())
            QSKIP("no picture sources yet");
        for (const QString &p : sources)
            QTest::newRow(qPrintable(relative(p))) << p;
    }
    // art/<section>/<name>.<kind>.<svg|csv> -> src/assets/<section>/<name>.<kind>:
    // present, of its kind by magic bytes, rendered from this very source, 600 px wide.
    void everyPictureIsRendered()
    {
        QFETCH(QString, path);
        const QFileInfo src(path);
        const QString section = src.dir().dirName();
        const QString name = src.completeBaseName();
        const QString out = SourceDir + QStringLiteral("/src/assets/") + section + u'/' + name;
        QFile f(out);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(relative(out) + " is missing: run art/render " + section));
        const QByteArray bytes = f.readAll();
        if (name.endsWith(QStringLiteral(".gif")))
            QVERIFY2(bytes.startsWith("GIF89a") || bytes.startsWith("GIF87a"), "not a GIF");
        else
            QVERIFY2(bytes.startsWith("\xFF\xD8\xFF"), "not a JPEG");
        QImageReader reader(out);
        QVERIFY(!reader.read().isNull());
        QFile s(path);
        QVERIFY(s.open(QIODevice::ReadOnly));
        const QByteArray source = s.readAll();
        if (!bytes.contains("src-sha1:"))
            QSKIP(qPrintable(relative(out) + " was not made by art/render"));
        const QByteArray sum = QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex();
        QVERIFY2(bytes.contains("src-sha1:" + sum), qPrintable(relative(out) + " is older than its source: run art/render " + section));
        // Twice the 300-unit column, unless a narrower drawing names its own width.
        static const QRegularExpression own(QStringLiteral("data-render-width=\"(\\d+)\""));
        const auto m = own.match(QString::fromUtf8(source));
        QCOMPARE(QImageReader(out).size().width(), m.hasMatch() ? m.captured(1).toInt() : 600);
    }

    // Rule pieces the traces lean on.
    void sizesAndRanges_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("inside");
        QTest::newRow("low end") << "1/4-1" << "1/4" << true;
        QTest::newRow("high end") << "1/4-1" << "1" << true;
        QTest::newRow("just above") << "1/4-1" << "1-1/16" << false;
        QTest::newRow("mixed low end") << "1-1/16-2" << "1-1/16" << true;
        QTest::newRow("mixed middle") << "1-1/16-2" << "1-1/2" << true;
        QTest::newRow("below mixed") << "1-1/16-2" << "1" << false;
        QTest::newRow("and larger") << "2-1/16 and larger" << "3-1/2" << true;
        QTest::newRow("not larger") << "2-1/16 and larger" << "2" << false;
        QTest::newRow("described") << "component rope 3/32-2" << "1/8" << true;
        QTest::newRow("single size") << "1/4" << "1/4" << true;
        QTest::newRow("all") << "all" << "7/8" << true;
        QTest::newRow("not a size") << "1/4-1" << "GAP" << false;
    }
    void sizesAndRanges()
    {
        QFETCH(QString, range);
        QFETCH(QString, size);
        QFETCH(bool, inside);
        QCOMPARE(inRange(range, size), inside);
    }
};

RIGGING_TEST_MAIN(TestCharts)
#include "test_charts.moc"

#pragma once
// A chart source: `# key: value` header lines, then a CSV header row and data
// rows. Shared by the chart renderer and the chart-trace test, so both read a
// chart the same way. Header-only; needs QtCore only.
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace chart {

// One CSV line into cells; a cell may be "quoted" to hold commas ("" is a quote).
inline QStringList splitCsvLine(const QString &line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell.trimmed();
    return cells;
}

// Cells that are not figures. GAP is drawn as a dash with a footnote.
inline bool isSpecial(const QString &cell)
{
    static const QStringList specials{"GAP", "n/a", "NR", "NOT_PERMITTED", "REMOVE", "not_stated", "-"};
    return specials.contains(cell);
}

// A plain decimal figure as the tables write it: digits, one point, no separators.
inline bool isFigure(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    bool point = false, digit = false;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c == u'-' && i == 0)
            continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127)
            return false;
        digit = true;
    }
    return digit;
}

struct Trace {
    QString column;     // the chart column it checks
    QString expression; // see art/README.md
};

struct Table {
    QString title, units, source, cite, group;
    bool caution = false;
    bool cautionSet = false;
    QStringList labels; // text columns of a chart that is no capacity chart
    QStringList notes;
    QList<Trace> traces;
    QStringList header;
    QList<QStringList> rows;
    QString error; // empty when the file is well formed

    int column(const QString &name) const { return int(header.indexOf(name)); }
};

inline Table parse(const QString &text)
{
    Table t;
    const QStringList lines = text.split(u'\n');
    int lineNo = 0;
    for (QString line : lines) {
        ++lineNo;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            const QString body = line.mid(1).trimmed();
            const qsizetype colon = body.indexOf(u':');
            if (colon < 0) {
                t.error = QStringLiteral("line %1: a header line needs `key: value`").arg(lineNo);
                return t;
            }
            const QString key = body.left(colon).trimmed();
            const QString value = body.mid(colon + 1).trimmed();
            if (key == u"title") t.title = value;
            else if (key == u"units") t.units = value;
            else if (key == u"source") t.source = value;
            else if (key == u"cite") t.cite = value;
            else if (key == u"group") t.group = value;
            else if (key == u"note") t.notes << value;
            else if (key == u"label") {
                for (const QString &l : value.split(u','))
                    t.labels << l.trimmed();
            } else if (key == u"caution") {
                if (value != u"yes" && value != u"no") {
                    t.error = QStringLiteral("line %1: caution is yes or no").arg(lineNo);
                    return t;
                }
                t.caution = value == u"yes";
                t.cautionSet = true;
            } else if (key == u"trace") {
                const qsizetype eq = value.indexOf(QStringLiteral(" = "));
                if (eq < 0) {
                    t.error = QStringLiteral("line %1: trace needs `column = expression`").arg(lineNo);
                    return t;
                }
                t.traces << Trace{value.left(eq).trimmed(), value.mid(eq + 3).trimmed()};
            } else {
                t.error = QStringLiteral("line %1: unknown header `%2`").arg(lineNo).arg(key);
                return t;
            }
            continue;
        }
        const QStringList cells = splitCsvLine(line);
        if (t.header.isEmpty()) {
            t.header = cells;
        } else if (cells.size() != t.header.size()) {
            t.error = QStringLiteral("line %1: %2 cells, the header has %3").arg(lineNo).arg(cells.size()).arg(t.header.size());
            return t;
        } else {
            t.rows << cells;
        }
    }
    if (t.title.isEmpty() || t.units.isEmpty() || t.source.isEmpty() || !t.cautionSet)
        t.error = QStringLiteral("title, units, source and caution are required");
    else if (t.header.isEmpty() || t.rows.isEmpty())
        t.error = QStringLiteral("a header row and at least one data row are required");
    else if (!t.group.isEmpty() && t.column(t.group) < 0)
        t.error = QStringLiteral("group column `%1` is not in the header").arg(t.group);
    return t;
}

inline Table load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Table t;
        t.error = QStringLiteral("cannot read ") + path;
        return t;
    }
    return parse(QString::fromUtf8(f.readAll()));
}

} // namespace chart

// Draws one chart source (CSV) as a PNG, 600 px wide: title, units line,
// navy header row, zebra rows, right-aligned figures with thousands
// separators, notes, the source line and, on capacity charts, the caution.
// Usage: chartrender <chart.csv> <out.png>
#include "ChartTable.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Width = 600; // twice the 300-unit display width
constexpr int Margin = 16;
constexpr int Pad = 6;
const QColor Navy(0x00, 0x32, 0x73);
const QColor Body(0x1C, 0x1C, 0x1C);
const QColor Secondary(0x55, 0x55, 0x55);
const QColor Grid(0xD5, 0xDC, 0xE6);
const QColor Zebra(0xF2, 0xF5, 0xF9);
const QColor Amber(0xF2, 0xA9, 0x00);
const QString Caution = QStringLiteral("Ratings are typical; the manufacturer's tag and the applicable standard govern.");
const QString GapNote = QStringLiteral("\u2013  not available: see the manufacturer.");

QFont font(int px, bool bold = false)
{
    QFont f(QStringLiteral("Roboto"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QString displayCell(const QString &cell)
{
    if (cell == u"GAP" || cell == u"-")
        return QStringLiteral("\u2013");
    if (cell == u"NOT_PERMITTED")
        return QStringLiteral("not permitted");
    if (cell == u"not_stated")
        return QStringLiteral("not stated");
    if (cell == u"REMOVE")
        return QStringLiteral("remove");
    if (!chart::isFigure(cell)) {
        // Table keys such as "below_400" read as words on the picture.
        QString text = cell;
        return text.replace(u'_', u' ');
    }
    // Thousands separators in the picture (it is no calculator result).
    QString sign, whole = cell, frac;
    if (whole.startsWith(u'-')) {
        sign = QStringLiteral("\u2212");
        whole.remove(0, 1);
    }
    const qsizetype point = whole.indexOf(u'.');
    if (point >= 0) {
        frac = whole.mid(point);
        whole.truncate(point);
    }
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return sign + whole + frac;
}

QString headerText(const QString &h) { return QString(h).replace(u'|', u'\n'); }

struct Layout {
    int cellPx = 21;
    QList<int> widths;
    QList<bool> numeric;
};

// Column widths that fit the content width: a column never breaks inside a
// word or a figure; text columns wrap at spaces before the type shrinks.
// Returns an empty width list when even the smallest type does not fit.
Layout fitColumns(const chart::Table &t, const QList<int> &cols)
{
    const int avail = Width - 2 * Margin;
    Layout l;
    for (int c : cols) {
        bool num = true;
        for (const QStringList &r : t.rows)
            if (!chart::isSpecial(r[c]) && !chart::isFigure(r[c]))
                num = false;
        l.numeric << num;
    }
    auto longestWord = [](const QFontMetrics &fm, const QString &text) {
        int w = 0;
        for (const QString &word : QString(text).replace(u'\n', u' ').split(u' '))
            w = std::max(w, fm.horizontalAdvance(word));
        return w;
    };
    for (l.cellPx = 21; l.cellPx >= 16; --l.cellPx) {
        const QFontMetrics body(font(l.cellPx)), head(font(l.cellPx, true));
        QList<int> natural, least;
        for (int i = 0; i < cols.size(); ++i) {
            int n = 0, m = 0;
            const QString h = headerText(t.header[cols[i]]);
            for (const QString &line : h.split(u'\n'))
                n = std::max(n, head.horizontalAdvance(line));
            m = longestWord(head, h);
            for (const QStringList &r : t.rows) {
                const QString cell = displayCell(r[cols[i]]);
                n = std::max(n, body.horizontalAdvance(cell));
                m = std::max(m, l.numeric[i] ? body.horizontalAdvance(cell) : longestWord(body, cell));
            }
            natural << n + 2 * Pad;
            least << m + 2 * Pad;
        }
        int sumNatural = 0, sumLeast = 0;
        for (int i = 0; i < cols.size(); ++i) {
            sumNatural += natural[i];
            sumLeast += least[i];
        }
        if (sumLeast > avail)
            continue;
        l.widths = natural;
        if (sumNatural > avail) {
            // Take the excess from each column in proportion to its slack.
            const double k = double(sumNatural - avail) / (sumNatural - sumLeast);
            for (int i = 0; i < cols.size(); ++i)
                l.widths[i] = natural[i] - int(std::ceil((natural[i] - least[i]) * k));
        }
        int sum = 0;
        for (int w : l.widths)
            sum += w;
        // Spread what is left so the table spans the content width.
        const int extra = avail - sum;
        for (int i = 0; i < cols.size(); ++i)
            l.widths[i] += extra / int(cols.size()) + (i < extra % int(cols.size()) ? 1 : 0);
        return l;
    }
    l.widths.clear();
    return l;
}

// Lays out and, when `p` is given, paints the chart; returns its height.
int draw(const chart::Table &t, QPainter *p)
{
    const int inner = Width - 2 * Margin;
    int y = Margin;
    auto paragraph = [&](const QString &text, const QFont &f, const QColor &colour, int gapAfter) {
        const QRect r = QFontMetrics(f).boundingRect(QRect(Margin, y, inner, 10000), Qt::TextWordWrap, text);
        if (p) {
            p->setFont(f);
            p->setPen(colour);
            p->drawText(QRect(Margin, y, inner, r.height()), Qt::TextWordWrap, text);
        }
        y += r.height() + gapAfter;
    };

    paragraph(t.title, font(30, true), Navy, 4);
    paragraph(t.units, font(20), Secondary, 12);

    const int groupCol = t.group.isEmpty() ? -1 : t.column(t.group);
    QList<int> cols;
    for (int c = 0; c < t.header.size(); ++c)
        if (c != groupCol)
            cols << c;
    const Layout l = fitColumns(t, cols);
    if (l.widths.isEmpty())
        return -1;
    const QFont cellFont = font(l.cellPx), headFont = font(l.cellPx, true);
    const QFontMetrics cellFm(cellFont), headFm(headFont);
    const int lineGap = l.cellPx / 2;

    auto rowHeight = [&](const QStringList &texts, const QFontMetrics &fm) {
        int h = 0;
        for (int i = 0; i < cols.size(); ++i)
            h = std::max(h, fm.boundingRect(QRect(0, 0, l.widths[i] - 2 * Pad, 10000), Qt::TextWordWrap, texts[i]).height());
        return h + lineGap;
    };
    auto drawRow = [&](const QStringList &texts, int h, const QFont &f, const QColor &pen, bool header) {
        if (!p)
            return;
        p->setFont(f);
        p->setPen(pen);
        int x = Margin;
        for (int i = 0; i < cols.size(); ++i) {
            const QRect cell(x + Pad, y, l.widths[i] - 2 * Pad, h);
            const int align = header ? Qt::AlignCenter : (l.numeric[i] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            p->drawText(cell, align | Qt::TextWordWrap, texts[i]);
            x += l.widths[i];
        }
    };
    auto verticalLines = [&](int top, int bottom, const QColor &colour) {
        if (!p)
            return;
        p->setPen(QPen(colour, 1));
        int x = Margin;
        for (int i = 0; i + 1 < cols.size(); ++i) {
            x += l.widths[i];
            p->drawLine(x, top, x, bottom);
        }
    };

    // Header row.
    QStringList head;
    for (int c : cols)
        head << headerText(t.header[c]);
    const int headH = rowHeight(head, headFm);
    if (p)
        p->fillRect(QRect(Margin, y, inner, headH), Navy);
    verticalLines(y, y + headH, QColor(0x33, 0x5B, 0x8F));
    drawRow(head, headH, headFont, Qt::white, true);
    y += headH;

    bool gap = false;
    QString group;
    int zebra = 0;
    const int bodyTop = y;
    for (const QStringList &r : t.rows) {
        if (groupCol >= 0 && r[groupCol] != group) {
            group = r[groupCol];
            const int h = headFm.height() + lineGap;
            if (p) {
                p->fillRect(QRect(Margin, y, inner, h), Grid);
                p->setFont(headFont);
                p->setPen(Navy);
                p->drawText(QRect(Margin + Pad, y, inner - 2 * Pad, h), Qt::AlignLeft | Qt::AlignVCenter,
                            t.group + QLatin1Char(' ') + group);
            }
            y += h;
            zebra = 0;
        }
        QStringList texts;
        for (int c : cols) {
            texts << displayCell(r[c]);
            gap = gap || r[c] == u"GAP" || r[c] == u"-";
        }
        const int h = rowHeight(texts, cellFm);
        if (p) {
            p->fillRect(QRect(Margin, y, inner, h), zebra % 2 ? Zebra : Qt::white);
            verticalLines(y, y + h, Grid);
            p->setPen(QPen(Grid, 1));
            p->drawLine(Margin, y + h - 1, Margin + inner, y + h - 1);
        }
        drawRow(texts, h, cellFont, Body, false);
        y += h;
        ++zebra;
    }
    if (p) {
        p->setPen(QPen(Grid, 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRect(Margin, bodyTop - headH, inner - 1, y - bodyTop + headH - 1));
    }
    y += 10;

    if (gap)
        paragraph(GapNote, font(19), Secondary, 4);
    for (const QString &n : t.notes)
        paragraph(n, font(19), Body, 6);
    if (!t.cite.isEmpty())
        paragraph(QStringLiteral("Source: ") + t.cite, font(19), Secondary, 8);
    if (t.caution) {
        const QFont f = font(19, true);
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, inner - 2 * Pad - 6, 10000), Qt::TextWordWrap, Caution);
        const QRect box(Margin, y, inner, r.height() + 2 * Pad);
        if (p) {
            p->setPen(QPen(Amber, 3));
            p->setBrush(QColor(0xFF, 0xF8, 0xE5));
            p->drawRect(box.adjusted(1, 1, -2, -2));
            p->setFont(f);
            p->setPen(Body);
            p->drawText(box.adjusted(Pad + 3, Pad, -Pad - 3, -Pad), Qt::TextWordWrap | Qt::AlignVCenter, Caution);
        }
        y += box.height();
    }
    return y + Margin;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: chartrender <chart.csv> <out.png>\n";
        return 2;
    }
    const QString fontDir = qEnvironmentVariable("ROBOTO_DIR", QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"));
    for (const char *face : {"/Roboto-Regular.ttf", "/Roboto-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(fontDir + QLatin1String(face)) < 0) {
            err << "chartrender: cannot load " << fontDir << face << "\n";
            return 1;
        }
    }
    const chart::Table t = chart::load(QString::fromLocal8Bit(argv[1]));
    if (!t.error.isEmpty()) {
        err << argv[1] << ": " << t.error << "\n";
        return 1;
    }
    const int height = draw(t, nullptr);
    if (height < 0) {
        err << argv[1] << ": the columns do not fit 600 px even in the smallest type; drop or split columns\n";
        return 1;
    }
    QImage img(Width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(t, &p);
    }
    if (!img.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        err << "chartrender: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}

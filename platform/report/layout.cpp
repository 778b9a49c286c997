#include "platform/report/layout.h"

#include "platform/db/db.h"
#include "platform/glyph/glyph.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <cmath>
#include <optional>
#include <vector>

namespace report {

int Rows::column(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace {

// Group keys compare as the database compares text: trailing blanks do not count.
bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        QStringView x(a.toString()), y(b.toString());
        while (x.endsWith(QLatin1Char(' ')))
            x.chop(1);
        while (y.endsWith(QLatin1Char(' ')))
            y.chop(1);
        return x == y;
    }
    return a == b;
}

bool sameKeys(const QVariantList &a, const QVariantList &b)
{
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameKey(a.at(i), b.value(i)))
            return false;
    return a.size() == b.size();
}

} // namespace

Dataset Dataset::fromRows(const Rows &rows, const QStringList &groupBy)
{
    Dataset d;
    d.columns = rows.columns;
    QList<int> keyIdx;
    for (const QString &g : groupBy) {
        const int i = rows.column(g);
        if (i >= 0) {
            keyIdx.append(i);
            d.keyColumns.append(rows.columns.at(i));
        }
    }
    for (const QVariantList &r : rows.rows) {
        QVariantList keys;
        keys.reserve(keyIdx.size());
        for (int i : keyIdx)
            keys.append(r.value(i));
        if (d.groups.isEmpty() || !sameKeys(d.groups.last().keys, keys))
            d.groups.append(Group{keys, {}});
        d.groups.last().rows.append(r);
    }
    return d;
}

Dataset Dataset::fromChapters(const Rows &parents, const QList<Rows> &chapters)
{
    Dataset d;
    d.keyColumns = parents.columns;
    for (const Rows &c : chapters) {
        if (!c.columns.isEmpty()) {
            d.columns = c.columns;
            break;
        }
    }
    for (int i = 0; i < parents.rows.size(); ++i)
        d.groups.append(Group{parents.rows.at(i), chapters.value(i).rows});
    return d;
}

qsizetype Dataset::rowCount() const
{
    qsizetype n = 0;
    for (const Group &g : groups)
        n += g.rows.size();
    return n;
}

QStringList Page::textsOf(const QString &name) const
{
    QStringList out;
    for (const TextItem &t : texts)
        if (t.name == name)
            out.append(t.text);
    return out;
}

QString Page::textOf(const QString &name) const
{
    for (const TextItem &t : texts)
        if (t.name == name)
            return t.text;
    return QString();
}

QString valueText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return db::numText(value.toDouble());
    default:
        return value.toString();
    }
}

QFont printFont(const Font &f)
{
    QFont q = f.isGlyph() ? glyph::hindiFont() : QFont(f.face);
    // Sizes in twips: the painter's scale makes them points on every device alike.
    q.setPixelSize(std::max(1, qRound(f.size * kTwipsPerPoint)));
    q.setBold(f.bold);
    q.setUnderline(f.underline);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

namespace {

bool isNumberType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// How a cell's text is set when it does not fit its width on one line in its own size: on one
// line in a smaller size (never below kSmallestTextSize), or broken into lines in its own size.
struct CellFit
{
    double size = 0; // the size it is set in
    QStringList lines;
    double lineHeight = 0;
    double height = 0; // of the lines
};

// Measuring is done on the font's metrics in twips, with a little room to spare, so that what
// fits here fits on every device the page is painted on.
constexpr double kMeasureSlack = 0.97;
// Space above and below the lines of a row grown to hold them, in twips.
constexpr double kGrownRowPadding = 30;

std::optional<CellFit> fitCell(const Control &c, const QString &text)
{
    const QString printed = c.font.isGlyph() ? glyph::toUnicode(text) : text;
    const double width = c.width * kMeasureSlack;
    const double pixels = c.font.size * kTwipsPerPoint;
    // No letter is wider than the font's size: short texts need no measuring.
    if (double(printed.size()) * pixels <= width)
        return std::nullopt;
    const QFont font = printFont(c.font);
    const QFontMetricsF metrics(font);
    const double wide = metrics.horizontalAdvance(printed);
    if (wide <= width)
        return std::nullopt;
    CellFit fit;
    fit.size = c.font.size;
    // A little too wide for a single-line cell: set smaller on its line, down to the least size.
    if (!c.wrap && !printed.contains(QLatin1Char('\n'))) {
        const double smaller = std::floor(c.font.size * width / wide * 100) / 100;
        if (smaller >= kSmallestTextSize) {
            fit.size = smaller;
            return fit;
        }
    }
    QTextLayout layout(printed, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        fit.lines << printed.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    fit.lineHeight = metrics.lineSpacing();
    fit.height = fit.lineHeight * double(fit.lines.size());
    return fit;
}

double numberOf(const QVariant &v)
{
    if (v.isNull())
        return 0;
    return isNumberType(v) ? v.toDouble() : db::val(v.toString());
}

// Where a text box or function finds its field: the child row first, then the group keys.
struct FieldRef
{
    int row = -1;
    int key = -1;
};

class Paginator
{
public:
    Paginator(const Layout &layout, const Dataset &data) : m_l(layout), m_d(data)
    {
        m_model.pageSize = QSizeF(layout.pageWidth, layout.pageHeight);
        for (const Band &b : layout.bands) {
            for (const Control &c : b.controls) {
                if (c.kind != ControlKind::TextBox && c.kind != ControlKind::Function)
                    continue;
                FieldRef f;
                f.row = indexOf(data.columns, c.field);
                f.key = indexOf(data.keyColumns, c.field);
                m_refs.insert(&c, f);
            }
        }
        // The detail cells that may grow, with where they read and what they measured, so
        // that a row is fitted without looking any of it up.
        for (const Control &c : layout.band(BandKind::Detail).controls)
            if (c.grow && c.kind == ControlKind::TextBox)
                m_growCells.push_back(GrowCell{&c, m_refs.value(&c), {}});
        const Band &foot = layout.band(BandKind::PageFooter);
        m_bottom = layout.pageHeight - layout.marginBottom - foot.height;
    }

    // Lays out until `pages` pages are complete (0: all of them) or the report has ended.
    void layOutUntil(int pages)
    {
        while (m_phase != Phase::Done && (pages <= 0 || completePages() < pages))
            step();
    }

    bool done() const { return m_phase == Phase::Done; }
    // Only counts the pages: every band is measured and the pages break as they will, but
    // nothing is placed on them.
    void countOnly() { m_countOnly = true; }
    // The page count the "#pages" texts print, known before the pages are laid out.
    void setTotal(int pages) { m_total = QString::number(pages); }
    // The last page laid out is complete once another follows it or the report has ended.
    int completePages() const
    {
        const int n = int(m_model.pages.size());
        return done() ? n : std::max(0, n - 1);
    }
    const PageModel &model() const { return m_model; }

    PageModel take()
    {
        layOutUntil(0);
        return std::move(m_model);
    }

private:
    // Where the layout stands: the next thing to place.
    enum class Phase { Start, GroupStart, Rows, GroupEnd, End, Done };

    // Places the next band: the report's start, a group's header, one detail row, a group's
    // footer, or the report's end.
    void step()
    {
        const Band &gh = m_l.band(BandKind::GroupHeader);
        const Band &det = m_l.band(BandKind::Detail);
        const Band &gf = m_l.band(BandKind::GroupFooter);
        switch (m_phase) {
        case Phase::Start:
            startPage(true);
            m_group = 0;
            m_phase = m_d.groups.isEmpty() ? Phase::End : Phase::GroupStart;
            break;
        case Phase::GroupStart: {
            const Dataset::Group &g = m_d.groups.at(m_group);
            if (gh.newPageBefore && m_y > m_bodyTop)
                newPage(nullptr);
            fit(gh.height + (g.rows.isEmpty() ? 0 : det.height + fitRow(&g, &g.rows.first())),
                nullptr);
            place(BandKind::GroupHeader, &g, g.rows.isEmpty() ? nullptr : &g.rows.first());
            m_row = 0;
            m_phase = g.rows.isEmpty() ? Phase::GroupEnd : Phase::Rows;
            break;
        }
        case Phase::Rows: {
            const Dataset::Group &g = m_d.groups.at(m_group);
            const QVariantList &r = g.rows.at(m_row);
            const double grown = fitRow(&g, &r);
            fit(det.height + grown, &g);
            place(BandKind::Detail, &g, &r, grown);
            if (++m_row >= g.rows.size())
                m_phase = Phase::GroupEnd;
            break;
        }
        case Phase::GroupEnd: {
            const Dataset::Group &g = m_d.groups.at(m_group);
            fit(gf.height, nullptr);
            place(BandKind::GroupFooter, &g, g.rows.isEmpty() ? nullptr : &g.rows.last());
            m_phase = ++m_group < m_d.groups.size() ? Phase::GroupStart : Phase::End;
            break;
        }
        case Phase::End: {
            fit(m_l.band(BandKind::ReportFooter).height, nullptr);
            place(BandKind::ReportFooter, nullptr, nullptr);
            finishPage();
            const QString total = QString::number(m_model.pages.size());
            // Counted beforehand, the pages broke as they were counted.
            Q_ASSERT(m_countOnly || m_total.isEmpty() || m_total == total);
            for (auto [page, item] : m_pageCountItems)
                m_model.pages[page].texts[item].text = total;
            m_phase = Phase::Done;
            break;
        }
        case Phase::Done:
            break;
        }
    }

private:
    static int indexOf(const QStringList &cols, const QString &name)
    {
        for (int i = 0; i < cols.size(); ++i)
            if (cols.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // The first page opens with the report header, above the page header.
    void startPage(bool first = false)
    {
        m_model.pages.append(Page());
        m_y = m_l.marginTop;
        if (first)
            place(BandKind::ReportHeader, nullptr, nullptr);
        place(BandKind::PageHeader, nullptr, nullptr);
        m_bodyTop = m_y;
    }

    void finishPage()
    {
        m_y = m_bottom;
        place(BandKind::PageFooter, nullptr, nullptr);
    }

    void newPage(const Dataset::Group *continuing)
    {
        finishPage();
        startPage();
        if (continuing && m_l.band(BandKind::GroupHeader).repeatOnNewPage)
            place(BandKind::GroupHeader, continuing,
                  continuing->rows.isEmpty() ? nullptr : &continuing->rows.first());
    }

    // Starts a new page when h twips do not fit; a page that holds only its header takes the
    // band anyway (a band taller than a page must not break pages forever).
    void fit(double h, const Dataset::Group *continuing)
    {
        if (h > 0 && m_y + h > m_bottom && m_y > m_bodyTop)
            newPage(continuing);
    }

    // The value a control prints (null when it has none); by reference, as it is read for
    // every cell of every row.
    const QVariant &field(const Control &c, const Dataset::Group *g, const QVariantList *row) const
    {
        return field(m_refs.value(&c), g, row);
    }

    const QVariant &field(FieldRef f, const Dataset::Group *g, const QVariantList *row) const
    {
        static const QVariant none;
        auto at = [](const QVariantList &list, int i) -> const QVariant & {
            return i < list.size() ? list.at(i) : none;
        };
        if (row && f.row >= 0)
            return at(*row, f.row);
        if (g && f.key >= 0)
            return at(g->keys, f.key);
        if (!g && f.row >= 0 && !m_d.groups.isEmpty() && !m_d.groups.first().rows.isEmpty())
            return at(m_d.groups.first().rows.first(), f.row); // header fields: the first row
        if (!g && f.key >= 0 && !m_d.groups.isEmpty())
            return at(m_d.groups.first().keys, f.key);
        return none;
    }

    // Sets the detail cells of a row that do not fit their columns (m_fits) and gives how much
    // taller than its band the row must be to hold them.
    double fitRow(const Dataset::Group *g, const QVariantList *row)
    {
        if (!m_fits.isEmpty())
            m_fits.clear();
        double grown = 0;
        for (GrowCell &cell : m_growCells) {
            const Control &c = *cell.control;
            // A figure stays on one line: a number, or a text that is wholly a number.
            const QVariant &v = field(cell.ref, g, row);
            if (isNumberType(v))
                continue;
            const QString text = valueText(v);
            if (text.isEmpty())
                continue;
            // Columns repeat their texts (names of blocks, posts): each is measured once, and a
            // text that is wholly a number stays on its line.
            QHash<QString, std::optional<CellFit>> &known = cell.fitted;
            auto it = known.constFind(text);
            if (it == known.constEnd())
                it = known.insert(text, db::wholeNumber(text) ? std::nullopt : fitCell(c, text));
            const std::optional<CellFit> &f = *it;
            if (!f)
                continue;
            // A grown row keeps its lines clear of the rules above and below.
            if (f->height > c.height)
                grown = std::max(grown, f->height + 2 * kGrownRowPadding - c.height);
            m_fits.insert(&c, *f);
        }
        return grown;
    }

    QString aggregate(const Control &c, const Dataset::Group *g)
    {
        const FieldRef f = m_refs.value(&c);
        if (!g) {
            auto it = m_reportTotals.constFind(&c);
            if (it != m_reportTotals.constEnd())
                return *it;
        }
        double sum = 0;
        qsizetype count = 0;
        auto add = [&](const Dataset::Group &grp) {
            count += grp.rows.size();
            if (c.function == FunctionType::Sum) {
                if (f.row >= 0) {
                    for (const QVariantList &r : grp.rows)
                        sum += numberOf(r.value(f.row));
                } else if (f.key >= 0) {
                    sum += numberOf(grp.keys.value(f.key));
                }
            }
        };
        if (g) {
            add(*g);
        } else {
            for (const Dataset::Group &grp : m_d.groups)
                add(grp);
        }
        const QString text =
            c.function == FunctionType::RowCount ? QString::number(count) : db::numText(sum);
        if (!g)
            m_reportTotals.insert(&c, text);
        return text;
    }

    // Places a band; a detail row grown by `grown` twips (fitRow) stretches its texts and the
    // rules that run its full height, and moves the rules at its foot down.
    void place(BandKind kind, const Dataset::Group *g, const QVariantList *row, double grown = 0)
    {
        const Band &b = m_l.band(kind);
        if (b.height <= 0)
            return;
        if (m_countOnly) {
            m_y += b.height + grown;
            return;
        }
        Page &page = m_model.pages.last();
        const bool groupScope = kind == BandKind::GroupHeader || kind == BandKind::Detail ||
                                kind == BandKind::GroupFooter;
        for (const Control &c : b.controls) {
            const double x = m_l.marginLeft + c.left;
            const double y = m_y + c.top;
            if (c.kind == ControlKind::Line) {
                double top = y, height = c.height;
                if (grown > 0 && c.width == 0 && c.top <= 0 && c.top + c.height >= b.height)
                    height += grown;
                else if (grown > 0 && c.height == 0 && c.top >= b.height)
                    top += grown;
                page.lines.append(
                    LineItem{c.name, QLineF(x, top, x + c.width, top + height), c.lineWidth});
                continue;
            }
            QString text;
            switch (c.kind) {
            case ControlKind::Label:
                text = c.caption;
                break;
            case ControlKind::TextBox:
                if (c.field.compare(QLatin1String("#page"), Qt::CaseInsensitive) == 0)
                    text = QString::number(m_model.pages.size());
                else if (c.field.compare(QLatin1String("#pages"), Qt::CaseInsensitive) != 0)
                    text = valueText(field(c, groupScope ? g : nullptr, row));
                else if (!m_total.isEmpty())
                    text = m_total;
                else
                    m_pageCountItems.append(
                        {int(m_model.pages.size() - 1), int(page.texts.size())});
                break;
            case ControlKind::Function:
                text = aggregate(c, groupScope ? g : nullptr);
                break;
            case ControlKind::Line:
                break;
            }
            TextItem item;
            item.name = c.name;
            item.rect = QRectF(x, y, c.width, c.height + grown);
            item.text = text;
            item.font = c.font;
            item.alignment = c.alignment;
            item.wrap = c.wrap;
            if (kind == BandKind::Detail) {
                auto f = m_fits.constFind(&c);
                if (f != m_fits.constEnd()) {
                    item.font.size = f->size;
                    item.lines = f->lines;
                    item.lineHeight = f->lineHeight;
                }
            }
            page.texts.append(std::move(item));
        }
        m_y += b.height + grown;
    }

    const Layout &m_l;
    const Dataset &m_d;
    PageModel m_model;
    QHash<const Control *, FieldRef> m_refs;
    QHash<const Control *, QString> m_reportTotals;
    QHash<const Control *, CellFit> m_fits; // of the detail row being placed
    // A detail cell that may grow: where it reads, and how its texts fit (by text).
    struct GrowCell
    {
        const Control *control;
        FieldRef ref;
        QHash<QString, std::optional<CellFit>> fitted;
    };
    std::vector<GrowCell> m_growCells;
    QList<std::pair<int, int>> m_pageCountItems; // "#pages" texts, filled in at the end
    QString m_total;          // the page count, when known before the pages are laid out
    bool m_countOnly = false; // breaks the pages without placing anything on them
    Phase m_phase = Phase::Start;
    qsizetype m_group = 0; // the group being placed
    qsizetype m_row = 0;   // its next row
    double m_y = 0;
    double m_bottom = 0;
    double m_bodyTop = 0;
};

} // namespace

// The layout and the data stay here, where the paginator's references to them hold.
struct Pagination::State
{
    State(Layout l, Dataset d) : layout(std::move(l)), data(std::move(d)), paginator(layout, data)
    {
    }
    const Layout layout;
    const Dataset data;
    Paginator paginator;
};

Pagination::Pagination(Layout layout, Dataset data)
    : m_state(std::make_unique<State>(std::move(layout), std::move(data)))
{
    bool countsPages = false;
    for (const Band &b : m_state->layout.bands)
        for (const Control &c : b.controls)
            if (c.kind == ControlKind::TextBox &&
                c.field.compare(QLatin1String("#pages"), Qt::CaseInsensitive) == 0)
                countsPages = true;
    // A page that prints the page count needs it before any page is laid out: the pages are
    // counted first, which is much quicker than laying them out.
    if (countsPages) {
        Paginator counter(m_state->layout, m_state->data);
        counter.countOnly();
        counter.layOutUntil(0);
        m_pageCount = int(counter.model().pages.size());
        m_state->paginator.setTotal(m_pageCount);
    }
}

Pagination::~Pagination() = default;

void Pagination::layOutUntil(int pages)
{
    m_state->paginator.layOutUntil(pages);
}

bool Pagination::done() const
{
    return m_state->paginator.done();
}

int Pagination::pageCount() const
{
    return done() ? int(model().pages.size()) : m_pageCount;
}

int Pagination::completePages() const
{
    return m_state->paginator.completePages();
}

const PageModel &Pagination::model() const
{
    return m_state->paginator.model();
}

PageModel Pagination::take()
{
    return m_state->paginator.take();
}

PageModel layoutPages(const Layout &layout, const Dataset &data)
{
    return Paginator(layout, data).take();
}

} // namespace report

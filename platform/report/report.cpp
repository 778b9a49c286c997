#include "report.h"

#include "db.h"
#include "glyph.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace report {

Error::Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

// ---- definitions ----

namespace {

const char *const kBandKeys[kBandCount] = {"reportHeader", "pageHeader", "groupHeader", "detail",
                                           "groupFooter",  "pageFooter", "reportFooter"};

struct Parser
{
    QString source;

    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(QStringLiteral("The report definition %1 is not valid: %2").arg(source, what));
    }

    void onlyKeys(const QJsonObject &o, const QStringList &allowed, const QString &where) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\" in %2").arg(it.key(), where));
    }

    QStringList strings(const QJsonValue &v, const QString &where) const
    {
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            fail(where + QStringLiteral(" must be a list of names"));
        QStringList out;
        for (const QJsonValue &s : v.toArray()) {
            if (!s.isString())
                fail(where + QStringLiteral(" must be a list of names"));
            out.append(s.toString());
        }
        return out;
    }

    double number(const QJsonObject &o, const char *key, double fallback,
                  const QString &where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble() || v.toDouble() < 0)
            fail(QStringLiteral("%1 of %2 must be a number of twips, not negative")
                     .arg(QLatin1String(key), where));
        return v.toDouble();
    }

    Font font(const QJsonValue &v, Font base, const QString &where) const
    {
        if (v.isUndefined())
            return base;
        if (!v.isObject())
            fail(QStringLiteral("the font of %1 must be an object").arg(where));
        const QJsonObject o = v.toObject();
        onlyKeys(o, {"face", "size", "bold", "underline"}, QStringLiteral("the font of ") + where);
        if (o.contains(QLatin1String("face")))
            base.face = o.value(QLatin1String("face")).toString();
        if (o.contains(QLatin1String("size"))) {
            base.size = o.value(QLatin1String("size")).toDouble();
            if (base.size <= 0)
                fail(QStringLiteral("the font size of %1 must be positive").arg(where));
        }
        base.bold = o.value(QLatin1String("bold")).toBool(base.bold);
        base.underline = o.value(QLatin1String("underline")).toBool(base.underline);
        return base;
    }

    Control control(const QJsonValue &v, const Font &defaultFont, const QString &band) const
    {
        if (!v.isObject())
            fail(QStringLiteral("a control of %1 must be an object").arg(band));
        const QJsonObject o = v.toObject();
        Control c;
        c.name = o.value(QLatin1String("name")).toString();
        const QString where = QStringLiteral("control \"%1\" of %2").arg(c.name, band);
        onlyKeys(o, {"name", "kind", "at", "caption", "field", "align", "font", "width", "wrap"},
                 where);
        const QString kind = o.value(QLatin1String("kind")).toString();
        if (kind == QLatin1String("label"))
            c.kind = ControlKind::Label;
        else if (kind == QLatin1String("text"))
            c.kind = ControlKind::TextBox;
        else if (kind == QLatin1String("sum") || kind == QLatin1String("count")) {
            c.kind = ControlKind::Function;
            c.function = kind == QLatin1String("sum") ? FunctionType::Sum : FunctionType::RowCount;
        } else if (kind == QLatin1String("line"))
            c.kind = ControlKind::Line;
        else
            fail(QStringLiteral("%1 has kind \"%2\"; kinds are label, text, sum, count, line")
                     .arg(where, kind));
        const QJsonArray at = o.value(QLatin1String("at")).toArray();
        if (at.size() != 4)
            fail(where + QStringLiteral(" needs \"at\": [left, top, width, height] in twips"));
        c.left = at[0].toDouble();
        c.top = at[1].toDouble();
        c.width = at[2].toDouble();
        c.height = at[3].toDouble();
        if (c.kind == ControlKind::Line) {
            if (c.width != 0 && c.height != 0)
                fail(where + QStringLiteral(": a line has a width of 0 (vertical) or a height of 0"
                                            " (horizontal)"));
            c.lineWidth = number(o, "width", c.lineWidth, where);
            return c;
        }
        if (c.width <= 0 || c.height <= 0)
            fail(where + QStringLiteral(" needs a width and a height"));
        c.caption = o.value(QLatin1String("caption")).toString();
        c.field = o.value(QLatin1String("field")).toString();
        if (c.kind == ControlKind::TextBox && c.field.isEmpty())
            fail(where + QStringLiteral(" needs a field"));
        if (c.kind == ControlKind::Function && c.function == FunctionType::Sum && c.field.isEmpty())
            fail(where + QStringLiteral(" needs the field it sums"));
        const QString align = o.value(QLatin1String("align")).toString(QStringLiteral("left"));
        if (align == QLatin1String("left"))
            c.alignment = Qt::AlignLeft;
        else if (align == QLatin1String("center"))
            c.alignment = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            c.alignment = Qt::AlignRight;
        else
            fail(where + QStringLiteral(": align is left, center or right"));
        c.font = font(o.value(QLatin1String("font")), defaultFont, where);
        c.wrap = o.value(QLatin1String("wrap")).toBool();
        return c;
    }

    Layout layout(const QByteArray &json) const
    {
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
        if (doc.isNull())
            fail(err.errorString() + QStringLiteral(" at offset ") + QString::number(err.offset));
        if (!doc.isObject())
            fail(QStringLiteral("it must be one JSON object"));
        const QJsonObject o = doc.object();
        QStringList keys = {"name", "caption", "view", "orderBy", "groupBy", "page", "font"};
        for (const char *k : kBandKeys)
            keys.append(QLatin1String(k));
        onlyKeys(o, keys, QStringLiteral("the report"));

        Layout l;
        l.name = o.value(QLatin1String("name")).toString();
        l.caption = o.value(QLatin1String("caption")).toString();
        l.view = o.value(QLatin1String("view")).toString();
        l.orderBy = strings(o.value(QLatin1String("orderBy")), QStringLiteral("orderBy"));
        l.groupBy = strings(o.value(QLatin1String("groupBy")), QStringLiteral("groupBy"));

        const QJsonObject page = o.value(QLatin1String("page")).toObject();
        onlyKeys(page,
                 {"paper", "orientation", "width", "height", "left", "right", "top", "bottom"},
                 QStringLiteral("page"));
        const QString paper = page.value(QLatin1String("paper")).toString(QStringLiteral("A4"));
        QPageSize::PageSizeId id = QPageSize::A4;
        if (paper == QLatin1String("Letter"))
            id = QPageSize::Letter;
        else if (paper == QLatin1String("Legal"))
            id = QPageSize::Legal;
        else if (paper != QLatin1String("A4"))
            fail(QStringLiteral("paper is A4, Letter or Legal"));
        const QSizeF pts = QPageSize::size(id, QPageSize::Point);
        l.pageWidth = pts.width() * kTwipsPerPoint;
        l.pageHeight = pts.height() * kTwipsPerPoint;
        const QString orient =
            page.value(QLatin1String("orientation")).toString(QStringLiteral("portrait"));
        if (orient == QLatin1String("landscape"))
            std::swap(l.pageWidth, l.pageHeight);
        else if (orient != QLatin1String("portrait"))
            fail(QStringLiteral("orientation is portrait or landscape"));
        l.pageWidth = number(page, "width", l.pageWidth, QStringLiteral("page"));
        l.pageHeight = number(page, "height", l.pageHeight, QStringLiteral("page"));
        l.marginLeft = number(page, "left", l.marginLeft, QStringLiteral("page"));
        l.marginRight = number(page, "right", l.marginRight, QStringLiteral("page"));
        l.marginTop = number(page, "top", l.marginTop, QStringLiteral("page"));
        l.marginBottom = number(page, "bottom", l.marginBottom, QStringLiteral("page"));

        const Font defaultFont =
            font(o.value(QLatin1String("font")), Font(), QStringLiteral("the report"));
        for (int b = 0; b < kBandCount; ++b) {
            const QString where = QLatin1String(kBandKeys[b]);
            const QJsonValue bv = o.value(where);
            if (bv.isUndefined())
                continue;
            const QJsonObject bo = bv.toObject();
            onlyKeys(bo, {"height", "controls", "newPage", "repeat"}, where);
            Band &band = l.bands[b];
            band.height = number(bo, "height", 0, where);
            band.newPageBefore = bo.value(QLatin1String("newPage")).toBool();
            band.repeatOnNewPage = bo.value(QLatin1String("repeat")).toBool();
            for (const QJsonValue &cv : bo.value(QLatin1String("controls")).toArray())
                band.controls.append(control(cv, defaultFont, where));
        }
        if (l.marginTop + l.band(BandKind::PageHeader).height + l.band(BandKind::Detail).height +
                l.band(BandKind::PageFooter).height + l.marginBottom >
            l.pageHeight)
            fail(QStringLiteral("the page has no room for a detail row"));
        return l;
    }
};

bool isIdentifier(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

} // namespace

QString definitionPath(const QString &name)
{
    if (name.contains(QLatin1Char('/')))
        return name;
    return QStringLiteral(":/reports/") + name + QStringLiteral(".json");
}

Layout loadDefinition(const QString &name)
{
    QFile f(definitionPath(name));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The report definition %1 could not be read (%2).")
                        .arg(name, f.errorString()));
    Layout l = parseDefinition(f.readAll(), name);
    if (l.name.isEmpty())
        l.name = name;
    return l;
}

Layout parseDefinition(const QByteArray &json, const QString &source)
{
    return Parser{source}.layout(json);
}

Rows readView(const QString &view, const QStringList &orderBy)
{
    // The names come from definitions, never from typed text; still, only plain names pass.
    if (!isIdentifier(view))
        throw db::Error(QStringLiteral("\"%1\" is not a view name").arg(view));
    QString sql = QStringLiteral("SELECT * FROM ") + view;
    for (int i = 0; i < orderBy.size(); ++i) {
        if (!isIdentifier(orderBy.at(i)))
            throw db::Error(QStringLiteral("\"%1\" is not a column name").arg(orderBy.at(i)));
        sql += (i ? QStringLiteral(", ") : QStringLiteral(" ORDER BY ")) + orderBy.at(i);
    }
    db::connect();
    QSqlQuery q(db::connection());
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw db::Error(q.lastError().text());
    Rows r;
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    for (int i = 0; i < n; ++i)
        r.columns.append(rec.fieldName(i));
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(q.value(i));
        r.rows.append(std::move(row));
    }
    if (q.lastError().isValid())
        throw db::Error(q.lastError().text());
    return r;
}

// ---- reports ----

Report::Report(const QString &definition) : m_name(definition)
{
    try {
        m_layout = loadDefinition(definition);
    } catch (const Error &e) {
        m_error = e.message();
    }
}

PageModel Report::run() const
{
    if (!m_error.isEmpty())
        throw Error(m_error);
    Dataset data;
    try {
        if (m_source)
            data = m_source();
        else
            data = Dataset::fromRows(readView(m_layout.view, m_layout.orderBy), m_layout.groupBy);
    } catch (const db::Error &e) {
        if (m_source)
            throw Error(QStringLiteral("The report %1 could not read its data: %2")
                            .arg(m_name, e.message()));
        throw Error(QStringLiteral("The report %1 could not read its view %2: %3")
                        .arg(m_name, m_layout.view, e.message()));
    }
    // A misspelt field would print blank on every row: say so instead.
    if (!data.columns.isEmpty() || !data.keyColumns.isEmpty()) {
        for (const Band &b : m_layout.bands) {
            for (const Control &c : b.controls) {
                if (c.field.isEmpty() || c.field.startsWith(QLatin1Char('#')))
                    continue;
                auto has = [&](const QStringList &cols) {
                    return cols.contains(c.field, Qt::CaseInsensitive);
                };
                if (!has(data.columns) && !has(data.keyColumns))
                    throw Error(QStringLiteral("The report %1 prints the field %2 (%3), which its "
                                               "data does not have.")
                                    .arg(m_name, c.field, c.name));
            }
        }
    }
    return layoutPages(m_layout, data);
}

std::shared_ptr<Report> newReport(const QString &definition, const QString &view)
{
    auto r = std::make_shared<Report>(definition);
    if (!view.isEmpty())
        r->bindView(view);
    return r;
}

// ---- painting ----

QPageLayout pageLayout(const PageModel &model)
{
    const double w = model.pageSize.width() / kTwipsPerPoint;
    const double h = model.pageSize.height() / kTwipsPerPoint;
    const bool landscape = w > h;
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Point, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

namespace {

QFont qfont(const Font &f)
{
    QFont q = f.isGlyph() ? glyph::hindiFont() : QFont(f.face);
    // Sizes in twips: the painter's scale makes them points on every device alike.
    q.setPixelSize(std::max(1, qRound(f.size * kTwipsPerPoint)));
    q.setBold(f.bold);
    q.setUnderline(f.underline);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

} // namespace

void paintPage(QPainter &p, const Page &page, double scale)
{
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    for (const LineItem &l : page.lines) {
        pen.setWidthF(l.width);
        p.setPen(pen);
        p.drawLine(l.line);
    }
    p.setPen(Qt::black);
    const Font *last = nullptr;
    for (const TextItem &t : page.texts) {
        if (t.text.isEmpty())
            continue;
        if (!last || last->face != t.font.face || last->size != t.font.size ||
            last->bold != t.font.bold || last->underline != t.font.underline) {
            p.setFont(qfont(t.font));
            last = &t.font;
        }
        const QString text = t.font.isGlyph() ? glyph::toUnicode(t.text) : t.text;
        if (t.wrap) {
            // Broken into lines at word ends, from the top of the box; what does not fit is cut.
            p.save();
            p.setClipRect(t.rect);
            p.drawText(t.rect, int(t.alignment | Qt::AlignTop) | Qt::TextWordWrap, text);
            p.restore();
            continue;
        }
        // Texts are centred on their box's height and may stand out of it above and below
        // (Devanagari is taller than its glyph-font size); a text wider than its box is cut.
        const QRectF r = t.rect.adjusted(0, -t.rect.height(), 0, t.rect.height());
        p.drawText(r, int(t.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }
    p.restore();
}

void paintPages(QPagedPaintDevice *device, const PageModel &model, int from, int to)
{
    if (model.pages.isEmpty())
        return;
    if (from <= 0)
        from = 1;
    if (to <= 0 || to > model.pages.size())
        to = int(model.pages.size());
    if (auto *printer = dynamic_cast<QPrinter *>(device))
        printer->setFullPage(true); // the layout places everything from the paper's corner
    device->setPageLayout(pageLayout(model));
    QPainter p;
    if (!p.begin(device))
        throw Error(QStringLiteral("The pages could not be printed."));
    const double scale = device->logicalDpiX() / kTwipsPerInch;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device->newPage();
        paintPage(p, model.pages.at(i - 1), scale);
    }
    p.end();
}

void exportPdf(const PageModel &model, const QString &path, const QString &title)
{
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("The file %1 could not be written (%2).")
                        .arg(path, probe.errorString()));
    probe.close();
    QPdfWriter pdf(path);
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("Kestavo"));
    if (!title.isEmpty())
        pdf.setTitle(title);
    paintPages(&pdf, model);
}

} // namespace report

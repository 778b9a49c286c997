/*
 * Turns a JSON report definition into a Layout, reads the rows it prints, and paints laid-out
 * pages on a printer or into a PDF. A definition has its bases merged in and its parameters filled
 * in before its bands are read, and the column grid then adds its controls to those bands. A
 * Report holds the finished layout, or the message of the fault that stopped it, and passes its
 * data to layoutPages() or to a Pagination. Rows fetched ahead by readNow() are used up by the
 * next of these. Painting takes the page model in twips and scales it once to the device's
 * resolution.
 */
#include "platform/report/report.h"
#include "platform/report/shape.h"

#include "platform/db/db.h"
#include "platform/glyph/glyph.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include <cerrno>

namespace report {

// ---- definitions ----

namespace {

// Indexed by BandKind, so the order must follow the enum: layout() stores what it reads under
// kBandKeys[b] in bands[b]. Two keys swapped here would still parse, and their controls would
// print in the wrong part of the page.
const char *const kBandKeys[kBandCount] = {"reportHeader", "pageHeader", "groupHeader", "detail",
                                           "groupFooter",  "pageFooter", "reportFooter"};

// Checks throw through fail() instead of returning a status, so a Layout comes back only when the
// whole definition has passed.
struct Parser
{
    // Serves the messages only. A fault in reading a base is reported under this name too, with
    // the base's name in the text.
    QString source;

    // Being [[noreturn]], it lets a check stand without a return after it, as at the end of the if
    // chains over kinds and alignments.
    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(QStringLiteral("The report definition %1 is not valid: %2").arg(source, what));
    }

    // Catches misspelt keys, which would otherwise be passed over and leave a default in force: a
    // rule with "widht" would quietly keep its pen of 15 twips.
    void onlyKeys(const QJsonObject &o, const QStringList &allowed, const QString &where) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                fail(QStringLiteral("unknown key \"%1\" in %2").arg(it.key(), where));
    }

    // An absent key gives an empty list. Anything else that is not an array of strings fails, a
    // null or a single bare name included.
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

    // Only an absent key takes the fallback: null, a quoted "40" and -1 all fail. A caller can
    // therefore pass a negative fallback to recognise absence, as grid() does for a column's
    // headingTop.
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

    // A text's clearance from the rules around its box: [across, down], or [across, top,
    // bottom] where the space above and below differ.
    struct Inset
    {
        // In twips; across is taken off the left and the right side alike.
        double across, top, bottom;
    };
    Inset inset(const QJsonObject &o, const char *key, Inset fallback, const QString &where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        // A value that is not an array converts to an empty one, so the size check refuses it as
        // well.
        const QJsonArray a = v.toArray();
        if (a.size() != 2 && a.size() != 3)
            fail(QStringLiteral("%1 of %2 is [across, down] or [across, top, bottom]")
                     .arg(QLatin1String(key), where));
        for (const QJsonValue &n : a)
            if (!n.isDouble() || n.toDouble() < 0)
                fail(QStringLiteral("%1 of %2 must be numbers of twips, not negative")
                         .arg(QLatin1String(key), where));
        // The last element serves as the bottom: [20, 30] gives 30 above and below, while [20, 30,
        // 10] gives 30 above and 10 below.
        return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(a.size() - 1).toDouble()};
    }

    // Lays the keys that are present over base, so fonts inherit attribute by attribute: over
    // Arial 8.25 bold, {"size": 10} gives Arial 10, still bold.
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
            // A size that is not a number converts to 0 and is refused by the check that follows.
            base.size = o.value(QLatin1String("size")).toDouble();
            if (base.size <= 0)
                fail(QStringLiteral("the font size of %1 must be positive").arg(where));
        }
        // An absent key keeps the inherited value; an explicit false switches off a base's bold.
        base.bold = o.value(QLatin1String("bold")).toBool(base.bold);
        base.underline = o.value(QLatin1String("underline")).toBool(base.underline);
        return base;
    }

    // grid() sends its detail cells through here too, so a text declared as a column meets the
    // same checks as one written out in a band. The band's name serves the messages only.
    Control control(const QJsonValue &v, const Font &defaultFont, const QString &band) const
    {
        if (!v.isObject())
            fail(QStringLiteral("a control of %1 must be an object").arg(band));
        const QJsonObject o = v.toObject();
        Control c;
        c.name = o.value(QLatin1String("name")).toString();
        const QString where = QStringLiteral("control \"%1\" of %2").arg(c.name, band);
        onlyKeys(
            o, {"name", "kind", "at", "caption", "field", "align", "font", "width", "wrap", "grow"},
            where);
        const QString kind = o.value(QLatin1String("kind")).toString();
        if (kind == QLatin1String("label"))
            c.kind = ControlKind::Label;
        else if (kind == QLatin1String("text"))
            c.kind = ControlKind::TextBox;
        else if (kind == QLatin1String("sum") || kind == QLatin1String("count")) {
            // Sums and counts are one kind told apart by their function. Only the sum needs a
            // field, since a count takes the number of rows.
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
        // A line returns from here because one side of its box is 0, which the size check for the
        // other kinds refuses. Its length comes from "at", and "width" is the pen.
        if (c.kind == ControlKind::Line) {
            // Paginator::place() relies on this rule: when a row grows, it stretches a line whose
            // width is 0 and moves down one whose height is 0.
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
        c.grow = o.value(QLatin1String("grow")).toBool();
        // The paginator measures only text boxes for growth, so on another kind the key would have
        // no effect.
        if (c.grow && c.kind != ControlKind::TextBox)
            fail(where + QStringLiteral(": only a text grows"));
        return c;
    }

    QJsonObject object(const QByteArray &json, const QString &what) const
    {
        QJsonParseError err;
        // A syntax error gives a null document, reported with its offset. A top-level array is
        // valid JSON and gets past that test, so it is refused separately.
        const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
        if (doc.isNull())
            fail(what + QStringLiteral(": ") + err.errorString() + QStringLiteral(" at offset ") +
                 QString::number(err.offset));
        if (!doc.isObject())
            fail(what + QStringLiteral(" must be one JSON object"));
        return doc.object();
    }

    // A definition may build on another ("base": its name): objects merge key by key, the
    // definition's own values win, lists and plain values replace the base's.
    static QJsonObject merged(const QJsonObject &base, const QJsonObject &own)
    {
        // Starting from the base keeps the keys that only it has. With a base font of {"face":
        // "Arial", "size": 9} and an own font of {"size": 11}, the result is Arial at 11; a
        // "controls" list in own drops the base's list whole.
        QJsonObject out = base;
        for (auto it = own.begin(); it != own.end(); ++it) {
            const QJsonValue b = out.value(it.key());
            if (b.isObject() && it.value().isObject())
                out.insert(it.key(), merged(b.toObject(), it.value().toObject()));
            else
                out.insert(it.key(), it.value());
        }
        return out;
    }

    // Works from the far end of the chain: a base is first completed with its own base and then
    // overlaid by o, so the definition nearest to the report wins.
    QJsonObject withBase(QJsonObject o, int depth = 0) const
    {
        if (!o.contains(QLatin1String("base")))
            return o;
        // Taken out, not just read, because layout() would refuse "base" as an unknown key.
        const QString baseName = o.take(QLatin1String("base")).toString();
        // Depth counts the bases already followed: a chain of nine loads, and a tenth fails.
        // Without the limit, two definitions naming each other would recurse without end.
        if (depth > 8)
            fail(QStringLiteral("its bases build on each other in a circle"));
        // A base is found as any definition is: a bare name among the compiled-in ones, a name
        // with a slash as a path.
        QFile f(definitionPath(baseName));
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("its base %1 could not be read (%2)")
                     .arg(baseName, f.errorString()));
        const QJsonObject base =
            withBase(object(f.readAll(), QStringLiteral("its base ") + baseName), depth + 1);
        return merged(base, o);
    }

    // Near-identical variants share one definition: its strings may name parameters
    // ("${title}") that each variant gives in "parameters" (a base may give defaults).
    QJsonValue substituted(const QJsonValue &v, const QJsonObject &parameters) const
    {
        // Recurses through objects and lists down to the strings. Values are substituted and
        // object keys are left as they are.
        if (v.isObject()) {
            QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                it.value() = substituted(it.value(), parameters);
            return o;
        }
        if (v.isArray()) {
            QJsonArray a = v.toArray();
            for (auto it = a.begin(); it != a.end(); ++it)
                *it = substituted(*it, parameters);
            return a;
        }
        if (!v.isString() || !v.toString().contains(QLatin1String("${")))
            return v;
        QString text = v.toString();
        // Parameters are applied one after another in the order of their keys. A value that itself
        // holds "${b}" is filled in when b comes later in that order, and is otherwise refused
        // below.
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            text.replace(QStringLiteral("${%1}").arg(it.key()), it.value().toString());
        // Any "${" still left names a parameter that was not given and would print on the page as
        // it stands.
        const qsizetype at = text.indexOf(QLatin1String("${"));
        if (at >= 0)
            fail(QStringLiteral("it names a parameter it is not given: %1")
                     .arg(text.mid(at, text.indexOf(QLatin1Char('}'), at) + 1 - at)));
        return text;
    }

    // Runs on the merged definition, where a variant's parameters have already replaced the
    // defaults of its base one by one. A default that no variant overrides stays in force.
    QJsonObject withParameters(QJsonObject o) const
    {
        const QJsonValue p = o.take(QLatin1String("parameters"));
        if (!p.isUndefined() && !p.isObject())
            fail(QStringLiteral("its parameters must be an object"));
        const QJsonObject parameters = p.toObject();
        // A number would convert to an empty text in substituted() and disappear from the page
        // without a word, so only strings pass.
        for (auto it = parameters.begin(); it != parameters.end(); ++it)
            if (!it.value().isString())
                fail(QStringLiteral("its parameter %1 must be a text").arg(it.key()));
        return substituted(o, parameters).toObject();
    }

    // One column grid: each column declared once (left, width, heading, field, total) gives
    // the ruled heading cells and column numbers of the group header, the ruled cells of the
    // detail and the totals row of the report footer.
    void grid(const QJsonValue &v, Layout &l, const Font &defaultFont) const
    {
        if (v.isUndefined())
            return;
        const QString where = QStringLiteral("grid");
        if (!v.isObject())
            fail(QStringLiteral("the grid must be an object"));
        const QJsonObject g = v.toObject();
        onlyKeys(g,
                 {"headingTop",
                  "numberTop",
                  "headingFont",
                  "numberFont",
                  "detailFont",
                  "detailAlign",
                  "detailHeight",
                  "totalTop",
                  "totalHeight",
                  "totalFont",
                  "totalCaption",
                  "spans",
                  "columns",
                  "ruleWidth",
                  "band",
                  "headingBottom",
                  "numbers",
                  "headingInset",
                  "cellInset",
                  "headingWrap",
                  "headBottomWidth",
                  "wrapAlign",
                  "headTopWidth",
                  "headingNames",
                  "headingLines",
                  "spanFont",
                  "spanInset",
                  "spannedHeadingFont",
                  "spannedHeadingInset"},
                 where);
        // A column after its checks. headingTop is -1 when the column sets none, and cell stays a
        // default Control when there is neither a field nor a caption to print.
        struct Col
        {
            double left, width, headingTop;
            QStringList heading; // its lines
            QString field, caption, name;
            int total = 0; // 0 none, 1 sum, 2 count
            bool numbered = true;
            Control cell;
        };
        // The headings stand in the group header (default) or in the page header.
        const QString bandName =
            g.value(QLatin1String("band")).toString(QStringLiteral("groupHeader"));
        if (bandName != QLatin1String("groupHeader") && bandName != QLatin1String("pageHeader"))
            fail(QStringLiteral("the grid's band is groupHeader or pageHeader"));
        Band &head = l.band(bandName == QLatin1String("pageHeader") ? BandKind::PageHeader
                                                                    : BandKind::GroupHeader);
        Band &det = l.band(BandKind::Detail);
        Band &foot = l.band(BandKind::ReportFooter);
        const double headingTop = number(g, "headingTop", 0, where);
        // The heading rows end at headingBottom (default: the foot of their band); without
        // column numbers the headings fill them.
        const double headingBottom = number(g, "headingBottom", head.height, where);
        const bool numbers = g.value(QLatin1String("numbers")).toBool(true);
        // Used even when numbers are off: it is the lower edge of the column headings and the
        // limit for the foot of a span. Letting it fall on headingBottom then lets the same
        // arithmetic serve both cases.
        const double numberTop =
            numbers ? number(g, "numberTop", headingBottom, where) : headingBottom;
        const double ruleWidth = number(g, "ruleWidth", 15, where);
        // The top and bottom rules of the heading may have pens of their own; the other rules of
        // the grid take ruleWidth.
        const double headBottomWidth = number(g, "headBottomWidth", ruleWidth, where);
        const double headTopWidth = number(g, "headTopWidth", ruleWidth, where);
        // Heading texts and cells keep clear of the rules by these insets; the headings of the
        // columns under a span may have their own.
        const Inset headingInset = inset(g, "headingInset", {20, 20, 20}, where);
        const Inset spannedHeadingInset = inset(g, "spannedHeadingInset", headingInset, where);
        const Inset spanInset = inset(g, "spanInset", {20, 20, 20}, where);
        // Taken off both sides of a cell: with 40, a column at 1000 that is 1200 wide gets a text
        // box at 1040 that is 1120 wide. The box is held to at least 1 twip, as control() refuses
        // a width of 0.
        const double cellInset = number(g, "cellInset", 40, where);
        const bool headingWrap = g.value(QLatin1String("headingWrap")).toBool(true);
        // A cell that wraps stands centred on its box's height (default) or from its top.
        const QString wrapAlign =
            g.value(QLatin1String("wrapAlign")).toString(QStringLiteral("center"));
        if (wrapAlign != QLatin1String("center") && wrapAlign != QLatin1String("top"))
            fail(QStringLiteral("the grid's wrapAlign is center or top"));
        // Fonts fall back in a chain: headingFont builds on the report's font, and spanFont and
        // spannedHeadingFont build on headingFont, so a bold headingFont makes all three bold
        // unless one says otherwise.
        const Font headingFont = font(g.value(QLatin1String("headingFont")), defaultFont, where);
        const Font spanFont = font(g.value(QLatin1String("spanFont")), headingFont, where);
        const Font spannedHeadingFont =
            font(g.value(QLatin1String("spannedHeadingFont")), headingFont, where);
        // A heading of several lines sets each in its own box: from the top of the heading's
        // space, its height, its font (over the heading's).
        struct HeadingLine
        {
            double top, height;
            // Left unparsed until a column uses the line, because the font it builds on depends on
            // whether that column stands under a span.
            QJsonValue font;
        };
        QList<HeadingLine> headingLines;
        for (const QJsonValue &hv : g.value(QLatin1String("headingLines")).toArray()) {
            const QJsonObject h = hv.toObject();
            const QString hw = QStringLiteral("a heading line of the grid");
            onlyKeys(h, {"top", "height", "font"}, hw);
            headingLines.append({number(h, "top", 0, hw), number(h, "height", 0, hw),
                                 h.value(QLatin1String("font"))});
            if (headingLines.last().height <= 0)
                fail(hw + QStringLiteral(" needs its height"));
        }
        // Heading cells are named Heading<n>, or after their column's cell with this in front.
        const QString headingNames = g.value(QLatin1String("headingNames")).toString();
        const Font numberFont = font(g.value(QLatin1String("numberFont")), defaultFont, where);
        const Font detailFont = font(g.value(QLatin1String("detailFont")), defaultFont, where);
        const Font totalFont = font(g.value(QLatin1String("totalFont")), defaultFont, where);
        const QString detailAlign =
            g.value(QLatin1String("detailAlign")).toString(QStringLiteral("left"));
        const double detailHeight = number(g, "detailHeight", det.height, where);
        // place() moves down by the band's height alone, so headings reaching below it would run
        // into whatever is printed next.
        if (headingBottom > head.height)
            fail(QStringLiteral("the grid's headingBottom lies below its band"));
        // This also keeps headingTop from lying below headingBottom, since numberTop has to fit
        // between the two.
        if (numberTop < headingTop || numberTop > headingBottom)
            fail(QStringLiteral("the grid's numberTop must lie between headingTop and the foot of "
                                "the group header"));

        // Columns must be listed from left to right: each is compared only with the one before it,
        // and the grid's outer edges are taken from the first and the last.
        QList<Col> cols;
        const QJsonArray ca = g.value(QLatin1String("columns")).toArray();
        if (ca.isEmpty())
            fail(QStringLiteral("the grid needs its columns"));
        for (int i = 0; i < ca.size(); ++i) {
            const QString cw = QStringLiteral("column %1 of the grid").arg(i + 1);
            if (!ca.at(i).isObject())
                fail(cw + QStringLiteral(" must be an object"));
            const QJsonObject c = ca.at(i).toObject();
            onlyKeys(c,
                     {"left", "width", "heading", "headingTop", "field", "caption", "name", "align",
                      "font", "top", "height", "wrap", "total", "numbered"},
                     cw);
            // number() would read a missing left as 0, which is a valid place, so absence has to
            // be noticed first.
            if (!c.contains(QLatin1String("left")) || !c.contains(QLatin1String("width")))
                fail(cw + QStringLiteral(" needs its left and width"));
            Col col;
            col.left = number(c, "left", 0, cw);
            col.width = number(c, "width", 0, cw);
            if (col.width <= 0)
                fail(cw + QStringLiteral(" needs a width"));
            // An overlap of up to 30 twips passes: after a column that ends at 2200 the next may
            // start at 2170, but not at 2169.
            if (!cols.isEmpty() && col.left < cols.last().left + cols.last().width - 30)
                fail(cw + QStringLiteral(" overlaps the column before it"));
            const QJsonValue heading = c.value(QLatin1String("heading"));
            // A plain heading becomes a list of one line. A missing one becomes a single empty
            // line, which paints nothing, while an empty list gives the column no heading label at
            // all.
            col.heading = heading.isArray() ? strings(heading, cw + QStringLiteral("'s heading"))
                                            : QStringList{heading.toString()};
            // A single line fills the heading's space and needs no entry in headingLines. Two or
            // more lines each use the entry at their own index, so there must be enough of them.
            if (col.heading.size() > 1 && col.heading.size() > headingLines.size())
                fail(cw + QStringLiteral(" has more heading lines than the grid's headingLines"));
            col.headingTop = number(c, "headingTop", -1, cw);
            col.field = c.value(QLatin1String("field")).toString();
            col.caption = c.value(QLatin1String("caption")).toString();
            col.numbered = c.value(QLatin1String("numbered")).toBool(true);
            // The name falls back to the field and then to Column<n>. It goes on to the detail
            // cell, to the total as Total_<name>, and to the heading when headingNames is set.
            col.name = c.value(QLatin1String("name"))
                           .toString(col.field.isEmpty() ? QStringLiteral("Column%1").arg(i + 1)
                                                         : col.field);
            const QString total = c.value(QLatin1String("total")).toString();
            if (total == QLatin1String("sum"))
                col.total = 1;
            else if (total == QLatin1String("count"))
                col.total = 2;
            else if (!total.isEmpty())
                fail(cw + QStringLiteral(": total is sum or count"));
            // Totals are built below without control(), so its check that a sum has a field has to
            // be made here.
            if (col.total == 1 && col.field.isEmpty())
                fail(cw + QStringLiteral(" sums no field"));
            // The cell as a control of its own: text box, fixed caption or nothing.
            QJsonObject cell;
            const double h = number(c, "height", detailHeight, cw);
            // Centred in the band unless given: a cell 240 high in a band of 300 starts at 30. A
            // cell taller than the band starts at 0, not above it.
            const double top = number(c, "top", std::max(0.0, (det.height - h) / 2), cw);
            // Texts keep clear of the rules on either side.
            cell.insert(
                QLatin1String("at"),
                QJsonArray{col.left + cellInset, top, std::max(1.0, col.width - 2 * cellInset), h});
            cell.insert(QLatin1String("name"), col.name);
            cell.insert(QLatin1String("align"),
                        c.value(QLatin1String("align")).toString(detailAlign));
            if (c.contains(QLatin1String("font")))
                cell.insert(QLatin1String("font"), c.value(QLatin1String("font")));
            if (c.contains(QLatin1String("wrap")))
                cell.insert(QLatin1String("wrap"), c.value(QLatin1String("wrap")));
            // A field takes precedence over a caption. A column with neither keeps its default
            // cell and prints only its rules and heading.
            if (!col.field.isEmpty()) {
                cell.insert(QLatin1String("kind"), QStringLiteral("text"));
                cell.insert(QLatin1String("field"), col.field);
                col.cell = control(cell, detailFont, QStringLiteral("detail"));
                // Each field cell of a grid may make its row grow; a column has no key that turns
                // this off.
                col.cell.grow = true;
                // paintPage() sets a wrapping text from the top of its box unless a vertical
                // alignment is given. Cells that do not wrap are centred there without this flag.
                if (col.cell.wrap && wrapAlign == QLatin1String("center"))
                    col.cell.alignment |= Qt::AlignVCenter;
            } else if (!col.caption.isEmpty()) {
                cell.insert(QLatin1String("kind"), QStringLiteral("label"));
                cell.insert(QLatin1String("caption"), col.caption);
                col.cell = control(cell, detailFont, QStringLiteral("detail"));
            }
            cols.append(col);
        }
        const double gridRight = cols.last().left + cols.last().width;

        struct Span
        {
            int from, to; // column indexes, inclusive
            // Measured from the top of the band, as headingTop is. The headings of the columns
            // under the span start here.
            double bottom;
            QString caption, name;
        };
        QList<Span> spans;
        for (const QJsonValue &sv : g.value(QLatin1String("spans")).toArray()) {
            const QJsonObject s = sv.toObject();
            onlyKeys(s, {"caption", "columns", "bottom", "name"},
                     QStringLiteral("a span of the grid"));
            const QJsonArray sc = s.value(QLatin1String("columns")).toArray();
            // Definitions number columns from 1, the list from 0. An entry missing from the array
            // reads as 0 and so becomes -1, which the next check refuses.
            Span sp{sc.at(0).toInt() - 1, sc.at(1).toInt() - 1,
                    number(s, "bottom", 0, QStringLiteral("a span of the grid")),
                    s.value(QLatin1String("caption")).toString(),
                    s.value(QLatin1String("name"))
                        .toString(QStringLiteral("Span%1").arg(spans.size() + 1))};
            if (sc.size() != 2 || sp.from < 0 || sp.to < sp.from || sp.to >= cols.size())
                fail(QStringLiteral("a span of the grid names its first and last column, "
                                    "numbered from 1"));
            // Strictly between the two, so that there is space for the spanning heading above this
            // line and for the column headings below it.
            if (sp.bottom <= headingTop || sp.bottom >= numberTop)
                fail(QStringLiteral("a span's bottom must lie between headingTop and numberTop"));
            spans.append(sp);
        }
        // Gives the first span that covers column i, or null. The pointer leads into spans, which
        // is complete by now and must not be appended to while such pointers are in use.
        auto spanOf = [&](int i) -> const Span * {
            for (const Span &s : spans)
                if (i >= s.from && i <= s.to)
                    return &s;
            return nullptr;
        };
        // Fills the control directly, without the checks of control(), so the caller answers for a
        // sensible rectangle.
        auto label = [&](const QString &name, QRectF r, const QString &caption, const Font &f,
                         Qt::Alignment a, bool wrap) {
            Control c;
            c.name = name;
            c.kind = ControlKind::Label;
            c.left = r.left();
            c.top = r.top();
            c.width = r.width();
            c.height = r.height();
            c.caption = caption;
            c.font = f;
            c.alignment = a;
            c.wrap = wrap;
            return c;
        };
        // Give w as 0 for a vertical rule and h as 0 for a horizontal one. A negative pen width
        // stands for ruleWidth, which leaves 0 free as a width a definition can ask for.
        auto rule = [&](Band &b, const QString &name, double x, double y, double w, double h,
                        double width = -1) {
            Control c;
            c.name = name;
            c.kind = ControlKind::Line;
            c.left = x;
            c.top = y;
            c.width = w;
            c.height = h;
            c.lineWidth = width < 0 ? ruleWidth : width;
            b.controls.append(c);
        };
        const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;

        // Group header: spanning headings, column headings, column numbers, rules.
        const double gridLeft = cols.first().left;
        rule(head, QStringLiteral("GridTop"), gridLeft, headingTop, gridRight - gridLeft, 0,
             headTopWidth);
        if (numbers)
            rule(head, QStringLiteral("GridNumbersTop"), gridLeft, numberTop, gridRight - gridLeft,
                 0);
        rule(head, QStringLiteral("GridHeadBottom"), gridLeft, headingBottom, gridRight - gridLeft,
             0, headBottomWidth);
        for (int k = 0; k < spans.size(); ++k) {
            const Span &s = spans.at(k);
            const double x = cols.at(s.from).left;
            // From the left edge of the first column to the right edge of the last: columns at
            // 1000 and 2200, each 1200 wide, give 3400 - 1000 = 2400.
            const double w = cols.at(s.to).left + cols.at(s.to).width - x;
            head.controls.append(label(
                s.name,
                QRectF(x + spanInset.across, headingTop + spanInset.top, w - 2 * spanInset.across,
                       s.bottom - headingTop - spanInset.top - spanInset.bottom),
                s.caption, spanFont, centred, headingWrap));
            rule(head, QStringLiteral("SpanRule%1").arg(k + 1), x, s.bottom, w, 0);
        }
        // Counts only numbered columns, so the numbers run on past an unnumbered one: with the
        // second of three left out, the row reads 1, blank, 2.
        int columnNo = 0;
        for (int i = 0; i < cols.size(); ++i) {
            const Col &c = cols.at(i);
            const Span *s = spanOf(i);
            double top = s ? s->bottom : headingTop;
            // A column's own headingTop can only lower its heading; one that lies above the foot
            // of its span gives way to the span.
            if (c.headingTop >= 0)
                top = std::max(top, c.headingTop);
            const Inset &in = s ? spannedHeadingInset : headingInset;
            const Font &hf = s ? spannedHeadingFont : headingFont;
            const QString name = headingNames.isEmpty() ? QStringLiteral("Heading%1").arg(i + 1)
                                                        : headingNames + c.name;
            // A single line takes the space down to the number row, less its insets. Several lines
            // take their tops and heights from headingLines instead, and of the insets only the
            // one across applies to them.
            if (c.heading.size() == 1) {
                head.controls.append(
                    label(name,
                          QRectF(c.left + in.across, top + in.top, c.width - 2 * in.across,
                                 numberTop - top - in.top - in.bottom),
                          c.heading.first(), hf, centred, headingWrap));
            } else {
                // Further lines add their number to the heading's name (Heading2_2, HeadWard2).
                for (int k = 0; k < c.heading.size(); ++k) {
                    // The index is in range, as a column with more lines than headingLines was
                    // refused when it was read.
                    const HeadingLine &hl = headingLines.at(k);
                    // The underscore keeps the second line of column 1, Heading1_2, apart from the
                    // heading of column 12, Heading12.
                    const QString suffix = k == 0 ? QString()
                                           : headingNames.isEmpty()
                                               ? QStringLiteral("_%1").arg(k + 1)
                                               : QString::number(k + 1);
                    head.controls.append(label(name + suffix,
                                               QRectF(c.left + in.across, top + hl.top,
                                                      c.width - 2 * in.across, hl.height),
                                               c.heading.at(k), font(hl.font, hf, where), centred,
                                               headingWrap));
                }
            }
            // An unnumbered column leaves its cell of the number row empty.
            if (numbers && c.numbered)
                head.controls.append(
                    label(QStringLiteral("ColumnNo%1").arg(i + 1),
                          QRectF(c.left, numberTop, c.width, headingBottom - numberTop),
                          QString::number(++columnNo), numberFont, centred, false));
            // A rule inside a span starts under the spanning heading.
            const double ruleTop = s && i > s->from ? s->bottom : headingTop;
            // The first column of a span keeps its rule at full height, because that edge also
            // bounds the spanning heading.
            rule(head, QStringLiteral("GridHeadRule%1").arg(i + 1), c.left, ruleTop, 0,
                 headingBottom - ruleTop);
        }
        // Each column drew its left edge only, so the right edge of the grid is closed separately,
        // here and in the bands below.
        rule(head, QStringLiteral("GridHeadRuleEnd"), gridRight, headingTop, 0,
             headingBottom - headingTop);

        // Detail: one cell per column between rules, a rule under the row.
        for (int i = 0; i < cols.size(); ++i) {
            if (!cols.at(i).cell.name.isEmpty() &&
                (!cols.at(i).field.isEmpty() || !cols.at(i).caption.isEmpty()))
                det.controls.append(cols.at(i).cell);
            // Starting at 0 and running the band's full height is what makes Paginator::place()
            // stretch this rule with a grown row. A shorter rule would keep its length and leave a
            // gap.
            rule(det, QStringLiteral("GridRule%1").arg(i + 1), cols.at(i).left, 0, 0, det.height);
        }
        rule(det, QStringLiteral("GridRuleEnd"), gridRight, 0, 0, det.height);
        // Lies exactly at the band's height, where place() looks for the horizontal rules it moves
        // down with a grown row. Any higher, it would stay put and cross the texts.
        rule(det, QStringLiteral("GridRuleUnder"), gridLeft, det.height, gridRight - gridLeft, 0);

        // Report footer: the totals row, where a column has a total.
        bool anyTotal = false;
        for (const Col &c : cols)
            anyTotal = anyTotal || c.total;
        // With no total in any column the report footer keeps just its own controls, and
        // totalCaption is not read either.
        if (!anyTotal)
            return;
        // The definition must give the report footer a height that covers the totals row. Nothing
        // here raises it, and place() skips a band whose height is 0.
        const double tTop = number(g, "totalTop", 0, where);
        const double tH = number(g, "totalHeight", det.height, where);
        int captionFrom = -1, captionTo = -1;
        const QJsonObject tc = g.value(QLatin1String("totalCaption")).toObject();
        if (!tc.isEmpty()) {
            onlyKeys(tc, {"caption", "columns", "font"}, QStringLiteral("the grid's totalCaption"));
            const QJsonArray r = tc.value(QLatin1String("columns")).toArray();
            // A single number is enough for a caption over one column, as it is then both the
            // first and the last entry. An empty list reads as 0, so as -1 here, and is refused.
            captionFrom = r.at(0).toInt() - 1;
            captionTo = r.at(r.size() - 1).toInt() - 1;
            if (r.isEmpty() || captionFrom < 0 || captionTo < captionFrom ||
                captionTo >= cols.size())
                fail(QStringLiteral("the grid's totalCaption names its first and last column"));
            const double x = cols.at(captionFrom).left;
            const double w = cols.at(captionTo).left + cols.at(captionTo).width - x;
            foot.controls.append(label(QStringLiteral("TotalCaption"), QRectF(x, tTop, w, tH),
                                       tc.value(QLatin1String("caption")).toString(),
                                       font(tc.value(QLatin1String("font")), headingFont, where),
                                       centred, false));
        }
        for (int i = 0; i < cols.size(); ++i) {
            const Col &c = cols.at(i);
            if (c.total) {
                Control t;
                t.name = QStringLiteral("Total_") + c.name;
                t.kind = ControlKind::Function;
                t.function = c.total == 1 ? FunctionType::Sum : FunctionType::RowCount;
                t.field = c.field;
                // Totals keep 40 twips clear on either side whatever cellInset says: a column 1200
                // wide gives a box of 1120.
                t.left = c.left + 40;
                t.top = tTop;
                t.width = std::max(1.0, c.width - 80);
                t.height = tH;
                t.font = totalFont;
                // A total lines up with the cells above it. A column without a cell has no
                // alignment to follow, so its total is centred.
                t.alignment = c.cell.name.isEmpty() ? Qt::AlignHCenter : c.cell.alignment;
                foot.controls.append(t);
            }
            // Rules inside the caption are left out so that it reads as one cell: over columns 1
            // to 3, indexes 0 to 2, the rules at 0 and from 3 onwards are drawn. Without a caption
            // both limits are -1 and each column gets its rule.
            if (i <= captionFrom || i > captionTo)
                rule(foot, QStringLiteral("TotalRule%1").arg(i + 1), c.left, tTop, 0, tH);
        }
        rule(foot, QStringLiteral("TotalRuleEnd"), gridRight, tTop, 0, tH);
        rule(foot, QStringLiteral("TotalRuleUnder"), gridLeft, tTop + tH, gridRight - gridLeft, 0);
    }

    Layout layout(const QByteArray &json) const
    {
        // The order matters: once bases are merged and parameters filled in, both of those keys
        // are gone, and the key check that follows sees what the bases brought in as well as the
        // definition's own keys.
        const QJsonObject o = withParameters(withBase(object(json, QStringLiteral("it"))));
        QStringList keys = {"name",    "caption", "view", "dataMember", "orderBy",
                            "groupBy", "page",    "font", "grid"};
        // Taken from the same table as the loop that reads the bands, so the keys allowed and the
        // keys read cannot drift apart.
        for (const char *k : kBandKeys)
            keys.append(QLatin1String(k));
        onlyKeys(o, keys, QStringLiteral("the report"));

        Layout l;
        l.name = o.value(QLatin1String("name")).toString();
        l.caption = o.value(QLatin1String("caption")).toString();
        l.view = o.value(QLatin1String("view")).toString();
        l.dataMember = o.value(QLatin1String("dataMember")).toString();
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
        // Qt gives these sizes in whole points: A4 is 595 by 842, so 11900 by 16840 twips,
        // slightly different from the defaults a Layout starts with.
        const QSizeF pts = QPageSize::size(id, QPageSize::Point);
        l.pageWidth = pts.width() * kTwipsPerPoint;
        l.pageHeight = pts.height() * kTwipsPerPoint;
        const QString orient =
            page.value(QLatin1String("orientation")).toString(QStringLiteral("portrait"));
        if (orient == QLatin1String("landscape"))
            std::swap(l.pageWidth, l.pageHeight);
        else if (orient != QLatin1String("portrait"))
            fail(QStringLiteral("orientation is portrait or landscape"));
        // An explicit width and height come after the swap and are taken as written; "landscape"
        // does not turn them.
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
            // A band left out keeps its height of 0, and the paginator prints nothing for it.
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
        // Has to follow the loop above: the grid takes defaults and limits from the heights of the
        // bands, and appends its controls after theirs.
        grid(o.value(QLatin1String("grid")), l, defaultFont);
        // The paginator places a row on a page that holds only its header even when it does not
        // fit, so a definition without this room would have each row run into the page footer.
        if (l.marginTop + l.band(BandKind::PageHeader).height + l.band(BandKind::Detail).height +
                l.band(BandKind::PageFooter).height + l.marginBottom >
            l.pageHeight)
            fail(QStringLiteral("the page has no room for a detail row"));
        return l;
    }
};

// ASCII letters, digits and underscores, not starting with a digit. A qualified name such as
// dbo.List is refused because of its dot.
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
    // The definitions compiled into the program never change: each is read once.
    const QString path = definitionPath(name);
    // Only resources are kept. A definition on disk may change between two loads, so it is read
    // afresh each time.
    const bool compiledIn = path.startsWith(QLatin1String(":/"));
    static QMutex mutex;
    // Callers receive copies, so a change one of them makes to its layout does not reach the kept
    // one.
    static QHash<QString, Layout> compiled;
    if (compiledIn) {
        // Held for the lookup only, not while parsing. Two threads may both parse a definition the
        // first time; the later insert then replaces a layout with an equal one.
        const QMutexLocker lock(&mutex);
        auto it = compiled.constFind(path);
        if (it != compiled.constEnd())
            return *it;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The report definition %1 could not be read (%2).")
                        .arg(name, f.errorString()));
    // A faulty definition throws here, before anything is kept, so the next load reports the fault
    // again.
    Layout l = parseDefinition(f.readAll(), name);
    if (l.name.isEmpty())
        l.name = name;
    if (compiledIn) {
        const QMutexLocker lock(&mutex);
        compiled.insert(path, l);
    }
    return l;
}

// Works on the bytes given, past the cache of loadDefinition(); a base named in them is still read
// from its resource or file.
Layout parseDefinition(const QByteArray &json, const QString &source)
{
    return Parser{source}.layout(json);
}

Rows readView(const QString &view, const QStringList &orderBy)
{
    // The names come from definitions, never from typed text; still, only plain names pass.
    if (!isIdentifier(view))
        throw db::Error(QStringLiteral("\"%1\" is not a view name").arg(view));
    // A view's name cannot be bound as a query parameter, so it is joined into the text. Any
    // further name added to this statement needs the same isIdentifier() check first.
    QString sql = QStringLiteral("SELECT * FROM ") + view;
    // {"Ward", "Name"} gives " ORDER BY Ward, Name". Dataset::fromRows() starts a group wherever a
    // key differs from the row before, so for a grouped report this order must bring equal keys
    // together, or one group prints in several pieces.
    for (int i = 0; i < orderBy.size(); ++i) {
        if (!isIdentifier(orderBy.at(i)))
            throw db::Error(QStringLiteral("\"%1\" is not a column name").arg(orderBy.at(i)));
        sql += (i ? QStringLiteral(", ") : QStringLiteral(" ORDER BY ")) + orderBy.at(i);
    }
    return readQuery(sql);
}

// ---- reports ----

Report::Report(const QString &definition) : m_name(definition)
{
    // The fault is kept, not passed on, so a Report can be made from a bad definition. Its layout
    // is then still the default one, and readData() throws the kept message before using it.
    try {
        m_layout = loadDefinition(definition);
    } catch (const Error &e) {
        m_error = e.message();
    }
}

PageModel Report::run() const
{
    // Laid out whole at once: no page is wanted before the others, so none is counted first.
    return layoutPages(m_layout, takeData());
}

std::unique_ptr<Pagination> Report::paginate() const
{
    // The Pagination owns its layout and data, because its paginator refers to them for as long as
    // pages remain to be laid out; this Report may be gone by then.
    return std::make_unique<Pagination>(m_layout, takeData());
}

// Fetches the rows ahead of the next run() or paginate(), which then takes these and reads nothing
// itself; the one after that reads again. A fault in reading is thrown from here.
void Report::readNow()
{
    m_rows = readData();
}

Dataset Report::takeData() const
{
    if (!m_rows)
        return readData();
    Dataset data = std::move(*m_rows);
    // An optional that has been moved from still counts as filled. Without the reset, the next
    // report would take the emptied rows for its data.
    m_rows.reset();
    return data;
}

QString printFailedMessage(const QString &caption, const QString &why)
{
    const QString what = caption.isEmpty() ? QStringLiteral("The report")
                                           : QStringLiteral("The report \"%1\"").arg(caption);
    return QStringLiteral("%1 could not be printed. %2").arg(what, why);
}

Dataset Report::readData() const
{
    if (!m_error.isEmpty())
        throw Error(m_error);
    Dataset data;
    try {
        // A bound source delivers its rows already grouped. The definition's orderBy and groupBy
        // apply only when the view is read.
        if (m_source)
            data = m_source();
        else
            data = Dataset::fromRows(readView(m_layout.view, m_layout.orderBy), m_layout.groupBy);
    } catch (const db::Error &e) {
        throw Error(printFailedMessage(caption(), e.message()));
    }
    // A misspelt field would print blank on every row: say so instead.
    if (!data.columns.isEmpty() || !data.keyColumns.isEmpty()) {
        for (const Band &b : m_layout.bands) {
            for (const Control &c : b.controls) {
                // A control without a field has nothing to look up, and the paginator fills in
                // "#page" and "#pages" itself.
                if (c.field.isEmpty() || c.field.startsWith(QLatin1Char('#')))
                    continue;
                // Compared without regard to case, as the paginator does when it finds the same
                // field. A group key serves as well as a column of the child rows.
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
    return data;
}

std::shared_ptr<Report> newReport(const QString &definition, const QString &view)
{
    // An empty view leaves the definition's own in force. Giving one lets the same definition
    // print another view that has the columns it names.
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
    // The size is given short side first and the orientation turns it: 16840 by 11900 twips become
    // a paper of 595 by 842 points marked landscape. FuzzyMatch lets a size slightly off a
    // standard paper count as that paper. The margins are 0 because the model's positions already
    // include them.
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Point, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

namespace {

} // namespace

// Scale is device units per twip. Rules are drawn first and texts over them. A text takes one of
// three ways: lines already broken by the layout, a wrapping box broken here, or a single line set
// smaller when it is too wide.
void paintPage(QPainter &p, const Page &page, double scale)
{
    p.save();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    for (const LineItem &l : page.lines) {
        // In twips and scaled with the drawing: 15 is three quarters of a point. A width of 0 is
        // Qt's cosmetic pen, which draws one device pixel at any scale and is not an invisible
        // rule.
        pen.setWidthF(l.width);
        p.setPen(pen);
        p.drawLine(l.line);
    }
    p.setPen(Qt::black);
    // The font the painter now holds at its full size, so that runs of texts in one font set it
    // once. It points into page.texts, which stays unchanged during the loop.
    const Font *last = nullptr;
    for (const TextItem &t : page.texts) {
        if (t.text.isEmpty())
            continue;
        if (!last || last->face != t.font.face || last->size != t.font.size ||
            last->bold != t.font.bold || last->underline != t.font.underline) {
            p.setFont(printFont(t.font));
            last = &t.font;
        }
        if (!t.lines.isEmpty()) {
            // Broken into lines by the layout, which made the box tall enough: each line on
            // its own, from the top of the box (a wrapping box) or centred on it.
            const double height = t.lineHeight * double(t.lines.size());
            double y = t.rect.top();
            if (t.alignment & Qt::AlignBottom)
                y = t.rect.bottom() - height;
            else if (!t.wrap || (t.alignment & Qt::AlignVCenter))
                y += (t.rect.height() - height) / 2;
            // Each line is centred in its own strip of lineHeight, so only the horizontal part of
            // the alignment is kept. The lines are already as printed and must not go through
            // glyph::toUnicode() again.
            const int flags = int((t.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter) |
                              Qt::TextSingleLine;
            for (const QString &line : t.lines) {
                p.drawText(QRectF(t.rect.left(), y, t.rect.width(), t.lineHeight), flags, line);
                y += t.lineHeight;
            }
            continue;
        }
        // The model keeps glyph codes as stored. They become Unicode here, to match the Devanagari
        // font that printFont() picks for them.
        const QString text = t.font.isGlyph() ? glyph::toUnicode(t.text) : t.text;
        if (t.wrap) {
            // Broken into lines at word ends, from the top of the box (or centred on it, when
            // the control asks so); what does not fit is cut.
            const Qt::Alignment a =
                (t.alignment & Qt::AlignVertical_Mask) ? t.alignment : t.alignment | Qt::AlignTop;
            // Saved so that the clip ends with this text; left in place, it would cut the texts
            // that follow to this box.
            p.save();
            p.setClipRect(t.rect);
            // Devanagari runs taller than the glyph font it stands for: a text that does not
            // fit its box is set smaller, down to three fifths of its size, before it is cut.
            const int flags = int(a) | Qt::TextWordWrap;
            QRectF need = p.boundingRect(t.rect, flags, text);
            if (need.height() > t.rect.height() || need.width() > t.rect.width()) {
                QFont f = p.font();
                const int full = f.pixelSize();
                // Each step takes a tenth off in whole pixels: from 200 it tries 180, 162, 145 and
                // 130, and stops because 117 is below 120. When none fits, the last size tried
                // stays and the clip cuts the rest.
                for (int px = full * 9 / 10; px >= full * 6 / 10; px = px * 9 / 10) {
                    f.setPixelSize(std::max(1, px));
                    p.setFont(f);
                    need = p.boundingRect(t.rect, flags, text);
                    if (need.height() <= t.rect.height() && need.width() <= t.rect.width())
                        break;
                }
                last = nullptr; // the next text sets its own font again
            }
            p.drawText(t.rect, flags, text);
            p.restore();
            continue;
        }
        // Texts are centred on their box's height and may stand out of it above and below
        // (Devanagari is taller than its glyph-font size); a text wider than its box is set
        // smaller, down to three fifths of its size, and cut beyond that.
        const QRectF r = t.rect.adjusted(0, -t.rect.height(), 0, t.rect.height());
        // (No letter is wider than the font's size: short texts need no measuring.)
        const double wide = double(text.size()) * p.font().pixelSize() <= t.rect.width()
                                ? 0
                                : p.fontMetrics().horizontalAdvance(text);
        if (wide > t.rect.width() && t.rect.width() > 0) {
            QFont f = p.font();
            // One step instead of a search, with 0.98 leaving a little room for widths that do not
            // shrink quite in proportion: at 165 pixels, a text 1200 wide in a box of 1000 is set
            // at 134.
            f.setPixelSize(
                std::max(1, int(f.pixelSize() * std::max(0.6, t.rect.width() / wide * 0.98))));
            // restore() brings back the full-size font, so last still names what the painter
            // holds.
            p.save();
            p.setFont(f);
            p.drawText(r, int(t.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
            p.restore();
            continue;
        }
        p.drawText(r, int(t.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }
    p.restore();
}

// Pages count from 1, and both ends are included. A from or to of 0 or less means the first or the
// last page, and a to beyond the end is cut back to the last.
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
    // Set before the painter begins, because the first page is started then, with the size in
    // force at that moment.
    device->setPageLayout(pageLayout(model));
    QPainter p;
    if (!p.begin(device))
        throw Error(QStringLiteral("The pages could not be printed."));
    // Device units per twip: at 1200 dots per inch this is 1200 / 1440, about 0.83, so a margin of
    // 1440 twips comes out as 1200 dots, one inch.
    const double scale = device->logicalDpiX() / kTwipsPerInch;
    for (int i = from; i <= to; ++i) {
        // begin() has already opened the first page; a call before it as well would put a blank
        // page in front.
        if (i > from)
            device->newPage();
        paintPage(p, model.pages.at(i - 1), scale);
    }
    p.end();
}

namespace {

// Writes the bytes as the file at path. A folder that cannot be written, a full disk or another
// fault of the write throws Error in words; a file left half written is removed.
void writeWhole(const QString &path, const QByteArray &bytes)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // Made in one place because a full disk can show itself at two points, when the file is opened
    // and when it is written.
    const auto diskFull = [&] {
        return Error(QStringLiteral("The report was not saved: the disk that holds the folder %1 "
                                    "is full. Free some space on it, or choose another folder, "
                                    "and export again.")
                         .arg(folder));
    };
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // EDQUOT is a user's quota used up. For the person exporting it calls for the same remedy
        // as a full disk, so it gets the same message.
        if (errno == ENOSPC || errno == EDQUOT)
            throw diskFull();
        throw Error(QStringLiteral("The report was not saved: the folder %1 cannot be written to "
                                   "(%2). Choose another folder.")
                        .arg(folder, file.errorString()));
    }
    // errno is read at once after the failing call, before anything else can change it.
    int fault = 0;
    // write() may do no more than fill QFile's buffer, so flush() is needed to bring a full disk
    // to light here. EIO stands in when errno is 0, so that a failed write is not taken for a good
    // one.
    if (file.write(bytes) != bytes.size() || !file.flush())
        fault = errno ? errno : EIO;
    file.close();
    // A fault that appears only at closing counts as well, but it does not replace an earlier one,
    // which is the cause worth reporting.
    if (!fault && file.error() != QFileDevice::NoError)
        fault = errno ? errno : EIO;
    if (!fault)
        return;
    const QString why = file.errorString();
    // Only a regular file is removed; a path that names a device is left in place.
    if (QFileInfo(path).isFile())
        QFile::remove(path);
    if (fault == ENOSPC || fault == EDQUOT)
        throw diskFull();
    throw Error(QStringLiteral("The report was not saved in the folder %1 (%2). Choose another "
                               "folder, and export again.")
                    .arg(folder, why));
}

} // namespace

void exportPdf(const PageModel &model, const QString &path, const QString &title)
{
    // The pages are made in memory first: a PDF writer does not report a write that failed, so
    // a file cut short by a full disk would look saved.
    QByteArray bytes;
    {
        // The block ends the writer and the buffer before bytes is used. They go in reverse order
        // of their making, so the buffer still exists when the writer is destroyed.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // Has to come before paintPages(), which takes its scale from the device's resolution. It
        // changes the number of dots per inch, not the size of the page.
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Kestavo"));
        if (!title.isEmpty())
            pdf.setTitle(title);
        paintPages(&pdf, model);
    }
    writeWhole(path, bytes);
}

} // namespace report

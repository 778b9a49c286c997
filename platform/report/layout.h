// The band-report model: a report layout as data (page, seven bands, controls in twips), the
// rows it prints (flat rows in groups, or parent rows each with a chapter of child rows), and
// the page model that laying out produces: pages of positioned texts and lines, in twips, which
// the painter draws and tests read.
#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

namespace report {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;
// Text that is fitted into its column by setting it smaller never goes below this size.
inline constexpr double kSmallestTextSize = 8.0;

// The seven bands, in the order they are stored and printed.
enum class BandKind {
    ReportHeader, // once, at the start
    PageHeader,   // at the top of every page
    GroupHeader,  // once per group (and again on each page the group goes on, if asked)
    Detail,       // once per row
    GroupFooter,  // after each group
    PageFooter,   // at the foot of every page
    ReportFooter, // once, at the end
};
inline constexpr int kBandCount = 7;

enum class ControlKind { Label, TextBox, Function, Line };
enum class FunctionType { Sum, RowCount };

struct Font
{
    QString face = QStringLiteral("Arial");
    double size = 8.25; // points
    bool bold = false;
    bool underline = false;
    // Texts in a "Kruti Dev" face are glyph codes: they print as Devanagari.
    bool isGlyph() const
    {
        return face.startsWith(QLatin1String("Kruti Dev"), Qt::CaseInsensitive);
    }
};

struct Control
{
    QString name;
    ControlKind kind = ControlKind::Label;
    double left = 0, top = 0, width = 0, height = 0; // twips, relative to the band
    QString caption;                                 // Label
    QString field;                                   // TextBox, Function ("#page", "#pages")
    FunctionType function = FunctionType::Sum;       // Function
    Qt::Alignment alignment = Qt::AlignLeft;
    Font font;
    bool wrap = false; // a long text runs on to further lines inside the box
    // A detail cell of a column: a text (not a figure) too wide for it runs on to further lines
    // and the row grows to hold them, its rules with it.
    bool grow = false;
    double lineWidth = 15; // Line: pen width in twips
};

struct Band
{
    double height = 0; // twips; 0 prints nothing
    QList<Control> controls;
    bool newPageBefore = false;   // group header: each group starts a page
    bool repeatOnNewPage = false; // group header: printed again on each page a group goes on
};

struct Layout
{
    QString name;        // the definition's name ("list")
    QString caption;     // the viewer's title for it
    QString view;        // the database view it reads
    QString dataMember;  // or: the command of a data environment whose result it prints
    QStringList orderBy; // columns the view is read in order of
    QStringList groupBy; // a new group starts when one of these fields changes
    double pageWidth = 11906, pageHeight = 16838; // twips (A4 portrait)
    double marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
    std::array<Band, kBandCount> bands;

    Band &band(BandKind k) { return bands[int(k)]; }
    const Band &band(BandKind k) const { return bands[int(k)]; }
};

// A row of fields, read by column name (without regard to case).
struct Rows
{
    QStringList columns;
    QList<QVariantList> rows;
    int column(const QString &name) const; // -1 when there is none
};

// What a report prints: groups, each with the fields of its parent row (the group keys) and its
// child rows. A view's rows are cut into groups where a groupBy field changes; a two-level
// result gives one group per parent row. Without groups all rows form one group.
struct Dataset
{
    struct Group
    {
        QVariantList keys; // values of keyColumns
        QList<QVariantList> rows;
    };
    QStringList keyColumns;
    QStringList columns; // of the child rows
    QList<Group> groups;

    // Flat rows, grouped on consecutive equal values of groupBy (read in that order).
    static Dataset fromRows(const Rows &rows, const QStringList &groupBy = {});
    // A two-level result: each parent row with its chapter of child rows.
    static Dataset fromChapters(const Rows &parents, const QList<Rows> &chapters);
    qsizetype rowCount() const;
};

// One positioned text or rule of a laid-out page; coordinates in twips from the page's corner.
struct TextItem
{
    QString name; // the control's name
    QRectF rect;
    QString text; // as stored: glyph codes for a glyph font
    Font font;
    Qt::Alignment alignment;
    bool wrap = false;
    // Set when the layout broke the text into lines: each line as printed (Devanagari for a
    // glyph font), lineHeight twips apart, in the font's size.
    QStringList lines;
    double lineHeight = 0;
};

struct LineItem
{
    QString name;
    QLineF line;
    double width = 15;
};

struct Page
{
    QList<TextItem> texts;
    QList<LineItem> lines;

    // The texts of the control of that name on this page, top to bottom.
    QStringList textsOf(const QString &name) const;
    QString textOf(const QString &name) const; // the first, or a null string
};

struct PageModel
{
    QSizeF pageSize; // twips
    QList<Page> pages;
};

// Lays the data out on pages: report header, then page header on every page, groups with
// their headers and footers, one detail per row, page footer at the foot of every page, report
// footer at the end. A band that does not fit in what is left of a page starts a new page.
PageModel layoutPages(const Layout &layout, const Dataset &data);

// The same layout done a few pages at a time: a viewer shows the first page as soon as it is
// laid out and lays out the rest after. The pages come out as layoutPages() makes them.
class Pagination
{
public:
    Pagination(Layout layout, Dataset data);
    ~Pagination();
    Pagination(const Pagination &) = delete;
    Pagination &operator=(const Pagination &) = delete;

    // Lays out until `pages` pages are complete, or all of them (0).
    void layOutUntil(int pages);
    bool done() const;
    int completePages() const; // all pages once done(); the last one laid out may grow
    // The number of pages, or -1 while it is not known. A report whose pages print the page
    // count ("#pages") has its pages counted first, so that it is known from the start.
    int pageCount() const;
    const PageModel &model() const; // the pages laid out so far
    PageModel take();               // every page, laying out the rest first

private:
    struct State;
    std::unique_ptr<State> m_state;
    int m_pageCount = -1;
};

// The text of a value as a report prints it: numbers in their shortest form, null as "".
QString valueText(const QVariant &value);

// The font a text is printed in: its size in twips as pixels (the painter's scale makes them
// points on every device); a glyph face prints in the Devanagari font.
QFont printFont(const Font &font);

} // namespace report

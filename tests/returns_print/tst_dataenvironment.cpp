// The data environment: the 24 commands as stored, two-level results grouped by their BY
// fields, names matched without regard to case, results that open and close, and every data
// report definition bound to a command whose result it can print.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/report/report.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "shell/backdrop.h"
#include "tests/common/guitestbase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace returns_print;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kBlockA = QStringLiteral("cpkSyh");
const QString kBlockB = QStringLiteral("Q.kh");

void storePer3(const QString &dnm, const QString &tnm, const QString &gnm, const QString &yr,
               const QString &city)
{
    db::execute(QStringLiteral("INSERT INTO Performa3 (sno, yr, dnm, tnm, gnm, seatnm, tot_vot, "
                               "city) VALUES (1, ?, ?, ?, ?, 's', 10, ?)"),
                {yr, dnm, tnm, gnm, city});
}

bool tableExists(const QString &name)
{
    return db::connection().tables(QSql::AllTables).contains(name, Qt::CaseInsensitive);
}

QString tableOf(const report::ShapeCommand &c)
{
    const QStringList words = c.childQuery.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < words.size(); ++i)
        if (words.at(i).compare(QLatin1String("from"), Qt::CaseInsensitive) == 0)
            return QString(words.at(i + 1)).remove(QLatin1Char(';'));
    return QString();
}

} // namespace

class TestDataEnvironment : public GuiTestBase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    // Every command as data: its markers match its parameters, its BY fields are fixed by
    // parameters where it has any, and it runs on the schema with empty texts (no rows).
    void commandsAsStored()
    {
        QCOMPARE(commands().size(), 24);
        for (const report::ShapeCommand &c : commands()) {
            QCOMPARE(c.childQuery.count(QLatin1Char('?')), c.parameters.size());
            QCOMPARE(findCommand(c.name.toUpper()), &c);
            if (!c.child.isEmpty()) {
                QCOMPARE(findCommand(c.name + "." + c.child.toLower()), &c);
                QCOMPARE(findCommand(c.name + ".other"), nullptr);
            }
            if (!tableExists(tableOf(c)))
                continue; // its table comes with the entry window of its return
            Dn().run(c.name, QStringList(c.parameters.size(), QString()));
            QVERIFY(Dn().isOpen(c.name));
            QCOMPARE(Dn().result(c.name).groups.size(), 0);
            Dn().close(c.name);
            QVERIFY(!Dn().isOpen(c.name));
        }
        QVERIFY(tableExists("data") && tableExists("Fam_det") && tableExists("Can_Prop") &&
                tableExists("crime_det"));
    }

    // Two BY fields: one parent per distinct (district, block) in the order first seen, each
    // with its child rows in database order; a trailing blank does not make another block.
    void twoLevelResult()
    {
        storePer3(kAgra, kBlockA, "g1", "2005", "N");
        storePer3(kAgra, kBlockB, "g2", "2005", "N");
        storePer3(kAgra, kBlockA + "  ", "g3", "2005", "N");
        storePer3(kAgra, kBlockA, "urban", "2005", "Y");
        storePer3(kAgra, kBlockA, "other year", "2006", "N");
        const report::ShapeCommand byBlock{"Blocks",
                                           "Per3",
                                           "select * from Performa3 where yr=? and city='N'",
                                           {"DNM", "TNM"},
                                           {{"yr", false, 10}}};
        const report::Dataset d = report::runShape(byBlock, {"2005"});
        QCOMPARE(d.keyColumns, QStringList({"DNM", "TNM"}));
        QCOMPARE(d.groups.size(), 2);
        QCOMPARE(d.groups.at(0).keys, QVariantList({kAgra, kBlockA}));
        QCOMPARE(d.groups.at(1).keys, QVariantList({kAgra, kBlockB}));
        const int gnm = d.columns.indexOf(QStringLiteral("gnm"));
        QCOMPARE(d.groups.at(0).rows.size(), 2);
        QCOMPARE(d.groups.at(0).rows.at(0).at(gnm).toString(), QStringLiteral("g1"));
        QCOMPARE(d.groups.at(0).rows.at(1).at(gnm).toString(), QStringLiteral("g3"));

        // The stored command fixes both BY fields: one parent, or none.
        Dn().run(QStringLiteral("per3_GROUPING"), {kAgra, kBlockA, "2005", "s"});
        QCOMPARE(Dn().result(QStringLiteral("Per3_Grouping")).groups.size(), 1);
        QCOMPARE(Dn().result(QStringLiteral("Per3_Grouping")).rowCount(), 2);
        Dn().run(QStringLiteral("Per3_Grouping"), {kAgra, kBlockA, "2007", "s"});
        QCOMPARE(Dn().result(QStringLiteral("Per3_Grouping")).groups.size(), 0);
    }

    // Errors: an unknown command, a failing query (the database's message) and a result read
    // while closed; a failed run leaves no result open, also over one left open before.
    void runErrors()
    {
        QVERIFY_THROWS_EXCEPTION(db::Error, Dn().run(QStringLiteral("Per99_Grouping"), {}));
        QVERIFY_THROWS_EXCEPTION(db::Error, Dn().run(QStringLiteral("Per41_Grouping"), {"2005"}));
        Dn().run(QStringLiteral("Per6_Grouping"), {"2005", kAgra, "N"});
        db::execute(QStringLiteral("DROP TABLE Performa6"));
        try {
            Dn().run(QStringLiteral("Per6_Grouping"), {"2005", kAgra, "N"});
            QFAIL("the run did not fail");
        } catch (const db::Error &e) {
            QVERIFY2(e.message().contains(QLatin1String("Performa6"), Qt::CaseInsensitive),
                     qPrintable(e.message()));
        }
        QVERIFY(!Dn().isOpen(QStringLiteral("Per6_Grouping")));
        QVERIFY_THROWS_EXCEPTION(db::Error, Dn().result(QStringLiteral("Per6_Grouping")));
        Dn().close(QStringLiteral("Per6_Grouping")); // closing a closed result does nothing
    }

    // A report that names its command "PER3_Grouping" and its fields in capitals prints the
    // result of Per3_Grouping; closing its window closes that result and shows the backdrop.
    void reportBindsWithoutRegardToCase()
    {
        storePer3(kAgra, kBlockA, "g1", "2005", "N");
        storePer3(kAgra, kBlockA, "g2", "2005", "N");
        shell::first_hide();
        Dn().run(QStringLiteral("Per3_Grouping"), {kAgra, kBlockA, "2005", "s"});
        DataReport *r = showDataReport(QStringLiteral("test_per3"));
        QCOMPARE(r->objectName(), QStringLiteral("test_per3"));
        QCOMPARE(r->windowTitle(), QStringLiteral("Performa-3(1) test"));
        QCOMPARE(r->CRViewer1->errorText(), QString());
        const report::Page &p = r->CRViewer1->pageModel().pages.at(0);
        QCOMPARE(p.textsOf("Block"), QStringList({kBlockA}));
        QCOMPARE(p.textsOf("Place"), QStringList({"g1", "g2"}));
        r->unload();
        QTRY_VERIFY(!openDataReport(QStringLiteral("test_per3")));
        QVERIFY(!Dn().isOpen(QStringLiteral("Per3_Grouping")));
        QVERIFY(shell::first_visible());
    }

    // Every data report compiled into the program binds to a command of the data environment
    // and prints its (empty) result: no field it names is missing from the command's rows.
    void everyDataReportBinds()
    {
        int checked = 0;
        const QStringList files = QDir(QStringLiteral(":/reports")).entryList({"*.json"});
        for (const QString &f : files) {
            const QString name = f.chopped(5);
            QFile file(report::definitionPath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            if (!QJsonDocument::fromJson(file.readAll()).object().contains("dataMember"))
                continue; // a view's report, or a scheme that reports build on
            const report::Layout l = report::loadDefinition(name);
            const report::ShapeCommand *c = findCommand(l.dataMember);
            QVERIFY2(c, qPrintable(name + " names no command of the data environment"));
            if (!tableExists(tableOf(*c)))
                continue;
            Dn().run(c->name, QStringList(c->parameters.size(), QString()));
            auto r = std::make_shared<report::Report>(name);
            r->bindData([c] { return Dn().result(c->name); });
            try {
                const report::PageModel m = r->run();
                QCOMPARE(m.pages.size(), 1);
            } catch (const report::Error &e) {
                QFAIL(qPrintable(e.message()));
            }
            ++checked;
        }
        QVERIFY(checked >= 2);
    }
};

QTEST_MAIN(TestDataEnvironment)
#include "tst_dataenvironment.moc"

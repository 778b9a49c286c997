/*
 * Shows the stored members in a window that changes nothing, and brings the backdrop back when it
 * goes. The constructor builds the list, its headings and one button; Form_Load then has clear()
 * read the rows through memberListRows. Headings and cells meet by position alone, so the two must
 * keep the same order. Unloading the window leads to the backdrop.
 */
#include "seats_members/mem_det.h"

#include "platform/db/dberror.h"
#include "seats_members/memberrules.h"
#include "shell/backdrop.h"

namespace seats_members {

mem_det::mem_det() : Form(QStringLiteral("mem_det"))
{
    setWindowTitle(QStringLiteral("Candidate/Member Details..."));
    // A fixed size and place: the window has no content frame to centre.
    resize(1000, 520);

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 4, 984, 508);
    ls1 = new forms::ListView(Frame1, QStringLiteral("ls1"));
    ls1->setGeometry(10, 14, 964, 436);
    const QStringList headers = {QStringLiteral("in"),
                                 QStringLiteral("uke"),
                                 QStringLiteral("firk@ifr dk uke"),
                                 QStringLiteral("fyax"),
                                 QStringLiteral("vk;q"),
                                 QStringLiteral("f'k{kk"),
                                 QStringLiteral("okfZ\"kd vk; "),
                                 QStringLiteral("ftyk"),
                                 QStringLiteral("fodkl[k.M+"),
                                 QStringLiteral("xzke@{ks\u00abk iapk;r"),
                                 QStringLiteral("lfEefyr xzke"),
                                 QStringLiteral("okMZ dze la[;k")};
    // Twelve widths for twelve headings, in the order of the twelve cells memberListRows puts in
    // each row. A column added or moved here needs the same change there, or the cells stand under
    // the wrong headings.
    ls1->setColumns(headers, {150, 130, 130, 50, 45, 90, 90, 100, 100, 120, 140, 90});
    for (int c = 0; c < headers.size(); ++c)
        ls1->setColumnKruti(c, true);
    Command1 =
        new forms::CommandButton(Frame1, QStringLiteral("Command1"), QStringLiteral("Dykst"));
    Command1->setKrutiFont(true);
    Command1->setGeometry(854, 458, 120, 40);
}

void mem_det::Form_Load()
{
    clear();
}

void mem_det::clear()
{
    forms::refillList(ls1, QStringLiteral("The members"), memberListRows);
}

void mem_det::Command1_Click()
{
    unload();
    shell::first_show();
}

void mem_det::Form_Unload(int &)
{
    shell::first_show();
}

} // namespace seats_members

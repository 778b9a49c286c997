/*
 * Takes in the winner of a zila panchayat adhyaksh or upadhyaksh post and hands the texts to
 * storePresidentResult(). The first loadVariant() fixes m_post from shell::pcode, and
 * servesFlags() compares later pcodes with it.
 */
#include "results/result_main.h"

#include "platform/forms/storedcolumns.h"
#include "results/resultrules.h"
#include "shell/globals.h"

namespace results {

Result_main::Result_main()
    : ResultForm(QStringLiteral("Result_main"), QStringLiteral(" v/;{k@mik/;{k in "), true)
{
    // Year, post, district, winner's name, reservation.
    layOut({{Label17, Combo4},
            {Label2, Combo3},
            {Label14, Combo1},
            {Label3, Text1},
            {Label4, Combo5}});
    filterOnLeave({Text1}); // Text1_LostFocus
    forms::storedIn({{Text1, QStringLiteral("Result_Pres.win_can")}});
}

bool Result_main::servesFlags() const
{
    // An empty m_post means that no post is fixed yet, so it must not match even a pcode that
    // gives an empty post.
    return !m_post.isEmpty() && m_post == zilaPresidentPost(shell::pcode);
}

void Result_main::loadVariant()
{
    if (m_post.isEmpty())
        m_post = zilaPresidentPost(shell::pcode);
    setPost(Combo3, m_post);
}

void Result_main::store()
{
    PresidentEntry e;
    e.yr = Combo4->text();
    e.dist = Combo1->text();
    e.post = Combo3->text();
    e.win_can = Text1->text();
    e.res = Combo5->text();
    storePresidentResult(e);
}

} // namespace results

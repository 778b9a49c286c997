#include "platform/forms/forms.h"
#include "seats_members/mem_det.h"
#include "seats_members/member.h"
#include "seats_members/nomination.h"
#include "seats_members/nomination1.h"
#include "seats_members/nomination2.h"
#include "seats_members/seat_details.h"
#include "seats_members/seat_res_det.h"
#include "shell/registry.h"

namespace seats_members {

// The windows of this subsystem, by the names the menu shows them under.
void registerWindows()
{
    // One window serves four tiers and keeps the tier of its load: a menu item of another tier
    // closes it and opens it afresh for that tier.
    shell::registerWindow(QStringLiteral("Seat_Res_Det"), &forms::showServing<Seat_Res_Det>);
    shell::registerForm<Seat_details>(QStringLiteral("Seat_details"));
    // The member particulars window and its list: no menu item opens them.
    shell::registerForm<Member>(QStringLiteral("Member"));
    shell::registerForm<mem_det>(QStringLiteral("mem_det"));
    // The nomination declaration: the menu opens page 1, each page opens the next.
    shell::registerForm<Nomination>(QStringLiteral("Nomination"));
    shell::registerForm<Nomination1>(QStringLiteral("Nomination1"));
    shell::registerForm<Nomination2>(QStringLiteral("Nomination2"));
}

} // namespace seats_members

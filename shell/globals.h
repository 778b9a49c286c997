// State shared by the windows: the connection and the hand-over flags through which one window
// (mostly a menu item) tells the next what to do. The flags start empty and are never reset.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace shell {

extern QString mode;  // "up", "ad", "rep", or "D" / "T" / "N" for the urban geography window
extern QString pcode; // return, post or tier code of a shared window
extern QString rev_type_gram; // rural revision kind: "P" addition, "S" correction, "A" deletion
extern QString rev_type;      // urban revision kind, same letters
extern QString rev_type_list; // revision kind chosen in the revised-roll print window
extern QString nom_id;        // number of the nomination declaration being entered

// Opens the connection to the data source if it is not open and working; keeps a working one,
// so that statements other handlers hold stay valid. Throws db::Error on failure.
void connect();
// The connection itself (throws db::Error when none is open).
QSqlDatabase con();

// The poll years the entry and print windows offer: "2005" to "2010".
QStringList pollYears();

} // namespace shell

// Writes of the geography units: new districts, blocks, gram panchayats (and rural-master urban
// bodies), urban tahsils and urban bodies, each under a code the look-ups give; and the views the
// master windows list their units through.
#pragma once

#include <QString>

namespace geography {

void insertDistrict(int dcd, const QString &dnm);       // Dist
void insertBlock(int tcd, int dcd, const QString &tnm); // Tah
// Grampan; city "Y" marks an urban body, "N" a gram panchayat.
void insertGrampan(int dcd, int tcd, int number, const QString &grampan, const QString &city);
void insertUrbanTahsil(int tcd, int dcd, const QString &tnm);           // tah1
void insertUrbanBody(int number, int tcd, int dcd, const QString &nnm); // nagar

// The same writes under the next code of the look-ups, taken and written in one transaction that
// other workstations adding to the same table wait for, so that two never take one code. Each
// gives the code written; throws db::Error when the code would leave its range.
int addDistrict(const QString &dnm);
int addBlock(int dcd, const QString &tnm);
int addGrampan(int dcd, int tcd, const QString &grampan, const QString &city);
int addUrbanTahsil(int dcd, const QString &tnm);
int addUrbanBody(int dcd, int tcd, const QString &nnm);

// View Mast_view: the gram panchayats of kind city of the district named dnm, by block and
// number (the view's order is the list's). Gives the statement the list is filled from.
QString gramPanchayatListOf(const QString &dnm, const QString &city);
// View Mast_view1: dropped, then (when dnm is given) the urban bodies of the district named dnm,
// by tahsil and number. Gives the statement the list is filled from.
void dropUrbanBodyList();
QString urbanBodyListOf(const QString &dnm);

} // namespace geography

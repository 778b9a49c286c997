/*
 * Deals table rows out to the slices by a running row count modulo the slice count, with the
 * setting parsed once per process.
 */
#include "tests/common/testslice.h"

#include <QtGlobal>

namespace {

struct Slice
{
    int index = 0; // 0-based
    // With these defaults row % 1 equals index 0, so every row runs.
    int count = 1;
};

const Slice &slice()
{
    static const Slice s = [] {
        Slice out;
        const QString v = qEnvironmentVariable("KESTAVO_TEST_SLICE");
        if (v.isEmpty())
            return out;
        bool kOk = false;
        bool nOk = false;
        const int k = v.section(u'/', 0, 0).toInt(&kOk);
        const int n = v.section(u'/', 1, 1).toInt(&nOk);
        if (!kOk || !nOk || n < 1 || k < 1 || k > n)
            qFatal("KESTAVO_TEST_SLICE=%s: not k/n with 1 <= k <= n", qPrintable(v));
        out.index = k - 1;
        out.count = n;
        return out;
    }();
    return s;
}

} // namespace

bool inTestSlice()
{
    static int row = 0;
    // The count also advances for refused rows, keeping sibling processes in step: slice 2/3
    // (index 1) takes rows 1, 4, 7, counted from 0.
    return row++ % slice().count == slice().index;
}

QString testSliceSuffix()
{
    if (slice().count == 1)
        return QString();
    return QStringLiteral("_%1of%2").arg(slice().index + 1).arg(slice().count);
}

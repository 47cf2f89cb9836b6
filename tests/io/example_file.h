#pragma once

#include <QByteArray>

namespace terval::test {

// A drained two-layer project as an Italian system writes it:
// client, site and locality, no water table, B 100 to 300 by 50, L 500, D 50 to 200 by 50, Fs 3,
// layer 1 to 300 cm with c 0,5, phi 30, gamma 1,85, layer 2 unbounded with c 0, phi 35, gamma 2.
inline const QByteArray kExampleFile =
    "Impresa Bianchi\r\n"
    "Capannone\r\n"
    "Localit\xE0"
    " Prati\r\n"
    "\r\n"
    "100\r\n300\r\n50\r\n500\r\n50\r\n200\r\n50\r\n3\r\n"
    "\r\n\r\n\r\n\r\n\r\n\r\n"
    " 2 \r\n"
    "1\r\n"
    " 300 \r\n 50 \r\n 3000 \r\n 185 \r\n"
    " 100000000000 \r\n 0 \r\n 3500 \r\n 200 \r\n";

// The limit-state keys a save writes when the check was never touched: no combination, no
// actions, γf 20 kN/m3, ψ2 0.3, H along B, every custom factor 1.
inline const QByteArray kStartLimitStateKeys =
    "limit-state=\r\nlimit-state-actions=\r\nlimit-state-kh=\r\n"
    "limit-state-footing-unit-weight=20\r\nlimit-state-psi2=0.3\r\n"
    "limit-state-gamma-g2-fav=1\r\nlimit-state-gamma-r-sliding=1\r\n"
    "limit-state-horizontal-along=b\r\nlimit-state-factors=1,1,1,1,1,1,1\r\n";

// The [terval] block a save appends for a window with its options as the program starts.
inline const QByteArray kStartBlock =
    "[terval]\r\nmethod=terzaghi-strip\r\nwater-table=no\r\nload=vertical\r\n"
    "test-number=1\r\nday=1\r\nmonth=1\r\nyear=\r\n" +
    kStartLimitStateKeys;

}  // namespace terval::test

// Settling money: the payment lines under the Game Totals (card, panel, printed card,
// web page) and the Settle Up window of the Rounds tab, with its command.
#pragma once

#define IDC_ROUNDS_SETTLE_UP 513  // Rounds menu

#define IDD_SETTLE_UP 1720
#define IDC_SETTLE_SUMMARY 1721
#define IDC_SETTLE_TOTALS_TITLE 1722
#define IDC_SETTLE_TOTALS 1723
#define IDC_SETTLE_PAYMENTS_TITLE 1724
#define IDC_SETTLE_PAYMENTS 1725
#define IDC_SETTLE_COPY 1726

#define IDS_PAYS 1740                 // %s payer, %s payee, %s amount
#define IDS_ALL_SQUARE 1741
#define IDS_SETTLE_SUMMARY 1742       // %d rounds, %d of them with money games
#define IDS_SETTLE_COL_PLAYER 1743
#define IDS_SETTLE_COL_ROUNDS 1744
#define IDS_SETTLE_COL_RESULT 1745
#define IDS_SETTLE_COL_AMOUNT 1746
#define IDS_SETTLE_TOTALS 1747
#define IDS_SETTLE_PAYMENTS 1748
#define IDS_SETTLE_TITLE 1749
#define IDS_SETTLE_NONE 1750

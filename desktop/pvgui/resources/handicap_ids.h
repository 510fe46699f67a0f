// The handicap record: its dialog, its texts (also copied and printed), and its command.
#pragma once

#define IDC_PLAYERS_HANDICAP_RECORD 520  // Players menu and context menu
#define IDD_HANDICAP_RECORD 1640
#define IDC_HREC_SUMMARY 1641
#define IDC_HREC_RECENT_TITLE 1642
#define IDC_HREC_RECENT 1643
#define IDC_HREC_REVISIONS_TITLE 1644
#define IDC_HREC_REVISIONS 1645
#define IDC_HREC_LEFT_OUT_TITLE 1646
#define IDC_HREC_LEFT_OUT 1647
#define IDC_HREC_NOT_CARRIED 1648
#define IDC_HREC_COPY 1649
#define IDC_HREC_PRINT 1650
#define IDC_PLAYER_HANDICAP_RECORD 1651  // the player editor's button

#define IDS_HREC_TITLE 1660           // %s: the player's name
#define IDS_HREC_INDEX 1661           // %s: the index
#define IDS_HREC_NO_INDEX 1662        // %d: counting rounds so far
#define IDS_HREC_LOW 1663             // %s: the low index
#define IDS_HREC_NO_CAP 1664
#define IDS_HREC_SOFT_CAP 1665        // %s computed, %s kept
#define IDS_HREC_HARD_CAP 1666
#define IDS_HREC_LIMIT 1667
#define IDS_HREC_BEST 1668            // %d used, %d looked at
#define IDS_HREC_BEST_LESS 1669       // %d, %d, %s the adjustment
#define IDS_HREC_RECENT 1670
#define IDS_HREC_REVISIONS 1671
#define IDS_HREC_LEFT_OUT 1672
#define IDS_HREC_NOT_CARRIED 1673
#define IDS_HREC_USED 1674
#define IDS_HREC_EXCEPTIONAL 1675     // %s: the reduction it set off
// Column headers: recent rounds, revisions, rounds that do not count.
#define IDS_HREC_COL_DATE 1680
#define IDS_HREC_COL_COURSE 1681
#define IDS_HREC_COL_TEE 1682
#define IDS_HREC_COL_GROSS 1683
#define IDS_HREC_COL_ADJUSTED 1684
#define IDS_HREC_COL_RATING 1685
#define IDS_HREC_COL_DIFFERENTIAL 1686
#define IDS_HREC_COL_USED 1687
#define IDS_HREC_COL_REDUCTION 1688
#define IDS_HREC_COL_ROUNDS 1689
#define IDS_HREC_COL_COMPUTED 1690
#define IDS_HREC_COL_LOW 1691
#define IDS_HREC_COL_CAP 1692
#define IDS_HREC_COL_INDEX 1693
#define IDS_HREC_COL_HOLES 1694
#define IDS_HREC_COL_REASON 1695
// Why a round does not count: IDS_HANDICAP_REASON + HandicapReason (1 to 11).
#define IDS_HANDICAP_REASON 1700

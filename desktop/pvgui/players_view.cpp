// Players view. Until the players list is built, the view is its list with its real
// columns and no rows; its record commands are not offered yet.
#include "players_view.h"

#include "list_only_view.h"
#include "resources/resource.h"

namespace {
constexpr ListColumn COLUMNS[] = {
    {IDS_COL_NAME, 250}, {IDS_COL_SHORT_NAME, 90}, {IDS_COL_HANDICAP, 200}};
using View = ListOnlyView<LIST_PLAYERS, COLUMNS, sizeof COLUMNS / sizeof COLUMNS[0]>;
}  // namespace

const TabView PlayersTabView = View::Operations();

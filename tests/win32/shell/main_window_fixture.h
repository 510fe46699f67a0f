// A real main window in this process, on a fresh database in a scratch folder.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/app_state.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "shell_test_support.h"
#include "shell/status_bar.h"
#include "shell/toolbar.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Optional settings written before the window is made.
  virtual void PrepareSettings() {}

  // Selects the tab as a click does: the tab control's selection and its notification.
  void ClickTab(int tab);
  // Gives the current tab's list `rows` rows and selects the first `selected` of them:
  // the Rounds list shows rounds of the database only (an owner-data list), so its rows
  // are that many rounds, made anew; the other lists take plain rows.
  void FillRows(int rows, int selected);
  std::string StatusPart(int part);
  std::string MenuBarText(int position);
  bool ToolbarEnabled(int command);
  // Sends the init-menu-popup message for the menu bar's popup at the position.
  HMENU OpenBarPopup(int position);
  static bool ItemEnabled(HMENU menu, UINT command);
  static bool ItemChecked(HMENU menu, UINT command);
  RECT TabRect();  // the tab control in client coordinates
  void DestroyMain();

  CleanSettingsKey key_;
  ScratchFolder folder_;
  std::string database_;
};
